#include "frequency/PearsonIII.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "DistributionReference.h"

namespace hv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LookupCase {
    const char* what;
    double (*fn)(double, double);
    double a, b;
    double expected;
};

double Phi(double p, double cs) { return LookupPhi(p, cs); }
double PhiTab(double p, double cs) { return LookupPhiAtTabulated(p, cs); }
double CsFromS(double s, double k) { return LookupCsFromS(s, static_cast<int>(k)); }
double Axis(double p, double) { return ProbabilityAxis(p); }

TEST(PearsonIII, LookupsGiveTheWorkedFigures) {
    const LookupCase cases[] = {
        {"table value", Phi, 1, 1.0, 3.02},
        {"bilinear", Phi, 1.5, 1.05, 2.8075},
        {"bilinear", Phi, 3, 0.55, 2.148333333},
        {"below 0.01 %", Phi, 0.005, 1.0, 6.039444444},
        {"above 99 %", Phi, 99.5, 1.0, -1.62375},
        {"above Cs 3.9", Phi, 1, 4.5, 4.52},
        {"normal median", Phi, 50, 0, 0.0},
        {"negative skew", Phi, 1, -0.1, 0.0},
        {"P below 0", Phi, -1, 1, 0.0},
        {"P above 100", Phi, 101, 1, 0.0},
        {"between rows", PhiTab, 1, 1.05, 3.055},
        {"between rows", PhiTab, 99, 0.75, -1.775},
        {"on a row", PhiTab, 0.33, 2.0, 4.70},
        {"untabulated P uses the 0.01 % column", PhiTab, 3, 1.0, 5.96},
        {"Cs above 3.9", PhiTab, 1, 4.5, 4.52},
        {"negative skew", PhiTab, 1, -0.5, 0.0},
        {"P above 100", PhiTab, 101, 1.0, 0.0},
        {"on a row", CsFromS, 0.5, 1, 1.32},
        {"between rows", CsFromS, 0.505, 1, 1.34},
        {"above 0.99", CsFromS, 0.995, 1, 5.13},
        {"combination 4", CsFromS, 0.3, 4, 1.34},
        {"combination 5", CsFromS, 0.3, 5, 2.029},
        {"combination 6 at S = 0", CsFromS, 0.0, 6, -0.23},
        {"negative S", CsFromS, -0.05, 1, -0.15},
        {"combination 0", CsFromS, 0.3, 0, -1.0},
        {"combination 7", CsFromS, 0.3, 7, -1.0},
        {"origin", Axis, 0.01, 0, 0.0},
        {"median", Axis, 50, 0, 3.72},
        {"end", Axis, 99.99, 0, 7.44},
        {"1 %", Axis, 1, 0, 1.394},
        {"99 %", Axis, 99, 0, 6.046},
        {"between breakpoints", Axis, 25, 0, 3.72 - 0.6745},
        {"below 0.01 %", Axis, 0.005, 0, -0.09},
    };
    for (const LookupCase& c : cases)
        EXPECT_NEAR(c.fn(c.a, c.b), c.expected, 1e-6) << c.what << " (" << c.a << ", " << c.b << ")";
}

TEST(PearsonIII, NotANumberNeverIndexesOutsideTheTables) {
    EXPECT_TRUE(std::isnan(LookupPhi(1, kNaN)));
    EXPECT_TRUE(std::isnan(LookupPhi(kNaN, 1)));
    EXPECT_TRUE(std::isnan(LookupPhiAtTabulated(1, kNaN)));
    EXPECT_TRUE(std::isnan(LookupCsFromS(kNaN, 1)));
    EXPECT_TRUE(std::isnan(ProbabilityAxis(kNaN)));
    EXPECT_TRUE(std::isinf(LookupPhiAtTabulated(1, std::numeric_limits<double>::infinity())));
}

TEST(PearsonIII, TabulatedPointsReproduceTheTable) {
    for (std::size_t r = 0; r < PhiSkews.size(); ++r) {
        for (std::size_t c = 0; c < PhiFrequencies.size(); ++c) {
            EXPECT_NEAR(LookupPhi(PhiFrequencies[c], PhiSkews[r]), PhiTable[r][c], 1e-12) << r << "," << c;
            EXPECT_NEAR(LookupPhiAtTabulated(PhiFrequencies[c], PhiSkews[r]), PhiTable[r][c], 1e-12);
        }
    }
    for (const auto& row : SkewToCsTable)
        for (int k = 1; k <= 6; ++k) EXPECT_NEAR(LookupCsFromS(row[0], k), row[k], 1e-12);
}

// The frequency-factor table is the classic hand-computed table. Against the
// exact Pearson type III distribution (the 0.33 % column is the 300-year flood,
// P = 1/3 %), an entry marked 'x' is off by more than half a unit of its last
// decimal; all of them by less than 0.022. The table keeps them: results are
// meant to follow the tabulated values.
const char* const kPhiBeyondRounding[40] = {
    "...............",  // 0.0
    "x..............",  // 0.1
    "x..x...........",  // 0.2
    "x...........xx.",  // 0.3
    "x.x............",  // 0.4
    "x.xx.x........x",  // 0.5
    "..x..xx......x.",  // 0.6
    "x.x...x........",  // 0.7
    ".............xx",  // 0.8
    "...............",  // 0.9
    "...............",  // 1.0
    "..x......x.xx..",  // 1.1
    "...x..x...x.x..",  // 1.2
    ".x...........x.",  // 1.3
    ".xx.....x.x....",  // 1.4
    "..xx...........",  // 1.5
    "x.x..........x.",  // 1.6
    ".xx...x....x...",  // 1.7
    "x.x............",  // 1.8
    "xxx.x..........",  // 1.9
    "..x...........x",  // 2.0
    "..x...x......xx",  // 2.1
    "..x...xx.....x.",  // 2.2
    "...x.xxx.x..xx.",  // 2.3
    ".....x.......xx",  // 2.4
    "......x.....xxx",  // 2.5
    "..xx..x.x...xx.",  // 2.6
    "x..x......x.x..",  // 2.7
    "xxx.x........x.",  // 2.8
    "x.x.x.......xx.",  // 2.9
    "..x.x.....x.x..",  // 3.0
    ".x..xx......x..",  // 3.1
    "....x..xx...x..",  // 3.2
    ".xxx.xx.x.x....",  // 3.3
    ".x...xx........",  // 3.4
    "...x....x......",  // 3.5
    "....xx.......x.",  // 3.6
    "...xxx....x..x.",  // 3.7
    ".x.xx.....x....",  // 3.8
    "...xx..........",  // 3.9
};

TEST(PearsonIII, FrequencyFactorsAgreeWithTheDistribution) {
    for (std::size_t r = 0; r < PhiSkews.size(); ++r) {
        EXPECT_NEAR(PhiSkews[r], 0.1 * static_cast<double>(r), 1e-12);
        for (std::size_t c = 0; c < PhiFrequencies.size(); ++c) {
            const double p = c == 3 ? 1.0 / 3.0 : PhiFrequencies[c];
            // Three decimals in the 90..99 % columns from Cs 2.0 on, and at Cs 3.9, P 75.
            const bool threeDecimals = (c >= 12 && r >= 20) || (r == 39 && c == 11);
            const double rounding = threeDecimals ? 0.0005 : 0.005;
            const double off = std::fabs(reference::Phi(p, PhiSkews[r]) - PhiTable[r][c]);
            if (kPhiBeyondRounding[r][c] == 'x') {
                EXPECT_GT(off, rounding) << "Cs " << PhiSkews[r] << " P " << p << " now agrees: update the list";
                EXPECT_LT(off, 0.022) << "Cs " << PhiSkews[r] << " P " << p;
            } else {
                EXPECT_LE(off, rounding + 1e-9) << "Cs " << PhiSkews[r] << " P " << p;
            }
        }
    }
}

TEST(PearsonIII, NormalDeviatesAgreeWithTheNormalDistribution) {
    // Three decimals; five breakpoints are off by up to 0.001 and stay as given
    // (u(0.01) = 3.72 is the axis origin).
    const double offByAThousandth[] = {0.01, 0.05, 0.09, 0.15, 2};
    ASSERT_EQ(NormalDeviateTable.size(), 58u);
    for (const NormalDeviate& d : NormalDeviateTable) {
        bool listed = false;
        for (double p : offByAThousandth) listed = listed || p == d.p;
        const double off = std::fabs(reference::NormalExceeded(d.p / 100) - d.u);
        EXPECT_LE(off, listed ? 0.001 : 0.0005 + 1e-9) << "P " << d.p;
    }
    // Row Cs = 0 of the frequency-factor table is the same deviate to two decimals.
    for (std::size_t c = 0; c < PhiFrequencies.size(); ++c) {
        const double p = c == 3 ? 1.0 / 3.0 : PhiFrequencies[c];
        EXPECT_NEAR(PhiTable[0][c], reference::NormalExceeded(p / 100), 0.005 + 1e-9);
    }
}

TEST(PearsonIII, ProbabilityAxisIsTheNormalScaleAroundTheMedian) {
    const auto& pts = ProbabilityAxisPoints();
    EXPECT_EQ(pts.front().p, 0.01);
    EXPECT_EQ(pts.front().x, 0.0);
    EXPECT_EQ(pts[57].p, 50.0);
    EXPECT_EQ(pts[57].x, 3.72);
    EXPECT_NEAR(pts.back().p, 99.99, 1e-12);
    EXPECT_NEAR(pts.back().x, 7.44, 1e-12);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        EXPECT_LT(pts[i].p, pts[i + 1].p) << i;
        EXPECT_LT(pts[i].x, pts[i + 1].x) << i;
        // symmetric about the median
        EXPECT_NEAR(pts[i].x + pts[pts.size() - 1 - i].x, 7.44, 1e-12) << i;
        EXPECT_NEAR(pts[i].p + pts[pts.size() - 1 - i].p, 100.0, 1e-12) << i;
    }
    ASSERT_EQ(AxisGridFrequencies.size(), AxisGridPositions.size());
    for (std::size_t i = 0; i < AxisGridFrequencies.size(); ++i)
        EXPECT_NEAR(ProbabilityAxis(AxisGridFrequencies[i]), AxisGridPositions[i], 1e-9) << AxisGridFrequencies[i];
}

// Each tabulated Cs, put back through the exact frequency factors of its three
// frequencies, must give the tabulated skewness S = (Φ1 + Φ3 − 2Φ2)/(Φ1 − Φ3)
// within half a unit of S's last decimal. Five entries miss by up to 0.007 and
// stay as given; the worst, 6.5 at S = 0.99 for 10-50-90, lies where S hardly
// moves with Cs (the exact value is about 5.85).
TEST(PearsonIII, SkewToCsAgreesWithThreePointSkewness) {
    struct Known {
        int k;
        int row;
    };
    const Known known[] = {{2, 2}, {3, 6}, {3, 8}, {3, 9}, {4, 99}};
    for (int k = 1; k <= 6; ++k) {
        const ThreePointCombination& c = ThreePointCombinations[k - 1];
        for (int i = 0; i < 100; ++i) {
            EXPECT_NEAR(SkewToCsTable[i][0], 0.01 * i, 1e-12);
            const double cs = SkewToCsTable[i][k];
            const double f1 = reference::Phi(c.p1, cs), f2 = reference::Phi(c.p2, cs), f3 = reference::Phi(c.p3, cs);
            const double s = (f1 + f3 - 2 * f2) / (f1 - f3);
            bool listed = false;
            for (const Known& kn : known) listed = listed || (kn.k == k && kn.row == i);
            EXPECT_LE(std::fabs(s - SkewToCsTable[i][0]), listed ? 0.007 : 0.005)
                << "combination " << k << " S " << SkewToCsTable[i][0] << " Cs " << cs;
        }
    }
}

TEST(PearsonIII, FixedFrequencyLists) {
    const double combos[6][3] = {{1, 50, 99}, {3, 50, 97}, {5, 50, 95}, {10, 50, 90}, {2, 20, 70}, {2, 30, 80}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(ThreePointCombinations[k].p1, combos[k][0]);
        EXPECT_EQ(ThreePointCombinations[k].p2, combos[k][1]);
        EXPECT_EQ(ThreePointCombinations[k].p3, combos[k][2]);
    }
    // The design frequencies are the tabulated columns without 0.01 %, so the
    // frequency analysis never falls back to the first column.
    for (std::size_t i = 0; i < DesignFrequencies.size(); ++i) EXPECT_EQ(DesignFrequencies[i], PhiFrequencies[i + 1]);
    EXPECT_EQ(AxisGridFrequencies.front(), 0.01);
    EXPECT_EQ(AxisGridFrequencies.back(), 99.99);
}

}  // namespace
}  // namespace hv
