#pragma once
// Partly full circular pipe: dimensionless relations by filling ratio h/d.
#include <array>

namespace hv {

// One row per filling ratio h/d = 0, 0.05, … 1. Columns:
//   0 h/d
//   1 Q²/(g·d⁵) of a flow whose critical depth is h (1e10 stands for infinity)
//   2 Q/Q_full of uniform flow at the same slope
//   3 v/v_full
//   4 A/A_full
// Handbook values to three decimals, used as they stand; they follow the exact
// circular-segment relations only to within about 0.025 (0.073 for v/v_full at
// h/d = 0.05).
inline constexpr std::array<std::array<double, 5>, 21> PartialFlowTable = {{
    {{0.0, 0.0, 0.0, 0.0, 0.0}},
    {{0.05, 0.0, 0.004, 0.184, 0.022}},
    {{0.1, 0.0, 0.02, 0.398, 0.05}},
    {{0.15, 0.0, 0.046, 0.515, 0.089}},
    {{0.2, 0.001, 0.094, 0.624, 0.152}},
    {{0.25, 0.005, 0.133, 0.697, 0.192}},
    {{0.3, 0.009, 0.192, 0.778, 0.245}},
    {{0.35, 0.016, 0.254, 0.834, 0.304}},
    {{0.4, 0.025, 0.336, 0.911, 0.369}},
    {{0.45, 0.04, 0.412, 0.954, 0.432}},
    {{0.5, 0.06, 0.498, 1.002, 0.497}},
    {{0.55, 0.08, 0.567, 1.02, 0.557}},
    {{0.6, 0.121, 0.662, 1.073, 0.617}},
    {{0.65, 0.166, 0.761, 1.119, 0.68}},
    {{0.7, 0.22, 0.832, 1.12, 0.743}},
    {{0.75, 0.294, 0.927, 1.132, 0.818}},
    {{0.8, 0.382, 0.976, 1.137, 0.858}},
    {{0.85, 0.5, 1.028, 1.132, 0.907}},
    {{0.9, 0.685, 1.052, 1.112, 0.946}},
    {{0.95, 1.035, 1.051, 1.082, 0.971}},
    {{1.0, 1e10, 1.0, 1.0, 1.0}},
}};

// Column y of the table at the value b of column x, interpolated linearly in
// the first row pair that brackets b. Returns −1.0 when x or y is not a column,
// when x = y, when b < 0, when y = 1 and b = 1, when b > 1 unless x = 1, and
// when no row pair brackets b. Columns 2 and 3 rise above 1 and fall back, so
// a search on them finds the lower branch.
double PartialFlowRatio(int x, int y, double b);

}  // namespace hv
