#include "culvert/NormalDepthTable.h"

#include <array>
#include <cmath>

namespace hv {

double ManningSlope(double n, double v, double h, double B) {
    const double R = h * B / (2.0 * h + B);
    return std::pow(n * v / std::pow(R, 2.0 / 3.0), 2.0);
}

OutletFlow NormalDepthTable(double Q, double B, double i, double n) {
    constexpr int kRows = 1000;
    std::array<double, kRows> depth{}, discharge{};
    const double rootSlope = std::sqrt(i);
    for (int k = 0; k < kRows; ++k) {
        const double h = 0.01 * k;
        depth[k] = h;
        discharge[k] = std::pow(h * B, 5.0 / 3.0) * rootSlope / (n * std::pow(2.0 * h + B, 2.0 / 3.0));
    }
    // The interval holding Q; below the first or above the last row the end
    // pair extrapolates. A discharge that fits nowhere (not a number) takes the
    // last pair and gives a non-finite depth.
    int j = kRows - 2;
    if (Q < discharge[0]) {
        j = 0;
    } else if (!(Q > discharge[kRows - 1])) {
        for (int k = 0; k < kRows - 1; ++k) {
            if (discharge[k] <= Q && Q <= discharge[k + 1]) {
                j = k;
                break;
            }
        }
    }
    OutletFlow out;
    out.m_dDepth = depth[j] + (depth[j + 1] - depth[j]) / (discharge[j + 1] - discharge[j]) * (Q - discharge[j]);
    const double R = out.m_dDepth * B / (2.0 * out.m_dDepth + B);
    out.m_dVelocity = (1.0 / n) * std::pow(R, 2.0 / 3.0) * rootSlope;
    return out;
}

}  // namespace hv
