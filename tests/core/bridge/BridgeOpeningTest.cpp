/*
 * Checks ComputeBridgeOpening against fixed three-decimal results. Each case starts from the
 * worked example, applies one change through a lambda, and compares the Fmt3 text of the opening
 * length; no case may produce a message. The cases cover each reach type, both sides of the
 * separable flag and the wide-bed flag. They also show that fields used only by other reach types
 * leave the result unchanged. Only a reach type outside the known constants must return a message.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "bridge/BridgeOpening.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {
// The dialog's opening values: the worked example.
BridgeOpeningInput WorkedExample() {
    // Any field not set here keeps its default. The last case gives the alluvial-fan formula that
    // unset slope and expects "inf".
    BridgeOpeningInput x;
    x.m_dDesignDischarge = 3500.0;
    x.m_dUnitDischarge = 29.43;
    x.m_dChannelWidth = 108.39;
    x.m_dChannelDepth = 9.5;
    x.m_nReachType = kSubStableReach;
    x.m_bSeparable = 1;
    return x;
}
}  // namespace

TEST(BridgeOpening, OneFormulaPerReachType) {
    struct Case {
        const char* name;
        std::function<void(BridgeOpeningInput&)> set;
        const char* shown;
    };
    // Shared setup for the separable unstable reaches. The worked example's separable flag of 1 is
    // kept, and only the reach type and channel discharge change.
    auto unstable = [](BridgeOpeningInput& x, int type) {
        x.m_nReachType = type;
        x.m_dChannelDischarge = 3190;
    };
    // With the separable flag cleared, these reaches read slope and grain size. The wide-bed flag
    // then separates the two results.
    auto notSeparable = [](BridgeOpeningInput& x, int type, int wide) {
        x.m_nReachType = type;
        x.m_bSeparable = 0;
        x.m_bWideBed = wide;
        x.m_dSlopePercent = 0.5;
        x.m_dGrainSize = 2;
    };
    const Case cases[] = {
        {"opening state, sub-stable reach", [](BridgeOpeningInput&) {}, "111.700"},
        {"stable reach", [](BridgeOpeningInput& x) { x.m_nReachType = kStableReach; }, "102.764"},
        {"wide floodplain",
         [](BridgeOpeningInput& x) {
             x.m_nReachType = kWideFloodplainReach;
             x.m_dChannelDischarge = 3190;
             x.m_dFloodplainDischarge = 310;
         },
         "79.157"},
        {"shifting, separable", [&](BridgeOpeningInput& x) { unstable(x, kShiftingReach); }, "13.353"},
        {"wandering, separable", [&](BridgeOpeningInput& x) { unstable(x, kWanderingReach); }, "15.879"},
        {"shifting, not separable", [&](BridgeOpeningInput& x) { notSeparable(x, kShiftingReach, 0); }, "424.930"},
        {"wandering, not separable, wide bed", [&](BridgeOpeningInput& x) { notSeparable(x, kWanderingReach, 1); },
         "764.874"},
        {"separable reach ignores the wide-bed flag",
         [&](BridgeOpeningInput& x) { unstable(x, kShiftingReach); x.m_bWideBed = 1; }, "13.353"},
        {"alluvial fan",
         [](BridgeOpeningInput& x) {
             x.m_nReachType = kAlluvialFanReach;
             x.m_dSlopePercent = 0.5;
         },
         "439.305"},
        {"fields of other reach types are not read",
         [](BridgeOpeningInput& x) {
             x.m_dChannelDischarge = 1;
             x.m_dFloodplainDischarge = 2;
             x.m_dSlopePercent = 3;
             x.m_dGrainSize = 4;
         },
         "111.700"},
        {"empty slope: not a finite number, shown as such",
         [](BridgeOpeningInput& x) { x.m_nReachType = kAlluvialFanReach; }, "inf"},
    };
    // Each case copies a fresh worked example, so no change carries over into the next case.
    for (const Case& c : cases) {
        BridgeOpeningInput in = WorkedExample();
        c.set(in);
        const BridgeOpeningResult r = ComputeBridgeOpening(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Fmt3(r.m_dOpeningLength), c.shown) << c.name;
    }
    // A default input with reach type 7, outside the listed reach constants, is expected to return
    // a message rather than a length.
    BridgeOpeningInput bad;
    bad.m_nReachType = 7;
    EXPECT_TRUE(ComputeBridgeOpening(bad).m_strMessage);
}
