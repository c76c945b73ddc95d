/*
 * Tests for the shaft-type siphon culvert computation. LossCoefficient reads its loss tables by
 * straight-line interpolation, and continues the end segments past either end.
 * ComputeSiphonCulvert runs in one of two modes. In 反算 (back-calculation) it grows the section
 * size in steps of 0.01 until the capacity reaches the design discharge. In 复核 (check) it works
 * out the capacity of a size it is given and writes a notice saying whether that is enough. When
 * no size is found, it stops with a fixed message and sets m_bClearSize. A bend count over
 * kSiphonMaxBends is refused before any computing is done.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/TextNumber.h"
#include "culvert/SiphonCulvert.h"

using namespace hv;

namespace {
// The dialog's opening values: Q 1.30, L 14.5, ΔZ 0.60; circular concrete
// section, first inlet edge (ζ 0.5), no change of section, 反算, two sharp
// bends of 90°.
SiphonCulvertInput Opening() {
    SiphonCulvertInput in;
    in.m_dDischarge = 1.30;
    in.m_dLength = 14.5;
    in.m_dHeadDifference = 0.60;
    in.m_bCircular = 1;
    in.m_bConcrete = 1;
    in.m_bContraction = 1;
    in.m_aBends = {{"急弯", 90.0, 0.0}, {"急弯", 90.0, 0.0}};
    return in;
}

// The size the search reaches after k steps of 0.01 from start.
double Stepped(double start, int k) {
    double D = start;
    // Adds 0.01 k times instead of computing start + k·0.01, because the two differ in their last
    // bits and the size tests compare exact doubles.
    for (int j = 0; j < k; ++j) D += 0.01;
    return D;
}
}  // namespace

// Kinds 0 to 3 pick a table, and kinds outside that range return −1. Values past a table's end
// continue its last segment; for example, kind 2 at 0° gives −0.06 and at 120° gives 1.91. For
// kind 3, the contraction flag chooses between two columns.
TEST(LossCoefficient, InterpolatesAndExtrapolatesAtBothEnds) {
    struct Case {
        int kind;
        double x;
        bool contraction;
        double expected;
    };
    const Case cases[] = {
        {0, 0.25, false, 0.15},   {0, 0.05, false, 0.125},  {0, 0.6, false, 0.37},   // gentle, circular
        {1, 0.55, false, 0.52},   {1, 0.05, false, 0.11},   {1, 1.1, false, 4.19},   // gentle, square
        {2, 90.0, false, 1.2},    {2, 0.0, false, -0.06},   {2, 120.0, false, 1.91}, // sharp
        {2, 75.0, false, 0.845},
        {3, 0.3, false, 0.5},     {3, 0.3, true, 0.315},                            // change of section
        {3, 0.0, false, 0.98 + 0.17 / 0.09 * 0.01}, {3, 0.0, true, 0.45 + 0.06 / 0.09 * 0.01},
        {3, 1.2, false, -0.04},   {3, 1.2, true, -0.09},    {3, 1.0, true, 0.0},
        {4, 0.5, false, -1.0},    {-1, 0.5, false, -1.0},
        {0, std::numeric_limits<double>::infinity(), false, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        const double v = LossCoefficient(c.kind, c.x, c.contraction);
        // An infinite expectation is compared for equality, because EXPECT_NEAR would take inf −
        // inf, which is NaN, and always fail.
        if (std::isinf(c.expected)) EXPECT_EQ(v, c.expected);
        else EXPECT_NEAR(v, c.expected, 1e-12) << c.kind << " " << c.x << " " << c.contraction;
    }
    // The contraction argument is left at its default here; a NaN input must come out as NaN
    // rather than as a table value.
    EXPECT_TRUE(std::isnan(LossCoefficient(0, std::nan(""))));
}

// Each case starts from Opening() and changes only what its lambda sets. The expected notice
// prints the capacity to three decimals, with > or < against Qs.
TEST(SiphonCulvert, BackCalculatesAndChecks) {
    struct Case {
        const char* name;
        std::function<void(SiphonCulvertInput&)> set;
        double size;         // the size found by 反算 (repeated steps), or −1 in 复核
        const char* notice;  // the capacity message
    };
    const Case cases[] = {
        // Two sharp 90° bends 2.4, ζin 0.5, ζf 0.305, μ 0.488 at D = 1.000.
        {"opening state", [](SiphonCulvertInput&) {}, Stepped(0.0, 100),
         "此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"check a size too small", [](SiphonCulvertInput& x) { x.m_bCheckMode = 1; x.m_dSize = 0.9; }, -1,
         "此涵洞泄洪能力为1.059m^3/s<Qs=1.300,\n\t应加大断面尺寸!"},
        {"check a size large enough", [](SiphonCulvertInput& x) { x.m_bCheckMode = 1; x.m_dSize = 1.0; }, -1,
         "此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"square section of masonry: k 4.43, n 0.016",
         [](SiphonCulvertInput& x) { x.m_bCircular = 0; x.m_bConcrete = 0; }, Stepped(0.0, 90),
         "此涵洞泄洪能力为1.320m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"smooth inlet edge: ζin 0.075", [](SiphonCulvertInput& x) { x.m_nInletEdge = 2; }, Stepped(0.0, 97),
         "此涵洞泄洪能力为1.302m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"no bends", [](SiphonCulvertInput& x) { x.m_aBends.clear(); }, Stepped(0.0, 82),
         "此涵洞泄洪能力为1.316m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"a gentle bend of radius 3 m; its angle does not count",
         [](SiphonCulvertInput& x) { x.m_aBends[1] = {"缓弯", 45.0, 3.0}; }, Stepped(0.0, 93),
         "此涵洞泄洪能力为1.309m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"the same bend in a square section",
         [](SiphonCulvertInput& x) { x.m_aBends[1] = {"缓弯", 180.0, 3.0}; x.m_bCircular = 0; }, Stepped(0.0, 83),
         "此涵洞泄洪能力为1.318m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        // ratio (0.8/1.5)² = 0.284: contraction 0.320, expansion 0.522.
        {"section change 1.5 → 0.8, contraction",
         [](SiphonCulvertInput& x) { x.m_bSectionChange = 1; x.m_dMaxSize = 1.5; x.m_dMinSize = 0.8; },
         Stepped(0.8, 22), "此涵洞泄洪能力为1.319m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"sizes entered the other way round",
         [](SiphonCulvertInput& x) { x.m_bSectionChange = 1; x.m_dMaxSize = 0.8; x.m_dMinSize = 1.5; },
         Stepped(0.8, 22), "此涵洞泄洪能力为1.319m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        {"section change, expansion",
         [](SiphonCulvertInput& x) { x.m_bSectionChange = 1; x.m_dMaxSize = 1.5; x.m_dMinSize = 0.8; x.m_bContraction = 0; },
         Stepped(0.8, 23), "此涵洞泄洪能力为1.317m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
    };
    for (const Case& c : cases) {
        SiphonCulvertInput in = Opening();
        c.set(in);
        const SiphonCulvertResult r = ComputeSiphonCulvert(in);
        // In every case here the computation must finish: there is no stop message, the size is
        // kept, and a capacity notice is written.
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_FALSE(r.m_bClearSize) << c.name;
        ASSERT_TRUE(r.m_strNotice) << c.name;
        EXPECT_EQ(*r.m_strNotice, c.notice) << c.name;
        // In 复核 the size is the input, so only 反算 cases check the size found.
        if (c.size >= 0) {
            EXPECT_EQ(r.m_dSize, c.size) << c.name;  // the very double of repeated addition
        }
    }
}

// A row with an empty type, or with "急 弯" whose inner space makes it neither bend type, must add
// no loss, whatever its angle or radius.
TEST(SiphonCulvert, RowsWithoutATypeAddNothing) {
    SiphonCulvertInput in = Opening();
    in.m_aBends = {{"急弯", 90.0, 0.0}};
    const SiphonCulvertResult oneBend = ComputeSiphonCulvert(in);
    in.m_aBends.push_back({"", 90.0, 0.0});
    in.m_aBends.push_back({"急 弯", 90.0, 5.0});
    const SiphonCulvertResult withBlanks = ComputeSiphonCulvert(in);
    EXPECT_EQ(oneBend.m_dSize, withBlanks.m_dSize);
    EXPECT_EQ(oneBend.m_dCapacity, withBlanks.m_dCapacity);
}

// A capacity exactly equal to Qs counts as enough: the notice then uses ">" and "已够".
TEST(SiphonCulvert, CapacityEqualToTheDischargeIsEnough) {
    SiphonCulvertInput in = Opening();
    in.m_bCheckMode = 1;
    in.m_dSize = 0.9;
    const double capacity = ComputeSiphonCulvert(in).m_dCapacity;
    in.m_dDischarge = capacity;
    SiphonCulvertResult r = ComputeSiphonCulvert(in);
    ASSERT_TRUE(r.m_strNotice);
    EXPECT_EQ(*r.m_strNotice, "此涵洞泄洪能力为1.059m^3/s>Qs=1.059,\n\t断面尺寸已够!");
    // 反算 stops at the same size when its capacity is exactly Q.
    in.m_bCheckMode = 0;
    in.m_dSize = 0.0;
    in.m_bSectionChange = 1;
    in.m_dMinSize = 0.5;
    in.m_dMaxSize = 1.2;
    in.m_bContraction = 1;
    // The discharge is set to the capacity that 复核 finds at exactly the 40th step. The search must
    // stop there rather than one step later.
    SiphonCulvertInput check = in;
    check.m_bCheckMode = 1;
    check.m_dSize = Stepped(0.5, 40);
    in.m_dDischarge = ComputeSiphonCulvert(check).m_dCapacity;
    r = ComputeSiphonCulvert(in);
    EXPECT_EQ(r.m_dSize, Stepped(0.5, 40));
}

// Every case must end with the same stop message, clear the size, and write no notice.
TEST(SiphonCulvert, NotFoundEmptiesTheSize) {
    struct Case {
        const char* name;
        std::function<void(SiphonCulvertInput&)> set;
    };
    const Case cases[] = {
        // The ratio D/(2·0) is infinite, so is the bend loss: no capacity.
        {"gentle bend with an empty radius", [](SiphonCulvertInput& x) { x.m_aBends[0] = {"缓弯", 90.0, 0.0}; }},
        {"even the larger size is too small",
         [](SiphonCulvertInput& x) { x.m_bSectionChange = 1; x.m_dMaxSize = 0.5; x.m_dMinSize = 0.9; }},
        {"no head difference", [](SiphonCulvertInput& x) { x.m_dHeadDifference = 0.0; }},
        {"section change with both sizes empty", [](SiphonCulvertInput& x) { x.m_bSectionChange = 1; }},
        // A range that could not be stepped through in reasonable time.
        {"unbounded range", [](SiphonCulvertInput& x) {
             // With no head difference the capacity never reaches Q. An infinite upper size then
             // leaves nothing to end the stepping, so the computation has to refuse before it
             // starts.
             x.m_dHeadDifference = 0.0;
             x.m_bSectionChange = 1;
             x.m_dMaxSize = std::numeric_limits<double>::infinity();
         }},
    };
    for (const Case& c : cases) {
        SiphonCulvertInput in = Opening();
        c.set(in);
        const SiphonCulvertResult r = ComputeSiphonCulvert(in);
        ASSERT_TRUE(r.m_strMessage) << c.name;
        EXPECT_EQ(*r.m_strMessage, "设计流量过大,不适合设计竖井式倒虹吸涵洞,请选择其他结构!") << c.name;
        EXPECT_TRUE(r.m_bClearSize) << c.name;
        EXPECT_FALSE(r.m_strNotice) << c.name;
    }
    // In 复核 the same gentle bend reports a capacity of 0, not a stop.
    SiphonCulvertInput in = Opening();
    in.m_aBends[0] = {"缓弯", 90.0, 0.0};
    in.m_bCheckMode = 1;
    in.m_dSize = 1.0;
    const SiphonCulvertResult r = ComputeSiphonCulvert(in);
    EXPECT_FALSE(r.m_strMessage);
    ASSERT_TRUE(r.m_strNotice);
    EXPECT_EQ(*r.m_strNotice, "此涵洞泄洪能力为0.000m^3/s<Qs=1.300,\n\t应加大断面尺寸!");
}

// A NaN capacity fails any comparison with Qs, so the notice must fall on the "应加大" side.
TEST(SiphonCulvert, ACapacityThatIsNotANumberIsNotEnough) {
    SiphonCulvertInput in = Opening();
    in.m_bCheckMode = 1;
    in.m_dSize = 1.0;
    // With both sizes left empty, the ratio is 0/0.
    in.m_bSectionChange = 1;  // both sizes empty: ratio 0/0
    const SiphonCulvertResult r = ComputeSiphonCulvert(in);
    ASSERT_TRUE(r.m_strNotice);
    EXPECT_NE(r.m_strNotice->find("应加大断面尺寸!"), std::string::npos) << *r.m_strNotice;
}

// kSiphonMaxBends rows are accepted and one more is refused. The refusal, unlike the not-found
// stop, leaves m_bClearSize false and writes no notice.
TEST(SiphonCulvert, RefusesMoreThanAHundredBends) {
    EXPECT_EQ(kSiphonMaxBends, 100);
    // The refusal text has to name the limit itself, so the number in kSiphonTooManyBends and the
    // constant must agree.
    EXPECT_NE(std::string(kSiphonTooManyBends).find(std::to_string(kSiphonMaxBends)), std::string::npos);
    SiphonCulvertInput in = Opening();
    in.m_aBends.assign(kSiphonMaxBends, {"急弯", 15.0, 0.0});
    SiphonCulvertResult r = ComputeSiphonCulvert(in);
    EXPECT_FALSE(r.m_strMessage);
    EXPECT_TRUE(r.m_strNotice);
    in.m_aBends.push_back({"急弯", 15.0, 0.0});
    r = ComputeSiphonCulvert(in);
    ASSERT_TRUE(r.m_strMessage);
    EXPECT_EQ(*r.m_strMessage, kSiphonTooManyBends);
    EXPECT_FALSE(r.m_bClearSize);
    EXPECT_FALSE(r.m_strNotice);
}
