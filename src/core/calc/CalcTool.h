#pragma once
// Description of a calculator tool: its inputs (the dialog's fields, lists and
// toggles, with the state the dialog opens in and the states in which each is
// editable and read), its outputs (the fields the dialog writes, in the order
// it writes them) and the computation. The dialogs and the command line both
// run a calculator through its description, so they read and show the same
// things; the opening state is written here and nowhere else.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/TextNumber.h"

namespace hv::calc {

// ---------------------------------------------------------------------------
// Conditions on the lists and toggles of a dialog

// A condition holds when, for one of its alternatives, every named list or
// toggle stands at one of the given positions (a toggle: 0 released, 1
// pressed). A condition without alternatives always holds.
class InputValues;
struct Condition {
    using Alternative = std::map<std::string, std::vector<int>>;
    std::vector<Alternative> m_aAnyOf;

    bool Always() const { return m_aAnyOf.empty(); }
    bool Holds(const InputValues& values) const;
    bool Mentions(const std::string& key) const;
};
// key stands at one of positions.
Condition When(const std::string& key, std::vector<int> positions);
// Both hold.
Condition operator&&(const Condition& a, const Condition& b);
// Either holds.
Condition operator||(const Condition& a, const Condition& b);

// ---------------------------------------------------------------------------
// Inputs and outputs

enum class InputKind {
    Number,   // an edit field read with the atof rule
    Integer,  // an edit field that takes digits only, read with the atoi rule (a count)
    Choice,   // a drop-down list or an option group: the entry's position
    Toggle,   // a check box or a push-like toggle: 0 or 1
    Text,     // free text the computation parses itself (a grid's rows as one line)
};

enum class OutputKind {
    Number,   // "%.3f"
    Integer,  // a whole number, "%d"
    Text,     // a word such as a flow state
    Rows,     // rows of a grid, each a list of cell texts
};

// What a number or count field may hold for the computation to mean anything:
// sizes, discharges, velocities, slopes and roughness are positive; a few
// fields may be zero (no bend, no wind, no sediment); levels take any sign.
enum class NumberRange { Positive, NonNegative, Any };

struct InputSpec {
    std::string m_strKey;    // the field's symbol, e.g. "Q", "Hd"; for lists and toggles a short name
    std::string m_strLabel;  // the dialog's label without its colon; a push-like toggle: "field 反算/自定"
    std::string m_strUnit;   // the unit caption beside a field, e.g. "m^3/s"; empty where there is none
    InputKind m_nKind = InputKind::Number;
    std::string m_strDefault;             // opening state: field text, list position (-1: no entry, as a grid
                                          // with no row clicked yet), toggle 0/1
    std::vector<std::string> m_aChoices;  // list entries in the order shown (a cascade: those of the opening
                                          // state); a push-like toggle's two captions
    std::string m_strAlias;               // a plain-ASCII spelling of a Greek key, or empty
    Condition m_editable;                 // field editable / control enabled (always, if empty)
    std::optional<Condition> m_read;      // when the computation reads it; as m_editable if not given
    // A toggle held at m_nLockValue (and disabled) while m_lock holds; when a
    // control of the condition changes and it no longer holds, the toggle goes
    // back to its opening state and is enabled again.
    std::optional<Condition> m_lock;
    int m_nLockValue = 0;
    std::string m_strHint;  // how a text input is written, for the command line's help; or empty
    NumberRange m_nRange = NumberRange::Positive;  // Number and Integer fields
    // A list of a cascade: its entries depend on the positions of the lists
    // m_aParents (described before it) and are m_entriesIn(state). When a
    // parent changes, the list is refilled and goes back to its first entry
    // (to no entry where it has none). Not set: m_aChoices in every state.
    std::function<std::vector<std::string>(const InputValues&)> m_entriesIn;
    std::vector<std::string> m_aParents;
    // Further texts by which the command line may name each entry of a list
    // (a zone's name beside its number); empty, or one list per entry.
    std::vector<std::vector<std::string>> m_aOtherTexts;

    const Condition& ReadWhen() const { return m_read ? *m_read : m_editable; }
    // The entries a list shows in a state.
    std::vector<std::string> Entries(const InputValues& values) const;
    bool IsPushToggle() const { return m_nKind == InputKind::Toggle && m_aChoices.size() == 2; }
};

struct OutputSpec {
    std::string m_strKey;
    std::string m_strLabel;
    std::string m_strUnit;
    OutputKind m_nKind = OutputKind::Number;
    std::vector<std::string> m_aColumns;  // Rows: the column headings
    Condition m_written;                  // the states in which the field is written (always, if empty)
};

// A tool's inputs as texts: a number field's text (read with the atof rule), a
// list's entry position, a toggle's 0 or 1. A key not set reads as empty text.
class InputValues {
public:
    void Set(const std::string& key, std::string text) { m_values[key] = std::move(text); }
    const std::string& Text(const std::string& key) const;
    double Number(const std::string& key) const;
    int Index(const std::string& key) const;
    int Flag(const std::string& key) const { return Index(key) != 0 ? 1 : 0; }
    bool operator==(const InputValues&) const = default;

private:
    std::map<std::string, std::string> m_values;
};

struct OutputValue {
    double m_dNumber = 0.0;                           // Number, Integer
    std::string m_strText;                            // Text
    std::vector<std::vector<std::string>> m_aRows;    // Rows
};

struct Outcome {
    std::optional<std::string> m_strMessage;  // the computation stopped; no field is written
    std::optional<std::string> m_strNotice;   // said after the fields were written
    // By output key, as shown (slopes in per cent): the outputs written. Empty
    // when the computation found nothing to compute (its result's m_bComputed
    // is false): every field then keeps its text.
    std::map<std::string, OutputValue> m_values;
    std::vector<std::string> m_aEmptied;  // output fields emptied although the computation stopped
};

// An output's value as its field shows it ("%.3f", "%d", the word; rows one
// per line with tab-separated cells).
std::string ShownText(const OutputSpec& output, const OutputValue& value);

struct CalcTool {
    std::string m_strName;   // command-line name, e.g. "box-culvert"
    std::string m_strTitle;  // the dialog's title
    std::vector<InputSpec> m_aInputs;
    std::vector<OutputSpec> m_aOutputs;
    std::function<Outcome(const InputValues&)> m_run;

    // By key or alias; nullptr when the tool has no such input.
    const InputSpec* FindInput(std::string_view key) const;
    const OutputSpec* FindOutput(std::string_view key) const;
    // The dialog's opening state.
    InputValues Defaults() const;
    // Toggles held by their locks in the state of values.
    InputValues WithLocks(InputValues values) const;
    // The lists of a cascade below key (directly or through another), in
    // description order.
    std::vector<const InputSpec*> ListsBelow(const std::string& key) const;
    // values with the lists below key back at their first entries (no entry
    // where a list has none), as after the user chose an entry of key.
    InputValues WithFirstEntriesBelow(InputValues values, const std::string& key) const;
    // A field the user can type into, a list or toggle the user can change; a
    // toggle held by its lock is not.
    bool IsEditable(const InputSpec& in, const InputValues& values) const {
        return in.m_editable.Holds(values) && !(in.m_lock && in.m_lock->Holds(values));
    }
    bool IsRead(const InputSpec& in, const InputValues& values) const { return in.ReadWhen().Holds(values); }
    // Runs the computation on what the dialog would read in this state: locks
    // applied, and every input the state does not read left empty (so it reads
    // as 0 and cannot influence a result). Unless the computation gives its
    // own message or finds nothing to compute, refused with a message naming
    // the fields when a field it reads is empty, does not begin with a number,
    // is not finite or lies outside its range, or when a result would not be
    // a finite number.
    Outcome Run(const InputValues& values) const;
};

// ---------------------------------------------------------------------------
// Building a description over a calculator's input and result structs.
//
//   MakeTool<BoxCulvertInput, BoxCulvertResult>("box-culvert", "盖板涵及箱涵水力计算", &ComputeBoxCulvert,
//       {Number("Q", "设计流量", "m^3/s", "18.50", &BoxCulvertInput::m_dDischarge), ...},
//       {Output("hk", "临界水深", "m", &BoxCulvertResult::m_dCriticalDepth), ...});
//
// Each key is written once; the description fills the input struct from the
// values and reads the shown values from the result struct.

template <class In>
struct InputField {
    InputSpec m_spec;
    std::function<void(In&, const InputValues&)> m_apply;

    InputField&& EditableWhen(Condition c) && { m_spec.m_editable = std::move(c); return std::move(*this); }
    InputField&& ReadWhen(Condition c) && { m_spec.m_read = std::move(c); return std::move(*this); }
    InputField&& LockedWhen(Condition c, int value) && {
        m_spec.m_lock = std::move(c);
        m_spec.m_nLockValue = value;
        return std::move(*this);
    }
    InputField&& Alias(std::string alias) && { m_spec.m_strAlias = std::move(alias); return std::move(*this); }
    InputField&& Hint(std::string hint) && { m_spec.m_strHint = std::move(hint); return std::move(*this); }
    InputField&& ZeroAllowed() && { m_spec.m_nRange = NumberRange::NonNegative; return std::move(*this); }
    InputField&& AnySign() && { m_spec.m_nRange = NumberRange::Any; return std::move(*this); }
    InputField&& OtherTexts(std::vector<std::vector<std::string>> texts) && {
        m_spec.m_aOtherTexts = std::move(texts);
        return std::move(*this);
    }
};

template <class Res>
struct OutputField {
    OutputSpec m_spec;
    std::function<void(const Res&, OutputValue&)> m_read;
    std::function<bool(const Res&)> m_emptied;  // the field is emptied when the computation stops with this set

    // Written only while c holds (a condition on lists and toggles); otherwise the field keeps its text.
    OutputField&& WrittenWhen(Condition c) && { m_spec.m_written = std::move(c); return std::move(*this); }
    // Emptied when the computation stops and the result's flag is set.
    OutputField&& EmptiedWhen(bool Res::*flag) && {
        m_emptied = [flag](const Res& r) { return r.*flag; };
        return std::move(*this);
    }
};

// An input with its conditions, hint and cascade left empty.
inline InputSpec MakeInputSpec(std::string key, std::string label, std::string unit, InputKind kind, std::string defaultText,
                               std::vector<std::string> choices = {}) {
    InputSpec s;
    s.m_strKey = std::move(key);
    s.m_strLabel = std::move(label);
    s.m_strUnit = std::move(unit);
    s.m_nKind = kind;
    s.m_strDefault = std::move(defaultText);
    s.m_aChoices = std::move(choices);
    return s;
}

template <class In>
InputField<In> Number(std::string key, std::string label, std::string unit, std::string defaultText, double In::*member) {
    InputSpec s = MakeInputSpec(key, std::move(label), std::move(unit), InputKind::Number, std::move(defaultText));
    return {std::move(s), [key, member](In& x, const InputValues& v) { x.*member = v.Number(key); }};
}

// A count typed as digits only; read with the atoi rule (empty reads as 0).
template <class In>
InputField<In> Integer(std::string key, std::string label, std::string unit, std::string defaultText, int In::*member) {
    InputSpec s = MakeInputSpec(key, std::move(label), std::move(unit), InputKind::Integer, std::move(defaultText));
    return {std::move(s), [key, member](In& x, const InputValues& v) { x.*member = v.Index(key); }};
}

// A list; the member receives the entry's position plus firstValue.
template <class In>
InputField<In> Choice(std::string key, std::string label, int defaultIndex, std::vector<std::string> choices,
                      int In::*member, int firstValue = 0) {
    InputSpec s = MakeInputSpec(key, std::move(label), {}, InputKind::Choice, std::to_string(defaultIndex), std::move(choices));
    return {std::move(s), [key, member, firstValue](In& x, const InputValues& v) { x.*member = v.Index(key) + firstValue; }};
}

// A list of a cascade: its entries are entriesIn(state), which reads only the
// positions of the lists parents; it opens at its first entry (no entry where
// the opening state gives it none).
template <class In>
InputField<In> CascadeChoice(std::string key, std::string label, std::vector<std::string> parents,
                             std::function<std::vector<std::string>(const InputValues&)> entriesIn, int In::*member) {
    InputSpec s = MakeInputSpec(key, std::move(label), {}, InputKind::Choice, "0");
    s.m_entriesIn = std::move(entriesIn);
    s.m_aParents = std::move(parents);
    return {std::move(s), [key, member](In& x, const InputValues& v) { x.*member = v.Index(key); }};
}

// What a toggle's member receives: by default 0 released and 1 pressed; a
// flag that means the released state (such as "single span") swaps them.
struct FlagValues {
    int m_nReleased = 0;
    int m_nPressed = 1;
};

// A check box; its label is its caption.
template <class In>
InputField<In> Toggle(std::string key, std::string label, int defaultState, int In::*member, FlagValues values = {}) {
    InputSpec s = MakeInputSpec(key, std::move(label), {}, InputKind::Toggle, defaultState ? "1" : "0");
    return {std::move(s), [key, member, values](In& x, const InputValues& v) {
                x.*member = v.Flag(key) ? values.m_nPressed : values.m_nReleased;
            }};
}

// A push-like toggle whose caption names its state, beside the field it
// controls (fieldLabel, may be empty).
template <class In>
InputField<In> PushToggle(std::string key, const std::string& fieldLabel, std::string released, std::string pressed,
                          int defaultState, int In::*member, FlagValues values = {}) {
    std::string label = (fieldLabel.empty() ? "" : fieldLabel + " ") + released + "/" + pressed;
    InputSpec s = MakeInputSpec(key, std::move(label), {}, InputKind::Toggle, defaultState ? "1" : "0", {std::move(released), std::move(pressed)});
    return {std::move(s), [key, member, values](In& x, const InputValues& v) {
                x.*member = v.Flag(key) ? values.m_nPressed : values.m_nReleased;
            }};
}

// Free text that the computation parses itself.
template <class In>
InputField<In> TextInput(std::string key, std::string label, std::string defaultText, std::string In::*member) {
    InputSpec s = MakeInputSpec(key, std::move(label), {}, InputKind::Text, std::move(defaultText));
    return {std::move(s), [key, member](In& x, const InputValues& v) { x.*member = v.Text(key); }};
}

template <class Res>
OutputField<Res> Output(std::string key, std::string label, std::string unit, double Res::*member) {
    return {{std::move(key), std::move(label), std::move(unit), OutputKind::Number, {}, {}},
            [member](const Res& r, OutputValue& o) { o.m_dNumber = r.*member; }, {}};
}

template <class Res>
OutputField<Res> IntegerOutput(std::string key, std::string label, std::string unit, int Res::*member) {
    return {{std::move(key), std::move(label), std::move(unit), OutputKind::Integer, {}, {}},
            [member](const Res& r, OutputValue& o) { o.m_dNumber = r.*member; }, {}};
}

template <class Res>
OutputField<Res> TextOutput(std::string key, std::string label, std::string Res::*member) {
    return {{std::move(key), std::move(label), {}, OutputKind::Text, {}, {}},
            [member](const Res& r, OutputValue& o) { o.m_strText = r.*member; }, {}};
}

template <class Res>
OutputField<Res> RowsOutput(std::string key, std::string label, std::vector<std::string> columns,
                            std::vector<std::vector<std::string>> Res::*member) {
    return {{std::move(key), std::move(label), {}, OutputKind::Rows, std::move(columns), {}},
            [member](const Res& r, OutputValue& o) { o.m_aRows = r.*member; }, {}};
}

template <class In, class Res>
CalcTool MakeTool(std::string name, std::string title, Res (*compute)(const In&), std::vector<InputField<In>> inputs,
                  std::vector<OutputField<Res>> outputs) {
    CalcTool tool;
    tool.m_strName = std::move(name);
    tool.m_strTitle = std::move(title);
    std::vector<std::function<void(In&, const InputValues&)>> apply;
    for (InputField<In>& f : inputs) {
        tool.m_aInputs.push_back(std::move(f.m_spec));
        apply.push_back(std::move(f.m_apply));
    }
    std::vector<OutputField<Res>> read;
    for (OutputField<Res>& f : outputs) {
        tool.m_aOutputs.push_back(f.m_spec);
        read.push_back(std::move(f));
    }
    tool.m_run = [compute, apply = std::move(apply), read = std::move(read)](const InputValues& values) {
        In x{};
        for (const auto& a : apply) a(x, values);
        const Res r = compute(x);
        Outcome o;
        if (r.m_strMessage) {
            o.m_strMessage = r.m_strMessage;
            for (const OutputField<Res>& f : read)
                if (f.m_emptied && f.m_emptied(r)) o.m_aEmptied.push_back(f.m_spec.m_strKey);
            return o;
        }
        if constexpr (requires { r.m_bComputed; }) {
            if (!r.m_bComputed) return o;  // nothing to compute: every field keeps its text
        }
        if constexpr (requires { r.m_strNotice; }) o.m_strNotice = r.m_strNotice;
        for (const OutputField<Res>& f : read)
            if (f.m_spec.m_written.Holds(values)) f.m_read(r, o.m_values[f.m_spec.m_strKey]);
        return o;
    };
    return tool;
}

// ---------------------------------------------------------------------------

// Every calculator tool, in the order of the command-line contract.
const std::vector<const CalcTool*>& AllCalcTools();
const CalcTool* FindCalcTool(std::string_view name);

// Applies one "KEY=VALUE" argument. A number takes the text as typed; a count
// takes digits only (or nothing), as its field does; a list takes its entry's
// position or its text; a toggle takes 0 or 1. An unknown key
// or an unusable value gives a message.
std::optional<std::string> ApplyAssignment(const CalcTool& tool, std::string_view argument, InputValues& values);
// Applies the arguments in the order of the description, whatever their order
// on the command line, so that a list of a cascade is read under the parent
// given with it; the first message stops.
std::optional<std::string> ApplyAssignments(const CalcTool& tool, const std::vector<std::string>& arguments,
                                            InputValues& values);

}  // namespace hv::calc
