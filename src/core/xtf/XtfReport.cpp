/*
 * Builds the plain-text report of a form-method computation: the inputs (roughness, point counts,
 * slope, steps, precision, compute mode with its known value, coordinate mode), then the section
 * points in absolute coordinates, then the section totals and a per-zone table. The three-argument
 * overload derives both captions from the document's modes and calls the full one. Results are
 * printed as the document stores them; the only arithmetic here sums zone columns.
 */
#include "xtf/XtfReport.h"

#include <algorithm>

#include "common/Report.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"
#include "xtf/CrossSection.h"

namespace hv {

// The captions, path and date come from the caller, so the text depends only on these arguments
// and the document's fields.
std::string XtfReportText(const CXTFDoc& d, const std::string& modeCaption,
                          const std::string& coordinateModeText, const std::string& filePath,
                          const std::string& date) {
    ReportText r;
    r.Printf("\t\t\t\t形态法计算结果输出\n\n");
    r.Printf("文件标识:%s\t\t时间:%s\n", filePath.c_str(), date.c_str());
    r.Rule(71);
    r.Printf("一、输入参数:\n");
    r.Printf("\t左滩糙率:%-10.3f河槽糙率:%-10.3f右滩糙率:%-10.3f\n", d.m_dRoughLeft, d.m_dRoughChannel,
             d.m_dRoughRight);
    r.Printf("\t断面点数:%-10d左滩点数:%-10d右滩点数:%-10d\n", d.m_nSectionPoints, d.m_nLeftPoints,
             d.m_nRightPoints);
    // the slope is entered in per cent and reported as a fraction
    r.Printf("\t河床比降:%-10.3f水平步距:%-10.3f竖直步距:%-10.3f\n", d.m_dSlope * 0.01, d.m_dHorizontalStep,
             d.m_dVerticalStep);
    r.Printf("\t计算精度:%-10.3f计算类型:%s\n", d.m_dPrecision, modeCaption.c_str());
    // The label follows the compute mode the way ComputeModeCaption reads it: 1 means the stage
    // was given, any other value means the discharge was given.
    r.Printf("\t已知参数为:%s=%-10.3f\n", d.m_nComputeMode == 1 ? "设计水位" : "设计流量", d.m_dKnownValue);
    r.Printf("\t断面描述数据模式:%s\n\n", coordinateModeText.c_str());
    r.Printf("\tX\t\tY\n");
    // the points in absolute coordinates, whatever mode they were entered in
    const SectionCoordinates points = AbsoluteCoordinates(d);
    // Taking the shorter array means a length mismatch prints only the complete pairs.
    const std::size_t n = std::min(points.xs.size(), points.ys.size());
    for (std::size_t i = 0; i < n; ++i) r.Printf("\t%-10.3f%-10.3f\n", points.xs[i], points.ys[i]);
    r.Rule(86);

    const auto& z = d.m_dZoneResults;  // per zone: Q, A, v, h̄, h_max, B
    r.Printf("二、输出结果:\n");
    r.Printf("1、断面结果:\n");
    r.Printf("        设计水位:%-15.3f(m)    设计流量:%-15.3f(m^3/s)\n", d.m_dDesignStage, d.m_dDesignDischarge);
    // The section area is the sum of the zone areas in column 1, and the width on the next line is
    // the sum of the zone surface widths in column 5.
    r.Printf("        平均流速:%-15.3f(m/s)  断面面积:%-15.3f(m^2)\n", d.m_dMeanVelocity,
             z[0][1] + z[1][1] + z[2][1]);
    r.Printf("        断面宽度:%-15.3f(m)\n\n", z[0][5] + z[1][5] + z[2][5]);
    r.Printf("2、滩槽计算结果:\n");
    r.Printf("                                左滩            河槽            右滩\n");
    r.Printf("\t设计流速(m/s)  %15.3f%15.3f%15.3f\n", z[0][2], z[1][2], z[2][2]);
    r.Printf("\t设计流量(m^3/s)%15.3f%15.3f%15.3f\n", z[0][0], z[1][0], z[2][0]);
    r.Printf("\t过水面积(m^2)  %15.3f%15.3f%15.3f\n", z[0][1], z[1][1], z[2][1]);
    r.Printf("\t平均水深(m)    %15.3f%15.3f%15.3f\n", z[0][3], z[1][3], z[2][3]);
    r.Printf("\t最大水深(m)    %15.3f%15.3f%15.3f\n", z[0][4], z[1][4], z[2][4]);
    r.Printf("\t水面宽度(m)    %15.3f%15.3f%15.3f\n", z[0][5], z[1][5], z[2][5]);
    return r.Text();
}

// Takes both captions from the document's modes, so the report wording matches the form's.
std::string XtfReportText(const CXTFDoc& doc, const std::string& filePath, const std::string& date) {
    return XtfReportText(doc, ComputeModeCaption(doc.m_nComputeMode), CoordinateModeText(doc.m_nCoordinateMode),
                         filePath, date);
}

}  // namespace hv
