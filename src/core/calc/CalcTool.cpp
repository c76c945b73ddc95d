/*
 * Evaluates conditions, checks and runs a tool through its description, and turns command-line
 * "KEY=VALUE" arguments into the texts of InputValues. A condition is a list of alternatives, each
 * mapping keys to allowed positions: && forms their cross product and || joins the two lists. Run
 * applies locks first, keeps only the inputs the state reads and calls the computation. It then
 * refuses the outcome when a read number field is empty, not a number, not finite or out of range,
 * or when an output is not finite. ApplyAssignments sorts arguments into description order, so
 * cascade parents are set before the lists under them.
 */
#include "calc/CalcTool.h"

#include <algorithm>
#include <cmath>

namespace hv::calc {

// A key that is not set reads as empty text, so Index gives whatever TextToInt makes of empty
// text. An alternative whose positions are empty, as && leaves when two ranges share nothing,
// never holds because any stays false.
bool Condition::Holds(const InputValues& values) const {
    if (Always()) return true;
    for (const Alternative& alt : m_aAnyOf) {
        bool all = true;
        for (const auto& [key, positions] : alt) {
            const int at = values.Index(key);
            bool any = false;
            // For example, When("type", {0, 1}) with type at "1" gives at = 1, so any is true.
            for (int p : positions) any = any || p == at;
            all = all && any;
        }
        if (all) return true;
    }
    return false;
}

bool Condition::Mentions(const std::string& key) const {
    for (const Alternative& alt : m_aAnyOf)
        if (alt.count(key)) return true;
    return false;
}

Condition When(const std::string& key, std::vector<int> positions) {
    return {{Condition::Alternative{{key, std::move(positions)}}}};
}

// An always-holding side is the identity for &&. Otherwise a with 2 alternatives and b with 3
// gives 6, each the union of one alternative from each side.
Condition operator&&(const Condition& a, const Condition& b) {
    if (a.Always()) return b;
    if (b.Always()) return a;
    Condition c;
    for (const Condition::Alternative& x : a.m_aAnyOf)
        for (const Condition::Alternative& y : b.m_aAnyOf) {
            Condition::Alternative both = x;
            for (const auto& [key, positions] : y) {
                auto it = both.find(key);
                if (it == both.end()) {
                    both[key] = positions;
                } else {  // both name the key: the positions in common
                    std::vector<int> common;
                    for (int p : it->second)
                        for (int q : positions)
                            if (p == q) common.push_back(p);
                    it->second = common;
                }
            }
            c.m_aAnyOf.push_back(both);
        }
    return c;
}

// An always-holding side absorbs the other, so the empty condition is returned. Otherwise the
// alternatives are concatenated and duplicates are kept.
Condition operator||(const Condition& a, const Condition& b) {
    if (a.Always() || b.Always()) return {};
    Condition c = a;
    c.m_aAnyOf.insert(c.m_aAnyOf.end(), b.m_aAnyOf.begin(), b.m_aAnyOf.end());
    return c;
}

std::string ShownText(const OutputSpec& output, const OutputValue& value) {
    switch (output.m_nKind) {
    case OutputKind::Number: return Fmt3(value.m_dNumber);
    case OutputKind::Integer:
        // A non-finite value, or one beyond ±2e9, is shown with "%.3f", so the cast to int only
        // ever sees values within int range.
        if (!std::isfinite(value.m_dNumber) || std::fabs(value.m_dNumber) > 2e9) return Fmt3(value.m_dNumber);
        return Format("%d", static_cast<int>(value.m_dNumber));
    case OutputKind::Text: return value.m_strText;
    case OutputKind::Rows: {
        std::string s;
        for (const auto& row : value.m_aRows) {
            if (!s.empty()) s += '\n';
            for (std::size_t k = 0; k < row.size(); ++k) s += (k ? "\t" : "") + row[k];
        }
        return s;
    }
    }
    return {};
}

// The static empty string gives a missing key a reference that is still valid after the call
// returns.
const std::string& InputValues::Text(const std::string& key) const {
    static const std::string empty;
    auto it = m_values.find(key);
    return it == m_values.end() ? empty : it->second;
}

double InputValues::Number(const std::string& key) const { return TextToDouble(Text(key)); }
int InputValues::Index(const std::string& key) const { return TextToInt(Text(key)); }

// Returns the first match in description order. An alias is compared only when it is non-empty.
const InputSpec* CalcTool::FindInput(std::string_view key) const {
    for (const InputSpec& in : m_aInputs)
        if (in.m_strKey == key || (!in.m_strAlias.empty() && in.m_strAlias == key)) return &in;
    return nullptr;
}

const OutputSpec* CalcTool::FindOutput(std::string_view key) const {
    for (const OutputSpec& out : m_aOutputs)
        if (out.m_strKey == key) return &out;
    return nullptr;
}

InputValues CalcTool::Defaults() const {
    InputValues v;
    for (const InputSpec& in : m_aInputs) v.Set(in.m_strKey, in.m_strDefault);
    return v;
}

// Locks are tested against values as it is being updated, so a lock that names a toggle locked
// earlier in the description sees the locked value.
InputValues CalcTool::WithLocks(InputValues values) const {
    for (const InputSpec& in : m_aInputs)
        if (in.m_lock && in.m_lock->Holds(values)) values.Set(in.m_strKey, std::to_string(in.m_nLockValue));
    return values;
}

std::vector<std::string> InputSpec::Entries(const InputValues& values) const {
    return m_entriesIn ? m_entriesIn(values) : m_aChoices;
}

// One pass in description order is enough only because lists follow their parents. For example,
// with A parent of B and B parent of C, ListsBelow("A") gives {B, C}. The break keeps a list with
// two parents above it from being listed twice.
std::vector<const InputSpec*> CalcTool::ListsBelow(const std::string& key) const {
    std::vector<std::string> above = {key};
    std::vector<const InputSpec*> below;
    for (const InputSpec& in : m_aInputs)
        for (const std::string& parent : in.m_aParents)
            if (std::find(above.begin(), above.end(), parent) != above.end()) {
                below.push_back(&in);
                above.push_back(in.m_strKey);
                break;
            }
    return below;
}

InputValues CalcTool::WithFirstEntriesBelow(InputValues values, const std::string& key) const {
    // Parents are described before their lists, so each list is refilled
    // under parents already set.
    for (const InputSpec* in : ListsBelow(key)) values.Set(in->m_strKey, in->Entries(values).empty() ? "-1" : "0");
    return values;
}

namespace {
bool IsNumberField(const InputSpec& in) { return in.m_nKind == InputKind::Number || in.m_nKind == InputKind::Integer; }

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s += (s.empty() ? "" : "\n") + line;
    return s;
}

// Only cells that begin with a number are checked, so heading or word cells in a grid never fail.
bool Finite(const OutputSpec& out, const OutputValue& value) {
    switch (out.m_nKind) {
    case OutputKind::Number:
    case OutputKind::Integer: return std::isfinite(value.m_dNumber);
    case OutputKind::Rows:
        for (const auto& row : value.m_aRows)
            for (const std::string& cell : row)
                if (BeginsWithNumber(cell) && !std::isfinite(TextToDouble(cell))) return false;
        return true;
    case OutputKind::Text: return true;
    }
    return true;
}
}  // namespace

Outcome CalcTool::Run(const InputValues& values) const {
    // Locks come first, so IsRead and the computation both see a locked toggle at its lock value.
    const InputValues state = WithLocks(values);
    InputValues read;
    std::vector<const InputSpec*> fields;  // the number fields read
    for (const InputSpec& in : m_aInputs)
        if (IsRead(in, state)) {
            read.Set(in.m_strKey, state.Text(in.m_strKey));
            if (IsNumberField(in)) fields.push_back(&in);
        }

    // The computation's own judgement comes first, and a computation that
    // finds nothing to compute leaves every field as it is.
    Outcome o = m_run(read);
    // The computation's own message, or an outcome with nothing computed, is returned before any
    // field is checked, so neither is replaced by a field problem.
    if (o.m_strMessage || o.m_values.empty()) return o;

    // A field left empty or holding no number would read as 0, and one holding
    // "nan" or "inf" would carry that through every formula: none is a value.
    // A size, discharge, velocity or slope of zero or below gives no answer
    // the formulas were made for, even where they produce a number.
    std::vector<std::string> problems;
    // Each field gets at most one problem, the first check that fails, and all problems are
    // gathered one per line in description order. For example, "abc" gives "应为数值", and "0" in a
    // Positive field gives "应大于零".
    for (const InputSpec* in : fields) {
        const std::string& text = read.Text(in->m_strKey);
        const double v = read.Number(in->m_strKey);
        if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
            problems.push_back("请输入" + in->m_strLabel + "!");
        else if (!BeginsWithNumber(text))
            problems.push_back(in->m_strLabel + "应为数值,请修改!");
        else if (!std::isfinite(v))
            problems.push_back(in->m_strLabel + "不是有效数值,请修改!");
        else if (in->m_nRange == NumberRange::Positive && !(v > 0.0))
            problems.push_back(in->m_strLabel + "应大于零!");
        else if (in->m_nRange == NumberRange::NonNegative && v < 0.0)
            problems.push_back(in->m_strLabel + "不应小于零!");
    }
    // A refused outcome carries only the message: it has no values and no emptied fields.
    Outcome refused;
    if (!problems.empty()) {
        refused.m_strMessage = Lines(problems);
        return refused;
    }

    std::string outside;
    // Only outputs actually written, those present in the map, are checked, and their labels are
    // joined with "、" in output order.
    for (const OutputSpec& out : m_aOutputs)
        if (auto it = o.m_values.find(out.m_strKey); it != o.m_values.end() && !Finite(out, it->second))
            outside += (outside.empty() ? "" : "、") + out.m_strLabel;
    if (!outside.empty()) {
        refused.m_strMessage = "输入数据超出计算公式的适用范围," + outside + "无法算出有效数值,请检查输入数据!";
        return refused;
    }
    return o;
}

const CalcTool* FindCalcTool(std::string_view name) {
    for (const CalcTool* t : AllCalcTools())
        if (t->m_strName == name) return t;
    return nullptr;
}

namespace {
// A whole decimal number without sign, or -1.
int PlainIndex(std::string_view text) {
    // At most 6 digits keeps n at or below 999999, so it cannot overflow.
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}
}  // namespace

std::optional<std::string> ApplyAssignment(const CalcTool& tool, std::string_view argument, InputValues& values) {
    // The key ends at the first "=", so the value may itself contain "="; an empty key is refused.
    const std::size_t eq = argument.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        return "参数应为 KEY=VALUE 的形式: " + std::string(argument);
    }
    const std::string_view key = argument.substr(0, eq);
    const std::string_view value = argument.substr(eq + 1);
    const InputSpec* in = tool.FindInput(key);
    if (!in) {
        return "工具 " + tool.m_strName + " 没有输入项 " + std::string(key);
    }
    switch (in->m_nKind) {
    // A number's text is stored as given and checked only later by Run.
    case InputKind::Number:
    case InputKind::Text:
        values.Set(in->m_strKey, std::string(value));
        return std::nullopt;
    case InputKind::Integer:
        // The dialog's field takes digits only; it may be left empty.
        for (char c : value)
            if (c < '0' || c > '9') return in->m_strKey + " 的取值应为不带符号的整数: " + std::string(value);
        values.Set(in->m_strKey, std::string(value));
        return std::nullopt;
    case InputKind::Choice: {
        // Entries are taken under the parents already in values, which is why ApplyAssignments
        // sets parents first.
        const std::vector<std::string> entries = in->Entries(values);
        const int count = static_cast<int>(entries.size());
        // Under which parents the entries are those: "reach=1 时".
        std::string under;
        for (const std::string& parent : in->m_aParents) under += parent + "=" + values.Text(parent) + " ";
        if (!under.empty()) under += "时 ";
        if (count == 0) return under + in->m_strKey + " 没有可选的项: " + std::string(value);
        // Entries that are numbers themselves are named by their text; their
        // positions are written "#N".
        bool numericTexts = false;
        // When any entry is itself a plain number, bare digits are matched only as entry text and
        // a position needs "#". For example, with entries {"1", "2", "3"}, the value "2" picks
        // position 1 and "#2" picks position 2; with entries {"a", "b"}, the value "1" picks
        // position 1.
        for (const std::string& e : entries) numericTexts = numericTexts || PlainIndex(e) >= 0;
        auto named = [&](int k) {
            std::string s = (numericTexts ? "#" : "") + std::to_string(k) + " " + entries[static_cast<std::size_t>(k)];
            if (static_cast<std::size_t>(k) < in->m_aOtherTexts.size())
                for (const std::string& t : in->m_aOtherTexts[static_cast<std::size_t>(k)]) s += " " + t;
            return s;
        };
        std::vector<int> matches;
        for (int k = 0; k < count; ++k) {
            bool match = entries[static_cast<std::size_t>(k)] == value;
            if (static_cast<std::size_t>(k) < in->m_aOtherTexts.size())
                for (const std::string& t : in->m_aOtherTexts[static_cast<std::size_t>(k)]) match = match || t == value;
            if (match) matches.push_back(k);
        }
        int index = -1;
        if (!value.empty() && value[0] == '#') index = PlainIndex(value.substr(1));
        else if (matches.size() == 1) index = matches[0];
        else if (matches.empty() && !numericTexts) index = PlainIndex(value);
        // A value that several entries or other texts match is refused unless it starts with "#",
        // even though index was already set.
        if (matches.size() > 1 && (value.empty() || value[0] != '#')) {
            std::string which, texts, positions;
            for (int k : matches) {
                which += (which.empty() ? "" : ", ") + named(k);
                texts += (texts.empty() ? "" : ", ") + entries[static_cast<std::size_t>(k)];
                positions += (positions.empty() ? "#" : ", #") + std::to_string(k);
            }
            return in->m_strKey + " 的取值 " + std::string(value) + " 有歧义, 可指 " + which + "; 请改用其中一项的 " +
                   texts + " 或位置 " + positions;
        }
        if (index < 0 || index >= count) {
            std::string list;
            for (int k = 0; k < count; ++k) list += (k ? ", " : "") + named(k);
            return under + in->m_strKey + " 的取值应为 " + list + " 之一: " + std::string(value);
        }
        values.Set(in->m_strKey, std::to_string(index));
        // As in the dialog, choosing an entry sends every list below this one back to its first
        // entry.
        values = tool.WithFirstEntriesBelow(std::move(values), in->m_strKey);
        return std::nullopt;
    }
    case InputKind::Toggle:
        // Only the exact texts "0" and "1" are accepted.
        if (value != "0" && value != "1")
            return in->m_strKey + " 的取值应为 0 或 1: " + std::string(value);
        values.Set(in->m_strKey, std::string(value));
        return std::nullopt;
    }
    return "工具 " + tool.m_strName + " 没有输入项 " + std::string(key);
}

std::optional<std::string> ApplyAssignments(const CalcTool& tool, const std::vector<std::string>& arguments,
                                            InputValues& values) {
    // Position in the description of each argument's key; what names no key
    // comes first, so that its message is the one given.
    auto rank = [&](const std::string& argument) {
        // Malformed or unknown arguments rank -1 and sort first, so their message is the one
        // given.
        const std::size_t eq = argument.find('=');
        if (eq == std::string::npos) return -1;
        const InputSpec* in = tool.FindInput(std::string_view(argument).substr(0, eq));
        return in ? static_cast<int>(in - tool.m_aInputs.data()) : -1;
    };
    std::vector<std::string> ordered = arguments;
    // stable_sort keeps the command-line order among arguments with the same key, so a later
    // repeat overrides an earlier one.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    for (const std::string& argument : ordered)
        if (auto error = ApplyAssignment(tool, argument, values)) return error;
    return std::nullopt;
}

}  // namespace hv::calc
