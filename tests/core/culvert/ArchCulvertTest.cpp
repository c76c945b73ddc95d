/*
 * Checks ComputeArchCulvert against the thirteen values its form shows, each printed with Fmt3 so
 * the comparisons are at three decimals. Each case starts from Opening() and changes only a few
 * inputs: flow type, raised inlet, stone arch, or given span, slope or height. The expected rows
 * show that abutment height is Hd minus span divided by the span-rise ratio. Further tests hit the
 * 3 m boundary of the inlet-depth rule exactly and show that the material changes only slopes and
 * outlet. They also check that pressure flow refuses an inlet that the required height would leave
 * unsubmerged.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/TextNumber.h"
#include "culvert/ArchCulvert.h"

using namespace hv;

namespace {
// The dialog's opening values: Q 40.2, f0 3.0, H 3.90, v 6.0; brick arch,
// inlet not raised, free-surface flow, every toggle on "反算".
ArchCulvertInput Opening() {
    // Only these four fields are set. Every flag, and the span, slope, height and length, keeps
    // the struct's defaults.
    ArchCulvertInput in;
    in.m_dDischarge = 40.2;
    in.m_dSpanRiseRatio = 3.0;
    in.m_dUpstreamDepth = 3.90;
    in.m_dAllowedVelocity = 6.0;
    return in;
}

// The thirteen fields as the form shows them, in the order it writes them.
std::string Shown(const ArchCulvertResult& r) {
    std::string s;
    // This order must match the column header above the expected strings in ComputesEachFlowType.
    for (double v : {r.m_dUpstreamDepth, r.m_dSpan, r.m_dSlopePercent, r.m_dHeight, r.m_dCriticalDepth,
                     r.m_dCriticalVelocity, r.m_dCriticalSlopePercent, r.m_dContractedDepth,
                     r.m_dContractedVelocity, r.m_dMaxSlopePercent, r.m_dOutletDepth, r.m_dOutletVelocity,
                     r.m_dAbutmentHeight})
        s += (s.empty() ? "" : " ") + Fmt3(v);
    return s;
}

// Discharge through span B whose free-surface inlet depth 0.87·H is d_in.
double DischargeForInletDepth(double B, double inletDepth) {
    // Inverts d_in = 0.87·(Q/(1.366·B))^(2/3). For example, B = 3 and d_in = 2.4 give H = 2.759
    // and Q = 4.098·2.759^1.5 ≈ 18.78, and 2.759 is the upstream depth that case shows.
    return 1.366 * B * std::pow(inletDepth / 0.87, 1.5);
}
}  // namespace

TEST(ArchCulvert, ComputesEachFlowType) {
    struct Case {
        const char* name;
        // set edits the opening input; an empty lambda tests the opening state itself.
        std::function<void(ArchCulvertInput&)> set;
        //          H      B      i      Hd     hk     vk     ik     hc     vc     imax   ho     vo     Ha
        const char* shown;
    };
    // Abutment height in every free-surface and pressure row is Hd minus span/3. For example,
    // 4.143 − 3.821/3 = 2.869 and 2.567 − 3.0/3 = 1.567. In the opening case, 0.87·3.90 = 3.393
    // and 3.393 + 0.75 = 4.143.
    const Case cases[] = {
        {"opening state: inlet depth 3.393 ≥ 3 m, so Hd = d_in + 0.75", [](ArchCulvertInput&) {},
         "3.900 3.821 0.000 4.143 2.305 4.755 0.616 2.074 5.283 1.172 0.000 0.000 2.869"},
        {"raised inlet: weir coefficient 1.423 and vk = Q/(hk·B)",
         [](ArchCulvertInput& x) { x.m_bRaisedInlet = 1; },
         "3.900 3.668 0.000 4.143 2.305 4.755 0.635 2.074 5.283 1.171 0.000 0.000 2.920"},
        {"stone arch: only the slopes change (n 0.02)", [](ArchCulvertInput& x) { x.m_bStoneArch = 1; },
         "3.900 3.821 0.000 4.143 2.305 4.755 0.853 2.074 5.283 1.623 0.000 0.000 2.869"},
        {"span and slope given: outlet from the table with n = 0.017",
         [](ArchCulvertInput& x) { x.m_bSpanGiven = 1; x.m_dSpan = 3.821; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 1; },
         "3.900 3.821 1.000 4.143 2.305 4.755 0.616 2.074 5.283 1.172 1.860 5.655 2.869"},
        {"same with a stone arch: outlet with n = 0.02",
         [](ArchCulvertInput& x) {
             // Same given span and slope as the case before, with only the material changed.
             x.m_bSpanGiven = 1; x.m_dSpan = 3.821; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 1; x.m_bStoneArch = 1;
         },
         "3.900 3.821 1.000 4.143 2.305 4.755 0.853 2.074 5.283 1.623 2.103 5.003 2.869"},
        {"height given is kept and sets the abutment height",
         [](ArchCulvertInput& x) { x.m_bHeightGiven = 1; x.m_dHeight = 4.5; },
         "3.900 3.821 0.000 4.500 2.305 4.755 0.616 2.074 5.283 1.172 0.000 0.000 3.226"},
        {"inlet depth 2.4 m: Hd = 1.25·d_in = 3.0",
         [](ArchCulvertInput& x) { x.m_bSpanGiven = 1; x.m_dSpan = 3.0; x.m_dDischarge = DischargeForInletDepth(3.0, 2.4); },
         "2.759 3.000 0.000 3.000 1.630 3.999 0.642 1.467 4.443 1.988 0.000 0.000 2.000"},
        {"inlet depth 4.0 m: Hd = d_in + 0.75 = 4.75 (not 5.0)",
         [](ArchCulvertInput& x) { x.m_bSpanGiven = 1; x.m_dSpan = 3.0; x.m_dDischarge = DischargeForInletDepth(3.0, 4.0); },
         "4.598 3.000 0.000 4.750 2.717 5.163 0.806 2.446 5.736 1.199 0.000 0.000 3.750"},
        {"half-pressure flow: no abutment height", [](ArchCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; },
         "3.900 4.925 0.000 2.267 1.894 4.310 0.490 1.360 6.000 1.241 0.000 0.000 0.000"},
        {"half-pressure flow, raised inlet: φ = 0.95",
         [](ArchCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; x.m_bRaisedInlet = 1; },
         "3.900 3.589 0.000 3.112 2.339 4.790 0.650 1.867 6.000 1.171 0.000 0.000 0.000"},
        {"half-pressure flow, stone arch, slope given",
         [](ArchCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; x.m_bStoneArch = 1; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 1; },
         "3.900 4.925 1.000 2.267 1.894 4.310 0.679 1.360 6.000 1.717 1.647 4.956 0.000"},
        // Hd = 40.2/(6·3) + 3/(3·3) = 2.567; inlet 2.567 ≤ 0.87·6 = 5.22.
        {"pressure flow: Hd with a third of the rise, friction slope as maximum slope",
         [](ArchCulvertInput& x) { x.m_nFlowType = kPressureFlow; x.m_dUpstreamDepth = 6.0; x.m_dSpan = 3.0; x.m_dSlopePercent = 1; x.m_dLength = 30; },
         "4.576 3.000 1.000 2.567 0.000 0.000 0.000 0.000 0.000 1.288 0.000 0.000 1.567"},
        {"pressure flow, raised inlet: φ = 0.95",
         [](ArchCulvertInput& x) {
             // The raised inlet changes only the upstream depth here. Hd and the abutment height
             // match the unraised pressure case.
             x.m_nFlowType = kPressureFlow; x.m_bRaisedInlet = 1; x.m_dUpstreamDepth = 6.0; x.m_dSpan = 3.0; x.m_dSlopePercent = 1; x.m_dLength = 30;
         },
         "4.192 3.000 1.000 2.567 0.000 0.000 0.000 0.000 0.000 1.288 0.000 0.000 1.567"},
        {"pressure flow, height given",
         [](ArchCulvertInput& x) {
             x.m_nFlowType = kPressureFlow; x.m_dUpstreamDepth = 6.0; x.m_dSpan = 3.0; x.m_dSlopePercent = 1; x.m_dLength = 30;
             // A given height replaces Hd = 2.567 and gives abutment 3.5 − 1.0 = 2.5. It also
             // lowers the maximum slope from 1.288 to 0.563.
             x.m_bHeightGiven = 1; x.m_dHeight = 3.5;
         },
         "4.403 3.000 1.000 3.500 0.000 0.000 0.000 0.000 0.000 0.563 0.000 0.000 2.500"},
        {"stale fields of values not given are not read",
         [](ArchCulvertInput& x) { x.m_dSpan = 9; x.m_dSlopePercent = 5; x.m_dHeight = 7; x.m_dLength = 100; },
         "3.900 3.821 0.000 4.143 2.305 4.755 0.616 2.074 5.283 1.172 0.000 0.000 2.869"},
    };
    for (const Case& c : cases) {
        // A fresh Opening() per case, so one case's edits never reach the next.
        ArchCulvertInput in = Opening();
        c.set(in);
        const ArchCulvertResult r = ComputeArchCulvert(in);
        // A message means the input was refused; every case here must compute.
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(ArchCulvert, InletDepthOfExactlyThreeMetres) {
    // Find a discharge whose inlet depth 0.87·H comes out as exactly 3.0.
    ArchCulvertInput in = Opening();
    in.m_bSpanGiven = 1;
    in.m_dSpan = 3.0;
    // Neighbouring discharges are tried on both sides until one lands on it.
    auto inletDepth = [](double q) { return 0.87 * std::pow(q / (1.366 * 3.0), 2.0 / 3.0); };
    double Q = DischargeForInletDepth(3.0, 3.0), lo = Q, hi = Q;
    bool exact = inletDepth(Q) == 3.0;
    // Widens one ulp at a time on both sides, up to 2000 steps, taking the first discharge whose
    // inlet depth compares equal to 3.0.
    for (int k = 0; k < 2000 && !exact; ++k) {
        lo = std::nextafter(lo, 0.0);
        hi = std::nextafter(hi, 1e9);
        if (inletDepth(lo) == 3.0) Q = lo, exact = true;
        else if (inletDepth(hi) == 3.0) Q = hi, exact = true;
    }
    // Without an exact hit the boundary would not be tested, so the test stops here.
    ASSERT_TRUE(exact);
    in.m_dDischarge = Q;
    const ArchCulvertResult r = ComputeArchCulvert(in);
    // 3.0 + 0.75; the rule joins continuously, so 1.25·3.0 would give the same.
    EXPECT_EQ(r.m_dHeight, 3.75);
    // 3.75 − 3.0/3 = 2.75.
    EXPECT_EQ(Fmt3(r.m_dAbutmentHeight), "2.750");
}

TEST(ArchCulvert, MaterialChangesOnlyTheSlopesAndOutlet) {
    // Runs only the two flow types that produce critical and contracted values.
    for (int type : {kFreeSurfaceFlow, kHalfPressureFlow}) {
        ArchCulvertInput brick = Opening();
        brick.m_nFlowType = type;
        brick.m_bSlopeGiven = 1;
        brick.m_dSlopePercent = 1.0;
        ArchCulvertInput stone = brick;
        stone.m_bStoneArch = 1;
        const ArchCulvertResult a = ComputeArchCulvert(brick), b = ComputeArchCulvert(stone);
        // Pointers to members let one loop compare geometry and velocities, which must not depend
        // on roughness.
        for (auto m : {&ArchCulvertResult::m_dSpan, &ArchCulvertResult::m_dUpstreamDepth, &ArchCulvertResult::m_dHeight,
                       &ArchCulvertResult::m_dCriticalDepth, &ArchCulvertResult::m_dContractedDepth,
                       &ArchCulvertResult::m_dCriticalVelocity, &ArchCulvertResult::m_dContractedVelocity})
            EXPECT_EQ(a.*m, b.*m) << type;
        // Manning: a slope goes with n².
        const double ratio = (0.02 / 0.017) * (0.02 / 0.017);
        EXPECT_NEAR(b.m_dCriticalSlopePercent / a.m_dCriticalSlopePercent, ratio, 1e-12) << type;
        EXPECT_NEAR(b.m_dMaxSlopePercent / a.m_dMaxSlopePercent, ratio, 1e-12) << type;
        // A rougher barrel flows deeper at the outlet, as with 2.103 against 1.860 in the table
        // above.
        EXPECT_GT(b.m_dOutletDepth, a.m_dOutletDepth) << type;
    }
}

TEST(ArchCulvert, PressureFlowRefusesAnUnsubmergedInlet) {
    ArchCulvertInput in = Opening();
    in.m_nFlowType = kPressureFlow;
    in.m_dSpan = 3.0;
    in.m_dUpstreamDepth = 4.0;  // 0.87·4 = 3.48; Hd = 2.567, raised 1.4·Hd = 3.593
    // With the raised inlet the check needs 1.4·2.567 = 3.593, above 0.87·4 = 3.48, so the span is
    // refused.
    in.m_bRaisedInlet = 1;
    ArchCulvertResult r = ComputeArchCulvert(in);
    ASSERT_TRUE(r.m_strMessage);
    EXPECT_EQ(*r.m_strMessage, "所选跨经过小,请重新输入!");
    // Unraised, only Hd = 2.567 must stay within 3.48, so it computes.
    in.m_bRaisedInlet = 0;
    r = ComputeArchCulvert(in);
    EXPECT_FALSE(r.m_strMessage);
    // The check uses the height given.
    in.m_bHeightGiven = 1;
    in.m_dHeight = 3.5;
    // 3.5 exceeds 3.48, so the given height fails the same check.
    EXPECT_TRUE(ComputeArchCulvert(in).m_strMessage);
}
