/*
 * Checks ComputeLocalScour through the three values the dialog shows: local scour hb, total scour
 * hb + hp, and the scour-line elevation H − (hb + hp). For a non-cohesive bed the result is the
 * larger of two formulas, A and B. The cases vary general scour, grain size, concentration, pier
 * width and shape coefficient, and confirm that the liquidity index is ignored. The cohesive test
 * switches the bed type on the same opening input. It checks the switch at hp/B1 = 2.5 and the
 * accepted liquidity range 0.16 to 1.48.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "bridge/LocalScour.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {

// The dialog as it opens: non-cohesive bed, liquidity index empty.
LocalScourInput Opening() {
    // Zero here matches an empty box. The non-cohesive cases never read it, and the cohesive test
    // sets 0.5 before any case changes.
    LocalScourInput in;
    in.m_dDesignLevel = 63.65;
    in.m_dGeneralScour = 15.17;
    in.m_dGrainSize = 2.0;
    in.m_dSedimentConcentration = 3.0;
    in.m_dShapeCoefficient = 1.0;
    in.m_dPierWidth = 1.2;
    in.m_dLiquidityIndex = 0.0;
    in.m_bCohesive = 0;
    return in;
}

// hb, hb + hp, H − (hb + hp) as the dialog shows them.
std::string Shown(const LocalScourResult& r) {
    // Opening example: hb 2.588 plus hp 15.17 gives 17.758, and 63.65 minus 17.758 gives 45.892.
    return Fmt3(r.m_dLocalScour) + " " + Fmt3(r.m_dTotalScour) + " " + Fmt3(r.m_dScourLineElevation);
}

// Shared by both tests, so the cohesive rows use the same name, setup and expected-string layout.
struct Case {
    const char* name;
    std::function<void(LocalScourInput&)> set;
    const char* shown;
};

}  // namespace

TEST(LocalScour, NonCohesiveBedTakesTheLargerFormula) {
    const LocalScourResult d = ComputeLocalScour(Opening());
    EXPECT_EQ(Fmt3(d.m_dApproachVelocity), "4.540");
    // Formula A is negative for the opening input, so the local scour taken must equal formula B
    // exactly.
    EXPECT_LT(d.m_dLocalScourA, 0.0);
    EXPECT_EQ(d.m_dLocalScour, d.m_dLocalScourB);

    const Case cases[] = {
        {"opening state: second formula, v above V0", [](LocalScourInput&) {}, "2.588 17.758 45.892"},
        {"hp 3.0", [](LocalScourInput& x) { x.m_dGeneralScour = 3.0; }, "1.371 4.371 59.279"},
        {"d 50", [](LocalScourInput& x) { x.m_dGrainSize = 50; }, "1.948 17.118 46.532"},
        // v below V0 and V0′ of the second formula: its linear branch, negative, shown as computed.
        {"clear water over coarse gravel",
         [](LocalScourInput& x) { x.m_dSedimentConcentration = 0.5; x.m_dGeneralScour = 1.0; x.m_dGrainSize = 50; },
         "-0.115 0.885 62.765"},
        {"ρ 0.5: E 0.46", [](LocalScourInput& x) { x.m_dSedimentConcentration = 0.5; }, "2.276 17.446 46.204"},
        {"ρ 1: E 0.66", [](LocalScourInput& x) { x.m_dSedimentConcentration = 1.0; }, "2.588 17.758 45.892"},
        {"ρ 10: E 0.66", [](LocalScourInput& x) { x.m_dSedimentConcentration = 10.0; }, "2.588 17.758 45.892"},
        {"ρ 11: E 0.86", [](LocalScourInput& x) { x.m_dSedimentConcentration = 11.0; }, "2.761 17.931 45.719"},
        {"wider pier", [](LocalScourInput& x) { x.m_dPierWidth = 2.0; }, "3.559 18.729 44.921"},
        // Both formulas change sign; the first is then the larger and governs.
        {"negative shape coefficient", [](LocalScourInput& x) { x.m_dShapeCoefficient = -1.0; },
         "0.467 15.637 48.013"},
        {"liquidity index not read", [](LocalScourInput& x) { x.m_dLiquidityIndex = 5.0; }, "2.588 17.758 45.892"},
    };
    for (const Case& c : cases) {
        LocalScourInput in = Opening();
        c.set(in);
        const LocalScourResult r = ComputeLocalScour(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(LocalScour, CohesiveBed) {
    // The opening ratio is 15.17 / 1.2 = 12.64. With hp 3.0 and B1 1.2 the ratio is exactly 2.5,
    // and widening B1 by 1e-7 moves it just below 2.5, changing hb from 0.600 to 0.444.
    const Case cases[] = {
        {"IL 0.5: hp/B1 12.64", [](LocalScourInput&) {}, "1.767 16.937 46.713"},
        {"IL 0.5, hp 2.0: hp/B1 below 2.5", [](LocalScourInput& x) { x.m_dGeneralScour = 2.0; }, "0.325 2.325 61.325"},
        {"hp/B1 exactly 2.5", [](LocalScourInput& x) { x.m_dGeneralScour = 3.0; }, "0.600 3.600 60.050"},
        {"hp/B1 just below 2.5", [](LocalScourInput& x) { x.m_dGeneralScour = 3.0; x.m_dPierWidth = 1.2000001; },
         "0.444 3.444 60.206"},
        {"ρ 0.5: E 0.46", [](LocalScourInput& x) { x.m_dSedimentConcentration = 0.5; }, "1.232 16.402 47.248"},
        {"IL 0.16 accepted", [](LocalScourInput& x) { x.m_dLiquidityIndex = 0.16; }, "0.425 15.595 48.055"},
        {"IL 1.48 accepted", [](LocalScourInput& x) { x.m_dLiquidityIndex = 1.48; }, "6.862 22.032 41.618"},
    };
    for (const Case& c : cases) {
        LocalScourInput in = Opening();
        // Set before c.set, so each row's lambda can still override the index or any other field.
        in.m_bCohesive = 1;
        in.m_dLiquidityIndex = 0.5;
        c.set(in);
        const LocalScourResult r = ComputeLocalScour(in);
        EXPECT_FALSE(r.m_strMessage) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }

    // 0.15 and 1.49 lie just outside the accepted ends 0.16 and 1.48 tested above. Zero and NaN
    // get the same message.
    for (double il : {0.15, 1.49, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        LocalScourInput in = Opening();
        in.m_bCohesive = 1;
        in.m_dLiquidityIndex = il;
        const LocalScourResult r = ComputeLocalScour(in);
        ASSERT_TRUE(r.m_strMessage) << il;
        EXPECT_EQ(*r.m_strMessage, "此处液性指数应在0.16～1.48范围内!");
    }
}
