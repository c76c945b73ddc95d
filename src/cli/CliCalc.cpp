// Calculator tools on the command line: calc TOOL [KEY=VALUE ...] [--json] and
// calc TOOL --help [--json]. Each tool runs through its description in core,
// from the dialog's opening state with the given keys changed, and prints the
// fields the dialog writes, in the order it writes them.
#include <cmath>
#include <iostream>

#include "Cli.h"
#include "calc/CalcTool.h"
#include "common/TextNumber.h"

namespace hv::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson NumberOrText(double v) {
    if (std::isfinite(v)) return v;
    return Fmt3(v);  // "inf", "-nan", … as the field shows it
}

const char* KindName(calc::InputKind kind) {
    switch (kind) {
    case calc::InputKind::Number: return "number";
    case calc::InputKind::Choice: return "choice";
    case calc::InputKind::Toggle: return "toggle";
    }
    return "number";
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
            if (in.m_nKind == calc::InputKind::Number) e["default"] = in.m_strDefault;
            else e["default"] = TextToInt(in.m_strDefault);
            e["choices"] = in.m_aChoices;
            j["inputs"].push_back(e);
        }
        j["outputs"] = OrderedJson::array();
        for (const calc::OutputSpec& out : tool.m_aOutputs)
            j["outputs"].push_back(OrderedJson{{"key", out.m_strKey}, {"label", out.m_strLabel}});
        std::cout << j.dump(2) << '\n';
        return;
    }
    std::cout << tool.m_strName << ": " << tool.m_strTitle << '\n'
              << "用法: hydrovanta-cli calc " << tool.m_strName << " [KEY=VALUE ...] [--json]\n"
              << "未给出的输入项取对话框打开时的值; 选项取序号(从0起)或选项文字, 开关取 0 或 1.\n\n"
              << "输入项:\n";
    for (const calc::InputSpec& in : tool.m_aInputs) {
        std::cout << in.m_strKey;
        if (!in.m_strAlias.empty()) std::cout << " (" << in.m_strAlias << ")";
        std::cout << '\t' << in.m_strLabel << '\t';
        switch (in.m_nKind) {
        case calc::InputKind::Number:
            std::cout << "数值\t默认 " << (in.m_strDefault.empty() ? std::string("(空)") : in.m_strDefault);
            break;
        case calc::InputKind::Choice:
            std::cout << "选项\t默认 " << in.m_strDefault << '\t';
            for (std::size_t k = 0; k < in.m_aChoices.size(); ++k)
                std::cout << (k ? ", " : "") << k << ' ' << in.m_aChoices[k];
            break;
        case calc::InputKind::Toggle:
            std::cout << "开关\t默认 " << in.m_strDefault;
            break;
        }
        std::cout << '\n';
    }
    std::cout << "\n输出项:\n";
    for (const calc::OutputSpec& out : tool.m_aOutputs) std::cout << out.m_strKey << '\t' << out.m_strLabel << '\n';
}

}  // namespace

int Calc(const std::string& name, const std::vector<std::string>& args, bool json, bool help) {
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
    calc::InputValues values = tool->Defaults();
    for (const std::string& arg : args) {
        std::string error;
        if (!calc::ApplyAssignment(*tool, arg, values, error)) {
            Err(error + " (输入项见 calc " + tool->m_strName + " --help)");
            return kBadInput;
        }
    }
    const calc::Outcome outcome = tool->Run(values);
    if (outcome.m_strMessage) {
        if (json) std::cout << OrderedJson{{"message", *outcome.m_strMessage}}.dump(2) << '\n';
        Err(*outcome.m_strMessage);
        return kRefused;
    }
    if (json) {
        OrderedJson j = OrderedJson::object();
        for (const calc::OutputSpec& out : tool->m_aOutputs) j[out.m_strKey] = NumberOrText(outcome.m_values.at(out.m_strKey));
        std::cout << j.dump(2) << '\n';
    } else {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const calc::OutputSpec& out : tool->m_aOutputs)
            rows.emplace_back(out.m_strLabel, Fmt3(outcome.m_values.at(out.m_strKey)));
        PrintFields(rows);
    }
    return kOk;
}

}  // namespace hv::cli
