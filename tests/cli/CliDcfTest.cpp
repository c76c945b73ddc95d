// hydrovanta-cli on flood-survey documents: make → dump → compute, the report,
// warnings and refusals with their exit statuses.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/CliFixture.h"
#include "common/Gbk.h"

namespace fs = std::filesystem;

namespace {

using hv::test::CliRun;

// An empty subclass; the tests use only the fixture's Cli, Path, Slurp and Write.
class CliDcf : public hv::test::CliFixture {};

// Three-point mode with a known Cs/Cv of 2 and two design frequencies, 1% and 0.5%.
const char* kThreePoints =
    R"({"m_nMode": 1, "m_nCombination": 1, "m_dQ1": 251, "m_dQ2": 92, "m_dQ3": 20.5,
        "m_dCsCv": 2, "m_nFreqCount": 2, "m_aFreq": [1, 0.5]})";

}  // namespace

TEST_F(CliDcf, MakeDumpComputeAndReport) {
    CliRun r = Cli("make dcf --from - -o survey.dcf", kThreePoints);
    ASSERT_EQ(r.status, 0) << r.err;
    // The file starts with a 21-byte identifier: a length byte, 0x14 = 20, followed by the 20
    // characters, as in the headers written by hand below.
    EXPECT_EQ(Slurp(Path("survey.dcf")).size(), 21u + 8 + 56 + 4 + 16 + 2 + 16 + 4);

    r = Cli("dump survey.dcf");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("m_nMode\t1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("m_dQ3\t20.500\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("m_aFreq\t1.000 0.500\n"), std::string::npos) << r.out;

    // --date sets the report's time text so that the whole report can be compared exactly.
    r = Cli("compute survey.dcf --report survey.dcx --date 'Monday,January 05,2026'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Only the labels are pinned for the first curve point; its value is not compared.
    const std::string head =
        "基本参数/已知Cs/Cv\t2.000\n"
        "基本参数/已知Cs\t0.999\n"
        "基本参数/已知Cv\t0.499\n"
        "基本参数/已知平均流量Q\t100.039\n"
        "频率表/1.000\t250.886\n"
        "频率表/0.500\t274.350\n"
        "频率P-流量Q曲线/0.100\t";
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_NE(r.out.find("频率P-流量Q曲线/1.000\t250.886\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("频率P-流量Q曲线/99.000\t"), std::string::npos) << r.out;

    // The report is stored in GBK and decoded before the comparison; ASSERT_TRUE stops the test if
    // the bytes do not decode.
    const auto report = hv::Gbk::Decode(Slurp(Path("survey.dcx")));
    ASSERT_TRUE(report);
    // The report uses CRLF line endings and lines of 71 dashes between its sections.
    const std::string expected =
        "\t\t\t\t调查法计算结果输出\r\n"
        "文件标识:survey.dcf\t\t时间:Monday,January 05,2026\r\n" +
        std::string(71, '-') + "\r\n"
        "一、基本资料:\r\n"
        "\t计算类型:由三点频率、流量及Cs/Cv值推算\r\n"
        "\tP=1%\tQp=251.000\r\n"
        "\tP=50%\tQp=92.000\r\n"
        "\tP=99%\tQp=20.500\r\n"
        "\tCs/Cv=2.000\r\n" +
        std::string(71, '-') + "\r\n"
        "二、计算结果\r\n"
        "\tCs=0.999\tCv=0.499\tCs/Cv=2.000\t平均Q=100.039(m^3/s)\r\n"
        "\r\n"
        "\t计算频率(%)\t计算流量(m^3/s)\r\n"
        "\t1.000\t\t250.886\r\n"
        "\t0.500\t\t274.350\r\n";
    EXPECT_EQ(*report, expected);

    r = Cli("compute survey.dcf --json");
    ASSERT_EQ(r.status, 0) << r.err;
    // The JSON is indented by four spaces, one array element per line; the design frequencies
    // start at 0.1.
    EXPECT_NE(r.out.find("\"m_dMean\": 100.03"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"m_aDesignFreq\": [\n    0.1,"), std::string::npos) << r.out;
    // Without a warning the JSON output has no message key.
    EXPECT_EQ(r.out.find("message"), std::string::npos) << r.out;
}

TEST_F(CliDcf, WarningsRefusalsAndBadFiles) {
    // Undefined Cs/Cv: the values are printed, the warning goes to stderr, status 0.
    ASSERT_EQ(Cli("make dcf --from - -o cv0.dcf", R"({"m_nMode": 3, "m_dCs": 1, "m_dMean": 100})").status, 0);
    // An undefined ratio is a warning, not a failure: the status stays 0 and the infinite value is
    // still printed.
    CliRun r = Cli("compute cv0.dcf");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("Cv为0"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("基本参数/已知Cs/Cv\tinf\n"), std::string::npos) << r.out;
    r = Cli("compute cv0.dcf --json");
    EXPECT_EQ(r.status, 0);
    // JSON has no infinity, so the value appears as the string "inf".
    EXPECT_NE(r.out.find("\"m_dCsCv\": \"inf\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"message\": \"Cv为0"), std::string::npos) << r.out;

    // A calculation type the program does not have: refused, status 1, no report.
    ASSERT_EQ(Cli("make dcf --from - -o mode9.dcf", R"({"m_nMode": 9})").status, 0);
    // A refused computation writes no report even though --report was given.
    r = Cli("compute mode9.dcf --report mode9.dcx");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("计算类型"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Path("mode9.dcx")));

    // Foreign, damaged and missing files: status 2.
    std::ofstream(Path("foreign.dcf"), std::ios::binary) << std::string("\x14Hydrovanta PLF V1.0!") + std::string(100, '\0');
    std::ofstream(Path("short.dcf"), std::ios::binary) << std::string("\x14Hydrovanta DCF V1.0!\x01");
    // All three must exit 2, write something to stderr and print nothing.
    for (const char* file : {"foreign.dcf", "short.dcf", "missing.dcf"}) {
        r = Cli(std::string("compute ") + file);
        EXPECT_EQ(r.status, 2) << file;
        EXPECT_NE(r.err, "") << file;
        EXPECT_EQ(r.out, "") << file;
    }

    // A computed record needs its 14-point curve.
    r = Cli("make dcf --from - -o bad.dcf", R"({"m_bComputed": 1, "m_aDesignFreq": [0.1]})");
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(Path("bad.dcf")));
    // An unknown member name is also status 2.
    r = Cli("make dcf --from - -o bad.dcf", R"({"m_dNope": 1})");
    EXPECT_EQ(r.status, 2);
}
