#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/TextNumber.h"
#include "culvert/BoxCulvert.h"
#include "culvert/NormalDepthTable.h"

using namespace hv;

namespace {
// The dialog's opening values: the worked example.
BoxCulvertInput WorkedExample() {
    BoxCulvertInput x;
    x.m_dDischarge = 18.5;
    x.m_dUpstreamDepth = 2.5;
    x.m_dAllowedVelocity = 4.5;
    x.m_nFlowType = kFreeSurfaceFlow;
    x.m_bRaisedInlet = 1;
    return x;
}
}  // namespace

namespace {
// The twelve fields as the form shows them, in the order it writes them.
std::string Shown(const BoxCulvertResult& r) {
    std::string s;
    for (double v : {r.m_dUpstreamDepth, r.m_dSlopePercent, r.m_dHeight, r.m_dSpan, r.m_dCriticalDepth,
                     r.m_dCriticalVelocity, r.m_dCriticalSlopePercent, r.m_dContractedDepth, r.m_dContractedVelocity,
                     r.m_dMaxSlopePercent, r.m_dOutletDepth, r.m_dOutletVelocity})
        s += (s.empty() ? "" : " ") + Fmt3(v);
    return s;
}
}  // namespace

TEST(BoxCulvert, ComputesEachFlowType) {
    struct Case {
        const char* name;
        std::function<void(BoxCulvertInput&)> set;
        //          H      i      Hd     B      hk     vk     ik     hc     vc     imax   ho     vo
        const char* shown;
    };
    const Case cases[] = {
        {"opening state, free-surface flow", [](BoxCulvertInput&) {},
         "2.500 0.000 1.930 2.960 1.609 3.887 0.547 1.448 4.319 0.809 0.000 0.000"},
        {"span and slope given: upstream depth from the weir, outlet from the table",
         [](BoxCulvertInput& x) { x.m_bSpanGiven = 1; x.m_dSpan = 2.96; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 1; },
         "2.500 1.000 1.931 2.960 1.609 3.888 0.547 1.448 4.319 0.809 1.284 4.868"},
        {"wider span given replaces the upstream depth",
         [](BoxCulvertInput& x) { x.m_bSpanGiven = 1; x.m_dSpan = 4.0; },
         "2.045 0.000 1.579 4.000 1.316 3.516 0.431 1.185 3.907 0.869 0.000 0.000"},
        {"inlet not raised: height 1.044·H",
         [](BoxCulvertInput& x) { x.m_bRaisedInlet = 0; },
         "2.500 0.000 2.610 2.960 1.609 3.887 0.547 1.448 4.319 0.809 0.000 0.000"},
        {"height given is kept", [](BoxCulvertInput& x) { x.m_bHeightGiven = 1; x.m_dHeight = 2.2; },
         "2.500 0.000 2.200 2.960 1.609 3.887 0.547 1.448 4.319 0.809 0.000 0.000"},
        {"half-pressure flow returns the entered upstream depth",
         [](BoxCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; },
         "2.500 0.000 2.261 3.031 1.560 3.912 0.556 1.356 4.500 0.810 0.000 0.000"},
        // Hd = Q/(v·B) = 1.389; A = 4.111, R = 0.4727, J = 1.408 %, V = 4.5;
        // H = 1.389 + 4.5²/(19.62·0.95²) + (0.01408 − 0.01)·20 = 2.614.
        {"pressure flow: friction slope as maximum slope, the rest 0",
         [](BoxCulvertInput& x) { x.m_nFlowType = kPressureFlow; x.m_dSpan = 2.96; x.m_dSlopePercent = 1; x.m_dLength = 20; },
         "2.614 1.000 1.389 2.960 0.000 0.000 0.000 0.000 0.000 1.408 0.000 0.000"},
        {"stale fields of values not given are not read",
         [](BoxCulvertInput& x) { x.m_dSpan = 9; x.m_dSlopePercent = 5; x.m_dHeight = 7; x.m_dLength = 100; },
         "2.500 0.000 1.930 2.960 1.609 3.887 0.547 1.448 4.319 0.809 0.000 0.000"},
    };
    for (const Case& c : cases) {
        BoxCulvertInput in = WorkedExample();
        c.set(in);
        const BoxCulvertResult r = ComputeBoxCulvert(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(BoxCulvert, PressureFlowRefusesAnUnsubmergedInlet) {
    BoxCulvertInput in = WorkedExample();
    in.m_nFlowType = kPressureFlow;
    in.m_dSpan = 2.0;  // Hd = 2.056; raised inlet 2.878 > 0.87·2.5 = 2.175
    BoxCulvertResult r = ComputeBoxCulvert(in);
    ASSERT_TRUE(r.m_strMessage);
    EXPECT_EQ(*r.m_strMessage, "所选跨经过小,请重新输入!");

    in.m_bRaisedInlet = 0;  // without the raised inlet 2.056 ≤ 2.175 passes
    r = ComputeBoxCulvert(in);
    EXPECT_FALSE(r.m_strMessage);

    in.m_dSpan = 0.0;  // empty span: the height needed is infinite
    EXPECT_TRUE(ComputeBoxCulvert(in).m_strMessage);

    // The span and slope toggles do not matter in pressure flow: both are read.
    BoxCulvertInput a;
    a.m_nFlowType = kPressureFlow;
    a.m_dSpan = 2.96;
    a.m_dSlopePercent = 1;
    BoxCulvertInput b = a;
    b.m_bSpanGiven = 1;
    b.m_bSlopeGiven = 1;
    EXPECT_EQ(Shown(ComputeBoxCulvert(a)), Shown(ComputeBoxCulvert(b)));
}

TEST(NormalDepthTable, InterpolatesAndExtrapolatesLinearly) {
    const double B = 2.96, i = 0.01, n = 0.016;
    auto manning = [&](double h) {
        return std::pow(h * B, 5.0 / 3.0) * std::sqrt(i) / (n * std::pow(2 * h + B, 2.0 / 3.0));
    };
    // Inside the table: close to the exact normal depth.
    for (double h : {0.05, 0.4321, 1.2345, 7.777}) {
        const OutletFlow o = NormalDepthTable(manning(h), B, i, n);
        EXPECT_NEAR(o.m_dDepth, h, 2e-4) << h;
        const double R = h * B / (2 * h + B);
        EXPECT_NEAR(o.m_dVelocity, std::pow(R, 2.0 / 3.0) * std::sqrt(i) / n, 1e-3) << h;
    }
    EXPECT_EQ(NormalDepthTable(0.0, B, i, n).m_dDepth, 0.0);
    // Above the top row (9.99 m): the straight line through rows 998 and 999.
    const double q998 = manning(9.98), q999 = manning(9.99);
    EXPECT_NEAR(NormalDepthTable(q999 + 3 * (q999 - q998), B, i, n).m_dDepth, 10.02, 1e-9);
    // Below the first row: the line through rows 0 and 1.
    const double q1 = manning(0.01);
    EXPECT_NEAR(NormalDepthTable(-q1, B, i, n).m_dDepth, -0.01, 1e-12);
    // A level bed carries nothing: the depth is not finite, and nothing crashes.
    EXPECT_FALSE(std::isfinite(NormalDepthTable(18.5, B, 0.0, n).m_dDepth));
}
