/*
 * Checks ComputeDeckElevation term by term. Each case copies the dialog's opening input, changes a
 * few fields, and compares ΔZ, hw, Δhb, Hj and Zd as one space-separated string of Fmt3 texts. The
 * cases show which velocity inputs each soil type reads and how the blocked-ratio index scales the
 * backwater. They also show when the wave and bend terms drop to zero and which fields count by
 * absolute value. Further tests check that a zero clear area gives non-finite results without a
 * message, and that list indexes outside their lists return fixed messages.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "bridge/DeckElevation.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {

// The dialog as it opens: "中等土…", ratio "<10".
DeckElevationInput Opening() {
    DeckElevationInput in;
    in.m_nSoilType = kMediumSoil;
    in.m_nBlockedRatio = 0;
    in.m_dDesignDischarge = 3500.0;
    in.m_dClearArea = 1021.0;
    in.m_dChannelVelocity = 3.10;
    in.m_dMeanVelocity = 2.6;
    in.m_dMeanDepth = 11.50;
    in.m_dWaveFetch = 600.0;
    in.m_dWindSpeed = 17.0;
    in.m_dBendWidth = 0.0;
    in.m_dBendRadius = 0.0;
    in.m_dDesignFloodLevel = 63.65;
    in.m_dClearance = 0.50;
    in.m_dSuperstructure = 1.89;
    return in;
}

// ΔZ, hw, Δhb, Hj, Zd as the dialog shows them.
std::string Shown(const DeckElevationResult& r) {
    // Joining all five values into one string lets a single EXPECT_EQ report every term of a
    // failing case together.
    return Fmt3(r.m_dBackwater) + " " + Fmt3(r.m_dWaveHeight) + " " + Fmt3(r.m_dBendSuperelevation) + " " +
           Fmt3(r.m_dWaterLevel) + " " + Fmt3(r.m_dDeckElevation);
}

// Written into fields that a soil type should not read. Because NaN spreads through arithmetic, a
// finite expected string proves the field was skipped.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(DeckElevation, ComputesEachTerm) {
    struct Case {
        const char* name;
        std::function<void(DeckElevationInput&)> set;
        const char* shown;
    };
    // In every row Zd exceeds Hj by 2.390, the clearance 0.50 plus the superstructure 1.89. That
    // includes the row with negative inputs, where both still count as positive. The
    // absolute-value row matches the "bend" row exactly.
    const Case cases[] = {
        {"opening state", [](DeckElevationInput&) {}, "0.195 0.470 0.000 64.060 66.450"},
        {"soft soil: vM = vc", [](DeckElevationInput& x) { x.m_nSoilType = kSoftSoil; },
         "0.143 0.470 0.000 64.034 66.424"},
        {"soft soil reads neither Qp nor Aj",
         [](DeckElevationInput& x) { x.m_nSoilType = kSoftSoil; x.m_dDesignDischarge = kNaN; x.m_dClearArea = 0; },
         "0.143 0.470 0.000 64.034 66.424"},
        {"dense soil: vM = Qp/Aj", [](DeckElevationInput& x) { x.m_nSoilType = kDenseSoil; },
         "0.250 0.470 0.000 64.088 66.478"},
        {"dense soil does not read vc",
         [](DeckElevationInput& x) { x.m_nSoilType = kDenseSoil; x.m_dChannelVelocity = kNaN; },
         "0.250 0.470 0.000 64.088 66.478"},
        // η 0.07, 0.10, 0.15 on vM² − v̄² = 3.894.
        {"ratio 11～30", [](DeckElevationInput& x) { x.m_nBlockedRatio = 1; }, "0.273 0.470 0.000 64.099 66.489"},
        {"ratio 31～50", [](DeckElevationInput& x) { x.m_nBlockedRatio = 2; }, "0.389 0.470 0.000 64.158 66.548"},
        {"ratio >50", [](DeckElevationInput& x) { x.m_nBlockedRatio = 3; }, "0.584 0.470 0.000 64.255 66.645"},
        {"bend", [](DeckElevationInput& x) { x.m_dBendWidth = 200; x.m_dBendRadius = 1000; },
         "0.195 0.470 0.138 64.198 66.588"},
        {"bend without a radius", [](DeckElevationInput& x) { x.m_dBendWidth = 200; },
         "0.195 0.470 0.000 64.060 66.450"},
        {"no wind, no wave", [](DeckElevationInput& x) { x.m_dWindSpeed = 0; }, "0.195 0.000 0.000 63.747 66.137"},
        {"no fetch, no wave", [](DeckElevationInput& x) { x.m_dWaveFetch = 0; }, "0.195 0.000 0.000 63.747 66.137"},
        {"no depth, no wave", [](DeckElevationInput& x) { x.m_dMeanDepth = 0; }, "0.195 0.000 0.000 63.747 66.137"},
        {"these fields count by their absolute value",
         [](DeckElevationInput& x) {
             x.m_dMeanDepth = -11.5;
             x.m_dWaveFetch = -600;
             x.m_dWindSpeed = -17;
             x.m_dBendWidth = -200;
             x.m_dBendRadius = -1000;
             x.m_dDesignFloodLevel = -63.65;
             x.m_dClearance = -0.5;
             x.m_dSuperstructure = -1.89;
         },
         "0.195 0.470 0.138 64.198 66.588"},
        // Qp is used with its sign: vM = (−3.428 + 3.1)/2; the negative backwater lowers the level.
        {"negative discharge, negative backwater", [](DeckElevationInput& x) { x.m_dDesignDischarge = -3500; },
         "-0.337 0.470 0.000 63.795 66.185"},
        {"natural velocity above vM", [](DeckElevationInput& x) { x.m_dMeanVelocity = 4; },
         "-0.267 0.470 0.000 63.829 66.219"},
    };
    for (const Case& c : cases) {
        DeckElevationInput in = Opening();
        c.set(in);
        const DeckElevationResult r = ComputeDeckElevation(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(DeckElevation, ZeroAreaUnderTheBridgeGivesANonFiniteLevel) {
    // Soft soil is left out because it takes vM from the channel velocity and never reads the
    // clear area, as the cases above show.
    for (int soil : {kMediumSoil, kDenseSoil}) {
        DeckElevationInput in = Opening();
        in.m_nSoilType = soil;
        in.m_dClearArea = 0;
        const DeckElevationResult r = ComputeDeckElevation(in);
        EXPECT_FALSE(r.m_strMessage);
        // The zero denominator is not refused. It passes through as a non-finite backwater and
        // carries on into the deck elevation.
        EXPECT_FALSE(std::isfinite(r.m_dBackwater)) << soil;
        EXPECT_FALSE(std::isfinite(r.m_dDeckElevation)) << soil;
    }
}

TEST(DeckElevation, AListIndexOutsideTheListStops) {
    // -1 and 3 test just below and just above the soil list. -1 and 4 do the same for the four
    // ratio indexes 0 to 3 used above, and each list has its own message.
    for (int soil : {-1, 3}) {
        DeckElevationInput in = Opening();
        in.m_nSoilType = soil;
        const DeckElevationResult r = ComputeDeckElevation(in);
        // ASSERT rather than EXPECT, because the next line dereferences the optional message.
        ASSERT_TRUE(r.m_strMessage) << soil;
        EXPECT_EQ(*r.m_strMessage, "桥下土质类型无效");
    }
    for (int ratio : {-1, 4}) {
        DeckElevationInput in = Opening();
        in.m_nBlockedRatio = ratio;
        const DeckElevationResult r = ComputeDeckElevation(in);
        ASSERT_TRUE(r.m_strMessage) << ratio;
        EXPECT_EQ(*r.m_strMessage, "阻断流量比值无效");
    }
}
