#include "calc/CalcTool.h"

#include "common/TextNumber.h"

namespace hv::calc {

const std::string& InputValues::Text(const std::string& key) const {
    static const std::string empty;
    auto it = m_values.find(key);
    return it == m_values.end() ? empty : it->second;
}

double InputValues::Number(const std::string& key) const { return TextToDouble(Text(key)); }
int InputValues::Index(const std::string& key) const { return TextToInt(Text(key)); }

const InputSpec* CalcTool::FindInput(std::string_view key) const {
    for (const InputSpec& in : m_aInputs)
        if (in.m_strKey == key || (!in.m_strAlias.empty() && in.m_strAlias == key)) return &in;
    return nullptr;
}

InputValues CalcTool::Defaults() const {
    InputValues v;
    for (const InputSpec& in : m_aInputs) v.Set(in.m_strKey, in.m_strDefault);
    return v;
}

InputSpec NumberInput(std::string key, std::string label, std::string defaultText, std::string alias) {
    return {std::move(key), std::move(label), InputKind::Number, std::move(defaultText), {}, std::move(alias)};
}

InputSpec ChoiceInput(std::string key, std::string label, int defaultIndex, std::vector<std::string> choices) {
    return {std::move(key), std::move(label), InputKind::Choice, std::to_string(defaultIndex), std::move(choices), {}};
}

InputSpec ToggleInput(std::string key, std::string label, int defaultState) {
    return {std::move(key), std::move(label), InputKind::Toggle, defaultState ? "1" : "0", {}, {}};
}

const CalcTool* FindCalcTool(std::string_view name) {
    for (const CalcTool* t : AllCalcTools())
        if (t->m_strName == name) return t;
    return nullptr;
}

namespace {
// A whole decimal number without sign, or -1.
int PlainIndex(std::string_view text) {
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}
}  // namespace

bool ApplyAssignment(const CalcTool& tool, std::string_view argument, InputValues& values, std::string& error) {
    const std::size_t eq = argument.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        error = "参数应为 KEY=VALUE 的形式: " + std::string(argument);
        return false;
    }
    const std::string_view key = argument.substr(0, eq);
    const std::string_view value = argument.substr(eq + 1);
    const InputSpec* in = tool.FindInput(key);
    if (!in) {
        error = "工具 " + tool.m_strName + " 没有输入项 " + std::string(key);
        return false;
    }
    switch (in->m_nKind) {
    case InputKind::Number:
        values.Set(in->m_strKey, std::string(value));
        return true;
    case InputKind::Choice: {
        int index = PlainIndex(value);
        if (index < 0) {
            for (std::size_t k = 0; k < in->m_aChoices.size(); ++k)
                if (in->m_aChoices[k] == value) index = static_cast<int>(k);
        }
        if (index < 0 || index >= static_cast<int>(in->m_aChoices.size())) {
            std::string list;
            for (std::size_t k = 0; k < in->m_aChoices.size(); ++k)
                list += (k ? ", " : "") + std::to_string(k) + " " + in->m_aChoices[k];
            error = in->m_strKey + " 的取值应为 " + list + " 之一: " + std::string(value);
            return false;
        }
        values.Set(in->m_strKey, std::to_string(index));
        return true;
    }
    case InputKind::Toggle:
        if (value != "0" && value != "1") {
            error = in->m_strKey + " 的取值应为 0 或 1: " + std::string(value);
            return false;
        }
        values.Set(in->m_strKey, std::string(value));
        return true;
    }
    return false;
}

}  // namespace hv::calc
