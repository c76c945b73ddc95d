#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/CalcTool.h"
#include "common/TextNumber.h"

using namespace hv;
using namespace hv::calc;

namespace {
// The output fields as shown, "key=text ...".
std::string Shown(const CalcTool& tool, const Outcome& o) {
    if (o.m_strMessage) return "message:" + *o.m_strMessage;
    std::string s;
    for (const OutputSpec& out : tool.m_aOutputs) {
        auto it = o.m_values.find(out.m_strKey);
        s += out.m_strKey + "=" + (it == o.m_values.end() ? "missing" : Fmt3(it->second)) + " ";
    }
    return s;
}

// Every combination of list entries and toggle states of a tool.
std::vector<InputValues> AllStates(const CalcTool& tool, const InputValues& base) {
    std::vector<InputValues> states = {base};
    for (const InputSpec& in : tool.m_aInputs) {
        if (in.m_nKind == InputKind::Number) continue;
        const int n = in.m_nKind == InputKind::Toggle ? 2 : static_cast<int>(in.m_aChoices.size());
        std::vector<InputValues> next;
        for (const InputValues& s : states)
            for (int k = 0; k < n; ++k) {
                InputValues t = s;
                t.Set(in.m_strKey, std::to_string(k));
                next.push_back(t);
            }
        states = next;
    }
    return states;
}
}  // namespace

TEST(CalcTool, DescriptionsAreWellFormed) {
    std::set<std::string> names;
    for (const CalcTool* tool : AllCalcTools()) {
        SCOPED_TRACE(tool->m_strName);
        EXPECT_TRUE(names.insert(tool->m_strName).second);
        EXPECT_EQ(FindCalcTool(tool->m_strName), tool);
        std::set<std::string> keys;
        for (const InputSpec& in : tool->m_aInputs) {
            EXPECT_TRUE(keys.insert(in.m_strKey).second) << in.m_strKey;
            if (!in.m_strAlias.empty()) {
                EXPECT_TRUE(keys.insert(in.m_strAlias).second) << in.m_strAlias;
            }
            EXPECT_FALSE(in.m_strLabel.empty());
            EXPECT_EQ(in.m_strKey.find('='), std::string::npos);
            if (in.m_nKind == InputKind::Choice) {
                const int d = TextToInt(in.m_strDefault);
                EXPECT_TRUE(d >= 0 && d < static_cast<int>(in.m_aChoices.size())) << in.m_strKey;
            }
            if (in.m_nKind == InputKind::Toggle) {
                EXPECT_TRUE(in.m_strDefault == "0" || in.m_strDefault == "1");
            }
        }
        std::set<std::string> outs;
        for (const OutputSpec& out : tool->m_aOutputs) EXPECT_TRUE(outs.insert(out.m_strKey).second) << out.m_strKey;
        // The opening state computes and writes every output.
        const Outcome o = tool->Run(tool->Defaults());
        ASSERT_FALSE(o.m_strMessage);
        EXPECT_EQ(o.m_values.size(), tool->m_aOutputs.size());
        EXPECT_EQ(Shown(*tool, o).find("missing"), std::string::npos);
    }
    EXPECT_EQ(FindCalcTool("no-such-tool"), nullptr);
}

// Each input must reach the computation: for every input there is a state of
// the lists and toggles in which changing it changes what is shown. This
// catches a key that the description names but its computation never reads.
TEST(CalcTool, EveryInputReachesTheComputation) {
    for (const CalcTool* tool : AllCalcTools()) {
        SCOPED_TRACE(tool->m_strName);
        InputValues base = tool->Defaults();
        for (const InputSpec& in : tool->m_aInputs)
            if (in.m_nKind == InputKind::Number && in.m_strDefault.empty()) base.Set(in.m_strKey, "0.5");
        const std::vector<InputValues> states = AllStates(*tool, base);
        for (const InputSpec& in : tool->m_aInputs) {
            bool reaches = false;
            for (const InputValues& s : states) {
                std::vector<InputValues> changes;
                if (in.m_nKind == InputKind::Number) {
                    // a small step, and steps across thresholds such as the concentration classes
                    for (double f : {1.1, 0.1, 10.0}) {
                        InputValues c = s;
                        c.Set(in.m_strKey, Format("%.6f", s.Number(in.m_strKey) * f + 0.037));
                        changes.push_back(c);
                    }
                } else {
                    InputValues c = s;
                    const int n = in.m_nKind == InputKind::Toggle ? 2 : static_cast<int>(in.m_aChoices.size());
                    c.Set(in.m_strKey, std::to_string((s.Index(in.m_strKey) + 1) % n));
                    changes.push_back(c);
                }
                const std::string before = Shown(*tool, tool->Run(s));
                for (const InputValues& c : changes)
                    if (Shown(*tool, tool->Run(c)) != before) reaches = true;
                if (reaches) break;
            }
            EXPECT_TRUE(reaches) << in.m_strKey;
        }
    }
}

TEST(CalcTool, AssignmentsFromTheCommandLine) {
    const CalcTool& box = *FindCalcTool("box-culvert");
    const CalcTool& scour = *FindCalcTool("general-scour");
    struct Case {
        const CalcTool* tool;
        const char* arg;
        bool ok;
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {&box, "Q=20.5", true, "Q", "20.5"},
        {&box, "Q=abc", true, "Q", "abc"},            // read as 0, like the dialog's field
        {&box, "Q=", true, "Q", ""},
        {&box, "type=2", true, "type", "2"},
        {&box, "type=半压力式", true, "type", "1"},   // the entry's text
        {&box, "type=3", false, "", ""},
        {&box, "type=-1", false, "", ""},
        {&box, "type=有压", false, "", ""},
        {&box, "raised=0", true, "raised", "0"},
        {&box, "raised=2", false, "", ""},
        {&box, "raised=yes", false, "", ""},
        {&box, "X=1", false, "", ""},
        {&box, "Q", false, "", ""},
        {&box, "=1", false, "", ""},
        {&scour, "λ=0.05", true, "λ", "0.05"},
        {&scour, "lambda=0.05", true, "λ", "0.05"},  // ASCII spelling of the symbol
        {&scour, "reach=平原区", true, "reach", "4"},
    };
    for (const Case& c : cases) {
        InputValues v = c.tool->Defaults();
        std::string error;
        EXPECT_EQ(ApplyAssignment(*c.tool, c.arg, v, error), c.ok) << c.arg;
        if (c.ok) {
            EXPECT_EQ(v.Text(c.key), c.stored) << c.arg;
        } else {
            EXPECT_FALSE(error.empty()) << c.arg;
        }
    }
}
