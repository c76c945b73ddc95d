/*
 * Tests RunPlfComputation on continuous flood series. Series builds the input document, and each
 * test runs the computation and checks what it writes back: the sorted flows, empirical
 * frequencies, mean, Cv and Cs, and the theoretical and fitted curves at the fourteen design
 * frequencies. The cases are a four-flood example worked by hand, entry order and repeated runs,
 * skew beyond the last Φ table row, negative skew and skew that is negative only by rounding,
 * refused series that must keep earlier results, and a flood count that limits which flows are
 * used.
 */
#include "frequency/PlfComputation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frequency/PearsonIII.h"

namespace hv {
namespace {

// m_nFloods is set to the vector's length, so every flow counts unless a test lowers it
// afterwards. csCv becomes the Cs/Cv ratio of the fitted curve.
CPLFDoc Series(std::vector<double> flows, double csCv = 2.0) {
    CPLFDoc d;
    d.m_nFloods = static_cast<std::int32_t>(flows.size());
    d.m_dCsCvInput = csCv;
    // The years, consecutive from 1980, are filled while flows still holds its data, because it is
    // moved into the document only afterwards.
    for (std::size_t i = 0; i < flows.size(); ++i) d.m_aYears.push_back(1980 + static_cast<int>(i));
    d.m_aFlows = std::move(flows);
    return d;
}

// Moduli K are 0.4, 0.8, 1.2 and 1.6, so Σ(K−1)² = 0.8 and Cv = √(0.8/3) = 0.516398, with n−1 as
// the divisor. Frequencies are m/(n+1), giving 20 to 80 %. The deviations are symmetric, so Cs is
// 0.
TEST(PlfComputation, FourFloodsWorkedExample) {
    CPLFDoc d = Series({100, 200, 300, 400}, 2.0);
    const PlfResult r = RunPlfComputation(d);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(d.m_bComputed, 1);
    EXPECT_EQ(d.m_aSortedFlows, (std::vector<double>{400, 300, 200, 100}));
    EXPECT_EQ(d.m_dMean, 250.0);
    EXPECT_EQ(d.m_aEmpiricalFreq, (std::vector<double>{20, 40, 60, 80}));
    EXPECT_NEAR(d.m_dCvTheory, 0.516398, 1e-6);
    EXPECT_NEAR(d.m_dCsTheory, 0.0, 1e-12);
    EXPECT_EQ(d.m_aDesignFreq, std::vector<double>(DesignFrequencies.begin(), DesignFrequencies.end()));
    ASSERT_EQ(d.m_aTheoryFlows.size(), 14u);
    EXPECT_NEAR(d.m_aTheoryFlows[4], 550.802, 5e-4);  // P = 1 %: (0.516398 × 2.33 + 1) × 250
    EXPECT_NEAR(d.m_aTheoryFlows[9], 250.0, 1e-9);    // P = 50 %, Φ = 0
    EXPECT_EQ(d.m_dFitMean, 250.0);
    EXPECT_EQ(d.m_dFitCv, d.m_dCvTheory);
    EXPECT_EQ(d.m_dFitCsCv, 2.0);
    // The fitted mean and Cv copy the theoretical ones. The fitted Cs is the input ratio times Cv:
    // 2 × 0.516398 = 1.032796.
    EXPECT_NEAR(d.m_dFitCs, 1.032796, 1e-6);
    ASSERT_EQ(d.m_aFitFlows.size(), 14u);
    // P = 1 %, Cs 1.032796 between rows 1.0 (3.02) and 1.1 (3.09)
    const double phi = 3.02 + (3.09 - 3.02) / 0.1 * (d.m_dFitCs - 1.0);
    // Φ rises linearly between the rows: 3.02 + 0.7 × 0.032796 ≈ 3.04296.
    EXPECT_NEAR(d.m_aFitFlows[4], (d.m_dCvTheory * phi + 1) * 250, 1e-9);
}

// The same six flows are given in four orders. EXPECT_EQ demands bit-identical results, so
// summation order must not depend on the order of entry.
TEST(PlfComputation, EntryOrderDoesNotMatterAndRepeatsAreIdentical) {
    const std::vector<std::vector<double>> orders = {
        {820, 1460, 630, 2150, 1040, 975},
        {2150, 1460, 1040, 975, 820, 630},
        {630, 820, 975, 1040, 1460, 2150},
        {1040, 630, 2150, 975, 1460, 820},
    };
    CPLFDoc first = Series(orders[0], 3.0);
    ASSERT_TRUE(RunPlfComputation(first).ok());
    for (const auto& flows : orders) {
        CPLFDoc d = Series(flows, 3.0);
        ASSERT_TRUE(RunPlfComputation(d).ok());
        ASSERT_TRUE(RunPlfComputation(d).ok());  // computing again changes nothing
        EXPECT_EQ(d.m_aSortedFlows, first.m_aSortedFlows);
        EXPECT_EQ(d.m_dMean, first.m_dMean);
        EXPECT_EQ(d.m_dCvTheory, first.m_dCvTheory);
        EXPECT_EQ(d.m_dCsTheory, first.m_dCsTheory);
        EXPECT_EQ(d.m_dCsCvTheory, first.m_dCsCvTheory);
        EXPECT_EQ(d.m_aTheoryFlows, first.m_aTheoryFlows);
        EXPECT_EQ(d.m_aFitFlows, first.m_aFitFlows);
        EXPECT_EQ(d.m_aFlows, flows);  // the entered series stays in entry order
    }
}

// Nineteen floods of 10 and one of 1000. Both skews exceed 3.9, the last row, and the expected Φ
// continues the straight line through the rows for Cs 3.8 and 3.9 in each column.
TEST(PlfComputation, SkewAboveTheTableIsExtrapolated) {
    // One outlier in twenty: Cs about 4.5; a Cs/Cv of 2 puts the fitted Cs above 7.
    std::vector<double> flows(19, 10.0);
    flows.push_back(1000.0);
    CPLFDoc d = Series(flows, 2.0);
    ASSERT_TRUE(RunPlfComputation(d).ok());
    ASSERT_GT(d.m_dCsTheory, 3.9);
    ASSERT_GT(d.m_dFitCs, 3.9);
    for (std::size_t i = 0; i < DesignFrequencies.size(); ++i) {
        // Column 0 of PhiTable is not a design frequency, so the lambda reads column i + 1.
        const std::size_t c = i + 1;  // design frequency i is table column i + 1
        auto extrapolated = [&](double cs) {
            return PhiTable[38][c] + (PhiTable[39][c] - PhiTable[38][c]) / (3.9 - 3.8) * (cs - 3.8);
        };
        EXPECT_NEAR(d.m_aTheoryFlows[i], (d.m_dCvTheory * extrapolated(d.m_dCsTheory) + 1) * d.m_dMean, 1e-9);
        EXPECT_NEAR(d.m_aFitFlows[i], (d.m_dFitCv * extrapolated(d.m_dFitCs) + 1) * d.m_dFitMean, 1e-9);
    }
}

// Three floods of 100 and one of 10 give Cs < 0, and the ratio −1 makes the fitted Cs negative
// too. Every point on both curves is expected to equal the mean.
TEST(PlfComputation, NegativeSkewGivesAFlatCurveAtTheMean) {
    CPLFDoc d = Series({100, 100, 100, 10}, -1.0);
    ASSERT_TRUE(RunPlfComputation(d).ok());
    EXPECT_LT(d.m_dCsTheory, 0.0);
    for (double q : d.m_aTheoryFlows) EXPECT_EQ(q, d.m_dMean);
    for (double q : d.m_aFitFlows) EXPECT_EQ(q, d.m_dMean);
}

TEST(PlfComputation, SymmetricSeriesGivesTheNormalCurveWhateverTheRounding) {
    // Symmetric about 100: the third moment is zero but for rounding, which
    // here comes out slightly negative.
    CPLFDoc d = Series({100, 107.984, 91.213, 108.787, 60.534, 139.466, 92.016});
    ASSERT_TRUE(RunPlfComputation(d).ok());
    EXPECT_EQ(d.m_dCsTheory, 0.0);
    EXPECT_EQ(d.m_dCsCvTheory, 0.0);
    // Cs = 0 is the normal distribution: at P = 1 % Φ = 2.33
    EXPECT_NEAR(d.m_aTheoryFlows[4], d.m_dMean * (1 + d.m_dCvTheory * 2.33), 1e-9);
    // Index 0 is the rarest design frequency, so with Φ > 0 its flow lies above the mean.
    EXPECT_GT(d.m_aTheoryFlows[0], d.m_dMean);
}

// Each bad series replaces the flows of a copy of a computed document. The refusal must report the
// given status and message, and leave m_bComputed at 1 and the earlier sorted and theoretical
// flows untouched. Example: the flows −100, 100, −50 and 50 sum to zero, so the mean is 0.
TEST(PlfComputation, SeriesWithoutStatisticsAreRefusedAndKeepEarlierResults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::int32_t n;
        std::vector<double> flows;
        PlfStatus status;
        const char* message;
    } cases[] = {
        {"three floods", 3, {100, 200, 300}, PlfStatus::TooFewFloods, "至少应有4年的洪水调查资料!"},
        {"no floods", 0, {}, PlfStatus::TooFewFloods, "至少应有4年的洪水调查资料!"},
        {"all equal", 5, {250, 250, 250, 250, 250}, PlfStatus::Refused, "各年洪水流量全部相等(Cv=0), 无法计算Cs!"},
        {"mean zero", 4, {-100, 100, -50, 50}, PlfStatus::Refused, "平均流量为0, 无法计算模比系数!"},
        {"all zero", 4, {0, 0, 0, 0}, PlfStatus::Refused, "平均流量为0, 无法计算模比系数!"},
        {"fewer flows than n", 6, {1, 2, 3, 4}, PlfStatus::Refused, "流量数据少于实测洪水个数, 无法计算!"},
        {"not a number", 4, {1, nan, 3, 4}, PlfStatus::Refused, "流量数据中有无效数值, 无法计算!"},
        {"infinite", 4, {1, 2, 3, std::numeric_limits<double>::infinity()}, PlfStatus::Refused,
         "流量数据中有无效数值, 无法计算!"},
    };
    CPLFDoc computed = Series({100, 200, 300, 400});
    ASSERT_TRUE(RunPlfComputation(computed).ok());
    for (const Case& c : cases) {
        CPLFDoc d = computed;
        d.m_nFloods = c.n;
        d.m_aFlows = c.flows;
        const PlfResult r = RunPlfComputation(d);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(d.m_bComputed, 1) << c.what;
        EXPECT_EQ(d.m_aSortedFlows, computed.m_aSortedFlows) << c.what;
        EXPECT_EQ(d.m_aTheoryFlows, computed.m_aTheoryFlows) << c.what;
    }
}

// The fifth flow, 9999, lies beyond m_nFloods = 4, so it is left out of the sorted flows.
TEST(PlfComputation, OnlyTheFirstNFlowsCount) {
    CPLFDoc d = Series({100, 200, 300, 400, 9999});
    d.m_nFloods = 4;
    ASSERT_TRUE(RunPlfComputation(d).ok());
    EXPECT_EQ(d.m_aSortedFlows, (std::vector<double>{400, 300, 200, 100}));
}

}  // namespace
}  // namespace hv
