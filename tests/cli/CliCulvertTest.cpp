// hydrovanta-cli for the arch, pipe and siphon calculators and the culvert
// capacity tables: worked examples, the siphon's capacity notice and its
// refusals, and the tables as text and JSON.
#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace {

using hv::test::CliRun;

// An empty subclass; every test uses the fixture's Cli, whose CliRun result carries status, out
// and err, and these tests check all three.
class CliCulvert : public hv::test::CliFixture {};

// The notices are compared byte for byte, including the embedded newline and tab, in both the text
// output and the JSON notice field. kEnough belongs to the default siphon and kTooSmall to the
// check with D=0.9.
const char* const kEnough = "此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!";
const char* const kTooSmall = "此涵洞泄洪能力为1.059m^3/s<Qs=1.300,\n\t应加大断面尺寸!";
// Refusal for a design flow too large for this structure; SiphonRefusals triggers it with Q=200.
const char* const kNotFound = "设计流量过大,不适合设计竖井式倒虹吸涵洞,请选择其他结构!";

TEST_F(CliCulvert, WorkedExamples) {
    struct Case {
        const char* args;
        const char* out;
    };
    // Each case is the argument text after "calc" plus the complete expected stdout. Every value
    // is printed to three decimals, one tab-separated label and value per line.
    const Case cases[] = {
        // Brick arch, inlet not raised, free-surface flow: the inlet depth 3.393 m
        // is above 3 m, so the clear height is 0.75 m above it.
        {"arch-culvert",
         "涵前水深\t3.900\n涵洞净跨\t3.821\n涵底纵坡\t0.000\n涵身净高\t4.143\n临界水深\t2.305\n临界流速\t4.755\n"
         "临界坡度\t0.616\n收缩水深\t2.074\n收缩流速\t5.283\n最大坡度\t1.172\n出口水深\t0.000\n出口流速\t0.000\n"
         "涵台高度\t2.869\n"},
        // The stone arch's n changes the slopes only.
        {"arch-culvert stone=1",
         "涵前水深\t3.900\n涵洞净跨\t3.821\n涵底纵坡\t0.000\n涵身净高\t4.143\n临界水深\t2.305\n临界流速\t4.755\n"
         "临界坡度\t0.853\n收缩水深\t2.074\n收缩流速\t5.283\n最大坡度\t1.623\n出口水深\t0.000\n出口流速\t0.000\n"
         "涵台高度\t2.869\n"},
        {"pipe-culvert",
         "涵前水深\t1.521\n涵管内径\t1.148\n临界水深\t0.861\n临界流速\t2.824\n临界坡度\t0.556\n收缩水深\t0.775\n"
         "收缩流速\t3.251\n最大坡度\t0.895\n出口水深\t0.000\n出口流速\t0.000\n"},
        // The slope is read but not written back.
        {"pipe-culvert d_user=1 d=1.5 i_user=1 i=1",
         "涵前水深\t1.289\n涵管内径\t1.500\n临界水深\t0.815\n临界流速\t2.473\n临界坡度\t0.370\n收缩水深\t0.733\n"
         "收缩流速\t2.805\n最大坡度\t0.898\n出口水深\t0.602\n出口流速\t3.616\n"},
        {"pipe-culvert type=半压力式",
         "涵前水深\t1.479\n涵管内径\t1.033\n临界水深\t0.878\n临界流速\t3.148\n临界坡度\t0.796\n收缩水深\t0.620\n"
         "收缩流速\t3.490\n最大坡度\t0.984\n出口水深\t0.000\n出口流速\t0.000\n"},
        // 反算 writes the size and then gives the capacity; 复核 writes nothing.
        {"siphon", "断面尺寸\t1.000\n此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!\n"},
        {"siphon check=1 D=0.9", "此涵洞泄洪能力为1.059m^3/s<Qs=1.300,\n\t应加大断面尺寸!\n"},
        // One bend fewer, given as the grid's rows and count.
        {"siphon N=1 bends=急弯:90", "断面尺寸\t0.920\n此涵洞泄洪能力为1.308m^3/s>Qs=1.300,\n\t断面尺寸已够!\n"},
    };
    // Every worked example must exit 0, print exactly its lines and leave stderr empty. err is
    // streamed into the status failure so that an unexpected refusal shows its message.
    for (const Case& c : cases) {
        // The std::string wrapper is needed because adding two string literals with + does not
        // compile.
        const CliRun r = Cli(std::string("calc ") + c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }

    // In JSON the size is the unrounded double, so it is compared within 1e-9 rather than against
    // the text form's 1.000.
    CliRun r = Cli("calc siphon --json");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_NEAR(j["D"].get<double>(), 1.0, 1e-9);
    EXPECT_EQ(j["notice"], kEnough);
    // A check writes no size, so the whole object must equal one holding only the notice; an extra
    // D key would fail this comparison.
    r = Cli("calc siphon check=1 D=0.9 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"notice", kTooSmall}}));
}

// Every refusal must behave the same in text and JSON modes; the bends cases show the line-by-line
// parsing of the grid.
TEST_F(CliCulvert, SiphonRefusals) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"siphon Q=200", kNotFound},
        {"siphon N=101", "转弯个数不能超过100个,请重新输入!"},
        {"siphon bends=急弯:90,缓弯:45:r", "转弯情况第2行的半径“r”不是数值"},
        {"siphon bends=急弯:90,急弯:90,急弯:45", "转弯情况有3行,多于转弯个数2"},
        {"arch-culvert type=2 B=3 raised=1", "所选跨经过小,请重新输入!"},  // 1.4·2.567 m above 0.87·3.9 m
        {"pipe-culvert type=2 d=1.5", "所选管径过小,请重新输入!"},
    };
    // Text mode must exit 1 with empty stdout and exactly the message plus one newline on stderr.
    // JSON mode must exit 1 with a stdout object whose only key is message; its stderr is not
    // checked.
    for (const Case& c : cases) {
        CliRun r = Cli(std::string("calc ") + c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, std::string(c.message) + "\n") << c.args;
        r = Cli(std::string("calc ") + c.args + " --json");
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"message", c.message}})) << c.args;
    }
}

TEST_F(CliCulvert, SiphonHelpShowsHowTheBendsAreWritten) {
    CliRun r = Cli("calc siphon --help");
    ASSERT_EQ(r.status, 0) << r.err;
    // The help lines are tab-separated: key, label, unit or kind, default, then a rule. The bends
    // entry continues on a tab-indented line that gives the row syntax.
    EXPECT_NE(r.out.find("bends\t涵洞内转弯情况\t文字\t默认 急弯:90,急弯:90\n\t每行写作 类型:转角[:半径]"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("N\t转弯个数\t整数\t默认 2\t不小于零\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("D\t断面尺寸\tm\t写出条件: check=0\n"), std::string::npos) << r.out;

    r = Cli("calc siphon --help --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    bool hinted = false;
    // hinted takes the value of the last input keyed bends, so every such entry has to carry the
    // example.
    for (const auto& in : j["inputs"])
        if (in["key"] == "bends") hinted = in["hint"].get<std::string>().find("急弯:90,缓弯:45:2.5") != std::string::npos;
    EXPECT_TRUE(hinted);
    // written_when is a list of conditions, each mapping an input to its allowed values;
    // [{"check": [0]}] is the JSON form of the text help's "写出条件: check=0".
    EXPECT_EQ(j["outputs"][0]["written_when"], nlohmann::json::parse(R"([{"check": [0]}])"));
}

TEST_F(CliCulvert, CapacityTablesAsTextAndJson) {
    struct Case {
        const char* name;
        std::size_t rows;
        const char* header;
        // lines[0] is the header, so row is also the index of its text line; the JSON rows array
        // has no header, so it is indexed with row - 1.
        int row;  // a telling row, 1-based
        const char* line;
    };
    const Case cases[] = {
        {"stone-slab", 26,
         "序号\t进口形式\t标准跨径\t净跨径\t涵洞净高\t进口净高\t泄水能力\t涵前水深\t进口水深\t临界水深\t收缩水深\t"
         "临界流速\t收缩流速\t临界坡度\t最大坡度",
         14, "14\t进水口升高\t0.750\t0.450\t0.600\t0.900\t0.490\t0.780\t0.680\t0.500\t0.450\t2.170\t2.410\t14.500\t90.600"},
        // The maximum slope of the other Vmax stays empty.
        {"rc-slab", 74,
         "序号\t进口形式\t标准跨径\t净跨径\t涵洞净高\t进口净高\t泄水能力\t涵前水深\t进口水深\t临界水深\t收缩水深\t"
         "临界流速\t收缩流速\t临界坡度\t最大坡度1\t最大坡度2",
         74,
         "74\t进水口升高\t4.000\t3.400\t3.400\t4.400\t49.680\t4.400\t3.830\t2.830\t2.550\t5.160\t5.740\t6.300\t\t9.200"},
        {"box", 53,
         "序号\t进口形式\t净跨径\t涵洞净高\t进口净高\t泄水能力\t涵前水深\t进口水深\t临界水深\t收缩水深\t出口水深\t"
         "临界流速\t收缩流速\t临界坡度\t最大坡度",
         1, "1\t进水口不升高\t2.000\t1.400\t1.400\t4.910\t1.340\t1.170\t0.860\t0.780\t0.550\t2.850\t3.150\t5.800\t20.600"},
        {"pipe", 37,
         "序号\t进口形式\t管直径\t进口净高\t泄水能力\t涵前水深\t进口水深\t临界水深\t收缩水深\t出口水深\t临界流速\t"
         "收缩流速\t临界坡度\t最大坡度",
         37, "37\t进水口升高\t1.500\t2.320\t4.680\t2.000\t1.740\t1.120\t1.010\t0.690\t3.230\t3.750\t5.100\t24.300"},
    };
    for (const Case& c : cases) {
        CliRun r = Cli(std::string("table ") + c.name);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        std::vector<std::string> lines;
        // The loop collects only text that ends in a newline: "a\nb\n" gives two lines, while a
        // final line with no newline is dropped and makes the count check fail.
        for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos; at = nl + 1)
            lines.push_back(r.out.substr(at, nl - at));
        // One header line plus one line per table row; stone-slab, for example, must print 27
        // lines.
        ASSERT_EQ(lines.size(), c.rows + 1) << c.name;
        EXPECT_EQ(lines[0], c.header) << c.name;
        EXPECT_EQ(lines[c.row], c.line) << c.name;

        r = Cli(std::string("table ") + c.name + " --json");
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        ASSERT_EQ(j["rows"].size(), c.rows) << c.name;
        // Only the first row's width is checked against the column list.
        ASSERT_EQ(j["columns"].size(), j["rows"][0].size()) << c.name;
        EXPECT_EQ(j["columns"][0], "序号");
        // Each row as numbers: its number, its inlet, its values or null.
        const nlohmann::json& row = j["rows"][c.row - 1];
        EXPECT_EQ(row[0], c.row) << c.name;
        // Rebuilds the text line from the JSON row: the row number as an integer, the inlet as a
        // string, then every later cell printed %.3f. A null cell becomes empty text, which yields
        // the "6.300\t\t9.200" gap in rc-slab row 74.
        std::string text = std::to_string(row[0].get<int>()) + "\t" + row[1].get<std::string>();
        for (std::size_t k = 2; k < row.size(); ++k) {
            // The cell starts empty so that a null value adds only the tab separator.
            char cell[32] = "";
            if (!row[k].is_null()) std::snprintf(cell, sizeof cell, "%.3f", row[k].get<double>());
            text += std::string("\t") + cell;
        }
        EXPECT_EQ(text, c.line) << c.name;
    }
}

}  // namespace
