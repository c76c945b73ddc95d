#include <cmath>

#include <gtest/gtest.h>

#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

using namespace hv;

namespace {

constexpr double kTol = 1e-9;
const double kSqrtI = std::sqrt(0.001);  // slope 0.1 % → I = 0.001

// A symmetric section: a left floodplain rising 1 m over 50 m, a trapezoidal
// channel 10 m wide at the bottom (elevation 5) with 1:1 banks 5 m high, and
// the mirror-image right floodplain. zmin = 5, zmax = 11.
CXTFDoc Trapezoid() {
    CXTFDoc d;
    d.m_nCoordinateMode = 1;
    d.m_aStations = {0, 50, 55, 65, 70, 120};
    d.m_aElevations = {11, 10, 5, 5, 10, 11};
    d.m_nSectionPoints = 6;
    d.m_nLeftPoints = 2;
    d.m_nRightPoints = 2;
    d.m_dRoughLeft = 20;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 25;
    d.m_dSlope = 0.1;
    d.m_dHorizontalStep = 1;
    d.m_dVerticalStep = 0.01;
    d.m_dPrecision = 0.001;
    d.m_nComputeMode = 1;
    d.m_dKnownValue = 11;
    return d;
}

CXTFDoc StageGiven(double stage) {
    CXTFDoc d = Trapezoid();
    d.m_dKnownValue = stage;
    return d;
}

double Discharge(double stage) {
    CXTFDoc d = StageGiven(stage);
    EXPECT_TRUE(ComputeCrossSection(d).ok);
    return d.m_dDesignDischarge;
}

bool ResultsAreZero(const CXTFDoc& d) {
    bool zero = d.m_dDesignStage == 0 && d.m_dDesignDischarge == 0 && d.m_dMeanVelocity == 0;
    for (const auto& g : d.m_dZoneResults)
        for (double v : g) zero = zero && v == 0;
    return zero;
}

}  // namespace

TEST(CrossSection, TrapezoidAtFullStage) {
    CXTFDoc d = Trapezoid();
    const CrossSectionRun run = ComputeCrossSection(d);
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_TRUE(run.cleared);
    EXPECT_EQ(d.m_bComputed, 1);

    // Floodplains: a triangle of water 50 m wide and 1 m deep at the channel.
    // The resampled depths are 0.02 … 1.00, so h̄ = 0.51 and B = A/h̄ = 49.02:
    // B/h̄ ≥ 10, the Manning relation takes h̄ and not R = A/P ≈ 0.49995.
    const double flA = 25.0, flH = 0.51, flB = 25.0 / 0.51;
    // Channel: bottom 10 m, banks 1:1, 6 m deep at the bottom and 1 m at the
    // edges; the trapezoid rule on the 1 m resampling is exact here.
    const double chA = 95.0, chP = 10.0 + 10.0 * std::sqrt(2.0), chH = 96.0 / 21.0;
    const double flV[2] = {20 * std::pow(flH, 2.0 / 3.0) * kSqrtI, 25 * std::pow(flH, 2.0 / 3.0) * kSqrtI};
    const double chV = 40 * std::pow(chA / chP, 2.0 / 3.0) * kSqrtI;  // B/h̄ = 4.5: R

    const double want[3][6] = {
        {flV[0] * flA, flA, flV[0], flH, 1.0, flB},
        {chV * chA, chA, chV, chH, 6.0, chA / chH},
        {flV[1] * flA, flA, flV[1], flH, 1.0, flB},
    };
    for (int z = 0; z < 3; ++z)
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(d.m_dZoneResults[z][k], want[z][k], kTol) << z << "," << k;
    const double q = want[0][0] + want[1][0] + want[2][0];
    EXPECT_NEAR(d.m_dDesignDischarge, q, kTol);
    EXPECT_NEAR(d.m_dMeanVelocity, q / 145.0, kTol);
    EXPECT_EQ(d.m_dDesignStage, 11.0);
}

TEST(CrossSection, StageAtTheLowestBedPointIsDry) {
    CXTFDoc d = StageGiven(5.0);
    ASSERT_TRUE(ComputeCrossSection(d).ok);
    EXPECT_EQ(d.m_dDesignStage, 5.0);
    d.m_dDesignStage = 0;
    EXPECT_TRUE(ResultsAreZero(d));  // discharges, velocities, depths, widths and the mean velocity
    EXPECT_EQ(d.m_bComputed, 1);
}

TEST(CrossSection, ManningTakesMeanDepthFromBOverHTen) {
    struct Case {
        double area, radius, meanDepth, width, wantR;
    } cases[] = {
        {9.999, 0.8, 1.0, 9.999, 0.8},  // B/h̄ just below 10: R
        {10.0, 0.8, 1.0, 10.0, 1.0},    // B/h̄ = 10: h̄
        {30.0, 0.4, 0.5, 60.0, 0.5},    // wide and shallow: h̄
        {0.0, 0.0, 0.0, 0.0, 0.0},      // dry: R = 0
    };
    for (const auto& c : cases) {
        ZoneRecord z;
        z.area = c.area;
        z.hydraulicRadius = c.radius;
        z.meanDepth = c.meanDepth;
        z.surfaceWidth = c.width;
        EXPECT_DOUBLE_EQ(ZoneVelocity(z, 30, 0.1), 30 * std::pow(c.wantR, 2.0 / 3.0) * kSqrtI) << c.width;
    }
}

TEST(CrossSection, DischargeGivenTakesTheFirstGridStageWithinTolerance) {
    // Grid stages by repeated addition, as the search makes them.
    std::vector<double> grid = {5.0};
    while (grid.size() < 301) grid.push_back(grid.back() + 0.01);
    const double qd = Discharge(grid[300]);

    {  // a tight tolerance finds the stage the discharge came from, bit for bit
        CXTFDoc d = Trapezoid();
        d.m_nComputeMode = 0;
        d.m_dKnownValue = qd;
        d.m_dPrecision = 1e-6;
        const CrossSectionRun run = ComputeCrossSection(d);
        ASSERT_TRUE(run.ok) << run.message;
        EXPECT_EQ(d.m_dDesignStage, grid[300]);
        EXPECT_EQ(d.m_dDesignDischarge, qd);
        EXPECT_EQ(d.m_bComputed, 1);
    }
    {  // a loose one stops at the first stage within it, below, without interpolating
        CXTFDoc d = Trapezoid();
        d.m_nComputeMode = 0;
        d.m_dKnownValue = qd;
        d.m_dPrecision = 0.05;
        ASSERT_TRUE(ComputeCrossSection(d).ok);
        std::size_t j = 0;
        while (j < grid.size() && grid[j] != d.m_dDesignStage) ++j;
        ASSERT_LT(j, 300u);
        const double k = Discharge(grid[j]), before = Discharge(grid[j - 1]);
        EXPECT_EQ(d.m_dDesignDischarge, k);
        EXPECT_LT(std::fabs(k - qd) / k, 0.05);
        EXPECT_GE(std::fabs(before - qd) / before, 0.05);
        double area = 0;
        for (const auto& g : d.m_dZoneResults) area += g[1];
        EXPECT_NEAR(d.m_dMeanVelocity, k / area, kTol);
    }
}

// Failures found before anything is cleared: earlier results stay.
TEST(CrossSection, InputChecksKeepEarlierResults) {
    struct Case {
        const char* name;
        void (*change)(CXTFDoc&);
        const char* message;
        XtfFocus focus;
    } cases[] = {
        {"L < 2", [](CXTFDoc& d) { d.m_nLeftPoints = 1; }, "左摊点数应不小于2!\n", XtfFocus::LeftPoints},
        {"M < 2", [](CXTFDoc& d) { d.m_nRightPoints = 0; }, "右摊点数应不小于2!\n", XtfFocus::RightPoints},
        {"Nc = 1", [](CXTFDoc& d) { d.m_nLeftPoints = 4; d.m_nRightPoints = 3; }, "河槽点数应不小于2!\n",
         XtfFocus::SectionPoints},
        {"huge counts", [](CXTFDoc& d) { d.m_nLeftPoints = d.m_nRightPoints = 2147483647; },
         "河槽点数应不小于2!\n", XtfFocus::SectionPoints},
        {"arrays shorter than the count", [](CXTFDoc& d) { d.m_nSectionPoints = 7; },
         "断面点数(7)与断面数据的点数(6)不一致,请检查断面数据!", XtfFocus::SectionPoints},
        {"stage given, no step", [](CXTFDoc& d) { d.m_dHorizontalStep = 0; }, "水平步距应大于零!", XtfFocus::None},
        {"stage given, NaN step", [](CXTFDoc& d) { d.m_dHorizontalStep = NAN; }, "水平步距应大于零!",
         XtfFocus::None},
        {"discharge given, no vertical step", [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dVerticalStep = 0; },
         "计算步距或计算精度或设计流量数值不合理,请修改!", XtfFocus::None},
        {"discharge given, negative precision",
         [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dPrecision = -0.01; },
         "计算步距或计算精度或设计流量数值不合理,请修改!", XtfFocus::None},
        {"discharge given, no discharge", [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dKnownValue = 0; },
         "计算步距或计算精度或设计流量数值不合理,请修改!", XtfFocus::None},
        // a negative distance turns the channel back on itself
        {"decreasing stations",
         [](CXTFDoc& d) { d.m_nCoordinateMode = 3; d.m_aStations = {0, 50, 5, -2, 15, 50}; },
         "河槽桩号不是递增的,请检查断面数据!", XtfFocus::None},
        {"infinite elevation", [](CXTFDoc& d) { d.m_aElevations[3] = INFINITY; },
         "断面数据含有无效数值,请检查断面数据!", XtfFocus::None},
        // The Manning relation has no answer for these: a negative slope gave
        // NaN discharges, a zero one a search to the top of the section.
        {"stage given, negative slope", [](CXTFDoc& d) { d.m_dSlope = -0.1; }, "河床比降应大于零!",
         XtfFocus::None},
        {"discharge given, zero slope", [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dSlope = 0; },
         "河床比降应大于零!", XtfFocus::None},
        {"roughness not a number and zero",
         [](CXTFDoc& d) { d.m_dRoughLeft = NAN; d.m_dRoughRight = 0; },
         "左滩糙率应大于零!\n右滩糙率应大于零!", XtfFocus::None},
        {"discharge given, infinite roughness", [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dRoughChannel = INFINITY; },
         "河槽糙率应大于零!", XtfFocus::None},
        {"stage given, stage not a number", [](CXTFDoc& d) { d.m_dKnownValue = NAN; }, "设计水位应为有效数值,请修改!",
         XtfFocus::None},
        {"discharge given, infinite discharge", [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dKnownValue = INFINITY; },
         "计算步距或计算精度或设计流量数值不合理,请修改!", XtfFocus::None},
        // Work is bounded before anything is computed: 6 m of stages at
        // 1e-6 m, or 100 m of section at 1e-5 m, would keep the program busy.
        {"search too long",
         [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dVerticalStep = 1e-6; d.m_dKnownValue = 100; },
         "垂直步距过小,试算水位过多,请修改垂直步距!", XtfFocus::None},
        {"discharge given, too many resampled points",
         [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dHorizontalStep = 4e-5; d.m_dKnownValue = 100; },
         "水平步距过小,断面重采样点数过多,请修改水平步距!", XtfFocus::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXTFDoc d = StageGiven(8.0);
        ASSERT_TRUE(ComputeCrossSection(d).ok);
        const double q = d.m_dDesignDischarge;
        c.change(d);
        const CrossSectionRun run = ComputeCrossSection(d);
        EXPECT_FALSE(run.ok);
        EXPECT_FALSE(run.cleared);
        EXPECT_EQ(run.message, c.message);
        EXPECT_EQ(run.focus, c.focus);
        EXPECT_EQ(d.m_bComputed, 1);
        EXPECT_EQ(d.m_dDesignStage, 8.0);
        EXPECT_EQ(d.m_dDesignDischarge, q);
    }
}

// Failures after the results were cleared: the document holds none.
TEST(CrossSection, LaterFailuresClearResults) {
    struct Case {
        const char* name;
        void (*change)(CXTFDoc&);
        const char* message;
    } cases[] = {
        {"stage above the section", [](CXTFDoc& d) { d.m_dKnownValue = 11.001; },
         "设计水位应在[5.000,11.000]范围内!"},
        {"stage below the section", [](CXTFDoc& d) { d.m_dKnownValue = 4.9; }, "设计水位应在[5.000,11.000]范围内!"},
        // stages 5, 9 and 13: the discharge of 7 m lies between two of them
        {"search overshoots",
         [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dVerticalStep = 4; d.m_dKnownValue = Discharge(7.0); },
         "无法满足精度要求,请修改计算步距或精度!"},
        {"discharge above the section's capacity",
         [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dKnownValue = 1e6; }, "无法满足精度要求,请修改计算步距或精度!"},
        // the 50 m floodplain resamples to one point at a 60 m step
        {"zone narrower than the step",
         [](CXTFDoc& d) { d.m_nComputeMode = 0; d.m_dHorizontalStep = 60; d.m_dKnownValue = 100; },
         "左滩水力特征计算失败!"},
        {"step too fine to resample", [](CXTFDoc& d) { d.m_dHorizontalStep = 1e-6; },
         "水平步距过小,断面重采样点数过多,请修改水平步距!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXTFDoc d = StageGiven(8.0);
        ASSERT_TRUE(ComputeCrossSection(d).ok);
        c.change(d);
        const CrossSectionRun run = ComputeCrossSection(d);
        EXPECT_FALSE(run.ok);
        EXPECT_TRUE(run.cleared);
        EXPECT_EQ(run.message, c.message);
        EXPECT_EQ(d.m_bComputed, 0);
        EXPECT_TRUE(ResultsAreZero(d));
    }
}

TEST(CrossSection, StageGivenKeepsGoingWithAZoneNarrowerThanTheStep) {
    // Resampled to one point, each zone has no segment and so no area.
    CXTFDoc d = StageGiven(10.5);
    d.m_dHorizontalStep = 60;
    ASSERT_TRUE(ComputeCrossSection(d).ok);
    EXPECT_EQ(d.m_dDesignDischarge, 0.0);
    EXPECT_EQ(d.m_dZoneResults[0][4], 0.0);  // the left bank's top, dry
    EXPECT_EQ(d.m_dZoneResults[1][4], 0.5);  // the channel's first point, at 10 m
}

TEST(ZoneRecord, Resampling) {
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        double step;
        std::vector<double> wantX, wantY;
    } cases[] = {
        {"whole multiple", {0, 4}, {10, 6}, 1, {0, 1, 2, 3, 4}, {10, 9, 8, 7, 6}},
        {"remainder dropped", {0, 2, 4.5}, {10, 8, 8}, 1, {0, 1, 2, 3, 4}, {10, 9, 8, 8, 8}},
        // the last point lies on the last station, which a vertical wall
        // shares: it is taken on the segment before the wall
        {"ends in a wall", {0, 4, 4}, {10, 8, 2}, 1, {0, 1, 2, 3, 4}, {10, 9.5, 9, 8.5, 8}},
        {"ends in a wall, remainder", {0, 4, 4.5, 4.5}, {10, 8, 8, 2}, 1, {0, 1, 2, 3, 4}, {10, 9.5, 9, 8.5, 8}},
        // a point on a wall's station takes the first segment reaching it
        {"wall inside", {0, 2, 2, 4}, {10, 10, 4, 4}, 1, {0, 1, 2, 3, 4}, {10, 10, 10, 4, 4}},
        {"no width", {3, 3}, {7, 1}, 1, {3}, {7}},
        {"step beyond the width", {0, 0.5}, {1, 2}, 1, {0}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneRecord z;
        z.xs = c.xs;
        z.ys = c.ys;
        z.step = c.step;
        ASSERT_TRUE(z.Resample());
        EXPECT_EQ(z.xs, c.wantX);
        ASSERT_EQ(z.ys.size(), c.wantY.size());
        for (std::size_t i = 0; i < z.ys.size(); ++i) EXPECT_NEAR(z.ys[i], c.wantY[i], 1e-12) << i;
    }
}

TEST(ZoneRecord, ZoneEndingInAWallKeepsItsLastSegment) {
    // Bank from (0,10) to (4,8), then a wall down to 2 at station 4. At Z = 9
    // the resampled depths are −1, −0.5, 0, 0.5, 1: the last two segments are
    // wet, 0.25 + 0.75 m². Interpolating the end point on the wall itself would
    // make it NaN and silently drop the second.
    ZoneRecord z;
    z.xs = {0, 4, 4};
    z.ys = {10, 8, 2};
    z.pointCount = 3;
    z.step = 1;
    z.stage = 9;
    ASSERT_TRUE(z.Evaluate());
    EXPECT_EQ(z.pointCount, 5);
    EXPECT_DOUBLE_EQ(z.area, 1.0);
    EXPECT_DOUBLE_EQ(z.wettedPerimeter, 2 * std::sqrt(1.25));
    EXPECT_DOUBLE_EQ(z.meanDepth, 0.75);
    EXPECT_DOUBLE_EQ(z.maxDepth, 1.0);
    EXPECT_DOUBLE_EQ(z.surfaceWidth, 1.0 / 0.75);
}

TEST(ZoneRecord, EvaluationRefusesUnusablePolylines) {
    ZoneRecord z;
    z.resampleInside = 0;
    z.stage = 1;
    EXPECT_FALSE(z.Evaluate());  // empty
    z.xs = {0, 1};
    z.ys = {0, 0};
    z.pointCount = 1;
    EXPECT_FALSE(z.Evaluate());  // one point
    z.pointCount = 3;
    EXPECT_FALSE(z.Evaluate());  // more points than the arrays hold
    z.pointCount = 2;
    z.ys = {0};
    EXPECT_FALSE(z.Evaluate());  // arrays of different lengths
}

TEST(CrossSection, ResultFieldsInTheFormsOrder) {
    CXTFDoc d = StageGiven(8.0);
    ASSERT_TRUE(ComputeCrossSection(d).ok);
    const auto f = CrossSectionResultFields(d);
    ASSERT_EQ(f.size(), 21u);
    EXPECT_EQ(f[0].label, "断面设计流量");
    EXPECT_EQ(f[0].value, d.m_dDesignDischarge);
    EXPECT_EQ(f[2].label, "河槽设计流量");
    EXPECT_EQ(f[2].member, "m_dZoneResults[1][0]");
    EXPECT_EQ(f[4].label, "断面设计水位");
    EXPECT_EQ(f[5].label, "断面平均流速");
    EXPECT_EQ(f[20].label, "右滩过水面积");
    EXPECT_EQ(f[20].value, d.m_dZoneResults[2][1]);
    EXPECT_EQ(ComputeModeCaption(1), "水位计算流量");
    EXPECT_EQ(ComputeModeCaption(0), "流量计算水位");
}
