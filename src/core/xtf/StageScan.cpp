#include "xtf/StageScan.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "xtf/CrossSection.h"

namespace hv {

namespace {
constexpr double kU = DBL_EPSILON / 2;                                       // unit roundoff of double
constexpr long double kUL = std::numeric_limits<long double>::epsilon() / 2;  // and of the running sums

// Counting sort of items by key (0 … buckets−1) into CSR arrays.
void Bucket(const std::vector<std::uint32_t>& key, std::size_t buckets, std::vector<std::uint32_t>& start,
            std::vector<std::uint32_t>& order) {
    start.assign(buckets + 1, 0);
    for (std::uint32_t k : key) ++start[k + 1];
    for (std::size_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
    order.resize(key.size());
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::uint32_t i = 0; i < key.size(); ++i) order[fill[key[i]]++] = i;
}
// The first stage above value (above or at it when `orAt`), as
// std::upper_bound/lower_bound would find it; the stages are nearly evenly
// spaced, so the search starts where the spacing puts it.
std::uint32_t FirstStage(const std::vector<double>& stages, double value, bool orAt) {
    const std::size_t S = stages.size();
    auto before = [&](std::size_t k) { return orAt ? stages[k] < value : stages[k] <= value; };
    std::size_t k = 0;
    if (S > 1) {
        const double step = (stages.back() - stages.front()) / static_cast<double>(S - 1);
        const double guess = step > 0.0 ? (value - stages.front()) / step : 0.0;
        k = guess <= 0.0 ? 0 : guess >= static_cast<double>(S) ? S : static_cast<std::size_t>(guess);
    }
    while (k < S && before(k)) ++k;
    while (k > 0 && !before(k - 1)) --k;
    return static_cast<std::uint32_t>(k);
}
}  // namespace

bool StageScan::Build(const ZoneRecord& zone, const std::vector<double>& stages) {
    const std::vector<double>& xs = zone.xs;
    const std::vector<double>& ys = zone.ys;
    const std::size_t n = std::min({xs.size(), ys.size(), static_cast<std::size_t>(std::max(zone.pointCount, 0))});
    const std::size_t S = stages.size();
    m_stages = stages;

    double maxAbs = 0.0;
    for (std::size_t i = 0; i < n; ++i) maxAbs = std::max(maxAbs, std::fabs(ys[i]));
    if (S > 0) maxAbs = std::max({maxAbs, std::fabs(stages.front()), std::fabs(stages.back())});
    // (z − y0) + (z − y1) > 0, the walk's test of a wet segment, can disagree
    // with z > (y0 + y1)/2 only within a few roundings of the stage.
    m_delta = 16.0 * kU * (2.0 * maxAbs) + DBL_MIN;

    // Segments the walk counts: positive width (so a positive length).
    m_segments.clear();
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double width = xs[j + 1] - xs[j];
        if (width < 0.0) return false;
        if (!(width > 0.0)) continue;
        const double dx = xs[j] - xs[j + 1];
        const double dy = ys[j] - ys[j + 1];
        Segment s;
        s.dx = width;
        s.y0 = ys[j];
        s.y1 = ys[j + 1];
        s.mid = 0.5 * (ys[j] + ys[j + 1]);
        s.length = std::sqrt(dx * dx + dy * dy);
        m_segments.push_back(s);
    }

    // Stage indexes: from which stage a segment is surely wet, from which it
    // may be; S means never within the search.
    std::vector<std::uint32_t> sure(m_segments.size()), may(m_segments.size());
    m_totalDx = m_totalMid = m_totalLength = 0;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const Segment& s = m_segments[i];
        sure[i] = FirstStage(stages, s.mid + m_delta, false);
        may[i] = FirstStage(stages, s.mid - m_delta, true);
        m_totalDx += s.dx;
        m_totalMid += std::fabs(0.5L * (static_cast<long double>(s.y0) + s.y1) * s.dx);
        m_totalLength += s.length;
    }
    m_sureAt = sure;
    Bucket(sure, S + 1, m_sureStart, m_sureOrder);
    Bucket(may, S + 1, m_mayStart, m_mayOrder);

    // Points: wet from the first stage above them (z − y > 0 exactly when z > y).
    std::vector<std::uint32_t> wetFrom(n);
    m_totalY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        wetFrom[i] = FirstStage(stages, ys[i], false);
        m_totalY += std::fabs(static_cast<long double>(ys[i]));
    }
    std::vector<std::uint32_t> order;
    Bucket(wetFrom, S + 1, m_pointStart, order);
    m_pointYByStage.resize(n);
    for (std::size_t i = 0; i < n; ++i) m_pointYByStage[i] = ys[order[i]];

    m_pending.clear();
    m_next = 0;
    m_dx = m_mid = m_length = m_y = 0;
    m_sureCount = m_wet = 0;
    return true;
}

void StageScan::AddSure(std::uint32_t i) {
    const Segment& s = m_segments[i];
    m_dx += s.dx;
    m_mid += 0.5L * (static_cast<long double>(s.y0) + s.y1) * s.dx;
    m_length += s.length;
    ++m_sureCount;
}

ScannedZone StageScan::At(std::size_t k) {
    // Bring the running sums to stage k.
    for (; m_next <= k; ++m_next) {
        for (std::uint32_t t = m_sureStart[m_next]; t < m_sureStart[m_next + 1]; ++t) AddSure(m_sureOrder[t]);
        for (std::uint32_t t = m_mayStart[m_next]; t < m_mayStart[m_next + 1]; ++t)
            if (m_sureAt[m_mayOrder[t]] > m_next) m_pending.push_back(m_mayOrder[t]);
        for (std::uint32_t t = m_pointStart[m_next]; t < m_pointStart[m_next + 1]; ++t) {
            m_y += m_pointYByStage[t];
            ++m_wet;
        }
    }
    std::erase_if(m_pending, [&](std::uint32_t i) { return m_sureAt[i] <= k; });

    const double z = m_stages[k];
    // Segments near the stage: the walk's own test, one by one.
    long double bandArea = 0, bandLength = 0;
    std::size_t band = 0;
    for (std::uint32_t i : m_pending) {
        const Segment& s = m_segments[i];
        const double a = 0.5 * ((z - s.y0) + (z - s.y1)) * s.dx;
        if (a > 0.0) {
            bandArea += a;
            bandLength += s.length;
            ++band;
        }
    }

    ScannedZone e;
    const std::size_t segments = m_sureCount + band;
    const std::size_t n = m_segments.size() + m_pointYByStage.size() + 8;
    const long double zl = z;
    if (segments > 0) {
        e.area = static_cast<double>(zl * m_dx - m_mid + bandArea);
        e.perimeter = static_cast<double>(m_length + bandLength);
        const double areaError = 2.0 * (static_cast<double>(segments + 8) * kU * std::fabs(e.area) +
                                        static_cast<double>(n * kUL * (std::fabs(zl) * m_totalDx + m_totalMid)));
        const double lengthError = 2.0 * (static_cast<double>(segments + 8) * kU * e.perimeter +
                                          static_cast<double>(n * kUL * m_totalLength));
        e.areaBound = e.area > 0.0 ? areaError / e.area : INFINITY;
        e.perimeterBound = e.perimeter > 0.0 ? lengthError / e.perimeter : INFINITY;
    }
    e.wetPoints = m_wet;
    if (m_wet > 0) {
        e.depthSum = static_cast<double>(static_cast<long double>(m_wet) * zl - m_y);
        const double depthError =
            2.0 * (static_cast<double>(m_wet + 8) * kU * std::fabs(e.depthSum) +
                   static_cast<double>(n * kUL * (static_cast<long double>(m_wet) * std::fabs(zl) + m_totalY)));
        e.depthSumBound = e.depthSum > 0.0 ? depthError / e.depthSum : INFINITY;
    }
    return e;
}

}  // namespace hv
