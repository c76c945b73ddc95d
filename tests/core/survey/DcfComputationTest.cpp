/*
 * Checks the frequency computation on CDCFDoc for the three input types chosen by m_nMode. Type 1
 * fits Cs from three surveyed discharges and a Cs/Cv ratio, type 2 derives the mean from one point
 * with Cs and Cv, and type 3 takes the mean, Cs and Cv as given. Each discharge follows Q =
 * mean·(1 + Cv·Φ), with Φ from LookupPhi for the frequency and Cs. RunDcfComputation writes the
 * derived parameters, the requested flows, the 14-point curve and the computed flag into the
 * document. ComputeDcfResults is called on a const document and returns the same values in a
 * DcfResult. Undefined cases still succeed with a warning; an unknown type or combination fails.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "frequency/PearsonIII.h"
#include "survey/DcfComputation.h"

using namespace hv;

namespace {
// Sets the count from the list so both agree unless a test changes one.
CDCFDoc Mode3(double cs, double cv, double mean, std::vector<double> freqs) {
    CDCFDoc d;
    d.m_nMode = 3;
    d.m_dCs = cs;
    d.m_dCv = cv;
    d.m_dMean = mean;
    d.m_nFreqCount = static_cast<std::int32_t>(freqs.size());
    d.m_aFreq = std::move(freqs);
    return d;
}

// One requested frequency, 1 %, so each run also yields one flow.
CDCFDoc Mode1(int combination, double q1, double q2, double q3, double csCv) {
    CDCFDoc d;
    d.m_nMode = 1;
    d.m_nCombination = combination;
    d.m_dQ1 = q1;
    d.m_dQ2 = q2;
    d.m_dQ3 = q3;
    d.m_dCsCv = csCv;
    d.m_nFreqCount = 1;
    d.m_aFreq = {1};
    return d;
}
}  // namespace

TEST(DcfComputation, Mode3KnownParameters) {
    CDCFDoc d = Mode3(1.0, 0.5, 100, {1, 3, 0.5});
    const DcfResult r = RunDcfComputation(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.warning, "");
    ASSERT_EQ(d.m_aFreqFlows.size(), 3u);
    // With Cs = 1, Φ(1 %) = 3.02 gives 100·(1 + 0.5·3.02) = 251; 216 and 274.5 come the same way
    // from Φ = 2.32 and 3.49.
    EXPECT_NEAR(d.m_aFreqFlows[0], 251.0, 1e-9);
    EXPECT_NEAR(d.m_aFreqFlows[1], 216.0, 1e-9);
    EXPECT_NEAR(d.m_aFreqFlows[2], 274.5, 1e-9);
    // Cs/Cv is derived in this type: 1.0 / 0.5 = 2.
    EXPECT_DOUBLE_EQ(d.m_dCsCv, 2.0);
    EXPECT_EQ(d.m_dMean, 100.0);  // an input here, kept
    EXPECT_EQ(d.m_bComputed, 1);

    // The curve: the 14 design frequencies, 0.1 % first, 99 % last.
    ASSERT_EQ(d.m_aDesignFreq.size(), 14u);
    ASSERT_EQ(d.m_aCurveFlows.size(), 14u);
    EXPECT_EQ(d.m_aDesignFreq.front(), 0.1);
    EXPECT_EQ(d.m_aDesignFreq[4], 1.0);
    EXPECT_EQ(d.m_aDesignFreq.back(), 99.0);
    EXPECT_NEAR(d.m_aCurveFlows.front(), 100 * (1 + 0.5 * 4.53), 1e-9);
    EXPECT_NEAR(d.m_aCurveFlows[4], 251.0, 1e-9);
    EXPECT_NEAR(d.m_aCurveFlows.back(), 100 * (1 - 0.5 * 1.59), 1e-9);
}

TEST(DcfComputation, Mode2OnePointWithCsAndCv) {
    CDCFDoc d;
    d.m_nMode = 2;
    d.m_dKnownP = 1;
    d.m_dKnownQp = 251;
    d.m_dCs = 1.0;
    d.m_dCv = 0.5;
    d.m_dQ1 = 7;  // not read in this type
    // Mean = Qp / (1 + Cv·Φ) = 251 / (1 + 0.5·3.02) = 100.
    const DcfResult r = RunDcfComputation(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.warning, "");
    EXPECT_NEAR(d.m_dMean, 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(d.m_dCsCv, 2.0);
    EXPECT_EQ(d.m_dCs, 1.0);
    EXPECT_EQ(d.m_dCv, 0.5);
    EXPECT_EQ(d.m_dQ1, 7.0);
}

TEST(DcfComputation, Mode1ThreeSurveyedPoints) {
    CDCFDoc d = Mode1(1, 251, 92, 20.5, 2);
    const DcfResult r = RunDcfComputation(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.warning, "");
    // S = (Q1 + Q3 − 2·Q2) / (Q1 − Q3) = (251 + 20.5 − 184) / 230.5 ≈ 0.3796. Cs comes from S
    // through the combination's table, and Cv = Cs / 2.
    EXPECT_NEAR(r.skew, 0.379610, 1e-6);
    EXPECT_NEAR(d.m_dCs, 0.998829, 1e-6);
    EXPECT_NEAR(d.m_dCv, 0.499414, 1e-6);
    EXPECT_NEAR(d.m_dMean, 100.039, 5e-4);
    EXPECT_EQ(d.m_dCsCv, 2.0);  // the entered ratio stays
    ASSERT_EQ(d.m_aFreqFlows.size(), 1u);
    EXPECT_NEAR(d.m_aFreqFlows[0], 250.886, 5e-4);
    // The outer points lie on the fitted line only through the mean's
    // construction: Q1 = Q̄ + σΦ1, Q3 = Q̄ + σΦ3 with one σ.
    const double phi1 = LookupPhi(1, d.m_dCs), phi3 = LookupPhi(99, d.m_dCs);
    EXPECT_NEAR((251 - d.m_dMean) / phi1, (20.5 - d.m_dMean) / phi3, 1e-9);
}

TEST(DcfComputation, CombinationChoosesOuterFrequencies) {
    // Same S, different combinations: the mean follows each pair (P1, P3).
    for (int k = 1; k <= 6; ++k) {
        CDCFDoc d = Mode1(k, 300, 120, 40, 2.5);
        const DcfResult r = ComputeDcfResults(d);
        ASSERT_TRUE(r.ok()) << k;
        const ThreePointCombination& c = ThreePointCombinations[k - 1];
        // All six combinations share the same S: (300 + 40 − 2·120) / (300 − 40) = 100/260.
        const double cs = LookupCsFromS((300 + 40 - 240) / 260.0, k);
        EXPECT_DOUBLE_EQ(r.cs, cs) << k;
        const double p1 = LookupPhi(c.p1, cs), p3 = LookupPhi(c.p3, cs);
        // From Q1 = Q̄ + σΦ1 and Q3 = Q̄ + σΦ3, eliminating σ gives Q̄ = (Φ1·Q3 − Φ3·Q1) / (Φ1 −
        // Φ3).
        EXPECT_DOUBLE_EQ(r.mean, (p1 * 40 - p3 * 300) / (p1 - p3)) << k;
    }
}

TEST(DcfComputation, NoRequestedFrequenciesStillGivesTheCurve) {
    CDCFDoc d = Mode3(1.0, 0.5, 100, {});
    const DcfResult r = RunDcfComputation(d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.warning, "");
    EXPECT_TRUE(d.m_aFreqFlows.empty());
    EXPECT_EQ(d.m_aCurveFlows.size(), 14u);
    EXPECT_EQ(d.m_bComputed, 1);
}

TEST(DcfComputation, FrequenciesBeyondTheTable) {
    CDCFDoc d = Mode3(1.0, 0.5, 100, {0.005, 99.5, 101, -1, 100});
    // Frequencies beyond the table's outer columns, 100 included, are extrapolated linearly from
    // the two nearest columns. Outside 0..100, Φ is 0 and the flow is the mean.
    ASSERT_TRUE(RunDcfComputation(d).ok());
    ASSERT_EQ(d.m_aFreqFlows.size(), 5u);
    EXPECT_NEAR(d.m_aFreqFlows[0], 100 * (1 + 0.5 * 6.039444), 1e-4);   // from the 0.01 and 0.1 columns
    EXPECT_NEAR(d.m_aFreqFlows[1], 100 * (1 - 0.5 * 1.62375), 1e-9);    // from the 95 and 99 columns
    EXPECT_EQ(d.m_aFreqFlows[2], 100.0);                                // outside 0..100: Φ = 0
    EXPECT_EQ(d.m_aFreqFlows[3], 100.0);
    // With Cs = 1, Φ(95) = −1.32 and Φ(99) = −1.59. So 100 % gives Φ = −1.59 − 0.27/4 = −1.6575,
    // and 99.5 % goes half that step, to −1.62375.
    EXPECT_NEAR(d.m_aFreqFlows[4], 100 * (1 + 0.5 * (-1.59 + (100 - 99) * (-1.59 + 1.32) / 4)), 1e-9);
}

TEST(DcfComputation, UndefinedCasesWarnButKeepTheirValues) {
    struct Case {
        const char* what;
        CDCFDoc doc;
        const char* phrase;  // part of the warning
    };
    CDCFDoc cvZero2;
    cvZero2.m_nMode = 2;
    cvZero2.m_dKnownP = 1;
    cvZero2.m_dKnownQp = 150;
    cvZero2.m_dCs = 1;
    CDCFDoc negCs = Mode3(-0.5, 0.5, 100, {1, 50});
    // Combination 6 with (100, 60, 20) has S = 0, below that table's start, so its Cs comes out
    // negative. Negative S for combination 1 is (100 + 50 − 160)/50 = −0.2.
    const Case cases[] = {
        {"Q1 = Q3", Mode1(1, 100, 80, 100, 2), "相等"},
        {"Cs/Cv 0", Mode1(1, 251, 92, 20.5, 0), "Cs/Cv为0"},
        {"negative S", Mode1(1, 100, 80, 50, 2), "负值"},
        {"negative S, combination 4", Mode1(4, 100, 80, 50, 2), "负值"},
        {"combination 6 below S = 0.06", Mode1(6, 100, 60, 20, 2), "负值"},
        {"Cv 0, one point", cvZero2, "Cv为0"},
        {"Cv 0, known mean", Mode3(1, 0, 100, {1}), "Cv为0"},
        {"negative Cs", negCs, "负值"},
    };
    for (const auto& c : cases) {
        const DcfResult r = ComputeDcfResults(c.doc);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_NE(r.warning.find(c.phrase), std::string::npos) << c.what << ": " << r.warning;
    }

    // Negative S for combination 1 extrapolates Cs below 0; every Φ is 0 and the mean is 0/0.
    const DcfResult negS = ComputeDcfResults(Mode1(1, 100, 80, 50, 2));
    EXPECT_NEAR(negS.cs, -0.6, 1e-12);
    // With every Φ at 0, Φ1 − Φ3 is 0, so the mean formula becomes 0/0.
    EXPECT_TRUE(std::isnan(negS.mean));
    // Cv 0: Cs/Cv undefined, every discharge is the mean.
    const DcfResult cv0 = ComputeDcfResults(Mode3(1, 0, 100, {1}));
    EXPECT_TRUE(std::isinf(cv0.csCv));
    EXPECT_EQ(cv0.freqFlows[0], 100.0);
    EXPECT_EQ(cv0.curveFlows[0], 100.0);
    // Negative Cs: every discharge is the mean.
    const DcfResult neg = ComputeDcfResults(negCs);
    EXPECT_EQ(neg.freqFlows, (std::vector<double>{100, 100}));

    // Φ·Cv = −1 in the one-point type: the mean is a division by zero.
    CDCFDoc d;
    d.m_nMode = 2;
    d.m_dKnownP = 1;
    d.m_dKnownQp = 150;
    d.m_dCs = 1;
    const double phi = LookupPhi(1, 1);
    d.m_dCv = -1 / phi;
    // Only an exact floating-point zero makes the denominator 1 + Φ·Cv vanish, so this guards the
    // test's premise.
    ASSERT_EQ(phi * d.m_dCv + 1.0, 0.0);
    const DcfResult r = RunDcfComputation(d);
    EXPECT_NE(r.warning.find("-1"), std::string::npos) << r.warning;
    EXPECT_TRUE(std::isinf(d.m_dMean));
    // The infinite mean is kept and the run still counts as computed, with a warning naming −1.
    EXPECT_EQ(d.m_bComputed, 1);
}

TEST(DcfComputation, UnknownTypeOrCombinationIsRefusedAndChangesNothing) {
    CDCFDoc badMode = Mode3(1.0, 0.5, 100, {1});
    badMode.m_nMode = 4;
    CDCFDoc badCombination = Mode1(7, 251, 92, 20.5, 2);
    CDCFDoc zeroCombination = Mode1(0, 251, 92, 20.5, 2);
    for (CDCFDoc* d : {&badMode, &badCombination, &zeroCombination}) {
        const DcfResult r = RunDcfComputation(*d);
        EXPECT_FALSE(r.ok());
        // On refusal nothing is written: the flag stays 0 and no curve is produced.
        EXPECT_EQ(d->m_bComputed, 0);
        EXPECT_TRUE(d->m_aCurveFlows.empty());
    }
    // The combination is only read by the three-point type.
    CDCFDoc mode3 = Mode3(1.0, 0.5, 100, {1});
    mode3.m_nCombination = 9;
    EXPECT_TRUE(RunDcfComputation(mode3).ok());
}

TEST(DcfComputation, CountAndListThatDisagree) {
    CDCFDoc more = Mode3(1.0, 0.5, 100, {1, 3});
    more.m_nFreqCount = 5;
    DcfResult r = RunDcfComputation(more);
    // A count larger than the list is cut to the list's length, with a warning, and the cut count
    // is written back.
    EXPECT_NE(r.warning.find("按2个计算"), std::string::npos) << r.warning;
    EXPECT_EQ(more.m_nFreqCount, 2);
    EXPECT_EQ(more.m_aFreqFlows.size(), 2u);

    CDCFDoc fewer = Mode3(1.0, 0.5, 100, {1, 3, 5});
    fewer.m_nFreqCount = 1;
    r = RunDcfComputation(fewer);
    EXPECT_EQ(r.warning, "");
    // A smaller count silently truncates the list itself.
    EXPECT_EQ(fewer.m_aFreq, (std::vector<double>{1}));
    EXPECT_EQ(fewer.m_aFreqFlows.size(), 1u);

    CDCFDoc negative = Mode3(1.0, 0.5, 100, {1});
    negative.m_nFreqCount = -2;
    r = RunDcfComputation(negative);
    EXPECT_NE(r.warning.find("为负"), std::string::npos) << r.warning;
    // A negative count becomes 0 with a warning, so no flows are computed.
    EXPECT_EQ(negative.m_nFreqCount, 0);
    EXPECT_TRUE(negative.m_aFreqFlows.empty());
}
