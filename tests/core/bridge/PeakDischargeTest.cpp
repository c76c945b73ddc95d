#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bridge/ConstrictionFlow.h"
#include "bridge/NonUniformFlow.h"
#include "bridge/RapidsCriticalFlow.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {

// The figures the two-section dialogs open with.
NonUniformFlowInput NonUniformOpening() {
    NonUniformFlowInput in;
    in.m_dUpstreamArea = 1000.0;
    in.m_dDownstreamArea = 900.0;
    in.m_dUpstreamLevel = 100.0;
    in.m_dDownstreamLevel = 95.0;
    in.m_dUpstreamDepth = 8.7;
    in.m_dDownstreamDepth = 7.2;
    in.m_dDistance = 1124.0;
    in.m_dRoughness = 0.02;
    return in;
}

ConstrictionFlowInput ConstrictionOpening() {
    ConstrictionFlowInput in;
    in.m_dUpstreamArea = 1000.0;
    in.m_dDownstreamArea = 900.0;
    in.m_dUpstreamLevel = 100.0;
    in.m_dDownstreamLevel = 95.0;
    in.m_dUpstreamDepth = 8.7;
    in.m_dDownstreamDepth = 7.2;
    in.m_dDistance = 1124.0;
    in.m_dRoughness = 0.02;
    return in;
}

RapidsCriticalFlowInput RapidsOpening() {
    RapidsCriticalFlowInput in;
    in.m_dCriticalArea = 3476.0;
    in.m_dCriticalWidth = 108.39;
    in.m_dCriticalRadius = 12.39;
    in.m_dRoughness = 0.02;
    return in;
}

}  // namespace

TEST(NonUniformFlow, EveryListCombinationAndTheRefusals) {
    struct Case {
        int change;
        int reach;
        const char* discharge;  // nullptr: refused
    };
    const Case cases[] = {
        {0, 0, "10683.714"}, {0, 1, "10832.561"},  // 向下游收缩
        {1, 0, "10207.311"}, {1, 1, "11407.147"},  // 向下游逐渐扩散
        {2, 0, "9789.436"},  {2, 1, "12084.075"},  // 向下游突然扩散
        {3, 0, nullptr},     {-1, 0, nullptr},     {0, 2, nullptr}, {0, -1, nullptr},
    };
    for (const Case& c : cases) {
        NonUniformFlowInput in = NonUniformOpening();
        in.m_nSectionChange = c.change;
        in.m_nReachType = c.reach;
        const NonUniformFlowResult r = ComputeNonUniformFlow(in);
        if (c.discharge == nullptr) {
            ASSERT_TRUE(r.m_strMessage) << c.change << "," << c.reach;
            EXPECT_EQ(*r.m_strMessage, "断面变化或河段类型无效");
        } else {
            EXPECT_FALSE(r.m_strMessage) << c.change << "," << c.reach;
            EXPECT_EQ(Fmt3(r.m_dDischarge), c.discharge) << c.change << "," << c.reach;
        }
    }
    EXPECT_STREQ(kNonUniformSectionChanges[1].m_szText, "向下游逐渐扩散");
    EXPECT_STREQ(kNonUniformReachTypes[1], "扩散河段");
}

// With equal areas there is no change of velocity head, so the loss weighting
// drops out and Q = K·√(ΔZ/L) for every list choice.
TEST(NonUniformFlow, EqualAreasLeaveOnlyFriction) {
    NonUniformFlowInput in = NonUniformOpening();
    in.m_dDownstreamArea = in.m_dUpstreamArea;
    const double K = 0.5 * (1000.0 * std::pow(8.7, 2.0 / 3.0) + 1000.0 * std::pow(7.2, 2.0 / 3.0)) / 0.02;
    const std::string expected = Fmt3(K * std::sqrt(5.0 / 1124.0));
    for (int change = 0; change < 3; ++change)
        for (int reach = 0; reach < 2; ++reach) {
            in.m_nSectionChange = change;
            in.m_nReachType = reach;
            EXPECT_EQ(Fmt3(ComputeNonUniformFlow(in).m_dDischarge), expected) << change << "," << reach;
        }
}

// Nothing is checked: impossible inputs give a non-finite discharge, shown as it is.
TEST(NonUniformFlow, ImpossibleInputsGiveNonFiniteResultsWithoutMessage) {
    const std::function<void(NonUniformFlowInput&)> changes[] = {
        [](NonUniformFlowInput& x) { x.m_dDownstreamLevel = 101.0; },  // water flowing uphill
        [](NonUniformFlowInput& x) { x.m_dRoughness = 0.0; },
        [](NonUniformFlowInput& x) { x.m_dUpstreamDepth = -8.7; },  // fractional power of a negative number
        [](NonUniformFlowInput&) {},  // control: finite
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        NonUniformFlowInput in = NonUniformOpening();
        changes[i](in);
        const NonUniformFlowResult r = ComputeNonUniformFlow(in);
        EXPECT_FALSE(r.m_strMessage) << i;
        EXPECT_EQ(std::isfinite(r.m_dDischarge), i + 1 == std::size(changes)) << i;
    }
    // All fields empty (read as 0): 0/0.
    EXPECT_TRUE(std::isnan(ComputeNonUniformFlow({}).m_dDischarge));
}

TEST(RapidsCriticalFlow, WorkedExamplesAndTheRadiusRule) {
    struct Case {
        const char* name;
        std::function<void(RapidsCriticalFlowInput&)> set;
        const char* discharge;
        const char* slope;
    };
    const Case cases[] = {
        // Bk/hk ≈ 3.4: the entered radius is used.
        {"opening state", [](RapidsCriticalFlowInput&) {}, "61653.757", "0.439"},
        // Bk/hk = 33.3: the radius becomes hk = 3, whatever was entered.
        {"wide section", [](RapidsCriticalFlowInput& x) { x.m_dCriticalArea = 300; x.m_dCriticalWidth = 100; x.m_dCriticalRadius = 2.5; },
         "1627.483", "0.272"},
        {"wide section ignores Rk", [](RapidsCriticalFlowInput& x) { x.m_dCriticalArea = 300; x.m_dCriticalWidth = 100; x.m_dCriticalRadius = 99; },
         "1627.483", "0.272"},
        // Bk/hk exactly 10 counts as wide: R = hk = 5 instead of the entered 1.
        {"Bk/hk = 10 uses hk", [](RapidsCriticalFlowInput& x) { x.m_dCriticalArea = 250; x.m_dCriticalWidth = 50; x.m_dCriticalRadius = 1; },
         "1750.893", "0.229"},
        // Just under 10: the entered Rk = 1 is used.
        {"Bk/hk < 10 uses Rk", [](RapidsCriticalFlowInput& x) { x.m_dCriticalArea = 250.1; x.m_dCriticalWidth = 50; x.m_dCriticalRadius = 1; },
         "1751.943", "1.963"},
    };
    for (const Case& c : cases) {
        RapidsCriticalFlowInput in = RapidsOpening();
        c.set(in);
        const RapidsCriticalFlowResult r = ComputeRapidsCriticalFlow(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Fmt3(r.m_dCriticalDischarge), c.discharge) << c.name;
        EXPECT_EQ(Fmt3(r.m_dCriticalSlopePercent), c.slope) << c.name;
    }
    // A zero width is not refused: the discharge is infinite and shown as it is.
    RapidsCriticalFlowInput in = RapidsOpening();
    in.m_dCriticalWidth = 0.0;
    const RapidsCriticalFlowResult r = ComputeRapidsCriticalFlow(in);
    EXPECT_FALSE(r.m_strMessage);
    EXPECT_TRUE(std::isinf(r.m_dCriticalDischarge));
}

TEST(ConstrictionFlow, WorkedExamplesAndEdgeCases) {
    struct Case {
        const char* name;
        std::function<void(ConstrictionFlowInput&)> set;
        const char* discharge;
    };
    const Case cases[] = {
        {"opening state", [](ConstrictionFlowInput&) {}, "10705.378"},
        {"no friction over L = 0", [](ConstrictionFlowInput& x) { x.m_dDistance = 0; }, "20450.325"},
        // n = 0 makes both conveyances infinite, which removes friction as L = 0 does.
        {"zero roughness", [](ConstrictionFlowInput& x) { x.m_dRoughness = 0; }, "20450.325"},
    };
    for (const Case& c : cases) {
        ConstrictionFlowInput in = ConstrictionOpening();
        c.set(in);
        const ConstrictionFlowResult r = ComputeConstrictionFlow(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Fmt3(r.m_dDischarge), c.discharge) << c.name;
    }

    // Equal areas: only the friction term is left, Q = √(ΔZ·K1·K2/L).
    ConstrictionFlowInput in = ConstrictionOpening();
    in.m_dDownstreamArea = 1000.0;
    const double K1 = 1000.0 * std::pow(8.7, 2.0 / 3.0) / 0.02;
    const double K2 = 1000.0 * std::pow(7.2, 2.0 / 3.0) / 0.02;
    EXPECT_EQ(Fmt3(ComputeConstrictionFlow(in).m_dDischarge), Fmt3(std::sqrt(5.0 * K1 * K2 / 1124.0)));
    // ... and with no friction either, a zero denominator.
    in.m_dDistance = 0.0;
    EXPECT_TRUE(std::isinf(ComputeConstrictionFlow(in).m_dDischarge));

    // A rising water surface is not refused: the root of a negative number.
    in = ConstrictionOpening();
    in.m_dDownstreamLevel = 101.0;
    const ConstrictionFlowResult r = ComputeConstrictionFlow(in);
    EXPECT_FALSE(r.m_strMessage);
    EXPECT_TRUE(std::isnan(r.m_dDischarge));
}
