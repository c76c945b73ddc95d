#include "xtf/CoordinateTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/ExchangeSortOrder.h"
#include "xtf/CXTFDoc.h"

namespace hv {

namespace {

// Sorted by station the way the exchange sort
//     for p < n: for q in (p, n): if (xs[q] < xs[p]) swap points p and q;
// sorts, which is not stable: points sharing a station (a vertical wall, or
// -0.0 and +0.0) leave in an order that shapes the section, so that order is
// kept exactly (common/ExchangeSortOrder.h gives it in O(n log n)). A NaN
// station compares false both ways, so the loop never moves it and never
// moves another point onto its place: the other points are sorted among
// the places that are left.
void ExchangeSortByStation(std::vector<double>& xs, std::vector<double>& ys, std::size_t n) {
    std::vector<std::size_t> places;
    places.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isnan(xs[i])) places.push_back(i);
    const std::vector<std::size_t> order = ExchangeSortOrder(
        places.size(), [&](std::size_t i, std::size_t j) { return xs[places[i]] < xs[places[j]]; });
    std::vector<double> sx(order.size()), sy(order.size());
    for (std::size_t t = 0; t < order.size(); ++t) {
        sx[t] = xs[places[order[t]]];
        sy[t] = ys[places[order[t]]];
    }
    for (std::size_t t = 0; t < order.size(); ++t) {
        xs[places[t]] = sx[t];
        ys[places[t]] = sy[t];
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
