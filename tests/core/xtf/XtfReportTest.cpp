/*
 * Checks the cross-section report text against a full expected copy, then checks the same text as
 * written to disk. ReportDoc fills inputs and zone results by hand, so the report only formats
 * stored values, and kExpected is the exact output for the path and date passed in. A second test
 * switches the compute and coordinate modes, and also passes captions that replace the document's
 * own mode wording. The file test writes through WriteReport, reads the bytes back and compares
 * them with the GBK encoding of kExpected after each LF becomes CRLF.
 */
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/Report.h"
#include "xtf/CXTFDoc.h"
#include "xtf/XtfReport.h"

using namespace hv;

namespace {

// A computed document; the results are set by hand so that every column
// width shows (the report prints what the document holds).
CXTFDoc ReportDoc() {
    CXTFDoc d;
    d.m_dRoughLeft = 25;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 30.5;
    d.m_nSectionPoints = 4;
    d.m_nLeftPoints = 2;
    d.m_nRightPoints = 2;
    d.m_dSlope = 0.1;  // per cent: reported as 0.001
    d.m_dHorizontalStep = 0.5;
    d.m_dVerticalStep = 0.01;
    d.m_dPrecision = 0.001;
    d.m_nComputeMode = 1;
    d.m_dKnownValue = 101.25;
    d.m_nCoordinateMode = 2;
    // as entered: distances and height differences, reported as the absolute
    // stations 0, 10, 20, 30 and elevations 102, 100.5, 100.5, 102
    d.m_aStations = {0, 10, 10, 10};
    // Traced as running sums, stations go 0, 0+10, 10+10, 20+10, and elevations go 102, 102−1.5,
    // 100.5+0, 100.5+1.5.
    d.m_aElevations = {102, -1.5, 0, 1.5};
    d.m_dDesignStage = 101.25;
    // Printed with three decimals, this rounds to 123.457.
    d.m_dDesignDischarge = 123.4567;
    d.m_dMeanVelocity = 1.5;
    // Rows are left bank, channel and right bank, the report's three columns. The report prints
    // velocity first, so the row order differs from this storage order.
    const double zones[3][6] = {
        {1.25, 2.5, 0.5, 0.25, 0.75, 10},          // Q, A, v, h̄, h_max, B
        {120.9567, 7.5, 16.1276, 0.75, 0.75, 10},
        {1.25, 2.5, 0.5, 0.25, 0.75, 12.3456},
    };
    // The section lines come from these rows: area 2.5+7.5+2.5 = 12.500, and width 10+10+12.3456 =
    // 32.346.
    for (int z = 0; z < 3; ++z)
        for (int k = 0; k < 6; ++k) d.m_dZoneResults[z][k] = zones[z][k];
    d.m_bComputed = 1;
    return d;
}

// Rule lengths: 71 dashes under the header, 86 under the coordinate table.
const std::string kDashes71(71, '-');
const std::string kDashes86(86, '-');

const std::string kExpected =
    "\t\t\t\t形态法计算结果输出\n"
    "\n"
    "文件标识:/tmp/河道.xtf\t\t时间:Monday,January 05,2026\n" +
    kDashes71 + "\n" +
    "一、输入参数:\n"
    "\t左滩糙率:25.000    河槽糙率:40.000    右滩糙率:30.500    \n"
    "\t断面点数:4         左滩点数:2         右滩点数:2         \n"
    "\t河床比降:0.001     水平步距:0.500     竖直步距:0.010     \n"
    "\t计算精度:0.001     计算类型:水位计算流量\n"
    "\t已知参数为:设计水位=101.250   \n"
    "\t断面描述数据模式:相对距离、高差模式\n"
    "\n"
    "\tX\t\tY\n"
    "\t0.000     102.000   \n"
    "\t10.000    100.500   \n"
    "\t20.000    100.500   \n"
    "\t30.000    102.000   \n" +
    kDashes86 + "\n" +
    "二、输出结果:\n"
    "1、断面结果:\n"
    "        设计水位:101.250        (m)    设计流量:123.457        (m^3/s)\n"
    "        平均流速:1.500          (m/s)  断面面积:12.500         (m^2)\n"
    "        断面宽度:32.346         (m)\n"
    "\n"
    "2、滩槽计算结果:\n"
    "                                左滩            河槽            右滩\n"
    "\t设计流速(m/s)            0.500         16.128          0.500\n"
    "\t设计流量(m^3/s)          1.250        120.957          1.250\n"
    "\t过水面积(m^2)            2.500          7.500          2.500\n"
    "\t平均水深(m)              0.250          0.750          0.250\n"
    "\t最大水深(m)              0.750          0.750          0.750\n"
    "\t水面宽度(m)             10.000         10.000         12.346\n";

}  // namespace

TEST(XtfReport, TextLineByLine) {
    const std::string text = XtfReportText(ReportDoc(), "/tmp/河道.xtf", "Monday,January 05,2026");
    EXPECT_EQ(text, kExpected);
}

TEST(XtfReport, DischargeGivenAndNoCoordinateMode) {
    CXTFDoc d = ReportDoc();
    // Mode 0 is discharge given, so the same known value 101.25 is labelled 设计流量.
    d.m_nComputeMode = 0;
    // With no selection the mode caption is left empty.
    d.m_nCoordinateMode = -1;  // after 清除: no list selection
    const std::string text = XtfReportText(d, "a.xtf", "x");
    EXPECT_NE(text.find("\t计算精度:0.001     计算类型:流量计算水位\n"
                        "\t已知参数为:设计流量=101.250   \n"
                        "\t断面描述数据模式:\n\n\tX"),
              std::string::npos);
    // the captions given by the view take precedence over the document's modes
    const std::string shown = XtfReportText(d, "水位计算流量", "桩号、高程模式", "a.xtf", "x");
    EXPECT_NE(shown.find("计算类型:水位计算流量\n"), std::string::npos);
    EXPECT_NE(shown.find("\t断面描述数据模式:桩号、高程模式\n\n"), std::string::npos);
}

TEST(XtfReport, FileIsGbkWithCrLf) {
    const std::string text = XtfReportText(ReportDoc(), "/tmp/河道.xtf", "Monday,January 05,2026");
    // The folder is named by process id so that separate test runs use separate paths.
    const auto dir = std::filesystem::temp_directory_path() / ("xtf-report-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "r.xtx").string();
    std::string bytes;
    // nullopt means the write was not refused.
    ASSERT_EQ(WriteReport(path, text), std::nullopt);
    { auto read = ReadFileBytes(path); ASSERT_TRUE(read) << read.refusal.value_or(""); bytes = read.value; }
    std::filesystem::remove_all(dir);

    // "\t\t\t\t形态法计算结果输出" in GBK, then two CRLF line ends
    EXPECT_EQ(bytes.substr(0, 26), "\t\t\t\t\xD0\xCE\xCC\xAC\xB7\xA8\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB\xCA\xE4\xB3\xF6\r\n\r\n");
    std::string crlf;
    // Turns each LF into CRLF, the line end the written file is expected to use.
    for (char c : kExpected) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(bytes, Gbk::Encode(crlf).value());
}
