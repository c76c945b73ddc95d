// The roughness cascades and the zone list through their descriptions, as the
// command line gives them: entries by position or text level by level, refusals
// that name the valid entries, and what is written.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/CalcTool.h"

using namespace hv::calc;

namespace {
// The values after applying the arguments, or the message that refused them.
struct Applied {
    InputValues values;
    std::string error;
};
Applied Apply(const CalcTool& tool, const std::vector<std::string>& args) {
    Applied a{tool.Defaults(), {}};
    if (auto e = ApplyAssignments(tool, args, a.values)) a.error = *e;
    return a;
}

// The shown text of each output, "" for one not written, or "message:...".
std::vector<std::string> Shown(const CalcTool& tool, const InputValues& values) {
    const Outcome o = tool.Run(values);
    if (o.m_strMessage) return {"message:" + *o.m_strMessage};
    std::vector<std::string> t;
    for (const OutputSpec& out : tool.m_aOutputs) {
        auto it = o.m_values.find(out.m_strKey);
        t.push_back(it == o.m_values.end() ? "" : ShownText(out, it->second));
    }
    return t;
}
}  // namespace

// Every level of both cascades, by position and by text, the corners of the
// channel table and the floodplain's third vegetation without a plan form.
TEST(RoughnessTools, SelectionsLevelByLevel) {
    const CalcTool& channel = *FindCalcTool("channel-roughness");
    const CalcTool& floodplain = *FindCalcTool("floodplain-roughness");
    struct Case {
        const CalcTool* tool;
        std::vector<std::string> args;
        const char* value;
    };
    const Case cases[] = {
        {&channel, {}, "55"},                                    // opening: first entries
        {&channel, {"bank=1"}, "50"},
        {&channel, {"reach=1"}, "45"},                           // lower lists at their first entries
        {&channel, {"reach=2"}, "35"},
        {&channel, {"reach=1", "bed=1", "bank=1"}, "30"},
        {&channel, {"reach=2", "bed=2", "bank=0"}, "15"},
        {&channel, {"reach=2", "bed=2", "bank=1"}, "12"},        // the one bank that takes 3 off
        {&channel, {"reach=0", "bed=2", "bank=1"}, "30"},
        {&channel, {"bank=1", "bed=2", "reach=2"}, "12"},        // applied top list first
        {&channel,
         {"reach=山区峡谷河段;急弯间的河段或弯曲河段;阻塞的复式断面;水流曲折不畅;流向紊乱",
          "bed=卵石、块石、大漂石河床,石梁、跌水、孤石交错,或水生植物稠密,阻水严重",
          "bank=两岸时有岩咀突出,很不平顺,形成强烈斜流、回水、死水的河岸"},
         "12"},
        {&channel, {"reach=#1", "bed=#2", "bank=参差不齐的岩岸或灌木丛生的河岸"}, "20"},
        {&floodplain, {}, "25"},
        {&floodplain, {"plan=1"}, "20"},
        {&floodplain, {"vegetation=1"}, "15"},
        {&floodplain, {"vegetation=长有中等密度植物或已垦为耕地", "plan=平面不够平顺,下游有束水影响,河滩甚宽"}, "11"},
        {&floodplain, {"vegetation=2"}, "9"},
    };
    for (const Case& c : cases) {
        std::string where = c.tool->m_strName;
        for (const std::string& a : c.args) where += " " + a;
        const Applied a = Apply(*c.tool, c.args);
        ASSERT_EQ(a.error, "") << where;
        EXPECT_EQ(Shown(*c.tool, a.values), std::vector<std::string>{c.value}) << where;
    }
    // The third vegetation has no plan-form list: it shows none and is not read.
    const Applied dense = Apply(floodplain, {"vegetation=2"});
    EXPECT_EQ(dense.values.Text("plan"), "-1");
    EXPECT_FALSE(floodplain.IsRead(*floodplain.FindInput("plan"), dense.values));
    EXPECT_TRUE(floodplain.FindInput("plan")->Entries(dense.values).empty());
}

// An entry that exists, but under another parent, is refused with the entries
// the chosen parent offers.
TEST(RoughnessTools, AnEntryOfAnotherParentIsRefusedNamingTheValidOnes) {
    const CalcTool& channel = *FindCalcTool("channel-roughness");
    const CalcTool& floodplain = *FindCalcTool("floodplain-roughness");
    struct Case {
        const CalcTool* tool;
        std::vector<std::string> args;
        std::vector<std::string> named;  // texts the message must contain
    };
    const Case cases[] = {
        // A bed of the third reach under the first.
        {&channel, {"reach=0", "bed=砂、圆砂河床;边滩、砂洲犬牙交错"},
         {"reach=0 时", "0 砂质或土质河床,河底平顺", "1 卵石、圆砾河床,河底较平顺", "2 卵石、块石河床;河床上有水生物"}},
        // A bank of reach 3, bed 1 under reach 1, bed 1.
        {&channel, {"bank=人工堤防强制弯曲者"},
         {"reach=0 bed=0 时", "0 平顺的土岸或人工堤防", "1 略有坍塌的土岸或杂草稀疏的平顺土岸"}},
        {&channel, {"bed=3"}, {"2 卵石、块石河床;河床上有水生物"}},
        {&channel, {"bank=#2"}, {"1 略有坍塌的土岸或杂草稀疏的平顺土岸"}},
        {&floodplain, {"vegetation=0", "plan=平面不够平顺,下游有束水影响,河滩甚宽"},
         {"vegetation=0 时", "0 平面顺直,纵面平坦,水流通畅,没有串流且滩宽不大者"}},
        {&floodplain, {"vegetation=2", "plan=0"}, {"vegetation=2 时 plan 没有可选的项"}},
    };
    for (const Case& c : cases) {
        const Applied a = Apply(*c.tool, c.args);
        ASSERT_FALSE(a.error.empty()) << c.args.back();
        for (const std::string& n : c.named) EXPECT_NE(a.error.find(n), std::string::npos) << a.error << " lacks " << n;
    }
}

// The zone is a list over the 98 grid rows named by zone number (or name);
// positions are written "#N" because the numbers are whole numbers themselves.
TEST(RegionalTool, ZonesByPositionNumberAndName) {
    const CalcTool& regional = *FindCalcTool("regional");
    struct Case {
        std::vector<std::string> args;
        const char* zone;        // position chosen, nullptr: refused
        const char* inMessage;   // part of the refusal
    };
    const Case cases[] = {
        {{"zone=#0"}, "0", nullptr},
        {{"zone=#97"}, "97", nullptr},
        {{"zone=62"}, "50", nullptr},             // zone number 62, not position 62
        {{"zone=18-1"}, "15", nullptr},
        {{"zone=湘水流域区"}, "50", nullptr},
        {{"zone=88-6"}, "75", nullptr},
        {{"zone=#98"}, nullptr, "#97 111 雅鲁藏布江区"},
        {{"zone=9"}, nullptr, "#0 1 三江平原"},    // no zone 9; not read as a position
        {{"zone=黄河"}, nullptr, "之一: 黄河"},
        {{"zone=祁连山区"}, nullptr, "有歧义, 可指 #65 83 祁连山区, #75 88-6 祁连山区; 请改用其中一项的 83, 88-6 或位置 #65, #75"},
    };
    for (const Case& c : cases) {
        const Applied a = Apply(regional, c.args);
        if (c.zone) {
            EXPECT_EQ(a.error, "") << c.args[0];
            EXPECT_EQ(a.values.Text("zone"), c.zone) << c.args[0];
        } else {
            EXPECT_NE(a.error.find(c.inMessage), std::string::npos) << a.error;
        }
    }
    EXPECT_EQ(regional.Defaults().Text("zone"), "-1");
}

// Nothing is written until a zone is chosen, the area box is checked and the
// area is above 0; a typed area is read only with the box checked.
TEST(RegionalTool, DischargesOnlyForAZoneAndAnArea) {
    const CalcTool& regional = *FindCalcTool("regional");
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> none = {"", "", ""};
    const Case cases[] = {
        {{}, none},
        {{"area=1", "F=100"}, none},                    // no zone clicked
        {{"zone=1", "F=100"}, none},                    // box not checked: F not read
        {{"zone=1", "area=1", "F=0"}, none},
        {{"zone=1", "area=1", "F=-5"}, none},
        {{"zone=1", "area=1", "F=abc"}, none},
        {{"zone=1", "area=1", "F=100"}, {"33.321", "164.410", "192.359"}},
        {{"zone=89", "area=1", "F=100"}, {"442.325", "2541.850", "3050.220"}},
        {{"zone=24", "area=1", "F=100"}, {"183.848", "1057.124", "1342.547"}},
        {{"zone=26", "area=1", "F=100"}, {"183.848", "1057.124", "1342.547"}},
    };
    for (const Case& c : cases) {
        const Applied a = Apply(regional, c.args);
        ASSERT_EQ(a.error, "");
        EXPECT_EQ(Shown(regional, a.values), c.shown) << (c.args.empty() ? "" : c.args[0]);
    }
}
