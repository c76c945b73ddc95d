#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bridge/SmallBridge.h"
#include "bridge/SmallBridgeTables.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {

// The dialog as it opens: "锥坡填土", three spans of 0.6 m piers.
SmallBridgeInput Opening() {
    SmallBridgeInput in;
    in.m_dDischarge = 25.0;
    in.m_dNaturalDepth = 1.4;
    in.m_dSideSlope = 1.5;
    in.m_dAllowedVelocity = 2.1;
    in.m_dLowestBed = 80.0;
    in.m_dClearance = 0.5;
    in.m_dSuperstructure = 0.28;
    in.m_nAbutmentForm = kAbutmentConeFill;
    in.m_bSingleSpan = 0;
    in.m_nSpanCount = 3;
    in.m_dPierThickness = 0.6;
    return in;
}

// The five result fields as the dialog shows them.
std::string Shown(const SmallBridgeResult& r) {
    return r.m_strFlowState + " " + Fmt3(r.m_dFrontDepth) + " " + Fmt3(r.m_dOpeningLength) + " " +
           Fmt3(r.m_dBeamBottom) + " " + Fmt3(r.m_dDeckElevation);
}

constexpr double g = 9.81;

}  // namespace

// The tables are read from the printed ones by a script; these checks hold them
// against the hydraulics they were computed from, so a wrong digit shows up.
// Free outflow: critical depth under the bridge hk = v²/g, opening per unit
// discharge a = 1/(ε·hk·v), depth in front H = hk + v²/(2gφ²), with the
// contraction ε = 0.85/factor of the abutment form and φ = 0.85 (伸出锥坡以外)
// or 0.90 (the other two). Submerged: depth under the bridge ht, so
// a′ = 1/(0.85·ht·v) for 八字翼墙 and H = ht + v²/(2g·0.90²).
TEST(SmallBridgeTables, AgreeWithTheHydraulicsTheyWereComputedFrom) {
    for (int k = 0; k < kSmallBridgeVelocityCount; ++k) {
        EXPECT_EQ(kSmallBridgeVelocities[k], 2.0 + 0.25 * k);
        const FreeOutflowRow& row = kFreeOutflowTable[k];
        const double v = row.m_dVelocity;
        const double hk = row.m_dCriticalDepth;
        EXPECT_EQ(v, kSmallBridgeVelocities[k]);
        EXPECT_NEAR(hk, v * v / g, 0.012) << v;
        for (int c = 0; c < kAbutmentFormCount; ++c)
            EXPECT_NEAR(row.m_aUnitLength[c], kAbutmentFactors[c] * g / (0.85 * v * v * v), 0.01) << v << " " << c;
        EXPECT_NEAR(row.m_aFrontDepth[kAbutmentBeyondCone], hk * (1 + 1 / (2 * 0.85 * 0.85)), 0.015) << v;
        EXPECT_NEAR(row.m_aFrontDepth[kAbutmentSplayedWings], hk * (1 + 1 / (2 * 0.90 * 0.90)), 0.008) << v;
        EXPECT_EQ(row.m_aFrontDepth[kAbutmentConeFill], row.m_aFrontDepth[kAbutmentSplayedWings]) << v;
        EXPECT_NEAR(row.m_aFrontDepth[kAbutmentSplayedWings] / row.m_aFrontDepth[kAbutmentBeyondCone], 0.957, 0.006)
            << v;
    }
    for (int j = 0; j < kSmallBridgeDepthCount; ++j) {
        const double ht = kSmallBridgeDepths[j];
        EXPECT_EQ(ht, 0.5 * (j + 1));
        for (int i = 0; i < kSmallBridgeVelocityCount; ++i) {
            const double v = kSmallBridgeVelocities[i];
            EXPECT_NEAR(kSubmergedUnitLength[j][i], 1 / (0.85 * ht * v), 0.01) << ht << " " << v;
            if (i > 0) {
                EXPECT_LT(kSubmergedUnitLength[j][i], kSubmergedUnitLength[j][i - 1]) << ht << " " << v;
            }
            if (j > 0) {
                EXPECT_LT(kSubmergedUnitLength[j][i], kSubmergedUnitLength[j - 1][i]) << ht << " " << v;
                EXPECT_NEAR(kSubmergedFrontDepth[j][i] - kSubmergedFrontDepth[j - 1][i], 0.5, 1e-9) << ht << " " << v;
            } else {
                EXPECT_NEAR(kSubmergedFrontDepth[j][i], ht + v * v / (2 * g * 0.81), 0.012) << v;
            }
        }
    }
}

TEST(SmallBridgeTables, CellsNotTakenAsPrinted) {
    // Not printed: 1.69 hk as in the other rows of the column.
    EXPECT_EQ(kFreeOutflowTable[1].m_aFrontDepth[kAbutmentBeyondCone], 0.88);
    // Printed 2.89, a transposed 2.98.
    EXPECT_EQ(kFreeOutflowTable[9].m_aFrontDepth[kAbutmentSplayedWings], 2.98);
    EXPECT_EQ(kFreeOutflowTable[9].m_aFrontDepth[kAbutmentConeFill], 2.98);
    // Not printed: 0.50 from the neighbouring depth.
    EXPECT_EQ(kSubmergedFrontDepth[0][13], 2.24);
    EXPECT_EQ(kSubmergedFrontDepth[4][4], 3.07);
    EXPECT_EQ(kSubmergedFrontDepth[4][5], 3.17);
    EXPECT_EQ(kSubmergedFrontDepth[7][3], 4.48);
}

TEST(SmallBridge, LookupsInterpolateAndExtrapolateTheEndIntervals) {
    struct FreeCase {
        double v;
        int form;
        double a, H, hk;
    };
    const FreeCase free[] = {
        {2.0, kAbutmentBeyondCone, 1.53, 0.69, 0.41},     // first row
        {2.25, kAbutmentBeyondCone, 1.08, 0.88, 0.52},    // on a key: the row itself
        {4.25, kAbutmentSplayedWings, 0.15, 2.98, 1.84},
        {4.375, kAbutmentConeFill, 0.13, 3.165, 1.955},   // halfway between rows
        {5.5, kAbutmentConeFill, 0.066, 5.0, 3.09},       // last row
        {1.9, kAbutmentConeFill, 1.52, 0.588, 0.366},     // below: the 2.0–2.25 interval extended
        {6.0, kAbutmentBeyondCone, 0.052, 6.17, 3.63},    // above: the 5.25–5.5 interval extended
    };
    for (const FreeCase& c : free) {
        const FreeOutflowValues f = LookupFreeOutflow(c.v, c.form);
        EXPECT_NEAR(f.m_dUnitLength, c.a, 1e-9) << c.v;
        EXPECT_NEAR(f.m_dFrontDepth, c.H, 1e-9) << c.v;
        EXPECT_NEAR(f.m_dCriticalDepth, c.hk, 1e-9) << c.v;
    }

    struct GridCase {
        double v, ht;
        int form;
        double a, H;
    };
    const GridCase grid[] = {
        {2.0, 0.5, kAbutmentSplayedWings, 1.17, 0.75},           // corner
        {5.5, 4.0, kAbutmentSplayedWings, 0.05, 5.91},           // opposite corner
        {2.0, 0.5, kAbutmentBeyondCone, 1.17 * 1.06, 0.75},      // abutment factors
        {2.0, 0.5, kAbutmentConeFill, 1.17 * 0.94, 0.75},
        {2.1, 1.4, kAbutmentSplayedWings, 0.4124, 1.678},        // between rows and columns
        {5.25, 0.5, kAbutmentSplayedWings, 0.45, 2.24},          // on keys; filled cells
        {3.125, 2.5, kAbutmentSplayedWings, 0.155, 3.12},
        {2.75, 4.0, kAbutmentSplayedWings, 0.11, 4.48},
        {2.0, 0.25, kAbutmentSplayedWings, 1.46, 0.5},           // ht below 0.5
        {2.0, 4.5, kAbutmentSplayedWings, 0.12, 4.75},           // ht above 4.0
        {6.0, 1.0, kAbutmentSplayedWings, 0.17, 3.25},           // v above 5.5
    };
    for (const GridCase& c : grid) {
        EXPECT_NEAR(LookupSubmergedUnitLength(c.v, c.ht, c.form), c.a, 1e-9) << c.v << " " << c.ht;
        EXPECT_NEAR(LookupSubmergedFrontDepth(c.v, c.ht), c.H, 1e-9) << c.v << " " << c.ht;
    }
}

TEST(SmallBridge, ComputesOpeningAndElevations) {
    struct Case {
        const char* name;
        std::function<void(SmallBridgeInput&)> set;
        const char* shown;
    };
    const Case cases[] = {
        // 1.3 hk = 0.590 < 1.4. L = 0.94·0.4124·25 + 2·0.6, Lb = L + 1.5·(1.4 + 2·(1.678 − 1.4 + 0.5)).
        {"opening state: submerged", [](SmallBridgeInput&) {}, "淹没出流 1.678 15.325 82.178 82.458"},
        {"single span: no piers", [](SmallBridgeInput& x) { x.m_bSingleSpan = 1; },
         "淹没出流 1.678 14.125 82.178 82.458"},
        {"single span: span fields not read",
         [](SmallBridgeInput& x) { x.m_bSingleSpan = 1; x.m_nSpanCount = 9; x.m_dPierThickness = 7; },
         "淹没出流 1.678 14.125 82.178 82.458"},
        {"five spans", [](SmallBridgeInput& x) { x.m_nSpanCount = 5; }, "淹没出流 1.678 16.525 82.178 82.458"},
        // Less than one span means no piers; it must not shorten the opening.
        {"span count 0", [](SmallBridgeInput& x) { x.m_nSpanCount = 0; }, "淹没出流 1.678 14.125 82.178 82.458"},
        {"span count -3", [](SmallBridgeInput& x) { x.m_nSpanCount = -3; }, "淹没出流 1.678 14.125 82.178 82.458"},
        {"submerged, 伸出锥坡以外", [](SmallBridgeInput& x) { x.m_nAbutmentForm = kAbutmentBeyondCone; },
         "淹没出流 1.678 16.563 82.178 82.458"},
        {"submerged, 八字翼墙", [](SmallBridgeInput& x) { x.m_nAbutmentForm = kAbutmentSplayedWings; },
         "淹没出流 1.678 15.944 82.178 82.458"},
        // Lb = 1.2·25 + 1.2 + 2·1.5·(0.732 − 0.454 + 0.5).
        {"ht 0.5: free", [](SmallBridgeInput& x) { x.m_dNaturalDepth = 0.5; }, "自由出流 0.732 33.534 81.232 81.512"},
        {"free, 伸出锥坡以外",
         [](SmallBridgeInput& x) { x.m_dNaturalDepth = 0.5; x.m_nAbutmentForm = kAbutmentBeyondCone; },
         "自由出流 0.766 37.386 81.266 81.546"},
        {"free, 八字翼墙",
         [](SmallBridgeInput& x) { x.m_dNaturalDepth = 0.5; x.m_nAbutmentForm = kAbutmentSplayedWings; },
         "自由出流 0.732 35.334 81.232 81.512"},
        // H 2.98 (printed 2.89): Lb = 0.14·25 + 1.2 + 3·(2.98 − 1.84 + 0.5), Zb = 2.98 + 0.5 + 80.
        {"v 4.25, free", [](SmallBridgeInput& x) { x.m_dAllowedVelocity = 4.25; x.m_dNaturalDepth = 2.0; },
         "自由出流 2.980 9.620 83.480 83.760"},
        {"Zmin 0: no elevations", [](SmallBridgeInput& x) { x.m_dLowestBed = 0; }, "淹没出流 1.678 15.325 0.000 0.000"},
        {"hs 0: no elevations", [](SmallBridgeInput& x) { x.m_dSuperstructure = 0; },
         "淹没出流 1.678 15.325 0.000 0.000"},
        // Δh still widens the opening at beam level: Lb − 3·0.5.
        {"Δh 0: no elevations", [](SmallBridgeInput& x) { x.m_dClearance = 0; }, "淹没出流 1.678 13.825 0.000 0.000"},
    };
    for (const Case& c : cases) {
        SmallBridgeInput in = Opening();
        c.set(in);
        const SmallBridgeResult r = ComputeSmallBridge(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(SmallBridge, FreeOutflowUpToATailwaterOf1Point3CriticalDepths) {
    SmallBridgeInput in = Opening();
    in.m_dAllowedVelocity = 2.0;
    const double limit = 1.3 * 0.41;
    in.m_dNaturalDepth = limit;
    SmallBridgeResult r = ComputeSmallBridge(in);
    EXPECT_EQ(r.m_strFlowState, "自由出流");
    EXPECT_EQ(Fmt3(r.m_dFrontDepth), "0.660");
    in.m_dNaturalDepth = std::nextafter(limit, 1.0);
    r = ComputeSmallBridge(in);
    EXPECT_EQ(r.m_strFlowState, "淹没出流");
    EXPECT_EQ(Fmt3(r.m_dFrontDepth), "0.783");  // SB at ht 0.533
}

TEST(SmallBridge, AnAbutmentFormOutsideTheListStops) {
    for (int form : {-1, 3}) {
        SmallBridgeInput in = Opening();
        in.m_nAbutmentForm = form;
        const SmallBridgeResult r = ComputeSmallBridge(in);
        ASSERT_TRUE(r.m_strMessage) << form;
        EXPECT_EQ(*r.m_strMessage, "桥台形状无效");
    }
}
