#include "xtf/CoordinateTransform.h"

#include <algorithm>
#include <utility>

#include "xtf/CXTFDoc.h"

namespace hv {

namespace {

// Exchange sort by station: each later point with a strictly smaller station is
// swapped into position p. Points sharing a station (a vertical wall) can change
// their order; the section graph and the computation see the same order.
void ExchangeSortByStation(std::vector<double>& xs, std::vector<double>& ys, std::size_t n) {
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t q = p + 1; q < n; ++q) {
            if (xs[q] < xs[p]) {
                std::swap(xs[p], xs[q]);
                std::swap(ys[p], ys[q]);
            }
        }
    }
}

void RunningSum(std::vector<double>& v, std::size_t n) {
    for (std::size_t i = 1; i < n; ++i) v[i] = v[i - 1] + v[i];
}

}  // namespace

std::string CoordinateModeText(int mode) {
    switch (mode) {
    case kStationElevation: return "桩号、高程模式";
    case kDistanceHeight: return "相对距离、高差模式";
    case kDistanceElevation: return "相对距离、高程模式";
    case kStationHeight: return "桩号、高差模式";
    default: return {};
    }
}

SectionCoordinates AbsoluteCoordinates(int mode, std::vector<double> xs, std::vector<double> ys) {
    const std::size_t n = std::min(xs.size(), ys.size());
    switch (mode) {
    case kStationElevation:
        ExchangeSortByStation(xs, ys, n);
        break;
    case kDistanceHeight:
        RunningSum(xs, n);
        RunningSum(ys, n);
        break;
    case kDistanceElevation:
        RunningSum(xs, n);
        break;
    case kStationHeight:
        ExchangeSortByStation(xs, ys, n);
        RunningSum(ys, n);
        break;
    default:
        break;
    }
    return {std::move(xs), std::move(ys)};
}

SectionCoordinates AbsoluteCoordinates(const CXTFDoc& doc) {
    return AbsoluteCoordinates(doc.m_nCoordinateMode, doc.m_aStations, doc.m_aElevations);
}

}  // namespace hv
