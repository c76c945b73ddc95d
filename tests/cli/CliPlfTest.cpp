// hydrovanta-cli on frequency-analysis documents: make → dump → compute with
// the report, refusals and bad files with their exit statuses, and the two
// Pearson type III reference tables.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"
#include "common/Gbk.h"

namespace fs = std::filesystem;

namespace {

using hv::test::CliRun;

// An empty subclass; the tests use the fixture's Cli, Path and Slurp.
class CliPlf : public hv::test::CliFixture {};

// The mean of these five flows is 6100 / 5 = 1220, the first value printed.
const char* kFiveFloods = R"({"m_nFloods": 5, "m_dCsCvInput": 2.5,
    "m_aYears": [1998, 1999, 2000, 2001, 2002], "m_aFlows": [820, 1460, 630, 2150, 1040]})";

}  // namespace

TEST_F(CliPlf, MakeDumpComputeAndReport) {
    CliRun r = Cli("make plf --from - -o flood.plf", kFiveFloods);
    ASSERT_EQ(r.status, 0) << r.err;
    // identifier, n, Cs/Cv, 5 years, 5 flows, flag 0
    EXPECT_EQ(Slurp(Path("flood.plf")).size(), 21u + 4 + 8 + 2 + 20 + 2 + 40 + 4);

    r = Cli("dump flood.plf --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumped = nlohmann::json::parse(r.out);
    // Years are stored as integers and come back without decimals.
    EXPECT_EQ(dumped["m_aYears"], nlohmann::json::parse("[1998, 1999, 2000, 2001, 2002]"));
    EXPECT_EQ(dumped["m_aFlows"][3], 2150.0);
    EXPECT_EQ(dumped["m_bComputed"], 0);
    // The identifier is the 20 characters that follow the length byte at the start of the file.
    EXPECT_EQ(dumped["m_strFileId"], "Hydrovanta PLF V1.0!");

    r = Cli("compute flood.plf --report flood.plx --date 'Monday,March 02,2026'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The theoretical results come first: Cs/Cv 2.476 is computed from the data, while the fitted
    // block below uses the input 2.5, so its Cs is 2.5 × 0.4957 ≈ 1.239.
    const std::string head =
        "理论计算结果/平均流量\t1220.000\n"
        "理论计算结果/Cs/Cv\t2.476\n"
        "理论计算结果/Cv\t0.496\n"
        "理论计算结果/Cs\t1.227\n"
        "理论计算结果/0.100\t4152.116\n";
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_NE(r.out.find("理论计算结果/99.000\t354.659\n适线计算结果/平均流量\t1220.000\n"
                         "适线计算结果/Cs/Cv\t2.500\n适线计算结果/Cv\t0.496\n适线计算结果/Cs\t1.239\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("适线计算结果/1.000\t3139.290\n"), std::string::npos) << r.out;
    // The largest of five flows has empirical frequency 1 / (5 + 1) = 16.667%.
    EXPECT_NE(r.out.find("经验频率计算结果/16.667\t2150.000\n"), std::string::npos) << r.out;

    const auto report = hv::Gbk::Decode(Slurp(Path("flood.plx")));
    ASSERT_TRUE(report);
    const std::string reportHead =
        "\t\t\t\t频率法计算结果输出\r\n"
        "文件标识:flood.plf\t\t时间:Monday,March 02,2026\r\n" +
        std::string(71, '-') + "\r\n" +
        "一、基本资料:\r\n"
        "\t实测洪水个数:5\t\tCs/Cv=2.500\r\n"
        "\t年份\t\t流量(m^3/s)\r\n"
        "\t1998\t\t820.000\r\n";
    EXPECT_EQ(report->substr(0, reportHead.size()), reportHead);
    EXPECT_NE(report->find("\r\n四、适线频率计算结果\r\n"), std::string::npos);
    // The last 18 bytes are the fitted 99% line, so the fitted results end the report.
    EXPECT_EQ(report->substr(report->size() - 18), "\t99.000\t\t359.712\r\n");

    r = Cli("compute flood.plf --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["m_dMean"], 1220.0);
    EXPECT_NEAR(j["m_dCvTheory"].get<double>(), 0.4957153, 1e-7);
    EXPECT_EQ(j["m_dFitCsCv"], 2.5);
    // The sorted flows run from largest to smallest.
    EXPECT_EQ(j["m_aSortedFlows"], nlohmann::json::parse("[2150.0, 1460.0, 1040.0, 820.0, 630.0]"));
    // One fitted flow for each of the 14 curve frequencies, from 0.1% to 99%.
    EXPECT_EQ(j["m_aFitFlows"].size(), 14u);
    EXPECT_FALSE(j.contains("message"));

    // The stored file itself is not changed by compute.
    EXPECT_EQ(Slurp(Path("flood.plf")).size(), 101u);
}

TEST_F(CliPlf, RefusalsAndBadFiles) {
    // Four equal flows cannot be analysed: status 1 and no report file.
    ASSERT_EQ(Cli("make plf --from - -o equal.plf", R"({"m_nFloods": 4, "m_aFlows": [5, 5, 5, 5]})").status, 0);
    CliRun r = Cli("compute equal.plf --report equal.plx");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("全部相等"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Path("equal.plx")));
    // In JSON mode the refusal is an object on stdout, still with status 1.
    r = Cli("compute equal.plf --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"message\""), std::string::npos) << r.out;

    // Three floods are below the four-year minimum.
    ASSERT_EQ(Cli("make plf --from - -o three.plf", R"({"m_nFloods": 3, "m_aFlows": [1, 2, 3]})").status, 0);
    r = Cli("compute three.plf");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("至少应有4年的洪水调查资料!"), std::string::npos) << r.err;

    // The foreign and truncated files are written by hand. Every bad file must exit 2 with its own
    // name in the message, and dump must refuse it too.
    std::ofstream(Path("foreign.plf"), std::ios::binary) << std::string("\x14Hydrovanta DCF V1.0!") + std::string(100, '\0');
    std::ofstream(Path("short.plf"), std::ios::binary) << std::string("\x14Hydrovanta PLF V1.0!\x04");
    for (const char* file : {"foreign.plf", "short.plf", "missing.plf"}) {
        r = Cli(std::string("compute ") + file);
        EXPECT_EQ(r.status, 2) << file;
        EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
        EXPECT_EQ(Cli(std::string("dump ") + file).status, 2) << file;
    }

    r = Cli("make plf --from - -o bad.plf", R"({"m_aYears": [1998.5]})");
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(Path("bad.plf")));
}

TEST_F(CliPlf, FrequencyTables) {
    CliRun r = Cli("table phi");
    ASSERT_EQ(r.status, 0) << r.err;
    // The header gives the frequencies in percent across the columns.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Cs\t0.01\t0.1\t0.2\t0.33\t0.5\t1\t2\t5\t10\t20\t50\t75\t90\t95\t99");
    EXPECT_NE(r.out.find("\n1.0\t5.96\t4.53\t4.09\t3.76\t3.49\t3.02\t2.54\t1.88\t1.34\t0.76\t-0.16\t-0.73\t-1.13\t-1.32\t-1.59\n"),
              std::string::npos);
    // 41 newlines: one header line and 40 skew rows.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 41);

    r = Cli("table skew-to-cs --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["columns"], nlohmann::json::parse(R"(["S", "1-50-99", "3-50-97", "5-50-95", "10-50-90", "2-20-70", "2-30-80"])"));
    // 100 rows; index 50 is the row for S = 0.5.
    ASSERT_EQ(j["rows"].size(), 100u);
    EXPECT_EQ(j["rows"][50], nlohmann::json::parse("[0.5, 1.32, 1.59, 1.78, 2.14, 3.239, 2.167]"));

    // An unknown table is a usage error, status 2, with exactly this one line on stderr.
    r = Cli("table nosuch");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "未知的表格: nosuch\n");
}

// fit: the automatic fit printed as label/value rows or JSON, with the mean
// fixed or free and Cs/Cv bounded; the file itself is left alone.
TEST_F(CliPlf, FitPrintsTheFittedCurve) {
    // The twelve flows sum to 18275, the mean that --fix-mean must keep.
    const char* twelve = R"({"m_nFloods": 12, "m_dCsCvInput": 2.5, "m_aYears": [1,2,3,4,5,6,7,8,9,10,11,12],
        "m_aFlows": [1520, 980, 2630, 1210, 760, 3480, 1340, 1105, 890, 2010, 1650, 700]})";
    ASSERT_EQ(Cli("make plf --from - -o twelve.plf", twelve).status, 0);
    // The file's bytes are kept to show afterwards that fit does not write to the document.
    const std::string before = Slurp(Path("twelve.plf"));

    CliRun r = Cli("fit twelve.plf");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* label : {"自动适线/平均流量\t", "自动适线/Cv\t", "自动适线/Cs\t", "自动适线/Cs/Cv\t",
                              "自动适线/离差平方和\t", "手工适线/离差平方和\t", "自动适线/1.000\t", "自动适线/99.000\t"})
        EXPECT_NE(r.out.find(label), std::string::npos) << label << "\n" << r.out;

    r = Cli("fit twelve.plf --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto free = nlohmann::json::parse(r.out);
    // The automatic fit's sum of squares may not exceed that of the manual fit at the input Cs/Cv.
    EXPECT_LE(free["sumSquares"].get<double>(), free["manualSumSquares"].get<double>());
    ASSERT_EQ(free["m_aFitFlows"].size(), 14u);
    // The reported Cs/Cv has to be the ratio of the reported Cs and Cv.
    EXPECT_NEAR(free["m_dFitCsCv"].get<double>(),
                free["m_dFitCs"].get<double>() / free["m_dFitCv"].get<double>(), 1e-12);

    r = Cli("fit twelve.plf --fix-mean --cs-cv-min 2 --cs-cv-max 3 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto fixed = nlohmann::json::parse(r.out);
    // With the mean held, the fitted mean is exactly 18275 / 12, and Cs/Cv must stay within [2,
    // 3].
    EXPECT_EQ(fixed["m_dFitMean"], 18275.0 / 12);  // the sample mean
    EXPECT_GE(fixed["m_dFitCsCv"].get<double>(), 2.0 - 1e-12);
    EXPECT_LE(fixed["m_dFitCsCv"].get<double>(), 3.0 + 1e-12);
    // A constrained fit cannot do better than the free one.
    EXPECT_GE(fixed["sumSquares"].get<double>(), free["sumSquares"].get<double>());
    EXPECT_EQ(Slurp(Path("twelve.plf")), before);

    // A fit that ends on the table's last skew stands, with a warning; one
    // inside the table has none.
    EXPECT_LT(free["m_dFitCs"].get<double>(), 3.9);
    EXPECT_EQ(Cli("fit twelve.plf").err, "");
    // Adding the extraordinary floods pushes the fit to the table's last skew; the result stands,
    // with a warning on stderr.
    ASSERT_EQ(Cli("make plf --from - -o skewed.plf",
                  R"({"m_nFloods": 8, "m_dCsCvInput": 2.5, "m_aYears": [1990,1991,1992,1993,1994,1995,1996,1997],
                      "m_aFlows": [820, 1460, 630, 2150, 1040, 760, 1290, 540], "m_nSurveyYears": 120,
                      "m_aExtraYears": [1921, 1993, 1870], "m_aExtraFlows": [4200, 2150, 3600]})").status, 0);
    r = Cli("fit skewed.plf --json");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["m_dFitCs"], 3.9);
    EXPECT_NE(r.err.find("Cs已达频率表的上限3.9"), std::string::npos) << r.err;

    // A zero discharge: computed by hand, refused by the fit (status 1).
    ASSERT_EQ(Cli("make plf --from - -o zero.plf",
                  R"({"m_nFloods": 4, "m_aYears": [1,2,3,4], "m_aFlows": [300, 0, 200, 100]})").status, 0);
    // A zero flow makes the automatic fit refuse with status 1, while compute still handles the
    // file.
    r = Cli("fit zero.plf");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("无法自动适线"), std::string::npos) << r.err;
    // Bad usage and unreadable or foreign files: status 2.
    EXPECT_EQ(Cli("fit").status, 2);
    EXPECT_EQ(Cli("fit twelve.plf --cs-cv-min 2").status, 2);
    EXPECT_EQ(Cli("fit missing.plf").status, 2);
    EXPECT_EQ(Cli("fit twelve.dcf").status, 2);
}

// Extraordinary floods through make, dump and compute: the block is written
// only when there are some, and the unified moments are printed.
TEST_F(CliPlf, ExtraordinaryFloodsMakeDumpCompute) {
    // 2018 appears both as a measured year and as an extraordinary flood, each with 3900.
    const char* worked = R"({"m_nFloods": 6, "m_dCsCvInput": 2.5, "m_aYears": [2015, 2016, 2017, 2018, 2019, 2020],
        "m_aFlows": [820, 1460, 630, 3900, 1040, 975],
        "m_nSurveyYears": 86, "m_aExtraYears": [1962, 2018, 1935], "m_aExtraFlows": [4300, 3900, 5200]})";
    ASSERT_EQ(Cli("make plf --from - -o worked.plf", worked).status, 0);
    const char* plain = R"({"m_nFloods": 6, "m_dCsCvInput": 2.5, "m_aYears": [2015, 2016, 2017, 2018, 2019, 2020],
        "m_aFlows": [820, 1460, 630, 3900, 1040, 975]})";
    ASSERT_EQ(Cli("make plf --from - -o plain.plf", plain).status, 0);
    // block: identifier string (1 + 35), version, N, 3 years, 3 flows
    EXPECT_EQ(Slurp(Path("worked.plf")).size(), Slurp(Path("plain.plf")).size() + 36 + 4 + 4 + 2 + 12 + 2 + 24);

    CliRun r = Cli("dump worked.plf --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["m_nSurveyYears"], 86);
    EXPECT_EQ(j["m_aExtraYears"], nlohmann::json::parse("[1962, 2018, 1935]"));
    EXPECT_EQ(j["m_aExtraFlows"][2], 5200.0);

    r = Cli("compute worked.plf");
    ASSERT_EQ(r.status, 0) << r.err;
    // The unified mean 1106.453 is not the plain mean of the six measured flows, 8825 / 6 =
    // 1470.833.
    EXPECT_NE(r.out.find("理论计算结果/平均流量\t1106.453\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("经验频率计算结果/3.448\t3900.000\n"), std::string::npos) << r.out;

    // One extraordinary year with no flow is refused with status 2.
    EXPECT_EQ(Cli("make plf --from - -o bad.plf", R"({"m_aExtraYears": [1935], "m_aExtraFlows": []})").status, 2);
}
