// Calculator tools on the command line: calc TOOL [KEY=VALUE ...] [--json] and
// calc TOOL --help [--json]. Each tool runs through its description in core,
// from the dialog's opening state with the given keys changed, and prints the
// fields the dialog writes, in the order it writes them.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "Cli.h"
#include "calc/CalcTool.h"
#include "common/TextNumber.h"

namespace hv::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

// JSON has no infinity or NaN, so only finite values are emitted as numbers. Any other value is
// emitted as the same text the field shows.
OrderedJson NumberOrText(double v) {
    if (std::isfinite(v)) return v;
    return Fmt3(v);  // "inf", "-nan", … as the field shows it
}

// These are the kind names used in the JSON help. The return after the switch covers a value
// outside the listed enumerators.
const char* KindName(calc::InputKind kind) {
    switch (kind) {
    case calc::InputKind::Number: return "number";
    case calc::InputKind::Integer: return "integer";
    case calc::InputKind::Choice: return "choice";
    case calc::InputKind::Toggle: return "toggle";
    case calc::InputKind::Text: return "text";
    }
    return "number";
}

const char* KindName(calc::OutputKind kind) {
    switch (kind) {
    case calc::OutputKind::Number: return "number";
    case calc::OutputKind::Integer: return "integer";
    case calc::OutputKind::Text: return "text";
    case calc::OutputKind::Rows: return "rows";
    }
    return "number";
}

// null: always; otherwise the alternatives, each {key: [positions]}.
OrderedJson ConditionJson(const calc::Condition& c) {
    // A condition that always holds is written as null. Otherwise the result is an array of
    // alternatives, any one of which suffices. Each alternative is an object whose keys must all
    // match one of their listed positions.
    if (c.Always()) return nullptr;
    OrderedJson any = OrderedJson::array();
    for (const calc::Condition::Alternative& alt : c.m_aAnyOf) {
        OrderedJson all = OrderedJson::object();
        for (const auto& [key, positions] : alt) all[key] = positions;
        any.push_back(all);
    }
    return any;
}

// "type=2 且 B_user=1; 或 ..." for the text help.
std::string ConditionText(const calc::Condition& c) {
    // For example, the alternatives {type:[2], B_user:[1]} and {type:[3,4]} give "type=2 且
    // B_user=1 或 type=3/4". A condition with no alternatives gives an empty string.
    std::string text;
    for (const calc::Condition::Alternative& alt : c.m_aAnyOf) {
        std::string all;
        for (const auto& [key, positions] : alt) {
            std::string ps;
            for (int p : positions) ps += (ps.empty() ? "" : "/") + std::to_string(p);
            all += (all.empty() ? "" : " 且 ") + key + "=" + ps;
        }
        text += (text.empty() ? "" : " 或 ") + all;
    }
    return text;
}

// Integer outputs are cast to long long, which truncates toward zero, only when finite. Non-finite
// values fall back to their shown text, and grids are passed through row by row.
OrderedJson OutputJson(const calc::OutputSpec& output, const calc::OutputValue& value) {
    switch (output.m_nKind) {
    case calc::OutputKind::Number: return NumberOrText(value.m_dNumber);
    case calc::OutputKind::Integer: return std::isfinite(value.m_dNumber) ? OrderedJson(static_cast<long long>(value.m_dNumber))
                                                                        : OrderedJson(Fmt3(value.m_dNumber));
    case calc::OutputKind::Text: return value.m_strText;
    case calc::OutputKind::Rows: return value.m_aRows;
    }
    return nullptr;
}

// The states of the parents of a cascade list, each with the entries the list
// shows in it: {parent key → position}, entries.
std::vector<std::pair<std::map<std::string, int>, std::vector<std::string>>> EntriesByParents(
    const calc::CalcTool& tool, const calc::InputSpec& in) {
    // The parent states are expanded one parent at a time, starting from the opening state. Each
    // state already carries the positions of the earlier parents, so a later parent's entries can
    // depend on them. For example, if parent a has 2 entries and parent b has 3 under a=0 but 1
    // under a=1, there are 4 states. A parent with no entries in some state removes that state,
    // and every parent key must name an input of the tool.
    std::vector<calc::InputValues> states = {tool.Defaults()};
    for (const std::string& parent : in.m_aParents) {
        const calc::InputSpec* p = tool.FindInput(parent);
        std::vector<calc::InputValues> next;
        for (const calc::InputValues& s : states)
            for (std::size_t k = 0; k < p->Entries(s).size(); ++k) {
                calc::InputValues t = s;
                t.Set(parent, std::to_string(k));
                next.push_back(t);
            }
        states = next;
    }
    std::vector<std::pair<std::map<std::string, int>, std::vector<std::string>>> out;
    for (const calc::InputValues& s : states) {
        std::map<std::string, int> at;
        // Each resulting state is reported by the position it holds for every parent, paired with
        // the entries this list shows in that state.
        for (const std::string& parent : in.m_aParents) at[parent] = s.Index(parent);
        out.emplace_back(at, in.Entries(s));
    }
    return out;
}

std::string EntriesText(const calc::InputSpec& in, const std::vector<std::string>& entries) {
    // Entries that are whole numbers themselves take their positions as "#N".
    const bool numeric = std::any_of(entries.begin(), entries.end(), [](const std::string& e) {
        // An entry counts as numeric only if it is non-empty and all digits. One such entry
        // switches the whole list to "#N" positions.
        return !e.empty() && e.find_first_not_of("0123456789") == std::string::npos;
    });
    std::string text;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // For example, {"A","B"} gives "0 A, 1 B", but {"1","2"} gives "#0 1, #1 2", so a position
        // cannot be mistaken for entry text. Extra texts for position k follow that entry.
        text += (k ? ", " : "") + std::string(numeric ? "#" : "") + std::to_string(k) + ' ' + entries[k];
        if (k < in.m_aOtherTexts.size())
            for (const std::string& t : in.m_aOtherTexts[k]) text += ' ' + t;
    }
    return text;
}

std::string ToolNames() {
    std::string names;
    for (const calc::CalcTool* t : calc::AllCalcTools()) names += (names.empty() ? "" : ", ") + t->m_strName;
    return names;
}

void PrintHelp(const calc::CalcTool& tool, bool json) {
    if (json) {
        OrderedJson j;
        j["inputs"] = OrderedJson::array();
        for (const calc::InputSpec& in : tool.m_aInputs) {
            OrderedJson e;
            e["key"] = in.m_strKey;
            e["label"] = in.m_strLabel;
            e["kind"] = KindName(in.m_nKind);
            // a field's default is its text; a list's or toggle's its position
            if (in.m_nKind == calc::InputKind::Choice || in.m_nKind == calc::InputKind::Toggle)
                e["default"] = TextToInt(in.m_strDefault);
            else
                e["default"] = in.m_strDefault;
            e["choices"] = in.m_aChoices;
            if (!in.m_aOtherTexts.empty()) e["other_texts"] = in.m_aOtherTexts;
            if (!in.m_aParents.empty()) {
                // A cascade: "choices" are those of the opening state; these
                // are the entries under every setting of the lists above.
                e["depends_on"] = in.m_aParents;
                OrderedJson by = OrderedJson::array();
                for (const auto& [at, entries] : EntriesByParents(tool, in))
                    by.push_back(OrderedJson{{"when", at}, {"choices", entries}});
                e["choices_when"] = by;
            }
            if (!in.m_strAlias.empty()) e["alias"] = in.m_strAlias;
            e["unit"] = in.m_strUnit;
            // what a number or count must be for the computation to take it
            if (in.m_nKind == calc::InputKind::Number || in.m_nKind == calc::InputKind::Integer)
                e["range"] = in.m_nRange == calc::NumberRange::Positive      ? "positive"
                             : in.m_nRange == calc::NumberRange::NonNegative ? "non-negative"
                                                                             : "any";
            // The states of the lists and toggles in which the computation reads
            // this input (null: always); in others a value given is ignored.
            e["read_when"] = ConditionJson(in.ReadWhen());
            // A locked input is shown with the condition under which the lock applies and the
            // value it is held at.
            if (in.m_lock) e["locked_when"] = OrderedJson{{"when", ConditionJson(*in.m_lock)}, {"value", in.m_nLockValue}};
            if (!in.m_strHint.empty()) e["hint"] = in.m_strHint;
            j["inputs"].push_back(e);
        }
        j["outputs"] = OrderedJson::array();
        for (const calc::OutputSpec& out : tool.m_aOutputs) {
            OrderedJson e{{"key", out.m_strKey}, {"label", out.m_strLabel}, {"unit", out.m_strUnit},
                          {"kind", KindName(out.m_nKind)}};
            // Only grid outputs have columns. "written_when" is omitted for outputs that are
            // always written.
            if (out.m_nKind == calc::OutputKind::Rows) e["columns"] = out.m_aColumns;
            if (!out.m_written.Always()) e["written_when"] = ConditionJson(out.m_written);
            j["outputs"].push_back(e);
        }
        std::cout << j.dump(2) << '\n';
        return;
    }
    std::cout << tool.m_strName << ": " << tool.m_strTitle << '\n'
              << "用法: hydrovanta-cli calc " << tool.m_strName << " [KEY=VALUE ...] [--json]\n"
              << "未给出的输入项取对话框打开时的值; 选项取序号(从0起, 也可写作 #序号)或选项文字, 开关取 0 或 1.\n"
              << "选项文字本身是整数时 (如分区编号), 整数按文字读, 序号须写作 #序号.\n"
              << "下级选项依上级选项而定, 先按上级读取; 改变上级时下级回到第一项.\n"
              << "带\"读取条件\"的输入项只在条件成立时参与计算, 其余情况下给出的值被忽略.\n\n"
              << "输入项:\n";
    for (const calc::InputSpec& in : tool.m_aInputs) {
        std::cout << in.m_strKey;
        if (!in.m_strAlias.empty()) std::cout << " (" << in.m_strAlias << ")";
        std::cout << '\t' << in.m_strLabel << '\t';
        switch (in.m_nKind) {
        case calc::InputKind::Number:
        case calc::InputKind::Integer:
            std::cout << (in.m_nKind == calc::InputKind::Number ? "数值" : "整数") << "\t默认 "
                      << (in.m_strDefault.empty() ? std::string("(空)") : in.m_strDefault)
                      << (in.m_nRange == calc::NumberRange::Positive      ? "\t应大于零"
                          : in.m_nRange == calc::NumberRange::NonNegative ? "\t不小于零"
                                                                          : "");
            break;
        case calc::InputKind::Choice:
            // A default of "-1" is a list with nothing selected, shown as "(未选)".
            std::cout << "选项\t默认 " << (in.m_strDefault == "-1" ? std::string("(未选)") : in.m_strDefault) << '\t';
            // A list with no parents has one fixed set of entries. A cascade instead prints one
            // line per combination of parent positions.
            if (in.m_aParents.empty()) {
                std::cout << EntriesText(in, in.m_aChoices);
                break;
            }
            for (const auto& [at, entries] : EntriesByParents(tool, in)) {
                std::string when;
                // For example, the positions {a:1, b:0} print as "a=1 b=0 时:".
                for (const auto& [parent, position] : at) when += (when.empty() ? "" : " ") + parent + "=" + std::to_string(position);
                std::cout << "\n\t" << when << " 时: " << (entries.empty() ? std::string("(无)") : EntriesText(in, entries));
            }
            break;
        case calc::InputKind::Toggle:
            std::cout << "开关\t默认 " << in.m_strDefault;
            break;
        case calc::InputKind::Text:
            std::cout << "文字\t默认 " << (in.m_strDefault.empty() ? std::string("(空)") : in.m_strDefault);
            break;
        }
        // Conditions are printed only for inputs that are not always read, which matches the null
        // "read_when" in the JSON help.
        if (!in.ReadWhen().Always()) std::cout << "\t读取条件: " << ConditionText(in.ReadWhen());
        if (in.m_lock) std::cout << "\t" << ConditionText(*in.m_lock) << " 时固定为 " << in.m_nLockValue;
        if (!in.m_strHint.empty()) std::cout << "\n\t" << in.m_strHint;
        std::cout << '\n';
    }
    std::cout << "\n输出项:\n";
    for (const calc::OutputSpec& out : tool.m_aOutputs) {
        std::cout << out.m_strKey << '\t' << out.m_strLabel << (out.m_strUnit.empty() ? "" : "\t" + out.m_strUnit);
        if (!out.m_written.Always()) std::cout << "\t写出条件: " << ConditionText(out.m_written);
        std::cout << '\n';
    }
}

}  // namespace

int Calc(const std::string& name, const std::vector<std::string>& args, bool json, bool help) {
    // "calc --help" with no tool name lists the tools and succeeds, before any lookup takes place.
    if (name.empty() && help) {
        // "calc --help": the tools there are
        if (json) {
            nlohmann::json j = nlohmann::json::array();
            for (const calc::CalcTool* t : calc::AllCalcTools()) j.push_back(t->m_strName);
            std::cout << nlohmann::json{{"tools", j}}.dump(2) << '\n';
        } else {
            std::cout << "用法: hydrovanta-cli calc TOOL [KEY=VALUE ...] [--json]\n"
                      << "      hydrovanta-cli calc TOOL --help [--json]\n"
                      << "可用的工具: " << ToolNames() << '\n';
        }
        return kOk;
    }
    const calc::CalcTool* tool = calc::FindCalcTool(name);
    // The empty name is checked before the null tool, so a missing name gets its own message
    // rather than "unknown tool".
    if (name.empty()) {
        Err("请指定工具 (可用的工具: " + ToolNames() + ")");
        return kBadInput;
    }
    if (!tool) {
        Err("未知的工具: " + name + " (可用的工具: " + ToolNames() + ")");
        return kBadInput;
    }
    if (help) {
        PrintHelp(*tool, json);
        return kOk;
    }
    // The run starts from the dialog's opening values. Each KEY=VALUE argument is then applied,
    // and the first rejected one ends the run with exit 2.
    calc::InputValues values = tool->Defaults();
    if (const auto error = calc::ApplyAssignments(*tool, args, values)) {
        Err(*error + " (输入项见 calc " + tool->m_strName + " --help)");
        return kBadInput;
    }
    const calc::Outcome outcome = tool->Run(values);
    // A refusal goes to stderr in both formats. In JSON mode it is also written as {"message"} on
    // stdout, and the exit is kRefused.
    if (outcome.m_strMessage) {
        if (json) std::cout << OrderedJson{{"message", *outcome.m_strMessage}}.dump(2) << '\n';
        Err(*outcome.m_strMessage);
        return kRefused;
    }
    if (json) {
        OrderedJson j = OrderedJson::object();
        // Only outputs that this state writes appear, in the tool's declared order. ordered_json
        // keeps that insertion order, so "notice" comes last.
        for (const calc::OutputSpec& out : tool->m_aOutputs)
            if (auto value = outcome.m_values.find(out.m_strKey); value != outcome.m_values.end())
                j[out.m_strKey] = OutputJson(out, value->second);
        if (outcome.m_strNotice) j["notice"] = *outcome.m_strNotice;
        std::cout << j.dump(2) << '\n';
    } else {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const calc::OutputSpec& out : tool->m_aOutputs) {
            auto written = outcome.m_values.find(out.m_strKey);
            if (written == outcome.m_values.end()) continue;  // a field this state does not write
            const calc::OutputValue& value = written->second;
            // Single values use the same text the dialog shows in the field.
            if (out.m_nKind != calc::OutputKind::Rows) {
                rows.emplace_back(out.m_strLabel, calc::ShownText(out, value));
                continue;
            }
            // a grid: its heading row, then one line per row under the output's label
            std::string head;
            for (const std::string& c : out.m_aColumns) head += (head.empty() ? "" : "\t") + c;
            rows.emplace_back(out.m_strLabel, head);
            for (const auto& row : value.m_aRows) {
                std::string line;
                for (const std::string& c : row) line += (line.empty() ? "" : "\t") + c;
                rows.emplace_back(out.m_strLabel, line);
            }
        }
        PrintFields(rows);
        if (outcome.m_strNotice) std::cout << *outcome.m_strNotice << '\n';
    }
    // Nothing was written and no notice was given, although the tool has outputs. The values the
    // user gave that go unread are listed in a hint, and the exit stays 0.
    if (outcome.m_values.empty() && !outcome.m_strNotice && !tool->m_aOutputs.empty()) {
        // Nothing to compute (no zone chosen, no area): name the values given
        // that this state does not read, as the dialog ignores such fields.
        std::string ignored;
        for (const std::string& arg : args) {
            // The key is the text before '=', or the whole argument if it has none. Keys that name
            // no input are passed over.
            const calc::InputSpec* in = tool->FindInput(std::string_view(arg).substr(0, arg.find('=')));
            // Locks are applied to the values first, so an input whose state is fixed by a lock is
            // judged by the locked value.
            if (in && !tool->IsRead(*in, tool->WithLocks(values)))
                ignored += "; " + in->m_strKey + " 未参与计算 (读取条件: " + ConditionText(in->ReadWhen()) + ")";
        }
        Err("提示: 此状态下没有可计算的结果" + ignored);
    }
    return kOk;
}

}  // namespace hv::cli
