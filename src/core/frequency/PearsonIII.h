#pragma once
// Pearson type III frequency machinery shared by the frequency-analysis and
// flood-survey methods: the frequency-factor table Φ(P, Cs), the three-point
// conversion from the skewness S to Cs, the normal-probability axis and the
// fixed frequency lists. A design discharge is Q_P = Q̄ · (1 + Cv · Φ(P, Cs)).
//
// Φ is read from the table and interpolated linearly; it is never evaluated
// from the distribution, so results follow the tabulated two or three decimals.
// Frequencies are exceedance frequencies in percent throughout.
#include <array>

namespace hv {

// Columns of the frequency-factor table.
extern const std::array<double, 15> PhiFrequencies;
// Rows of the frequency-factor table: Cs = 0.0, 0.1, ... 3.9.
extern const std::array<double, 40> PhiSkews;
// Φ by row (Cs) and column (P); row Cs = 0 is the standard normal deviate.
extern const std::array<std::array<double, 15>, 40> PhiTable;

// The three frequencies P1-P2-P3 of the three-point method.
struct ThreePointCombination {
    double p1, p2, p3;
};
// Combinations numbered 1 to 6 in this order.
extern const std::array<ThreePointCombination, 6> ThreePointCombinations;

// Column 0: S = 0.00 .. 0.99; columns 1 to 6: Cs for combinations 1 to 6.
extern const std::array<std::array<double, 7>, 100> SkewToCsTable;

struct NormalDeviate {
    double p;  // exceedance frequency, percent, at most 50
    double u;  // standard normal deviate exceeded with probability p/100
};
extern const std::array<NormalDeviate, 58> NormalDeviateTable;

// One point of the probability axis: frequency P and its position X, from
// 0 at P = 0.01 through 3.72 at P = 50 to 7.44 at P = 99.99.
struct AxisPoint {
    double p;
    double x;
};
// The 115 points of the axis, built once from NormalDeviateTable.
const std::array<AxisPoint, 115>& ProbabilityAxisPoints();

// The frequencies at which every theoretical, fitted and survey curve is evaluated.
extern const std::array<double, 14> DesignFrequencies;

// Vertical grid lines of the graphs and their fixed axis positions.
extern const std::array<double, 29> AxisGridFrequencies;
extern const std::array<double, 29> AxisGridPositions;

// Φ for any frequency and skew, bilinear in P and Cs, extrapolated beyond the
// table at both ends of P and above Cs = 3.9. P outside 0..100 or a negative
// Cs gives 0. A NaN argument gives NaN.
double LookupPhi(double p, double cs);

// Φ at one of the tabulated frequencies (column 0 when P is none of them),
// linear in Cs only, extrapolated above Cs = 3.9. P outside 0..100 or a
// negative Cs gives 0. A NaN Cs gives NaN.
double LookupPhiAtTabulated(double p, double cs);

// Cs from the skewness S for combination k (1 to 6); −1 for any other k.
// S outside 0.00..0.99 is extrapolated linearly. A NaN S gives NaN.
double LookupCsFromS(double s, int k);

// Position X of frequency P on the probability axis, extrapolated below
// 0.01 and above 99.99. A NaN P gives NaN.
double ProbabilityAxis(double p);

}  // namespace hv
