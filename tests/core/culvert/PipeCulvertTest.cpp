#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/TextNumber.h"
#include "culvert/PartialFlowTable.h"
#include "culvert/PipeCulvert.h"

using namespace hv;

namespace {
// The dialog's opening values: Q 2.40, H 1.50, v 3.50; raised inlet,
// free-surface flow, diameter and slope on "反算".
PipeCulvertInput Opening() {
    PipeCulvertInput in;
    in.m_dDischarge = 2.40;
    in.m_dUpstreamDepth = 1.50;
    in.m_dAllowedVelocity = 3.50;
    in.m_bRaisedInlet = 1;
    return in;
}

// The ten fields as the form shows them, in the order it writes them.
std::string Shown(const PipeCulvertResult& r) {
    std::string s;
    for (double v : {r.m_dUpstreamDepth, r.m_dDiameter, r.m_dCriticalDepth, r.m_dCriticalVelocity,
                     r.m_dCriticalSlopePercent, r.m_dContractedDepth, r.m_dContractedVelocity, r.m_dMaxSlopePercent,
                     r.m_dOutletDepth, r.m_dOutletVelocity})
        s += (s.empty() ? "" : " ") + Fmt3(v);
    return s;
}

// Manning's discharge (n = 0.013) of a pipe flowing with a wetted central angle t.
double SegmentDischarge(double t, double d, double i) {
    const double A = d * d * (t - std::sin(t)) / 8.0;
    const double R = d / 4.0 * (1.0 - std::sin(t) / t);
    return A * std::pow(R, 2.0 / 3.0) * std::sqrt(i) / 0.013;
}
}  // namespace

TEST(PipeCulvert, ComputesEachFlowType) {
    struct Case {
        const char* name;
        std::function<void(PipeCulvertInput&)> set;
        //          H      d      hk     vk     ik     hc     vc     imax   ho     vo
        const char* shown;
    };
    const Case cases[] = {
        {"opening state: critical depth at 0.75·d", [](PipeCulvertInput&) {},
         "1.521 1.148 0.861 2.824 0.556 0.775 3.251 0.895 0.000 0.000"},
        {"inlet not raised: critical depth at 0.6·d", [](PipeCulvertInput& x) { x.m_bRaisedInlet = 0; },
         "1.367 1.371 0.823 2.628 0.423 0.741 2.979 0.904 0.000 0.000"},
        {"diameter and slope given: outlet from the circular table",
         [](PipeCulvertInput& x) { x.m_bDiameterGiven = 1; x.m_dDiameter = 1.5; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 1; },
         "1.289 1.500 0.815 2.473 0.370 0.733 2.805 0.898 0.602 3.616"},
        {"with the diameter given the inlet type changes nothing",
         [](PipeCulvertInput& x) {
             x.m_bDiameterGiven = 1; x.m_dDiameter = 1.5; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 1; x.m_bRaisedInlet = 0;
         },
         "1.289 1.500 0.815 2.473 0.370 0.733 2.805 0.898 0.602 3.616"},
        {"half-pressure flow: contracted depth 0.6·d, velocity of the depth 0.75·d",
         [](PipeCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; },
         "1.479 1.033 0.878 3.148 0.796 0.620 3.490 0.984 0.000 0.000"},
        {"half-pressure flow, inlet not raised",
         [](PipeCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; x.m_bRaisedInlet = 0; },
         "1.575 1.190 0.854 2.798 0.528 0.714 3.494 0.907 0.000 0.000"},
        // Q_full at 0.5 % is 24·1.033^(8/3)·√0.005 = 1.84 < 2.4: the outlet runs
        // full, h_o = d, v_o = Q/(π·d²/4) = 3.5·0.818 (d was sized for 0.818 of
        // the full area at 3.5 m/s).
        {"half-pressure flow, slope too flat to carry Q part full",
         [](PipeCulvertInput& x) { x.m_nFlowType = kHalfPressureFlow; x.m_bSlopeGiven = 1; x.m_dSlopePercent = 0.5; },
         "1.479 1.033 0.878 3.148 0.796 0.620 3.490 0.984 1.033 2.863"},
        // Area at v = 1 would be 2.12 times the pipe's: the table refuses (−1),
        // and the maximum slope is (v/Wf)², Wf = 30.5·1.2^(2/3).
        {"allowable velocity below the full-pipe velocity",
         [](PipeCulvertInput& x) { x.m_dAllowedVelocity = 1.0; x.m_bDiameterGiven = 1; x.m_dDiameter = 1.2; },
         "1.478 1.200 0.853 2.789 0.520 0.768 3.173 0.084 0.000 0.000"},
        {"pressure flow, inlet not raised",
         [](PipeCulvertInput& x) {
             x.m_nFlowType = kPressureFlow; x.m_bRaisedInlet = 0; x.m_dDiameter = 1.0; x.m_dSlopePercent = 1; x.m_dLength = 20; x.m_dUpstreamDepth = 2.0;
         },
         "1.659 1.000 0.000 0.000 0.000 0.000 0.000 1.002 0.000 0.000"},
        {"pressure flow, raised inlet: φ = 0.95",
         [](PipeCulvertInput& x) {
             x.m_nFlowType = kPressureFlow; x.m_dDiameter = 1.0; x.m_dSlopePercent = 1; x.m_dLength = 20; x.m_dUpstreamDepth = 2.0;
         },
         "1.528 1.000 0.000 0.000 0.000 0.000 0.000 1.002 0.000 0.000"},
        {"stale fields of values not given are not read",
         [](PipeCulvertInput& x) { x.m_dDiameter = 9; x.m_dSlopePercent = 5; x.m_dLength = 100; },
         "1.521 1.148 0.861 2.824 0.556 0.775 3.251 0.895 0.000 0.000"},
    };
    for (const Case& c : cases) {
        PipeCulvertInput in = Opening();
        c.set(in);
        const PipeCulvertResult r = ComputePipeCulvert(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(PipeCulvert, MaxSlopeDependsOnDischargeDiameterAndVelocityOnly) {
    PipeCulvertInput a = Opening();
    a.m_bDiameterGiven = 1;
    a.m_dDiameter = 1.3;
    PipeCulvertInput b = a;
    b.m_bRaisedInlet = 0;
    b.m_bSlopeGiven = 1;
    b.m_dSlopePercent = 2.0;
    b.m_nFlowType = kHalfPressureFlow;
    EXPECT_EQ(ComputePipeCulvert(a).m_dMaxSlopePercent, ComputePipeCulvert(b).m_dMaxSlopePercent);
    b.m_dAllowedVelocity = 3.0;
    EXPECT_NE(ComputePipeCulvert(a).m_dMaxSlopePercent, ComputePipeCulvert(b).m_dMaxSlopePercent);
}

TEST(PipeCulvert, PressureFlowRefusesAnUnsubmergedInlet) {
    PipeCulvertInput in = Opening();
    in.m_nFlowType = kPressureFlow;
    in.m_dDiameter = 1.5;  // 1.5 > 0.87·1.5 = 1.305 for either inlet
    in.m_dSlopePercent = 1;
    for (int raised : {0, 1}) {
        in.m_bRaisedInlet = raised;
        const PipeCulvertResult r = ComputePipeCulvert(in);
        ASSERT_TRUE(r.m_strMessage) << raised;
        EXPECT_EQ(*r.m_strMessage, "所选管径过小,请重新输入!");
    }
    // 1.0 passes without a raised inlet (1.0 ≤ 1.305) but not with one (1.4 > 1.305).
    in.m_dDiameter = 1.0;
    in.m_bRaisedInlet = 0;
    EXPECT_FALSE(ComputePipeCulvert(in).m_strMessage);
    in.m_bRaisedInlet = 1;
    EXPECT_TRUE(ComputePipeCulvert(in).m_strMessage);
}

TEST(PartialFlowRatio, InterpolatesAndRefuses) {
    struct Case {
        int x, y;
        double b, expected;
    };
    const Case cases[] = {
        {0, 1, 0.75, 0.294},                 // on a row
        {0, 1, 0.6, 0.121},
        {0, 4, 0.625, (0.617 + 0.68) / 2},   // halfway between two rows
        {4, 0, 0.2185, 0.25 + 0.05 * (0.2185 - 0.192) / (0.245 - 0.192)},
        {1, 0, 0.294, 0.75},                 // reverse look-up
        {1, 0, 5.0, 0.95 + 0.05 * (5.0 - 1.035) / (1e10 - 1.035)},  // column 1 may exceed 1
        {2, 0, 0.5, 0.5 + 0.05 * (0.5 - 0.498) / (0.567 - 0.498)},  // lower branch of column 2
        {5, 0, 0.5, -1.0}, {0, 5, 0.5, -1.0}, {-1, 0, 0.5, -1.0}, {0, -1, 0.5, -1.0},
        {2, 2, 0.5, -1.0},                   // x = y
        {0, 2, -0.01, -1.0},                 // b < 0
        {0, 1, 1.0, -1.0},                   // critical parameter of a full pipe
        {4, 3, 1.01, -1.0},                  // b > 1 on a column other than 1
        {1, 0, 2e10, -1.0},                  // beyond the last row
        {0, 2, std::nan(""), -1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PartialFlowRatio(c.x, c.y, c.b), c.expected, 1e-12) << c.x << " " << c.y << " " << c.b;
}

TEST(PartialFlowTable, FollowsTheCircularSegment) {
    // The handbook figures stray from the exact relations by up to 0.025, and
    // v/v_full at h/d = 0.05 by 0.073; a slipped digit shows as more.
    for (std::size_t k = 0; k < PartialFlowTable.size(); ++k) {
        const auto& row = PartialFlowTable[k];
        const double f = 0.05 * static_cast<double>(k);
        EXPECT_NEAR(row[0], f, 1e-12) << k;
        if (k == 0) {
            for (double v : row) EXPECT_EQ(v, 0.0);
            continue;
        }
        const double t = 2.0 * std::acos(1.0 - 2.0 * f);      // wetted central angle
        const double area = (t - std::sin(t)) / (2.0 * M_PI);  // A/A_full
        const double velocity = std::pow(1.0 - std::sin(t) / t, 2.0 / 3.0);
        EXPECT_NEAR(row[4], area, 0.015) << k;
        EXPECT_NEAR(row[3], velocity, k == 1 ? 0.075 : 0.025) << k;
        EXPECT_NEAR(row[2], area * velocity, 0.025) << k;
        if (k < 20) {
            // Critical flow: Q²/g = A³/T, with A = d²(t − sin t)/8 and T = d·sin(t/2).
            const double critical = std::pow((t - std::sin(t)) / 8.0, 3.0) / std::sin(t / 2.0);
            EXPECT_NEAR(row[1], critical, 0.016) << k;
            EXPECT_LT(row[1], PartialFlowTable[k + 1][1] + (k < 4 ? 1e-12 : 0.0)) << k;
            EXPECT_LT(row[4], PartialFlowTable[k + 1][4]) << k;
        } else {
            EXPECT_EQ(row[1], 1e10);
        }
    }
}

TEST(PipeOutletFlow, InterpolatesTheWettedAngle) {
    const double d = 1.5, i = 0.01;
    for (double t : {0.3, 1.234, 2.5, 3.9, 5.0}) {
        const OutletFlow o = PipeOutletFlow(SegmentDischarge(t, d, i), d, i);
        const double s = std::sin(t / 4.0);
        EXPECT_NEAR(o.m_dDepth, d * s * s, 1e-3) << t;
        EXPECT_NEAR(o.m_dVelocity, std::pow(d / 4.0 * (1.0 - std::sin(t) / t), 2.0 / 3.0) * std::sqrt(i) / 0.013, 2e-3) << t;
    }
}

TEST(PipeOutletFlow, MoreThanThePipeCarriesPartFullRunsItFull) {
    const double d = 1.0, i = 0.001;
    // The largest part-full discharge, near 302°, is about 1.076·Q_full.
    const double qFull = 24.0 * std::sqrt(i);
    const OutletFlow justBelow = PipeOutletFlow(1.07 * qFull, d, i);
    EXPECT_LT(justBelow.m_dDepth, 0.95 * d);
    for (double Q : {1.08 * qFull, 2.4}) {
        const OutletFlow o = PipeOutletFlow(Q, d, i);
        EXPECT_EQ(o.m_dDepth, d) << Q;
        EXPECT_NEAR(o.m_dVelocity, Q / (M_PI / 4.0), 1e-12) << Q;
    }
    // A level bed carries nothing part full.
    const OutletFlow level = PipeOutletFlow(2.4, d, 0.0);
    EXPECT_EQ(level.m_dDepth, d);
    // Nothing carries a negative discharge; an adverse slope has no uniform flow.
    EXPECT_TRUE(std::isnan(PipeOutletFlow(-1.0, d, i).m_dDepth));
    EXPECT_TRUE(std::isnan(PipeOutletFlow(2.4, d, -0.01).m_dVelocity));
}
