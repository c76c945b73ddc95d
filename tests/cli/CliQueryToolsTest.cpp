// hydrovanta-cli for the roughness queries, the peak-discharge tools, the
// regional formulas and the zone table: worked examples, cascading lists given
// level by level, zones by position, number or name, and the table as text and
// JSON.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace {

// Each test gets a fresh temporary folder from CliFixture, and Cli runs one command line in it.
class CliQueryTools : public hv::test::CliFixture {};

// Each case runs one calc command and must exit 0 with empty stderr and stdout exactly as given:
// one "label, tab, value" line per result.
TEST_F(CliQueryTools, WorkedExamples) {
    struct Case {
        const char* args;
        const char* out;
    };
    // Entries are picked by position (bed=1) or by their own text (vegetation=..., reach=...), in
    // any key order. Zones are picked as #position, by number or by name. zone=89 and the name in
    // the next case give the same three discharges because both denote one row, which the table
    // test shows as row 76.
    const Case cases[] = {
        {"calc channel-roughness", "糙率系数\t55\n"},
        {"calc channel-roughness reach=1 bed=1 bank=1", "糙率系数\t30\n"},
        {"calc channel-roughness bank=1 bed=2 reach=2", "糙率系数\t12\n"},  // read top list first
        {"calc channel-roughness reach=2", "糙率系数\t35\n"},
        {"calc floodplain-roughness", "糙率系数\t25\n"},
        {"calc floodplain-roughness vegetation=长有中等密度植物或已垦为耕地 plan=1", "糙率系数\t11\n"},
        {"calc floodplain-roughness vegetation=2", "糙率系数\t9\n"},
        {"calc non-uniform-flow", "洪峰流量\t10683.714\n"},
        {"calc non-uniform-flow reach=扩散河段", "洪峰流量\t10832.561\n"},
        {"calc non-uniform-flow change=向下游突然扩散 reach=1", "洪峰流量\t12084.075\n"},
        {"calc rapids", "临界流量\t61653.757\n临界比降\t0.439\n"},
        {"calc rapids Ak=300 Bk=100 Rk=2.5", "临界流量\t1627.483\n临界比降\t0.272\n"},
        {"calc constriction", "洪峰流量\t10705.378\n"},
        {"calc constriction L=0", "洪峰流量\t20450.325\n"},
        {"calc regional zone=#0 area=1 F=100", "平均流量\t33.321\nQ2%流量\t164.410\nQ1%流量\t192.359\n"},
        {"calc regional zone=89 area=1 F=100", "平均流量\t442.325\nQ2%流量\t2541.850\nQ1%流量\t3050.220\n"},
        {"calc regional zone=陕北窟野河区 area=1 F=100", "平均流量\t442.325\nQ2%流量\t2541.850\nQ1%流量\t3050.220\n"},
    };
    // Stdout is compared whole, so a changed label, separator, decimal count or trailing newline
    // fails the case.
    for (const Case& c : cases) {
        const hv::test::CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
    // 1/n is a whole number in JSON too.
    const hv::test::CliRun r = Cli("calc channel-roughness reach=2 bed=2 bank=1 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    // The value equals the text case with the same choices in another key order. It is printed as
    // 12 and not 12.0, in the two-space indented layout that is matched byte for byte.
    EXPECT_EQ(r.out, "{\n  \"m\": 12\n}\n");
}

// An entry of another parent, a position past the list, an ambiguous zone
// name: bad usage, with the entries that would do.
TEST_F(CliQueryTools, RefusedEntriesNameTheValidOnes) {
    // named holds fragments that must all appear somewhere in stderr, in any order.
    struct Case {
        const char* args;
        std::vector<const char*> named;
    };
    // The first two cases give a child entry that only exists under another parent, so stderr must
    // list the valid children with their positions under the parent named. The zone cases tie to
    // the table test: the name is shared by positions #65 and #75, and #98 is one past the 98
    // zones, so the last valid position #97 is named.
    const Case cases[] = {
        {"calc channel-roughness reach=0 bed=卵石、圆砾河床,起伏不平或长有水生植物",
         {"reach=0 时", "0 砂质或土质河床,河底平顺", "1 卵石、圆砾河床,河底较平顺", "2 卵石、块石河床;河床上有水生物"}},
        {"calc channel-roughness reach=2 bed=2 bank=平顺的土岸或人工堤防",
         {"reach=2 bed=2 时", "0 参差不齐的岩岸或灌丛中密的河岸", "1 两岸时有岩咀突出,很不平顺,形成强烈斜流、回水、死水的河岸"}},
        {"calc floodplain-roughness vegetation=2 plan=0", {"vegetation=2 时 plan 没有可选的项"}},
        {"calc regional zone=祁连山区 area=1 F=100", {"有歧义", "#65 83 祁连山区", "#75 88-6 祁连山区"}},
        {"calc regional zone=#98", {"#97 111 雅鲁藏布江区"}},
    };
    // A refusal is bad usage (status 2) and prints nothing on stdout.
    for (const Case& c : cases) {
        const hv::test::CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        // Each fragment is found with find, so surrounding wording and order are free.
        for (const char* n : c.named) EXPECT_NE(r.err.find(n), std::string::npos) << c.args << ": " << r.err << " lacks " << n;
    }
}

// No zone chosen is a grid with no row clicked: nothing to write.
TEST_F(CliQueryTools, RegionalWithoutAZoneOrAreaWritesNoDischarge) {
    // The three sets are: no zone and no area, an area but no zone, and a zone without area=1. All
    // exit 0, print nothing on stdout and explain on stderr.
    for (const char* args : {"calc regional", "calc regional area=1 F=100", "calc regional zone=1 F=100"}) {
        hv::test::CliRun r = Cli(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("没有可计算的结果"), std::string::npos) << args << ": " << r.err;
        // With --json the same runs must print a parsable empty object; parse throws if stdout is
        // not JSON.
        r = Cli(std::string(args) + " --json");
        EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::object()) << args;
    }
    // The area typed without its box checked is named as not read.
    const hv::test::CliRun r = Cli("calc regional zone=1 F=100");
    EXPECT_NE(r.err.find("F 未参与计算 (读取条件: area=1)"), std::string::npos) << r.err;
}

// In the --help JSON, inputs[2] is bank, listed as depending on reach and bed. It has 9 choice
// lists, one per parent combination. Entry 8 holds the two banks that the refusal test names for
// reach=2 bed=2.
TEST_F(CliQueryTools, CascadeHelpListsTheEntriesUnderEachParent) {
    const hv::test::CliRun r = Cli("calc channel-roughness --help --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json bank = nlohmann::json::parse(r.out)["inputs"][2];
    EXPECT_EQ(bank["key"], "bank");
    EXPECT_EQ(bank["depends_on"], nlohmann::json::parse(R"(["reach", "bed"])"));
    ASSERT_EQ(bank["choices_when"].size(), 9u);
    EXPECT_EQ(bank["choices_when"][8], nlohmann::json::parse(R"({"when": {"bed": 2, "reach": 2},
        "choices": ["参差不齐的岩岸或灌丛中密的河岸", "两岸时有岩咀突出,很不平顺,形成强烈斜流、回水、死水的河岸"]})"));
}

TEST_F(CliQueryTools, ZoneTableAsTextAndJson) {
    hv::test::CliRun r = Cli("table zones");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    // Only text ended by a newline is counted, so an unterminated last line would be missed.
    for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(lines[0], "分区编号\t分区名称\tC 值\tn值\tK值\tn'值\tQ1%/Q2%\tCs/Cv");
    // Numbers are printed to three decimals in text; the JSON rows keep raw numbers (48.5, 320.0).
    EXPECT_EQ(lines[51], "62\t湘水流域区\t2.770\t0.780\t7.230\t0.750\t1.100\t1.000");
    EXPECT_EQ(lines[98], "111\t雅鲁藏布江区\t0.770\t0.750\t1.400\t0.750\t1.090\t4.000");

    r = Cli("table zones --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["columns"], nlohmann::json::parse(R"(["分区编号", "分区名称", "C 值", "n值", "K值", "n'值", "Q1%/Q2%", "Cs/Cv"])"));
    ASSERT_EQ(j["rows"].size(), 98u);
    // The zone number stays a string while the coefficients are numbers. JSON equality compares
    // values, so 320.0 matches 320.
    EXPECT_EQ(j["rows"][76], nlohmann::json::parse(R"(["89", "陕北窟野河区", 48.5, 0.48, 320.0, 0.45, 1.2, 3.0])"));
    // Rows 65 and 75 share one name, which is why zone=<that name> is refused as ambiguous.
    EXPECT_EQ(j["rows"][65][1], "祁连山区");
    EXPECT_EQ(j["rows"][75][1], "祁连山区");
}

}  // namespace
