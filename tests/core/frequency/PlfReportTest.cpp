/*
 * Tests PlfReportText on the five-flood document from FiveFloods. The text must be exactly the
 * heading, basic data, empirical, theoretical and fitted sections, in that order and with nothing
 * after them. Each section but the last ends with a 71-dash rule. ReportBytes must then turn the
 * line feeds into CR LF. A second test gives a record whose flood count exceeds its arrays and
 * expects each table to stop at its array's end.
 */
#include "frequency/PlfReport.h"

#include <gtest/gtest.h>

#include "common/Report.h"
#include "frequency/PlfComputation.h"

namespace hv {
namespace {

// Five floods, Cs/Cv 2.5. Mean 1220; Cv 0.4957153; Cs 1.2273526, so the
// theoretical curve interpolates between rows 1.2 and 1.3 and the fitted one
// (Cs 1.2392883) likewise; e.g. P = 1 %: (0.4957153 × 3.1664116 + 1) × 1220 = 3134.959.
CPLFDoc FiveFloods() {
    // An EXPECT inside a helper records a failure without stopping the test that calls it. The
    // empirical frequencies are m/6, from 16.667 to 83.333 %.
    CPLFDoc d;
    d.m_strFilePath = "data/flood.plf";
    d.m_nFloods = 5;
    d.m_dCsCvInput = 2.5;
    d.m_aYears = {1998, 1999, 2000, 2001, 2002};
    d.m_aFlows = {820, 1460, 630, 2150, 1040};
    EXPECT_TRUE(RunPlfComputation(d).ok());
    return d;
}

const std::string kRule = std::string(71, '-') + "\n";

TEST(PlfReport, FiveFloodsSectionBySection) {
    const std::string text = PlfReportText(FiveFloods(), "Monday,March 02,2026");

    const std::string heading =
        "\t\t\t\t频率法计算结果输出\n"
        "文件标识:data/flood.plf\t\t时间:Monday,March 02,2026\n" + kRule;
    const std::string basic =
        "一、基本资料:\n"
        "\t实测洪水个数:5\t\tCs/Cv=2.500\n"
        "\t年份\t\t流量(m^3/s)\n"
        "\t1998\t\t820.000\n"
        "\t1999\t\t1460.000\n"
        "\t2000\t\t630.000\n"
        "\t2001\t\t2150.000\n"
        "\t2002\t\t1040.000\n" + kRule;
    const std::string empirical =
        "二、经验频率计算结果\n"
        "\t频率(%)\t\t流量(m^3/s)\n"
        "\t16.667\t\t2150.000\n"
        "\t33.333\t\t1460.000\n"
        "\t50.000\t\t1040.000\n"
        "\t66.667\t\t820.000\n"
        "\t83.333\t\t630.000\n" + kRule;
    // The theoretical ratio printed is Cs/Cv = 1.2273526/0.4957153 ≈ 2.476. The fitted section
    // prints the input ratio 2.5 instead.
    const std::string theory =
        "三、理论频率计算结果\n"
        "\tCs=1.227\tCv=0.496\tCs/Cv=2.476\t平均Q=1220.000\n"
        "\t频率(%)\t\t流量(m^3/s)\n"
        "\t0.100\t\t4152.116\n"
        "\t0.200\t\t3852.469\n"
        "\t0.330\t\t3625.394\n"
        "\t0.500\t\t3446.702\n"
        "\t1.000\t\t3134.959\n"
        "\t2.000\t\t2812.775\n"
        "\t5.000\t\t2376.770\n"
        "\t10.000\t\t2030.395\n"
        "\t20.000\t\t1659.830\n"
        "\t50.000\t\t1101.785\n"
        "\t75.000\t\t772.468\n"
        "\t90.000\t\t570.154\n"
        "\t95.000\t\t476.699\n"
        "\t99.000\t\t354.659\n" + kRule;
    const std::string fitted =
        "四、适线频率计算结果\n"
        "\tCs=1.239\tCv=0.496\tCs/Cv=2.500\t平均Q=1220.000\n"
        "\t频率(%)\t\t流量(m^3/s)\n"
        "\t0.100\t\t4162.221\n"
        "\t0.200\t\t3861.131\n"
        "\t0.330\t\t3632.613\n"
        "\t0.500\t\t3452.476\n"
        "\t1.000\t\t3139.290\n"
        "\t2.000\t\t2816.385\n"
        "\t5.000\t\t2377.492\n"
        "\t10.000\t\t2030.395\n"
        "\t20.000\t\t1659.108\n"
        "\t50.000\t\t1100.341\n"
        "\t75.000\t\t772.468\n"
        "\t90.000\t\t571.598\n"
        "\t95.000\t\t479.586\n"
        "\t99.000\t\t359.712\n";

    std::size_t at = 0;
    // Sections are compared as consecutive substrings from offset 0. ASSERT stops at the first
    // mismatch, so each later offset stays aligned.
    for (const std::string* section : {&heading, &basic, &empirical, &theory, &fitted}) {
        ASSERT_EQ(text.substr(at, section->size()), *section);
        at += section->size();
    }
    EXPECT_EQ(at, text.size()) << "nothing follows the fitted curve";

    std::string gbk;
    { auto out = ReportBytes(text); ASSERT_TRUE(out) << out.refusal.value_or(""); gbk = out.value; }
    // The first CR LF must start one byte before the first line feed, so that line feed is
    // preceded by a carriage return.
    EXPECT_EQ(gbk.find("\r\n"), gbk.find('\n') - 1);
}

// m_nFloods is 9, but only three years and two theoretical flows remain. The basic table must end
// at its third year, and the theoretical table at 0.2 %, each followed directly by the rule.
TEST(PlfReport, InconsistentRecordNeverReadsPastItsArrays) {
    CPLFDoc d = FiveFloods();
    d.m_nFloods = 9;  // a record whose count disagrees with its arrays
    d.m_aYears.resize(3);
    d.m_aTheoryFlows.resize(2);
    const std::string text = PlfReportText(d, "x");
    EXPECT_NE(text.find("\t2000\t\t630.000\n" + kRule), std::string::npos);
    EXPECT_NE(text.find("\t0.200\t\t3852.469\n" + kRule), std::string::npos);
}

}  // namespace
}  // namespace hv
