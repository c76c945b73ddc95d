#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"
#include "xtf/RatingTable.h"

using namespace hv;

namespace {

CXTFDoc Section(int mode, std::vector<double> xs, std::vector<double> ys, int left, int right, double dx) {
    CXTFDoc d;
    d.m_nCoordinateMode = mode;
    d.m_aStations = std::move(xs);
    d.m_aElevations = std::move(ys);
    d.m_nSectionPoints = static_cast<int>(d.m_aStations.size());
    d.m_nLeftPoints = left;
    d.m_nRightPoints = right;
    d.m_dRoughLeft = 20;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 25;
    d.m_dSlope = 0.1;
    d.m_dHorizontalStep = dx;
    d.m_dVerticalStep = 0.01;
    d.m_dPrecision = 0.001;
    d.m_nComputeMode = 0;  // the table does not depend on the mode
    d.m_dKnownValue = 123;
    return d;
}

// Symmetric floodplains on a trapezoidal channel (wide shallow floodplains take h̄).
CXTFDoc Trapezoid() { return Section(1, {0, 50, 55, 65, 70, 120}, {11, 10, 5, 5, 10, 11}, 2, 2, 1.0); }

// Vertical walls at both channel banks and at both outer ends, entered as
// distances (a zero distance is a wall).
CXTFDoc Walls() {
    return Section(3, {0, 0, 20, 0, 10, 0, 20, 0}, {12, 9, 9, 6, 6, 9, 9, 12}, 3, 3, 0.1);
}

// A surveyed natural section in distances and height differences, resampled
// at a step that does not divide the distances, and a right floodplain higher
// than the left.
CXTFDoc Natural() {
    return Section(2, {0, 7.3, 12.1, 9.4, 3.2, 2.9, 4.4, 6.1, 3.3, 11.8, 15.2, 8.7},
                   {104.2, -0.8, -0.35, -0.9, -1.7, -0.6, 0.15, 1.1, 1.9, 0.7, 0.4, 1.6}, 4, 4, 0.37);
}

// A channel only a little wider than the resampling step: zones of one or two
// resampled points.
CXTFDoc Narrow() { return Section(1, {0, 0.3, 0.6, 0.9, 1.2, 1.5}, {3, 2, 1, 1.2, 2.2, 2.9}, 2, 2, 0.25); }

// The stage-given computation at one stage.
CXTFDoc Single(CXTFDoc d, double stage) {
    d.m_nComputeMode = 1;
    d.m_dKnownValue = stage;
    const CrossSectionRun run = ComputeCrossSection(d);
    EXPECT_TRUE(run.ok) << stage << ": " << run.message;
    return d;
}

}  // namespace

// Every row is bitwise what the stage-given computation gives at its stage,
// over the whole range the section accepts, with default and odd steps.
TEST(RatingTable, RowsEqualSingleStageComputations) {
    const struct {
        const char* name;
        CXTFDoc doc;
        double step;
    } cases[] = {
        {"trapezoid, 0.1", Trapezoid(), 0.1},
        {"trapezoid, 0.013", Trapezoid(), 0.013},
        {"walls, 0.1", Walls(), 0.1},
        {"walls, 0.25 (stages on the wall tops)", Walls(), 0.25},
        {"natural, 0.1", Natural(), 0.1},
        {"natural, 0.037", Natural(), 0.037},
        {"narrow, 0.05", Narrow(), 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RatingRange range = DefaultRatingRange(c.doc);
        ASSERT_TRUE(range.ok) << range.message;
        const RatingTable t = ComputeRatingTable(c.doc, range.from, range.to, c.step);
        ASSERT_TRUE(t.ok) << t.message;
        ASSERT_GE(t.rows.size(), 3u);
        EXPECT_EQ(t.rows.front().stage, range.from);
        EXPECT_EQ(t.rows.back().stage, range.to);
        for (const RatingRow& row : t.rows) {
            const CXTFDoc d = Single(c.doc, row.stage);
            SCOPED_TRACE(row.stage);
            EXPECT_EQ(row.discharge, d.m_dDesignDischarge);
            EXPECT_EQ(row.velocity, d.m_dMeanVelocity);
            EXPECT_EQ(row.area, d.m_dZoneResults[0][1] + d.m_dZoneResults[1][1] + d.m_dZoneResults[2][1]);
            for (int z = 0; z < 3; ++z) {
                EXPECT_EQ(row.zoneDischarge[z], d.m_dZoneResults[z][0]) << "zone " << z;
                EXPECT_EQ(row.zoneVelocity[z], d.m_dZoneResults[z][2]) << "zone " << z;
            }
        }
        // a dry bed at the lowest point (the discharge need not grow at every
        // row: it drops where a floodplain passes from h̄ to R, B/h̄ = 10)
        EXPECT_EQ(t.rows.front().discharge, 0.0);
        EXPECT_GT(t.rows.back().discharge, 0.0);
    }
}

TEST(RatingTable, StagesAreTheDecimalsAUserWouldType) {
    const std::vector<double> s = RatingStages(5, 11, 0.1);
    ASSERT_EQ(s.size(), 61u);
    for (std::size_t k = 0; k < s.size(); ++k) EXPECT_EQ(s[k], std::stod(std::to_string(5 + 0.1 * k))) << k;
    // a range that is not a whole number of steps ends on `to`
    EXPECT_EQ(RatingStages(5, 5.25, 0.1), (std::vector<double>{5, 5.1, 5.2, 5.25}));
    EXPECT_EQ(RatingStages(7, 7, 0.1), std::vector<double>{7});
    // a lowest point that is a sum (distances) keeps its bits as the first stage
    const double zmin = 0.1 + 0.2;
    EXPECT_EQ(RatingStages(zmin, 0.5, 0.1).front(), zmin);
}

TEST(RatingTable, RefusesNonsenseWithAMessage) {
    const struct {
        const char* name;
        std::function<void(CXTFDoc&)> edit;
        double from, to, step;
        std::string message;
    } cases[] = {
        {"step zero", nullptr, 5, 11, 0, "水位步距应大于零!"},
        {"step negative", nullptr, 5, 11, -0.1, "水位步距应大于零!"},
        {"step nan", nullptr, 5, 11, NAN, "水位步距应大于零!"},
        {"step infinite", nullptr, 5, 11, INFINITY, "水位步距应大于零!"},
        {"from nan", nullptr, NAN, 11, 0.1, "起始水位或终止水位数值不合理,请修改!"},
        {"from above to", nullptr, 8, 7, 0.1, "起始水位应不高于终止水位!"},
        {"too many rows", nullptr, 5, 11, 1e-5, "水位个数超过100000,请加大水位步距!"},
        {"below the bed", nullptr, 4.99, 11, 0.1, "设计水位应在[5.000,11.000]范围内!"},
        {"above the banks", nullptr, 5, 11.01, 0.1, "设计水位应在[5.000,11.000]范围内!"},
        {"slope zero", [](CXTFDoc& d) { d.m_dSlope = 0; }, 5, 11, 0.1, "河床比降应大于零!"},
        {"slope negative", [](CXTFDoc& d) { d.m_dSlope = -0.1; }, 5, 11, 0.1, "河床比降应大于零!"},
        {"slope nan", [](CXTFDoc& d) { d.m_dSlope = NAN; }, 5, 11, 0.1, "河床比降应大于零!"},
        {"channel roughness zero", [](CXTFDoc& d) { d.m_dRoughChannel = 0; }, 5, 11, 0.1, "河槽糙率应大于零!"},
        {"right roughness negative", [](CXTFDoc& d) { d.m_dRoughRight = -25; }, 5, 11, 0.1, "右滩糙率应大于零!"},
        {"no horizontal step", [](CXTFDoc& d) { d.m_dHorizontalStep = 0; }, 5, 11, 0.1, "水平步距应大于零!"},
        {"resampling too fine", [](CXTFDoc& d) { d.m_dHorizontalStep = 1e-6; }, 5, 11, 0.1,
         "水平步距过小,断面重采样点数过多,请修改水平步距!"},
        {"points × stages too many", [](CXTFDoc& d) { d.m_dHorizontalStep = 1e-4; }, 5, 11, 1e-4,
         "断面重采样点数与水位个数过多,计算量过大,请加大水平步距或水位步距!"},
        {"left points", [](CXTFDoc& d) { d.m_nLeftPoints = 1; }, 5, 11, 0.1, "左摊点数应不小于2!"},
        {"nan elevation", [](CXTFDoc& d) { d.m_aElevations[2] = NAN; }, 5, 11, 0.1,
         "断面数据含有无效数值,请检查断面数据!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXTFDoc d = Trapezoid();
        if (c.edit) c.edit(d);
        const RatingTable t = ComputeRatingTable(d, c.from, c.to, c.step);
        EXPECT_FALSE(t.ok);
        EXPECT_EQ(t.message, c.message);
        EXPECT_TRUE(t.rows.empty());
    }
}

TEST(RatingTable, CsvHasAHeaderAndThreeDecimals) {
    const RatingTable t = ComputeRatingTable(Trapezoid(), 10.5, 11, 0.5);
    ASSERT_TRUE(t.ok) << t.message;
    // 10.5 is the stage of the command-line fixture's report (1 m resampling here)
    const CXTFDoc d = Single(Trapezoid(), 10.5);
    const std::string csv = RatingCsv(t);
    const std::string header = "水位,断面流量,断面平均流速,过水面积,左滩流量,左滩流速,河槽流量,河槽流速,右滩流量,右滩流速\n";
    ASSERT_EQ(csv.substr(0, header.size()), header);
    char want[256];
    std::snprintf(want, sizeof want, "10.500,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", d.m_dDesignDischarge,
                  d.m_dMeanVelocity, d.m_dZoneResults[0][1] + d.m_dZoneResults[1][1] + d.m_dZoneResults[2][1],
                  d.m_dZoneResults[0][0], d.m_dZoneResults[0][2], d.m_dZoneResults[1][0], d.m_dZoneResults[1][2],
                  d.m_dZoneResults[2][0], d.m_dZoneResults[2][2]);
    EXPECT_EQ(csv.substr(header.size(), std::string(want).size()), want);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
}
