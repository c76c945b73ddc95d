#pragma once
// Description of a calculator tool: its inputs (the dialog's fields, lists and
// toggles, with the state the dialog opens in) and its outputs (the fields the
// dialog writes, in the order it writes them), and the function that computes
// the outputs from the inputs. The dialogs and the command line both run a
// calculator through its description, so they read and show the same things.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::calc {

enum class InputKind { Number, Choice, Toggle };

struct InputSpec {
    std::string m_strKey;    // the field's symbol, e.g. "Q", "Hd"; for lists and toggles a short name
    std::string m_strLabel;  // the dialog's label without its colon; a toggle's captions "反算/自定" after the label of the field it controls
    InputKind m_nKind = InputKind::Number;
    // Opening state: a number field's text, a list's entry position, a toggle's 0 or 1.
    std::string m_strDefault;
    std::vector<std::string> m_aChoices;  // list entries, in the order shown
    std::string m_strAlias;               // a plain-ASCII spelling of a Greek key, or empty
};

struct OutputSpec {
    std::string m_strKey;
    std::string m_strLabel;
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

private:
    std::map<std::string, std::string> m_values;
};

struct Outcome {
    std::optional<std::string> m_strMessage;  // the computation stopped; no field is written
    std::map<std::string, double> m_values;   // by output key, as shown (slopes in per cent)
};

struct CalcTool {
    std::string m_strName;   // command-line name, e.g. "box-culvert"
    std::string m_strTitle;  // the dialog's title
    std::vector<InputSpec> m_aInputs;
    std::vector<OutputSpec> m_aOutputs;
    Outcome (*m_pRun)(const InputValues&) = nullptr;

    // By key or alias; nullptr when the tool has no such input.
    const InputSpec* FindInput(std::string_view key) const;
    // The dialog's opening state.
    InputValues Defaults() const;
    Outcome Run(const InputValues& values) const { return m_pRun(values); }
};

// Building blocks for the descriptions.
InputSpec NumberInput(std::string key, std::string label, std::string defaultText, std::string alias = {});
InputSpec ChoiceInput(std::string key, std::string label, int defaultIndex, std::vector<std::string> choices);
InputSpec ToggleInput(std::string key, std::string label, int defaultState);

// Every calculator tool, in the order of the command-line contract.
const std::vector<const CalcTool*>& AllCalcTools();
const CalcTool* FindCalcTool(std::string_view name);

// Applies one "KEY=VALUE" argument. A number takes the text as typed; a list
// takes its entry's position or its text; a toggle takes 0 or 1. An unknown key
// or an unusable value gives false and a message in error.
bool ApplyAssignment(const CalcTool& tool, std::string_view argument, InputValues& values, std::string& error);

}  // namespace hv::calc
