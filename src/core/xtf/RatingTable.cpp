#include "xtf/RatingTable.h"

#include <algorithm>
#include <cmath>

#include "common/TextNumber.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

namespace hv {

namespace {

const char* const kZoneName[3] = {"左滩", "河槽", "右滩"};

// Hydraulic elements of one zone at every stage of the table.
struct ZoneColumns {
    std::vector<double> area, perimeter, depthSum, depthMax;
    std::vector<std::size_t> wet;
};

// The walk of ZoneRecord::Evaluate over a resampled zone, for all stages at
// once: segment by segment and point by point in the walk's order, each
// stage's sums take exactly the terms the walk adds, in the same order, so
// they are bitwise the walk's. A segment or point is visited only for the
// stages above its lower end, where it can be wet; the lengths are taken once.
void Sweep(const ZoneRecord& zone, const std::vector<double>& stages, ZoneColumns& c) {
    const std::size_t S = stages.size();
    c.area.assign(S, 0.0);
    c.perimeter.assign(S, 0.0);
    c.depthSum.assign(S, 0.0);
    c.depthMax.assign(S, 0.0);
    c.wet.assign(S, 0);
    const std::vector<double>& xs = zone.xs;
    const std::vector<double>& ys = zone.ys;
    const std::size_t n = static_cast<std::size_t>(zone.pointCount);
    const double* z = stages.data();
    auto firstAbove = [&](double y) {
        return static_cast<std::size_t>(std::upper_bound(stages.begin(), stages.end(), y) - stages.begin());
    };

    double* a = c.area.data();
    double* p = c.perimeter.data();
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double y0 = ys[j], y1 = ys[j + 1];
        const double w = xs[j + 1] - xs[j];
        const double dx = xs[j] - xs[j + 1];
        const double dy = y0 - y1;
        const double sj = std::sqrt(dx * dx + dy * dy);
        if (!(sj > 0.0)) continue;  // the walk adds nothing for it at any stage
        // At or below its lower end both depths are ≤ 0: dry.
        for (std::size_t k = firstAbove(std::min(y0, y1)); k < S; ++k) {
            const double aj = 0.5 * ((z[k] - y0) + (z[k] - y1)) * w;
            // the sums start at +0 and only grow, so adding +0 leaves them as they are
            const bool wet = aj > 0.0;
            a[k] += wet ? aj : 0.0;
            p[k] += wet ? sj : 0.0;
        }
    }

    double* sum = c.depthSum.data();
    double* dmax = c.depthMax.data();
    std::size_t* wet = c.wet.data();
    for (std::size_t i = 0; i < n; ++i) {
        const double y = ys[i];
        // z − y > 0 exactly when z > y
        for (std::size_t k = firstAbove(y); k < S; ++k) {
            const double d = z[k] - y;
            sum[k] += d;
            ++wet[k];
            if (d > dmax[k]) dmax[k] = d;
        }
    }
}

RatingTable Refuse(std::string message) {
    while (!message.empty() && message.back() == '\n') message.pop_back();
    RatingTable t;
    t.message = std::move(message);
    return t;
}

bool AllFinite(const RatingRow& r) {
    for (double v : RatingRowValues(r))
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

RatingRange DefaultRatingRange(const CXTFDoc& doc) {
    RatingRange r;
    SectionZones s;
    const CrossSectionRun split = SplitSection(doc, s);
    if (!split.ok) {
        r.message = split.message;
        while (!r.message.empty() && r.message.back() == '\n') r.message.pop_back();
        return r;
    }
    r.ok = true;
    r.from = s.zmin;
    r.to = s.zmax;
    r.step = 0.1;
    return r;
}

std::vector<double> RatingStages(double from, double to, double step) {
    if (!std::isfinite(step) || !(step > 0.0) || !std::isfinite(from) || !std::isfinite(to) || from > to) return {};
    // grid stages below `to` (one within a millionth of a step of it is `to`)
    const double below = std::max(0.0, std::ceil((to - from) / step - 1e-6));
    if (!(below + 1.0 <= kMaxRatingRows)) return {};
    const std::size_t count = static_cast<std::size_t>(below);
    std::vector<double> stages;
    stages.reserve(count + 1);
    for (std::size_t k = 0; k < count; ++k) {
        double z = from + static_cast<double>(k) * step;
        if (k > 0 && std::fabs(z) < 1e9) {
            // m/1e6 is the double nearest the decimal m·10⁻⁶
            const double snapped = std::nearbyint(z * 1e6) / 1e6;
            if (std::fabs(snapped - z) <= 1e-12 * std::max(1.0, std::fabs(z)) && snapped > stages.back() &&
                snapped < to)
                z = snapped;
        }
        if (z >= to) break;
        stages.push_back(z);
    }
    stages.push_back(to);
    return stages;
}

RatingTable ComputeRatingTable(const CXTFDoc& doc, double from, double to, double step) {
    if (!std::isfinite(step) || !(step > 0.0)) return Refuse("水位步距应大于零!");
    if (!std::isfinite(from) || !std::isfinite(to)) return Refuse("起始水位或终止水位数值不合理,请修改!");
    if (from > to) return Refuse("起始水位应不高于终止水位!");
    if (!(std::ceil((to - from) / step - 1e-6) + 1.0 <= kMaxRatingRows))
        return Refuse(Format("水位个数超过%.0f,请加大水位步距!", kMaxRatingRows));

    SectionZones s;
    const CrossSectionRun split = SplitSection(doc, s);
    if (!split.ok) return Refuse(split.message);
    if (std::string problem = FlowInputsProblem(doc); !problem.empty()) return Refuse(problem);
    const double rough[3] = {doc.m_dRoughLeft, doc.m_dRoughChannel, doc.m_dRoughRight};
    if (!(doc.m_dHorizontalStep > 0.0)) return Refuse("水平步距应大于零!");
    if (!(from >= s.zmin && to <= s.zmax)) return Refuse(Format("设计水位应在[%.3f,%.3f]范围内!", s.zmin, s.zmax));

    double points = 0.0;
    for (const ZoneRecord& zone : s.zones) {
        const double count = ZoneRecord::ResampledCount(zone.xs, zone.step);
        if (!(count <= ZoneRecord::kMaxResampledPoints))
            return Refuse("水平步距过小,断面重采样点数过多,请修改水平步距!");
        points += count;
    }
    const std::vector<double> stages = RatingStages(from, to, step);
    if (!(points * static_cast<double>(stages.size()) <= kMaxRatingWork))
        return Refuse("断面重采样点数与水位个数过多,计算量过大,请加大水平步距或水位步距!");

    // Resampling does not depend on the stage: once for all rows.
    ZoneColumns cols[3];
    for (int z = 0; z < 3; ++z) {
        ZoneRecord& zone = s.zones[z];
        if (zone.pointCount <= 1 || !zone.Resample()) return Refuse(std::string(kZoneName[z]) + "水力特征计算失败!");
        zone.pointCount = static_cast<int>(zone.xs.size());
        zone.resampleInside = 0;
        Sweep(zone, stages, cols[z]);
    }

    // Each row as the stage-given computation finishes it: ZoneRecord's
    // derived elements, ZoneVelocity, the zone sums in zone order.
    RatingTable t;
    t.rows.reserve(stages.size());
    for (std::size_t k = 0; k < stages.size(); ++k) {
        RatingRow row;
        row.stage = stages[k];
        double total = 0.0;
        double areas[3];
        for (int z = 0; z < 3; ++z) {
            ZoneRecord e;
            const double a = cols[z].area[k], p = cols[z].perimeter[k];
            const std::size_t wet = cols[z].wet[k];
            e.stage = stages[k];
            e.area = a;
            e.wettedPerimeter = p;
            e.meanDepth = wet > 0 ? cols[z].depthSum[k] / static_cast<double>(wet) : 0.0;
            e.maxDepth = cols[z].depthMax[k];
            e.hydraulicRadius = (a != 0.0 && p != 0.0) ? a / p : 0.0;
            e.surfaceWidth = (a != 0.0 && e.meanDepth != 0.0) ? a / e.meanDepth : 0.0;
            const double v = ZoneVelocity(e, rough[z], doc.m_dSlope);
            const double q = v * a;
            row.zoneVelocity[z] = v;
            row.zoneDischarge[z] = q;
            areas[z] = a;
            total += q;
        }
        const double areaTotal = areas[0] + areas[1] + areas[2];
        row.discharge = total;
        row.area = areaTotal;
        row.velocity = areaTotal != 0.0 ? total / areaTotal : 0.0;
        if (!AllFinite(row)) return Refuse("计算结果含有无效数值,请检查断面数据!");
        t.rows.push_back(row);
    }
    t.ok = true;
    return t;
}

std::vector<std::string> RatingColumnTitles() {
    return {"水位",     "断面流量", "断面平均流速", "过水面积", "左滩流量",
            "左滩流速", "河槽流量", "河槽流速",     "右滩流量", "右滩流速"};
}

std::vector<double> RatingRowValues(const RatingRow& r) {
    return {r.stage,
            r.discharge,
            r.velocity,
            r.area,
            r.zoneDischarge[0],
            r.zoneVelocity[0],
            r.zoneDischarge[1],
            r.zoneVelocity[1],
            r.zoneDischarge[2],
            r.zoneVelocity[2]};
}

std::string RatingCsv(const RatingTable& table) {
    std::string out;
    const std::vector<std::string> titles = RatingColumnTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) out += (i ? "," : "") + titles[i];
    out += '\n';
    for (const RatingRow& row : table.rows) {
        const std::vector<double> values = RatingRowValues(row);
        for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + Fmt3(values[i]);
        out += '\n';
    }
    return out;
}

}  // namespace hv
