#include "frequency/PlfAutoFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "DistributionReference.h"
#include "frequency/PearsonIII.h"
#include "frequency/PlfReport.h"

namespace hv {
namespace {

struct Curve {
    double mean, cv, cs;
};

std::vector<double> Empirical(int n) {
    std::vector<double> p;
    for (int m = 1; m <= n; ++m) p.push_back(100.0 * m / (n + 1));
    return p;
}

// Discharges of a curve at the empirical frequencies of n floods, largest first.
std::vector<double> FromCurve(const Curve& c, int n, double (*phi)(double, double)) {
    std::vector<double> q;
    for (double p : Empirical(n)) q.push_back(c.mean * (1 + c.cv * phi(p, c.cs)));
    return q;
}

CPLFDoc Document(const std::vector<double>& flows, double csCv) {
    CPLFDoc d;
    d.m_nFloods = static_cast<std::int32_t>(flows.size());
    d.m_dCsCvInput = csCv;
    for (std::size_t i = 0; i < flows.size(); ++i) d.m_aYears.push_back(1960 + static_cast<int>(i));
    d.m_aFlows = flows;
    return d;
}

// Series built from the program's own frequency factors: the fit must find
// the curve again to the precision of the search, with and without the mean
// fixed (the true mean given), skews on and between the table rows.
TEST(PlfAutoFit, RecoversTheCurveOfAnExactSeries) {
    const Curve cases[] = {
        {1000, 0.5, 1.5}, {250, 0.3, 0.9}, {5000, 0.8, 2.8}, {80, 0.2, 0.0},
        {1234, 0.45, 1.2345}, {640, 0.62, 3.6789}, {95, 0.35, 0.0512},
    };
    for (const Curve& c : cases)
        for (int n : {12, 40}) {
            SCOPED_TRACE(testing::Message() << "mean " << c.mean << " Cv " << c.cv << " Cs " << c.cs << " n " << n);
            const std::vector<double> q = FromCurve(c, n, LookupPhi);
            const PlfFit f = FitPearsonIII(q, Empirical(n), 0.0, {});
            ASSERT_TRUE(f.ok) << f.message;
            EXPECT_NEAR(f.mean, c.mean, 1e-6 * c.mean);
            EXPECT_NEAR(f.cv, c.cv, 1e-6);
            EXPECT_NEAR(f.cs, c.cs, 1e-6);
            EXPECT_NEAR(f.sumSquares, 0.0, 1e-9 * c.mean * c.mean);

            PlfFitOptions fixed;
            fixed.fixMean = true;
            const PlfFit g = FitPearsonIII(q, Empirical(n), c.mean, fixed);
            ASSERT_TRUE(g.ok) << g.message;
            EXPECT_EQ(g.mean, c.mean);
            EXPECT_NEAR(g.cv, c.cv, 1e-6);
            EXPECT_NEAR(g.cs, c.cs, 1e-6);
        }
}

// Series from the exact Pearson type III quantiles (computed from the gamma
// distribution, not from the table). The table carries Φ to two decimals and
// interpolates linearly in P between columns up to 30 % apart (20-50-75 %),
// which at P = 35 % overstates the normal deviate by 0.035 and more for large
// skews; most empirical points lie there, so the fitted mean and skew absorb
// a few hundredths of Φ (seen: mean −2.3 %, Cs +0.12 at Cs 2.1). The
// tolerances follow: mean within 3 %, Cv within 0.03, Cs within 0.2; the
// design discharge at 1 %, where the table columns are close, within 1 %.
TEST(PlfAutoFit, RecoversTheCurveOfTheDistributionWithinTheTablePrecision) {
    const Curve cases[] = {{1000, 0.5, 1.0}, {300, 0.35, 1.05}, {2000, 0.7, 2.1}, {150, 0.25, 0.5}};
    for (const Curve& c : cases) {
        SCOPED_TRACE(testing::Message() << "mean " << c.mean << " Cv " << c.cv << " Cs " << c.cs);
        const int n = 50;
        const std::vector<double> q = FromCurve(c, n, reference::Phi);
        const PlfFit f = FitPearsonIII(q, Empirical(n), 0.0, {});
        ASSERT_TRUE(f.ok) << f.message;
        EXPECT_NEAR(f.mean, c.mean, 0.03 * c.mean);
        EXPECT_NEAR(f.cv, c.cv, 0.03);
        EXPECT_NEAR(f.cs, c.cs, 0.2);
        const double q1 = f.mean * (1 + f.cv * LookupPhi(1, f.cs));
        const double true1 = c.mean * (1 + c.cv * reference::Phi(1, c.cs));
        EXPECT_NEAR(q1, true1, 0.01 * true1);
    }
}

// Exact quantiles with a multiplicative noise of 5 % (fixed seed, so the same
// series every run). With 60 points the noise moves the mean by about
// 5 %/√60 ≈ 0.7 % and the spread a little more; the tolerance asks for the
// 1 % design discharge within 8 % and the mean within 3 %.
TEST(PlfAutoFit, NoisySeriesStayCloseToTheirCurve) {
    const Curve cases[] = {{1000, 0.5, 1.5}, {420, 0.4, 1.2}, {3000, 0.6, 2.4}};
    std::mt19937 gen(20240611u);
    for (const Curve& c : cases) {
        SCOPED_TRACE(testing::Message() << "mean " << c.mean << " Cv " << c.cv << " Cs " << c.cs);
        const int n = 60;
        std::vector<double> q = FromCurve(c, n, reference::Phi);
        for (double& v : q) {
            // Box–Muller over the engine's 32-bit output (the engine is fixed by the standard).
            const double u1 = (gen() + 1.0) / 4294967297.0, u2 = gen() / 4294967296.0;
            v *= 1 + 0.05 * std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
        }
        std::sort(q.begin(), q.end(), std::greater<>());
        const PlfFit f = FitPearsonIII(q, Empirical(n), 0.0, {});
        ASSERT_TRUE(f.ok) << f.message;
        EXPECT_NEAR(f.mean, c.mean, 0.03 * c.mean);
        const double q1 = f.mean * (1 + f.cv * LookupPhi(1, f.cs));
        const double true1 = c.mean * (1 + c.cv * reference::Phi(1, c.cs));
        EXPECT_NEAR(q1, true1, 0.08 * true1);
        EXPECT_NEAR(f.sumSquares, PlfSumOfSquares(q, Empirical(n), f.mean, f.cv, f.cs), 1e-9 * f.sumSquares);
    }
}

// On measured-looking series the fitted curve is never further from the
// points than the manual fit of the same document (sample mean and Cv, the
// entered Cs/Cv) nor than the moment curve, under each option the manual
// curve satisfies; the bounds hold.
TEST(PlfAutoFit, NeverWorseThanTheManualOrMomentCurve) {
    const std::vector<std::vector<double>> series = {
        {820, 1460, 630, 2150, 1040},
        {1520, 980, 2630, 1210, 760, 3480, 1340, 1105, 890, 2010, 1650, 700, 1280, 4120, 950, 1190, 1830, 860},
        {312, 455, 280, 610, 398, 520, 350, 1210, 430, 365, 470, 298, 705, 388, 415, 540, 330, 890, 402, 360, 445, 375},
        {5400, 3100, 8800, 2600, 4100, 3900, 12500, 3350, 2900, 4700, 6100, 3700},
    };
    for (const auto& flows : series)
        for (double csCv : {2.0, 2.5, 3.0, 3.5}) {
            CPLFDoc d = Document(flows, csCv);
            for (int variant = 0; variant < 3; ++variant) {
                PlfFitOptions o;
                o.fixMean = variant == 1;
                o.boundCsCv = variant == 2;
                SCOPED_TRACE(testing::Message() << "n " << flows.size() << " Cs/Cv " << csCv << " variant " << variant);
                const PlfAutoFitResult r = ComputePlfAutoFit(d, o);
                ASSERT_TRUE(r.ok()) << r.message();
                const PlfResult& c = r.computation;
                EXPECT_NEAR(r.fit.sumSquares, PlfSumOfSquares(c.sortedFlows, c.empiricalFreq, c.fitMean, c.fitCv, c.fitCs),
                            1e-9 * r.fit.sumSquares + 1e-9);
                if (r.computation.cv * csCv <= kFitCsMax) EXPECT_LE(r.fit.sumSquares, r.manualSumSquares);
                const bool momentInside = c.cs >= 0 && c.cs <= kFitCsMax &&
                                          (!o.boundCsCv || (c.csCv >= o.csCvMin && c.csCv <= o.csCvMax));
                if (momentInside) EXPECT_LE(r.fit.sumSquares, r.momentSumSquares);
                if (o.fixMean) EXPECT_EQ(c.fitMean, c.mean);
                if (o.boundCsCv) {
                    EXPECT_GE(c.fitCsCv, o.csCvMin - 1e-9);
                    EXPECT_LE(c.fitCsCv, o.csCvMax + 1e-9);
                }
                EXPECT_GE(c.fitCs, 0.0);
                EXPECT_LE(c.fitCs, kFitCsMax);
            }
        }
}

// A curve whose best skew is far below twice its Cv: bounded to 2..4 the fit
// sits on the lower bound and is worse than the free one, never better.
TEST(PlfAutoFit, BoundsMoveTheFitOntoTheirEdge) {
    const std::vector<double> q = FromCurve({1000, 0.5, 0.3}, 30, LookupPhi);
    const PlfFit freeFit = FitPearsonIII(q, Empirical(30), 0.0, {});
    PlfFitOptions o;
    o.boundCsCv = true;
    o.csCvMin = 2.0;
    o.csCvMax = 4.0;
    const PlfFit bounded = FitPearsonIII(q, Empirical(30), 0.0, o);
    ASSERT_TRUE(freeFit.ok && bounded.ok);
    EXPECT_NEAR(freeFit.csCv, 0.6, 1e-6);
    EXPECT_NEAR(bounded.csCv, 2.0, 1e-9);
    EXPECT_GT(bounded.sumSquares, freeFit.sumSquares);
}

TEST(PlfAutoFit, RefusesWhatItCannotFit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PlfFitOptions bad;
    bad.boundCsCv = true;
    bad.csCvMin = 4;
    bad.csCvMax = 2;
    struct Case {
        const char* what;
        std::vector<double> flows;
        std::vector<double> freq;
        PlfFitOptions options;
    };
    const Case cases[] = {
        {"two floods", {200, 100}, {33.3, 66.7}, {}},
        {"one frequency missing", {300, 200, 100}, {25, 50}, {}},
        {"a zero flow", {300, 200, 0}, Empirical(3), {}},
        {"a negative flow", {300, 200, -5}, Empirical(3), {}},
        {"a NaN flow", {300, nan, 100}, Empirical(3), {}},
        {"all equal", {250, 250, 250, 250}, Empirical(4), {}},
        {"a frequency beyond the table", std::vector<double>(100, 1.0), Empirical(100), {}},
        {"bounds upside down", {300, 200, 100}, Empirical(3), bad},
    };
    for (Case c : cases) {
        if (std::string(c.what) == "a frequency beyond the table")
            for (std::size_t i = 0; i < c.flows.size(); ++i) c.flows[i] = 1000.0 - i;
        const PlfFit f = FitPearsonIII(c.flows, c.freq, 0.0, c.options);
        EXPECT_FALSE(f.ok) << c.what;
        EXPECT_NE(f.message.find("无法自动适线"), std::string::npos) << c.what << ": " << f.message;
    }
}

// The document: the fitted curve replaces the manual one, the moment part is
// the ordinary computation's, and a refusal leaves the document as it was.
TEST(PlfAutoFit, DocumentTakesTheFittedCurveAndManualComputeGivesItBack) {
    CPLFDoc manual = Document({1520, 980, 2630, 1210, 760, 3480, 1340, 1105, 890, 2010, 1650, 700}, 2.0);
    CPLFDoc d = manual;
    ASSERT_TRUE(RunPlfComputation(manual).ok());
    const PlfAutoFitResult r = RunPlfAutoFit(d, {});
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(d.m_bComputed, 1);
    EXPECT_EQ(d.m_dMean, manual.m_dMean);
    EXPECT_EQ(d.m_dCvTheory, manual.m_dCvTheory);
    EXPECT_EQ(d.m_aTheoryFlows, manual.m_aTheoryFlows);
    EXPECT_EQ(d.m_aEmpiricalFreq, manual.m_aEmpiricalFreq);
    EXPECT_EQ(d.m_dFitMean, r.fit.mean);
    EXPECT_EQ(d.m_dFitCv, r.fit.cv);
    EXPECT_EQ(d.m_dFitCs, r.fit.cs);
    EXPECT_EQ(d.m_dCsCvInput, r.fit.csCv);
    ASSERT_EQ(d.m_aFitFlows.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i)
        EXPECT_NEAR(d.m_aFitFlows[i], r.fit.mean * (1 + r.fit.cv * LookupPhi(DesignFrequencies[i], r.fit.cs)), 1e-9);
    EXPECT_TRUE(PlfFitIsAutomatic(d));
    EXPECT_FALSE(PlfFitIsAutomatic(manual));

    // The manual Compute afterwards: mean and Cv back to the moments, the fitted ratio kept.
    ASSERT_TRUE(RunPlfComputation(d).ok());
    EXPECT_EQ(d.m_dFitMean, d.m_dMean);
    EXPECT_EQ(d.m_dFitCv, d.m_dCvTheory);
    EXPECT_EQ(d.m_dFitCsCv, r.fit.csCv);

    CPLFDoc refused = Document({500, 400, 0, 300}, 2.0);
    ASSERT_TRUE(RunPlfComputation(refused).ok());
    const CPLFDoc before = refused;
    EXPECT_FALSE(RunPlfAutoFit(refused, {}).ok());
    EXPECT_EQ(refused.m_aFitFlows, before.m_aFitFlows);
    EXPECT_EQ(refused.m_dCsCvInput, before.m_dCsCvInput);
}

// The report of an automatic fit keeps the four sections byte for byte and
// adds a fifth with the fitted mean and the sum of squares.
TEST(PlfAutoFit, ReportAppendsTheAutomaticFit) {
    CPLFDoc d = Document({820, 1460, 630, 2150, 1040, 975, 1310}, 2.5);
    const PlfAutoFitResult r = RunPlfAutoFit(d, {});
    ASSERT_TRUE(r.ok());
    CPLFDoc manualView = d;  // the same numbers with the fit's mean and Cv made the moment ones
    manualView.m_dFitMean = d.m_dMean;
    manualView.m_dFitCv = d.m_dCvTheory;
    const std::string plain = PlfReportText(manualView, "Monday,March 02,2026");
    const std::string text = PlfReportText(d, "Monday,March 02,2026");
    EXPECT_EQ(plain.find("五、"), std::string::npos);
    char line[200];
    std::snprintf(line, sizeof line, "\t平均Q=%.3f\tCv=%.3f\tCs=%.3f\tCs/Cv=%.3f\n\t经验点离差平方和=%.3f\n", r.fit.mean,
                  r.fit.cv, r.fit.cs, r.fit.cs / r.fit.cv, r.fit.sumSquares);
    const std::string tail = std::string(71, '-') + "\n五、自动适线(最小二乘)\n" + line;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace hv
