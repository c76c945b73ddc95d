/*
 * Checks ComputeGeneralScour against the worked example. The three channel estimates hp1 to hp3
 * are pinned, and for a non-cohesive bed the channel scour must equal the largest of them. Changes
 * to reach class, sediment concentration, span or sediment class move the channel or floodplain
 * result. A second test probes where the concentration class and the span contraction switch. The
 * cohesive-bed test accepts liquidity indexes 0.16 and 1.19 and refuses 0.15, 1.2, 0 and NaN with
 * one message.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "bridge/GeneralScour.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {
// The dialog's opening values: the worked example.
GeneralScourInput WorkedExample() {
    // m_bCohesive is not set here, so its default selects the non-cohesive path that the first two
    // tests expect.
    GeneralScourInput x;
    x.m_dChannelDesignDischarge = 3476.0;
    x.m_dNaturalChannelDischarge = 3190.0;
    x.m_dNaturalChannelWidth = 108.39;
    x.m_dChannelWidthAfter = 108.39;
    x.m_dChannelOpening = 107.47;
    x.m_dBlockedRatio = 0.03;
    x.m_dChannelVelocity = 3.1;
    x.m_dChannelSpan = 30.0;
    x.m_dChannelMaxDepth = 12.39;
    x.m_dChannelMeanDepth = 9.58;
    x.m_dBankfullWidth = 101.52;
    x.m_dBankfullDepth = 7.86;
    x.m_dFloodplainDischarge = 24.0;
    x.m_dFloodplainOpening = 11.53;
    x.m_dFloodplainMaxDepth = 2.23;
    x.m_dFloodplainDepthAtBridge = 2.18;
    x.m_dFloodplainVelocity = 3.1;
    x.m_dFloodplainSpan = 30.0;
    x.m_nSedimentClass = 1;
    x.m_nReachClass = 0;
    x.m_dGrainSize = 2.0;
    x.m_dSedimentConcentration = 3.0;
    return x;
}
}  // namespace

TEST(GeneralScour, NonCohesiveBedTakesTheLargestChannelEstimate) {
    // With these inputs hp2 = 15.076 is the largest of the three estimates, which is why the
    // opening row expects a channel scour of 15.076.
    const GeneralScourResult d = ComputeGeneralScour(WorkedExample());
    EXPECT_EQ(Fmt3(d.m_dHp1), "13.054");
    EXPECT_EQ(Fmt3(d.m_dHp2), "15.076");
    EXPECT_EQ(Fmt3(d.m_dHp3), "13.220");

    struct Case {
        const char* name;
        std::function<void(GeneralScourInput&)> set;
        const char* channel;
        const char* floodplain;
    };
    // Each row changes one input. The floodplain column stays at 3.007 unless span or sediment
    // class changes, so reach class and concentration act only on the channel. A concentration of
    // 0.5 makes hp1 = 16.212 the largest.
    const Case cases[] = {
        {"opening state", [](GeneralScourInput&) {}, "15.076", "3.007"},
        {"shifting piedmont reach: hp3 governs", [](GeneralScourInput& x) { x.m_nReachClass = 3; }, "18.027", "3.007"},
        {"stable piedmont reach", [](GeneralScourInput& x) { x.m_nReachClass = 2; }, "15.624", "3.007"},
        {"clear water (E 0.46): hp1 governs", [](GeneralScourInput& x) { x.m_dSedimentConcentration = 0.5; },
         "16.212", "3.007"},
        {"turbid water (E 0.86)", [](GeneralScourInput& x) { x.m_dSedimentConcentration = 11; }, "15.076", "3.007"},
        {"spans over 50 m do not contract",
         [](GeneralScourInput& x) { x.m_dChannelSpan = x.m_dFloodplainSpan = 60; }, "14.688", "2.910"},
        // VH1 is 0.5 for coarse sand against 0.6 for medium sand: (0.6/0.5)^(5/6)·3.007.
        {"coarse sand scours the floodplain deeper than medium sand",
         [](GeneralScourInput& x) { x.m_nSedimentClass = 2; }, "15.076", "3.501"},
        {"cohesive-bed fields are not read",
         [](GeneralScourInput& x) { x.m_dLiquidityIndex = 5; x.m_dFloodplainMeanDepth = 0.1; }, "15.076", "3.007"},
    };
    for (const Case& c : cases) {
        GeneralScourInput in = WorkedExample();
        c.set(in);
        const GeneralScourResult r = ComputeGeneralScour(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Fmt3(r.m_dChannelScour), c.channel) << c.name;
        EXPECT_EQ(Fmt3(r.m_dFloodplainScour), c.floodplain) << c.name;
    }
}

TEST(GeneralScour, BoundariesOfConcentrationAndSpan) {
    // Only hp1 is compared, so concentration and span effects are read on one estimate whichever
    // estimate governs.
    auto hp1 = [](double rho, double span) {
        GeneralScourInput x = WorkedExample();
        x.m_dSedimentConcentration = rho;
        x.m_dChannelSpan = span;
        return ComputeGeneralScour(x).m_dHp1;
    };
    // Equal results at 1 and at 10 against 3 put both ends in the same class as 3. Then 10.5 and
    // 0.99 fall outside it on either side.
    EXPECT_EQ(hp1(1.0, 30), hp1(3.0, 30));    // 1 and 10 belong to the middle class
    EXPECT_EQ(hp1(10.0, 30), hp1(3.0, 30));
    EXPECT_LT(hp1(10.5, 30), hp1(10.0, 30));  // E 0.86
    EXPECT_GT(hp1(0.99, 30), hp1(1.0, 30));   // E 0.46
    // 50.0001 gives the same value as 60, so the contraction stops just above 50. Exactly 50 still
    // gives a larger hp1.
    EXPECT_EQ(hp1(3, 50.0001), hp1(3, 60));   // no contraction over 50 m
    EXPECT_GT(hp1(3, 50.0), hp1(3, 60));      // exactly 50 m still contracts
}

TEST(GeneralScour, CohesiveBedChecksTheLiquidityIndex) {
    GeneralScourInput in = WorkedExample();
    // The cohesive path reads the floodplain mean depth and the liquidity index. 0.5 lies inside
    // the accepted range, so the first call must succeed.
    in.m_bCohesive = 1;
    in.m_dFloodplainMeanDepth = 2.0;
    in.m_dLiquidityIndex = 0.5;
    // Non-cohesive fields are not read.
    in.m_dNaturalChannelDischarge = 0;
    in.m_dBankfullDepth = 0;
    in.m_nSedimentClass = 99;
    GeneralScourResult r = ComputeGeneralScour(in);
    ASSERT_FALSE(r.m_strMessage);
    EXPECT_EQ(Fmt3(r.m_dChannelScour), "16.194");
    EXPECT_EQ(Fmt3(r.m_dFloodplainScour), "3.235");

    // The same input is reused, and only the index changes between calls. A message at 0.16 or
    // 1.19 would mean an accepted end was refused.
    for (double il : {0.16, 1.19}) {
        in.m_dLiquidityIndex = il;
        EXPECT_FALSE(ComputeGeneralScour(in).m_strMessage) << il;
    }
    // Zero and NaN are refused with the same message as values just past either end.
    for (double il : {0.15, 1.2, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        in.m_dLiquidityIndex = il;
        r = ComputeGeneralScour(in);
        ASSERT_TRUE(r.m_strMessage) << il;
        EXPECT_EQ(*r.m_strMessage, "粘性土液性指数应在0.16～1.19范围内");
    }
}
