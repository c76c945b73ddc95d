/*
 * Interpolates one column of the partial-flow table against another. It rejects unusable arguments
 * with −1.0, and the first row pair that brackets b decides the result.
 */
#include "culvert/PartialFlowTable.h"

namespace hv {

double PartialFlowRatio(int x, int y, double b) {
    if (x < 0 || y < 0 || x > 4 || y > 4 || x == y || b < 0.0) return -1.0;
    if (y == 1 && b == 1.0) return -1.0;
    if (b > 1.0 && x != 1) return -1.0;
    const auto& T = PartialFlowTable;
    for (std::size_t i = 0; i + 1 < T.size(); ++i) {
        if (T[i][x] <= b && b <= T[i + 1][x])
            return T[i][y] + (T[i + 1][y] - T[i][y]) / (T[i + 1][x] - T[i][x]) * (b - T[i][x]);
    }
    return -1.0;  // not a number, or beyond the last row
}

}  // namespace hv
