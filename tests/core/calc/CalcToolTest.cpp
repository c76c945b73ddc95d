#include <algorithm>
#include <cmath>
#include <random>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/CalcTool.h"
#include "common/TextNumber.h"

using namespace hv;
using namespace hv::calc;

namespace {
// The output fields as shown, "key=text ...", or the message that stopped it
// and the fields it empties.
std::string Shown(const CalcTool& tool, const Outcome& o) {
    if (o.m_strMessage) {
        std::string s = "message:" + *o.m_strMessage;
        for (const std::string& key : o.m_aEmptied) s += " emptied:" + key;
        return s;
    }
    std::string s;
    for (const OutputSpec& out : tool.m_aOutputs) {
        auto it = o.m_values.find(out.m_strKey);
        s += out.m_strKey + "=" + (it == o.m_values.end() ? "unwritten" : ShownText(out, it->second)) + " ";
    }
    if (o.m_strNotice) s += "notice:" + *o.m_strNotice;
    return s;
}

// The positions of a list (the entries it shows in a state) or a toggle.
int Positions(const InputSpec& in, const InputValues& state) {
    return in.m_nKind == InputKind::Toggle ? 2 : static_cast<int>(in.Entries(state).size());
}

// Every state a user can bring the lists and toggles into (locks applied),
// each once. A list of a cascade takes the positions of the entries it shows
// under its parents (none where it shows none); a list that opens with no
// entry chosen also keeps that state.
std::vector<InputValues> AllStates(const CalcTool& tool, const InputValues& base) {
    std::vector<InputValues> states = {base};
    for (const InputSpec& in : tool.m_aInputs) {
        if (in.m_nKind != InputKind::Choice && in.m_nKind != InputKind::Toggle) continue;
        std::vector<InputValues> next;
        for (const InputValues& s : states) {
            const int first = in.m_strDefault == "-1" || Positions(in, s) == 0 ? -1 : 0;
            for (int k = first; k < Positions(in, s); ++k) {
                InputValues t = tool.WithLocks(s);
                t.Set(in.m_strKey, std::to_string(k));
                t = tool.WithLocks(t);
                if (std::find(next.begin(), next.end(), t) == next.end()) next.push_back(t);
            }
        }
        states = next;
    }
    return states;
}

// The most positions a list or toggle has in any state.
int MostPositions(const CalcTool& tool, const InputSpec& in) {
    int most = 0;
    for (const InputValues& s : AllStates(tool, tool.Defaults())) most = std::max(most, Positions(in, s));
    return most;
}

// Other values of one input: small and large steps of a number (across
// thresholds such as concentration classes), the other positions of a list.
std::vector<std::string> OtherValues(const InputSpec& in, const InputValues& s) {
    std::vector<std::string> values;
    if (in.m_nKind == InputKind::Number) {
        for (double f : {1.1, 0.1, 10.0}) values.push_back(Format("%.6f", s.Number(in.m_strKey) * f + 0.037));
    } else if (in.m_nKind == InputKind::Integer) {
        const int n = s.Index(in.m_strKey);
        for (int v : {n + 1, 0, 10 * n + 2}) values.push_back(std::to_string(v));
    } else if (in.m_nKind == InputKind::Text) {
        values.push_back(s.Text(in.m_strKey) + "x");
    } else {
        for (int k = 0; k < Positions(in, s); ++k)
            if (k != s.Index(in.m_strKey)) values.push_back(std::to_string(k));
    }
    return values;
}

bool IsField(const InputSpec& in) { return in.m_nKind == InputKind::Number || in.m_nKind == InputKind::Integer; }

// The state with every field that opens empty or at zero given a plain value,
// so that a formula has something to work on (a zero can switch a term off,
// and with it the fields the term reads): the first of a few values with
// which the state computes, so that an input is not judged on a refusal.
// Staggered, the fields get different values (the k-th such field the value
// times 1 + 0.3·k), so that inputs that only matter when they differ (two
// sizes of a change of section) are seen to matter.
InputValues Filled(const CalcTool& tool, const InputValues& state, bool staggered) {
    InputValues first;
    for (double fill : {0.5, 3.0, 1.0, 10.0}) {
        InputValues v = state;
        int k = 0;
        for (const InputSpec& in : tool.m_aInputs)
            if (IsField(in) && TextToDouble(in.m_strDefault) == 0.0)
                v.Set(in.m_strKey, in.m_nKind == InputKind::Integer
                                       ? Format("%d", static_cast<int>(staggered ? fill * (1.0 + 0.3 * k++) : fill) + 1)
                                       : Format("%g", staggered ? fill * (1.0 + 0.3 * k++) : fill));
        if (!tool.Run(v).m_strMessage) return v;
        if (first == InputValues()) first = v;
    }
    return first;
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
                // An entry it shows at opening, or none (a grid before a row is clicked).
                const int d = TextToInt(in.m_strDefault);
                const std::vector<std::string> entries = in.Entries(tool->Defaults());
                EXPECT_TRUE(d >= -1 && d < static_cast<int>(entries.size())) << in.m_strKey;
                if (in.m_aParents.empty()) EXPECT_EQ(entries, in.m_aChoices) << in.m_strKey;
                EXPECT_TRUE(in.m_aOtherTexts.empty() || in.m_aOtherTexts.size() == in.m_aChoices.size()) << in.m_strKey;
            }
            // A cascade hangs below lists described before it.
            for (const std::string& parent : in.m_aParents) {
                const InputSpec* p = tool->FindInput(parent);
                ASSERT_NE(p, nullptr) << in.m_strKey << " below unknown " << parent;
                EXPECT_EQ(p->m_nKind, InputKind::Choice) << parent;
                EXPECT_LT(p, &in) << in.m_strKey << " is described before its parent " << parent;
            }
            EXPECT_EQ(in.m_aParents.empty(), !in.m_entriesIn) << in.m_strKey;
            if (in.m_nKind == InputKind::Toggle) {
                EXPECT_TRUE(in.m_strDefault == "0" || in.m_strDefault == "1");
                EXPECT_TRUE(in.m_aChoices.empty() || in.m_aChoices.size() == 2) << in.m_strKey;
            }
            // Conditions name lists and toggles of this tool, at positions they have.
            for (const Condition* c : {&in.m_editable, &in.ReadWhen()})
                for (const auto& alt : c->m_aAnyOf)
                    for (const auto& [key, positions] : alt) {
                        const InputSpec* on = tool->FindInput(key);
                        ASSERT_NE(on, nullptr) << in.m_strKey << " depends on unknown " << key;
                        EXPECT_FALSE(IsField(*on)) << key;
                        for (int p : positions) EXPECT_TRUE(p >= 0 && p < MostPositions(*tool, *on)) << key << "=" << p;
                    }
            if (in.m_lock) {
                EXPECT_EQ(in.m_nKind, InputKind::Toggle) << in.m_strKey;
            }
        }
        std::set<std::string> outs;
        for (const OutputSpec& out : tool->m_aOutputs) {
            EXPECT_TRUE(outs.insert(out.m_strKey).second) << out.m_strKey;
            // Written in states of lists and toggles that are always read.
            for (const auto& alt : out.m_written.m_aAnyOf)
                for (const auto& [key, positions] : alt) {
                    const InputSpec* on = tool->FindInput(key);
                    ASSERT_NE(on, nullptr) << out.m_strKey << " is written depending on unknown " << key;
                    EXPECT_NE(on->m_nKind, InputKind::Number) << key;
                    EXPECT_TRUE(on->ReadWhen().Always()) << key;
                }
        }
        // The opening state computes and writes every output, or writes none
        // where it has nothing to compute yet (no zone clicked); then some state
        // writes them all.
        const Outcome o = tool->Run(tool->Defaults());
        ASSERT_FALSE(o.m_strMessage);
        if (o.m_values.empty()) {
            bool writes = false;
            for (const InputValues& state : AllStates(*tool, tool->Defaults()))
                writes = writes || tool->Run(Filled(*tool, state, false)).m_values.size() == tool->m_aOutputs.size();
            EXPECT_TRUE(writes) << "no state writes the outputs";
        } else {
            EXPECT_EQ(o.m_values.size(), tool->m_aOutputs.size());
            EXPECT_EQ(Shown(*tool, o).find("unwritten"), std::string::npos);
        }
    }
    EXPECT_EQ(FindCalcTool("no-such-tool"), nullptr);
}

// An input the description says is read reaches the computation: for every
// setting of the lists and toggles its condition names, there is a state in
// which some change of it changes what is shown (a maximum of several
// estimates may hide it in others). An input it says is not read has no
// effect whatever it holds, in every state. A number field read in a state is
// also editable in it. This catches a description whose conditions disagree
// with what its computation actually uses.
TEST(CalcTool, ExactlyTheInputsReadInAStateReachTheComputation) {
    for (const CalcTool* tool : AllCalcTools()) {
        SCOPED_TRACE(tool->m_strName);
        // per input: the settings of the controls its condition names → reached
        std::map<std::string, std::map<std::string, bool>> reached;
        std::vector<InputValues> filled;
        for (const InputValues& state : AllStates(*tool, tool->Defaults()))
            for (bool staggered : {false, true}) filled.push_back(Filled(*tool, state, staggered));
        for (const InputValues& s : filled) {
            const std::string before = Shown(*tool, tool->Run(s));
            for (const InputSpec& in : tool->m_aInputs) {
                if (tool->IsRead(in, s)) {
                    if (in.m_lock && in.m_lock->Holds(s)) continue;  // held: the user cannot change it
                    std::string setting;
                    for (const InputSpec& other : tool->m_aInputs)
                        if (in.ReadWhen().Mentions(other.m_strKey))
                            setting += other.m_strKey + "=" + s.Text(other.m_strKey) + " ";
                    bool& reaches = reached[in.m_strKey][setting];
                    for (const std::string& v : OtherValues(in, s)) {
                        InputValues c = s;
                        c.Set(in.m_strKey, v);
                        reaches = reaches || Shown(*tool, tool->Run(c)) != before;
                    }
                    if (IsField(in)) {
                        EXPECT_TRUE(tool->IsEditable(in, s)) << in.m_strKey << " is read but read-only";
                    }
                } else if (IsField(in) || in.m_nKind == InputKind::Text) {
                    for (const char* junk : {"123.4", "-7", "abc", ""}) {
                        InputValues c = s;
                        c.Set(in.m_strKey, junk);
                        EXPECT_EQ(Shown(*tool, tool->Run(c)), before) << in.m_strKey << "=" << junk;
                    }
                }
            }
        }
        for (const auto& [key, settings] : reached)
            for (const auto& [setting, reaches] : settings)
                EXPECT_TRUE(reaches) << key << " is read but changes nothing with " << setting;
    }
}

// Pressure flow holds the span and slope toggles on "自定"; leaving it gives
// them back to the user.
TEST(CalcTool, LocksHoldTheirTogglesWhateverIsGiven) {
    const CalcTool& box = *FindCalcTool("box-culvert");
    InputValues v = box.Defaults();
    v.Set("type", "2");
    v.Set("B_user", "0");
    const InputValues held = box.WithLocks(v);
    EXPECT_EQ(held.Text("B_user"), "1");
    EXPECT_EQ(held.Text("i_user"), "1");
    EXPECT_EQ(held.Text("Hd_user"), "0");
    const InputSpec& bUser = *box.FindInput("B_user");
    EXPECT_FALSE(box.IsEditable(bUser, held));
    v.Set("type", "1");
    EXPECT_TRUE(box.IsEditable(bUser, box.WithLocks(v)));
    EXPECT_EQ(box.WithLocks(v).Text("B_user"), "0");
}

namespace {
struct EchoInput {
    int m_nCount = 0;
    int m_bSingle = 0;
};
struct EchoResult {
    std::optional<std::string> m_strMessage;
    int m_nCount = 0;
    int m_bSingle = 0;
};
EchoResult Echo(const EchoInput& in) { return {std::nullopt, in.m_nCount, in.m_bSingle}; }
}  // namespace

// A count reaches its member by the atoi rule; a toggle whose flag means the
// released state gives its member the swapped values.
TEST(CalcTool, CountsAndSwappedFlagsReachTheirMembers) {
    const CalcTool tool = MakeTool<EchoInput, EchoResult>(
        "echo", "echo", &Echo,
        {Integer("N", "count", "", "3", &EchoInput::m_nCount),
         PushToggle("multi", "", "one", "many", 1, &EchoInput::m_bSingle, FlagValues{1, 0})},
        {IntegerOutput("N", "count", "", &EchoResult::m_nCount),
         IntegerOutput("single", "single", "", &EchoResult::m_bSingle)});
    struct Case {
        const char* count;
        const char* multi;
        const char* shown;
    };
    const Case cases[] = {
        {"3", "1", "N=3 single=0 "},
        {"3", "0", "N=3 single=1 "},
        {"", "1", "message:请输入count!"},
        {"012", "1", "N=12 single=0 "},
    };
    for (const Case& c : cases) {
        InputValues v = tool.Defaults();
        v.Set("N", c.count);
        v.Set("multi", c.multi);
        EXPECT_EQ(Shown(tool, tool.Run(v)), c.shown) << c.count << " " << c.multi;
    }
    EXPECT_EQ(tool.m_aInputs[0].m_nKind, InputKind::Integer);
    EXPECT_EQ(tool.m_aInputs[1].m_strLabel, "one/many");
}

TEST(CalcTool, ConditionsCombine) {
    InputValues v;
    v.Set("a", "1");
    v.Set("b", "0");
    EXPECT_TRUE(Condition{}.Holds(v));
    EXPECT_TRUE(When("a", {0, 1}).Holds(v));
    EXPECT_FALSE(When("a", {2}).Holds(v));
    EXPECT_TRUE((When("a", {1}) && When("b", {0})).Holds(v));
    EXPECT_FALSE((When("a", {1}) && When("b", {1})).Holds(v));
    EXPECT_TRUE((When("a", {2}) || When("b", {0})).Holds(v));
    EXPECT_FALSE((When("a", {1, 2}) && When("a", {2})).Holds(v));  // the positions in common
    EXPECT_TRUE(((When("a", {2}) || When("b", {0})) && When("a", {1})).Holds(v));
}

TEST(CalcTool, AssignmentsFromTheCommandLine) {
    const CalcTool& box = *FindCalcTool("box-culvert");
    const CalcTool& scour = *FindCalcTool("general-scour");
    const CalcTool& bridge = *FindCalcTool("small-bridge");
    const CalcTool& deck = *FindCalcTool("deck-elevation");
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
        // a count takes digits only, as its field does, or nothing
        {&bridge, "N=12", true, "N", "12"},
        {&bridge, "N=", true, "N", ""},
        {&bridge, "N=2.5", false, "", ""},
        {&bridge, "N=-1", false, "", ""},
        {&bridge, "N= 3", false, "", ""},
        {&bridge, "multi=0", true, "multi", "0"},
        {&deck, "vbar=3", true, "v̄", "3"},
        {&deck, "ratio=>50", true, "ratio", "3"},
    };
    for (const Case& c : cases) {
        InputValues v = c.tool->Defaults();
        const std::optional<std::string> error = ApplyAssignment(*c.tool, c.arg, v);
        EXPECT_EQ(!error, c.ok) << c.arg;
        if (c.ok) {
            EXPECT_EQ(v.Text(c.key), c.stored) << c.arg;
        } else {
            EXPECT_FALSE(error->empty()) << c.arg;
        }
    }
}

// A field the computation reads is a value only when it begins with a finite
// number; the message names it. Zero and negative values are refused where
// the field's range says so, after the computation's own checks.
TEST(CalcTool, FieldsThatAreNoValueAreRefusedByName) {
    struct Case {
        const char* tool;
        std::vector<std::pair<const char*, const char*>> set;
        const char* message;  // empty: computes
    };
    const Case cases[] = {
        {"box-culvert", {{"Q", ""}}, "请输入设计流量!"},
        {"box-culvert", {{"Q", "  "}}, "请输入设计流量!"},
        {"box-culvert", {{"Q", "abc"}}, "设计流量应为数值,请修改!"},
        {"box-culvert", {{"Q", "nan"}}, "设计流量不是有效数值,请修改!"},
        {"box-culvert", {{"Q", "-inf"}}, "设计流量不是有效数值,请修改!"},
        {"box-culvert", {{"Q", "1e999"}}, "设计流量不是有效数值,请修改!"},
        {"box-culvert", {{"Q", "-5"}}, "设计流量应大于零!"},
        {"box-culvert", {{"H", "0"}}, "涵前水深应大于零!"},
        {"box-culvert", {{"Q", "x"}, {"v", ""}}, "设计流量应为数值,请修改!\n请输入容许流速!"},
        {"box-culvert", {{"Q", "-1"}, {"v", "0"}}, "设计流量应大于零!\n容许流速应大于零!"},
        {"box-culvert", {{"Q", "18.5m"}}, ""},
        // a field the state does not read is not judged
        {"box-culvert", {{"L", "abc"}, {"B", "-1"}}, ""},
        {"siphon", {{"N", "0"}, {"bends", ""}}, ""},
        {"deck-elevation", {{"B", "0"}, {"R", "0"}, {"Hs", "-12.5"}}, ""},
        {"deck-elevation", {{"W", "-1"}}, "风速不应小于零!"},
        {"local-scour", {{"H", "-3"}}, ""},
        {"small-bridge", {{"Zmin", "-80"}, {"m", "0"}}, ""},
    };
    for (const Case& c : cases) {
        const CalcTool* tool = FindCalcTool(c.tool);
        ASSERT_NE(tool, nullptr) << c.tool;
        InputValues v = tool->Defaults();
        std::string what = c.tool;
        for (const auto& [key, text] : c.set) {
            v.Set(key, text);
            what += std::string(" ") + key + "=" + text;
        }
        const Outcome o = tool->Run(v);
        EXPECT_EQ(o.m_strMessage.value_or(""), c.message) << what;
        if (!*c.message) {
            EXPECT_FALSE(o.m_values.empty()) << what;
        }
    }
    // "18.5m" reads as 18.5, as before
    const CalcTool* box = FindCalcTool("box-culvert");
    InputValues a = box->Defaults(), b = box->Defaults();
    a.Set("Q", "18.5m");
    b.Set("Q", "18.5");
    EXPECT_EQ(Shown(*box, box->Run(a)), Shown(*box, box->Run(b)));
}

// Whatever numbers the fields hold, in every state of the lists and toggles,
// a computation either stops with a message or shows finite numbers only.
TEST(CalcTool, NoStateShowsANonFiniteResult) {
    std::mt19937 rng(20261213);
    const std::vector<std::string> texts = {"0", "-1", "-0.5", "1e-300", "1e300", "0.001", "0.5", "1",
                                            "2.5", "10", "150", "3000"};
    for (const CalcTool* tool : AllCalcTools()) {
        SCOPED_TRACE(tool->m_strName);
        int computed = 0;
        for (const InputValues& state : AllStates(*tool, tool->Defaults())) {
            for (int round = 0; round < 10; ++round) {
                InputValues v = Filled(*tool, state, false);
                for (const InputSpec& in : tool->m_aInputs) {
                    if (in.m_nKind == InputKind::Number && rng() % 2)
                        v.Set(in.m_strKey, texts[rng() % texts.size()]);
                    else if (in.m_nKind == InputKind::Integer && rng() % 3 == 0)
                        v.Set(in.m_strKey, std::to_string(rng() % 4));
                }
                const Outcome o = tool->Run(v);
                if (o.m_strMessage) continue;
                ++computed;
                for (const OutputSpec& out : tool->m_aOutputs) {
                    auto it = o.m_values.find(out.m_strKey);
                    if (it == o.m_values.end()) continue;
                    const std::string shown = ShownText(out, it->second);
                    EXPECT_EQ(shown.find("nan"), std::string::npos) << out.m_strKey << " " << shown;
                    EXPECT_EQ(shown.find("inf"), std::string::npos) << out.m_strKey << " " << shown;
                }
            }
        }
        if (!tool->m_aOutputs.empty()) EXPECT_GT(computed, 0);
    }
}
