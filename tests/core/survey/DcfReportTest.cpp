/*
 * Checks DcfReportText, which lays out a computed CDCFDoc as a tab-aligned report. It has a title,
 * the file path with a time string passed by the caller, and a 71-dash rule. Section 一 echoes the
 * inputs of the document's type, followed by another rule. Section 二 gives the results and a table
 * of frequency and discharge, all numbers to three decimals. ReportBytes then encodes the text for
 * disk as GBK with CRLF line ends, or reports a refusal. Passing the time in keeps the output
 * fixed for comparison.
 */
#include <gtest/gtest.h>

#include "common/Report.h"
#include "survey/DcfComputation.h"
#include "survey/DcfReport.h"

using namespace hv;

namespace {
const std::string kRule = std::string(71, '-') + "\n";
const std::string kDate = "Saturday,December 12,2026";

// Uses EXPECT rather than ASSERT because the helper returns a value.
CDCFDoc ComputedMode1(int combination) {
    CDCFDoc d;
    d.m_strFilePath = "/data/river.dcf";
    d.m_nMode = 1;
    d.m_nCombination = combination;
    d.m_dQ1 = 251;
    d.m_dQ2 = 92;
    d.m_dQ3 = 20.5;
    d.m_dCsCv = 2;
    d.m_nFreqCount = 1;
    d.m_aFreq = {1};
    EXPECT_TRUE(RunDcfComputation(d).ok());
    return d;
}

// Section 一 from its heading up to the rule before section 二.
std::string SectionOne(const std::string& report) {
    // The slice ends just before the rule, so it holds the heading and the input lines only.
    const std::size_t from = report.find("一、基本资料:\n");
    const std::size_t to = report.find(kRule, from);
    return report.substr(from, to - from);
}
}  // namespace

TEST(DcfReport, WholeReportOfTheKnownMeanType) {
    CDCFDoc d;
    d.m_strFilePath = "/data/river.dcf";
    d.m_nMode = 3;
    d.m_dCs = 1.0;
    d.m_dCv = 0.5;
    d.m_dMean = 100;
    d.m_nFreqCount = 3;
    d.m_aFreq = {1, 3, 0.5};
    ASSERT_TRUE(RunDcfComputation(d).ok());
    // Requested frequencies are listed in the order entered, not sorted.
    const std::string expected =
        "\t\t\t\t调查法计算结果输出\n"
        "文件标识:/data/river.dcf\t\t时间:Saturday,December 12,2026\n" +
        kRule +
        "一、基本资料:\n"
        "\t计算类型:由Cs、Cv及平均流量值推算\n"
        "\tCs=1.000\tCv=0.500\t平均Q=100.000\n" +
        kRule +
        "二、计算结果\n"
        "\tCs=1.000\tCv=0.500\tCs/Cv=2.000\t平均Q=100.000(m^3/s)\n"
        "\n"
        "\t计算频率(%)\t计算流量(m^3/s)\n"
        "\t1.000\t\t251.000\n"
        "\t3.000\t\t216.000\n"
        "\t0.500\t\t274.500\n";
    EXPECT_EQ(DcfReportText(d, kDate), expected);

    // On disk: GBK with CRLF line ends.
    std::string bytes;
    { auto out = ReportBytes(DcfReportText(d, kDate)); ASSERT_TRUE(out) << out.refusal.value_or(""); bytes = out.value; }
    EXPECT_EQ(bytes.substr(0, 6), "\t\t\t\t\xb5\xf7");  // 调
    // These 17 bytes are exactly the last row, so the final newline also becomes CRLF.
    EXPECT_EQ(bytes.substr(bytes.size() - 17), "\t0.500\t\t274.500\r\n");
}

TEST(DcfReport, ThreePointLinesFollowTheCombination) {
    struct Case { int combination; const char* points; };
    // The combination fixes the three printed frequencies as whole percentages; the one-point type
    // prints its P with three decimals.
    const Case cases[] = {
        {1, "\tP=1%\tQp=251.000\n\tP=50%\tQp=92.000\n\tP=99%\tQp=20.500\n"},
        {4, "\tP=10%\tQp=251.000\n\tP=50%\tQp=92.000\n\tP=90%\tQp=20.500\n"},
        {5, "\tP=2%\tQp=251.000\n\tP=20%\tQp=92.000\n\tP=70%\tQp=20.500\n"},
        {6, "\tP=2%\tQp=251.000\n\tP=30%\tQp=92.000\n\tP=80%\tQp=20.500\n"},
    };
    for (const auto& c : cases) {
        const std::string report = DcfReportText(ComputedMode1(c.combination), kDate);
        EXPECT_EQ(SectionOne(report), std::string("一、基本资料:\n"
                                                  "\t计算类型:由三点频率、流量及Cs/Cv值推算\n") +
                                          c.points + "\tCs/Cv=2.000\n")
            << c.combination;
    }
    const std::string r1 = DcfReportText(ComputedMode1(1), kDate);
    // Derived values are rounded for print: Cs 0.998829 shows as 0.999.
    EXPECT_NE(r1.find("\tCs=0.999\tCv=0.499\tCs/Cv=2.000\t平均Q=100.039(m^3/s)\n\n"), std::string::npos) << r1;
    EXPECT_NE(r1.find("\t1.000\t\t250.886\n"), std::string::npos) << r1;
}

TEST(DcfReport, OnePointTypeAndUndefinedValues) {
    CDCFDoc d;
    d.m_strFilePath = "a.dcf";
    d.m_nMode = 2;
    d.m_dKnownP = 1;
    d.m_dKnownQp = 251;
    d.m_dCs = 1;
    d.m_dCv = 0;
    ASSERT_TRUE(RunDcfComputation(d).ok());
    const std::string r = DcfReportText(d, kDate);
    EXPECT_EQ(SectionOne(r), "一、基本资料:\n"
                             "\t计算类型:由一点频率、流量、Cs及Cv值推算\n"
                             "\tP=1.000%\tQp=251.000\n"
                             "\tCs=1.000\tCv=0.000\n");
    // With Cv = 0 the ratio prints as inf and the mean equals Qp, since 1 + 0·Φ = 1.
    EXPECT_NE(r.find("\tCs=1.000\tCv=0.000\tCs/Cv=inf\t平均Q=251.000(m^3/s)\n"), std::string::npos) << r;
}
