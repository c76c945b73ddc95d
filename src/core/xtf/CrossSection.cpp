#include "xtf/CrossSection.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "common/TextNumber.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"
#include "xtf/StageScan.h"

namespace hv {

namespace {

// Stages beyond which the search for the stage of a discharge is refused: the
// list of stages and the zones sorted into them take memory and time in
// proportion (a million stages take a few tenths of a second).
constexpr double kMaxSearchStages = 1.0e6;
const char* const kTooManyStages = "垂直步距过小,试算水位过多,请修改垂直步距!";

enum Zone { kLeft = 0, kChannel = 1, kRight = 2 };
const char* const kZoneName[3] = {"左滩", "河槽", "右滩"};
// Indexes into one group of m_dZoneResults.
enum { kQ = 0, kArea = 1, kVelocity = 2, kMeanDepth = 3, kMaxDepth = 4, kWidth = 5 };

// y on the line through (x0,y0) and (x1,y1) at x.
double OnLine(double x0, double y0, double x1, double y1, double x) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

void ClearResults(CXTFDoc& doc) {
    doc.m_bComputed = 0;
    doc.m_dDesignStage = 0.0;
    doc.m_dDesignDischarge = 0.0;
    doc.m_dMeanVelocity = 0.0;
    for (auto& group : doc.m_dZoneResults)
        for (double& v : group) v = 0.0;
}

CrossSectionRun Refused(std::string message, XtfFocus focus = XtfFocus::None) {
    CrossSectionRun r;
    r.message = std::move(message);
    r.focus = focus;
    return r;
}

// A failure after the earlier results were cleared: the document holds none.
CrossSectionRun Failed(CXTFDoc& doc, std::string message) {
    ClearResults(doc);
    CrossSectionRun r;
    r.message = std::move(message);
    r.cleared = true;
    return r;
}

std::string EvaluationFailed(int zone) { return std::string(kZoneName[zone]) + "水力特征计算失败!"; }

// Velocity and discharge of each zone into the document; returns the total discharge.
double StoreZones(CXTFDoc& doc, const ZoneRecord (&zones)[3]) {
    const double rough[3] = {doc.m_dRoughLeft, doc.m_dRoughChannel, doc.m_dRoughRight};
    double total = 0.0;
    for (int z = 0; z < 3; ++z) {
        const double v = ZoneVelocity(zones[z], rough[z], doc.m_dSlope);
        const double q = v * zones[z].area;
        double* g = doc.m_dZoneResults[z];
        g[kQ] = q;
        g[kArea] = zones[z].area;
        g[kVelocity] = v;
        g[kMeanDepth] = zones[z].meanDepth;
        g[kMaxDepth] = zones[z].maxDepth;
        g[kWidth] = zones[z].surfaceWidth;
        total += q;
    }
    return total;
}

CrossSectionRun Finish(CXTFDoc& doc, double stage, double discharge) {
    const double areaTotal = doc.m_dZoneResults[kLeft][kArea] + doc.m_dZoneResults[kChannel][kArea] +
                             doc.m_dZoneResults[kRight][kArea];
    doc.m_dDesignDischarge = discharge;
    doc.m_dMeanVelocity = areaTotal != 0.0 ? discharge / areaTotal : 0.0;
    doc.m_dDesignStage = stage;
    doc.m_bComputed = 1;
    CrossSectionRun r;
    r.ok = true;
    r.cleared = true;
    return r;
}

const std::string kTooManyPoints = "水平步距过小,断面重采样点数过多,请修改水平步距!";


// Resampled points of the three zones together, and stages of the upward
// search, beyond which a computation would keep the program busy for more
// than about a second; the message names the box to change.
constexpr double kMaxTotalResampledPoints = 2.0e6;

CrossSectionRun StageGiven(CXTFDoc& doc, ZoneRecord (&zones)[3], double zmin, double zmax) {
    if (!(doc.m_dHorizontalStep > 0.0)) return Refused("水平步距应大于零!");
    if (std::string problem = FlowInputsProblem(doc); !problem.empty()) return Refused(problem);
    if (!std::isfinite(doc.m_dKnownValue)) return Refused("设计水位应为有效数值,请修改!");
    ClearResults(doc);

    const double z = doc.m_dKnownValue;
    if (!(z >= zmin && z <= zmax))
        return Failed(doc, Format("设计水位应在[%.3f,%.3f]范围内!", zmin, zmax));
    double points = 0.0;
    for (const ZoneRecord& zone : zones) points += ZoneRecord::ResampledCount(zone.xs, zone.step);
    if (!(points <= kMaxTotalResampledPoints)) return Failed(doc, kTooManyPoints);

    for (int i = 0; i < 3; ++i) {
        zones[i].stage = z;
        zones[i].resampleInside = 1;
        if (!zones[i].Evaluate()) return Failed(doc, EvaluationFailed(i));
    }
    return Finish(doc, z, StoreZones(doc, zones));
}

// Whether the total discharge at this stage can be within the tolerance,
// judged from the scanned elements and their bounds: false only when no value
// the walk could give is within it.
bool MayMeetTolerance(const CXTFDoc& doc, const ScannedZone (&e)[3], double qd) {
    const double rough[3] = {doc.m_dRoughLeft, doc.m_dRoughChannel, doc.m_dRoughRight};
    const double sq = std::sqrt(doc.m_dSlope * 0.01);
    constexpr double u = DBL_EPSILON / 2;
    double low = 0.0, high = 0.0;
    for (int z = 0; z < 3; ++z) {
        if (!(e[z].area > 0.0)) {
            if (e[z].perimeter != 0.0 || e[z].area != 0.0) return true;  // no wet segment: 0, else unsure
            continue;
        }
        const double a = e[z].area;
        const double ra = e[z].areaBound, rp = e[z].perimeterBound, rd = e[z].depthSumBound;
        if (!(ra < 1e-3 && rp < 1e-3 && (e[z].wetPoints == 0 || rd < 1e-3))) return true;
        // the Manning velocity on the hydraulic radius, or on the mean depth
        // of a wide shallow zone (B/h̄ ≥ 10); near the switch, both
        bool byRadius = true, byDepth = false;
        double meanDepth = 0.0;
        if (e[z].wetPoints > 0) {
            meanDepth = e[z].depthSum / static_cast<double>(e[z].wetPoints);
            const double ratio = a / meanDepth / meanDepth;
            const double margin = 2.0 * (ra + 2.0 * rd + 16.0 * u);
            byRadius = ratio < 10.0 * (1.0 + margin);
            byDepth = ratio >= 10.0 * (1.0 - margin);
        }
        double qLow = INFINITY, qHigh = 0.0;
        if (byRadius) {
            const double q = rough[z] * std::pow(a / e[z].perimeter, 2.0 / 3.0) * sq * a;
            const double r = 2.0 * (5.0 / 3.0 * ra + 2.0 / 3.0 * rp + 32.0 * u);
            qLow = std::min(qLow, q * (1.0 - r));
            qHigh = std::max(qHigh, q * (1.0 + r));
        }
        if (byDepth) {
            const double q = rough[z] * std::pow(meanDepth, 2.0 / 3.0) * sq * a;
            const double r = 2.0 * (ra + 2.0 / 3.0 * rd + 32.0 * u);
            qLow = std::min(qLow, q * (1.0 - r));
            qHigh = std::max(qHigh, q * (1.0 + r));
        }
        if (!std::isfinite(qLow) || !std::isfinite(qHigh)) return true;
        low += qLow;
        high += qHigh;
    }
    low *= 1.0 - 16.0 * u;
    high *= 1.0 + 16.0 * u;
    if (!(high > 0.0)) return false;  // dry: the walk gives exactly 0, never within
    // |k − qd|/k < p holds for k in (qd/(1 + p), qd/(1 − p)); widened for the
    // rounding of the test itself.
    const double p = doc.m_dPrecision;
    const double from = qd / (1.0 + p) * (1.0 - 1e-9);
    if (!(high > from)) return false;
    if (p >= 1.0) return true;
    const double to = qd / (1.0 - p) * (1.0 + 1e-9);
    return low < to;
}

// Stages zmin, zmin + step, … by repeated addition; the first one whose
// discharge is within the tolerance is taken as it is (no interpolation).
// Each stage is first judged from running sums over the zones sorted by
// elevation; only the stages that may be within the tolerance are evaluated
// by walking the zones, so the stage found and its results are the walk's.
CrossSectionRun DischargeGiven(CXTFDoc& doc, ZoneRecord (&zones)[3], double zmin, double zmax) {
    const double qd = doc.m_dKnownValue;
    if (!(doc.m_dHorizontalStep > 0.0) || !(doc.m_dVerticalStep > 0.0) || !(doc.m_dPrecision > 0.0) ||
        !(qd > 0.0))
        return Refused("计算步距或计算精度或设计流量数值不合理,请修改!");
    if (std::string problem = FlowInputsProblem(doc); !problem.empty()) return Refused(problem);
    if (!std::isfinite(doc.m_dVerticalStep) || !std::isfinite(doc.m_dPrecision) || !std::isfinite(qd))
        return Refused("计算步距或计算精度或设计流量数值不合理,请修改!");
    {
        double points = 0.0;
        for (const ZoneRecord& zone : zones) points += ZoneRecord::ResampledCount(zone.xs, zone.step);
        if (!(points <= kMaxTotalResampledPoints)) return Refused(kTooManyPoints);
        if (!(std::floor((zmax - zmin) / doc.m_dVerticalStep) + 1.0 <= kMaxSearchStages))
            return Refused(kTooManyStages);
    }
    ClearResults(doc);

    // Resample once; every stage of the search evaluates the same polylines.
    for (ZoneRecord& zone : zones) {
        if (!zone.Resample()) return Failed(doc, kTooManyPoints);
        zone.pointCount = static_cast<int>(zone.xs.size());
        zone.resampleInside = 0;
    }
    const double stageCount = std::floor((zmax - zmin) / doc.m_dVerticalStep) + 1.0;
    if (!(stageCount <= kMaxSearchStages)) return Failed(doc, kTooManyStages);

    // The lowest stage is evaluated by the walk in any case.
    for (int i = 0; i < 3; ++i) {
        zones[i].stage = zmin;
        if (!zones[i].Evaluate()) return Failed(doc, EvaluationFailed(i));
    }
    std::vector<double> stages;
    stages.reserve(static_cast<std::size_t>(stageCount) + 1);
    for (double z = zmin; z <= zmax;) {
        stages.push_back(z);
        const double next = z + doc.m_dVerticalStep;
        if (next == z) break;  // the step is lost in the stage's rounding
        z = next;
    }

    // The running sums assume velocities that are finite and not negative;
    // other inputs are searched by walking every stage.
    bool scanned = std::isfinite(doc.m_dSlope) && doc.m_dSlope >= 0.0;
    for (double n : {doc.m_dRoughLeft, doc.m_dRoughChannel, doc.m_dRoughRight})
        scanned = scanned && std::isfinite(n) && n >= 0.0;
    StageScan scans[3];
    for (int i = 0; i < 3 && scanned; ++i) scanned = scans[i].Build(zones[i], stages);

    for (std::size_t k = 0; k < stages.size(); ++k) {
        const double z = stages[k];
        if (scanned) {
            const ScannedZone e[3] = {scans[0].At(k), scans[1].At(k), scans[2].At(k)};
            if (!MayMeetTolerance(doc, e, qd)) continue;
        }
        for (int i = 0; i < 3; ++i) {
            zones[i].stage = z;
            if (!zones[i].Evaluate()) return Failed(doc, EvaluationFailed(i));
        }
        const double q = StoreZones(doc, zones);
        doc.m_dDesignStage = z;
        if (std::fabs(q - qd) / q < doc.m_dPrecision) return Finish(doc, z, q);
    }
    return Failed(doc, "无法满足精度要求,请修改计算步距或精度!");
}

}  // namespace

// The Manning relation needs a positive roughness coefficient (1/n) in every
// zone and a falling bed: a slope of zero or below, or a value that is not a
// number, gives no discharge at all (the square root of a negative slope is
// not a number). Named, so the user knows which box to change.
std::string FlowInputsProblem(const CXTFDoc& doc) {
    const struct { const char* label; double value; } fields[] = {
        {"左滩糙率", doc.m_dRoughLeft},
        {"河槽糙率", doc.m_dRoughChannel},
        {"右滩糙率", doc.m_dRoughRight},
        {"河床比降", doc.m_dSlope},
    };
    std::string problem;
    for (const auto& f : fields)
        if (!(f.value > 0.0) || !std::isfinite(f.value))
            problem += std::string(problem.empty() ? "" : "\n") + f.label + "应大于零!";
    return problem;
}

double ZoneRecord::ResampledCount(const std::vector<double>& xs, double dx) {
    if (xs.empty()) return 0.0;
    return std::trunc((xs.back() - xs.front()) / dx + 1.0);
}

bool ZoneRecord::Resample() {
    const std::size_t m = xs.size();
    if (m == 0 || ys.size() != m) return false;
    const double count = ResampledCount(xs, step);
    if (!(count <= kMaxResampledPoints)) return false;
    const std::size_t n = count > 0.0 ? static_cast<std::size_t>(count) : 0;

    // The last segment of non-zero width: the end point beyond the last given
    // station lies on it. (The last two points may share a station, a
    // vertical wall, whose line has no slope to interpolate on.)
    std::size_t last = m;  // none
    for (std::size_t k = m - 1; k > 0; --k) {
        if (xs[k] != xs[k - 1]) {
            last = k - 1;
            break;
        }
    }
    auto onLast = [&](double x, double fallback) {
        return last < m ? OnLine(xs[last], ys[last], xs[last + 1], ys[last + 1], x) : fallback;
    };

    std::vector<double> nx(n), ny(n);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = xs.front() + static_cast<double>(i) * step;
        nx[i] = x;
        if (i == 0) {
            ny[i] = ys.front();
            continue;
        }
        // first segment k with x_k < x ≤ x_(k+1); stations ascend, so the
        // search goes on from the previous point's segment
        while (k + 1 < m && !(xs[k] < x && x <= xs[k + 1])) ++k;
        if (k + 1 < m) {
            ny[i] = OnLine(xs[k], ys[k], xs[k + 1], ys[k + 1], x);
        } else {
            ny[i] = onLast(x, ys.back());  // past the last station by rounding
            k = 0;
        }
    }
    if (n > 0 && nx[n - 1] >= xs.back()) ny[n - 1] = onLast(nx[n - 1], ny[n - 1]);

    xs = std::move(nx);
    ys = std::move(ny);
    return true;
}

bool ZoneRecord::Evaluate() {
    if (pointCount <= 1 || xs.empty() || ys.empty() || xs.size() != ys.size() ||
        static_cast<std::size_t>(pointCount) > xs.size())
        return false;
    if (resampleInside == 1) {
        if (!Resample()) return false;
        pointCount = static_cast<int>(xs.size());
        resampleInside = 0;
    }
    const std::size_t n = static_cast<std::size_t>(pointCount);
    const double z = stage;

    // A segment counts whole or not at all; the fine resampling keeps the
    // error of a partly submerged segment small.
    double a = 0.0, p = 0.0;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double aj = 0.5 * ((z - ys[j]) + (z - ys[j + 1])) * (xs[j + 1] - xs[j]);
        if (!(aj > 0.0)) continue;
        const double dx = xs[j] - xs[j + 1];
        const double dy = ys[j] - ys[j + 1];
        const double sj = std::sqrt(dx * dx + dy * dy);
        if (sj > 0.0) {
            a += aj;
            p += sj;
        }
    }

    double depthSum = 0.0, depthMax = 0.0;
    std::size_t wet = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = z - ys[i];
        if (d > 0.0) {
            depthSum += d;
            ++wet;
        }
        if (d > depthMax) depthMax = d;
    }

    area = a;
    wettedPerimeter = p;
    meanDepth = wet > 0 ? depthSum / static_cast<double>(wet) : 0.0;
    maxDepth = depthMax;
    hydraulicRadius = (a != 0.0 && p != 0.0) ? a / p : 0.0;
    surfaceWidth = (a != 0.0 && meanDepth != 0.0) ? a / meanDepth : 0.0;
    return true;
}

double ZoneVelocity(const ZoneRecord& zone, double roughness, double slopePercent) {
    // A wide, shallow zone flows as a sheet of its mean depth; a dry zone
    // (h̄ = 0) keeps R, which is 0.
    const bool useRadius = zone.meanDepth == 0.0 || zone.surfaceWidth / zone.meanDepth < 10.0;
    const double r = useRadius ? zone.hydraulicRadius : zone.meanDepth;
    return roughness * std::pow(r, 2.0 / 3.0) * std::sqrt(slopePercent * 0.01);
}

CrossSectionRun SplitSection(const CXTFDoc& doc, SectionZones& out) {
    // 64-bit so that absurd counts cannot overflow the channel count
    const std::int64_t n = doc.m_nSectionPoints;
    const std::int64_t left = doc.m_nLeftPoints;
    const std::int64_t right = doc.m_nRightPoints;
    const std::int64_t channel = n - left - right + 2;
    if (left < 2) return Refused("左摊点数应不小于2!\n", XtfFocus::LeftPoints);
    if (right < 2) return Refused("右摊点数应不小于2!\n", XtfFocus::RightPoints);
    if (channel < 2) return Refused("河槽点数应不小于2!\n", XtfFocus::SectionPoints);
    // A file can carry a point count that disagrees with its arrays.
    if (doc.m_aStations.size() != static_cast<std::uint64_t>(n) ||
        doc.m_aElevations.size() != static_cast<std::uint64_t>(n))
        return Refused(Format("断面点数(%d)与断面数据的点数(%zu)不一致,请检查断面数据!", doc.m_nSectionPoints,
                              std::min(doc.m_aStations.size(), doc.m_aElevations.size())),
                       XtfFocus::SectionPoints);

    const SectionCoordinates absolute = AbsoluteCoordinates(doc);
    const std::vector<double>& xs = absolute.xs;
    const std::vector<double>& ys = absolute.ys;
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return Refused("断面数据含有无效数值,请检查断面数据!");

    // left: 0 … L−1; channel: L−1 … N−M; right: N−M … N−1 (neighbours share a point)
    const std::size_t first[3] = {0, static_cast<std::size_t>(left - 1), static_cast<std::size_t>(n - right)};
    const std::size_t end[3] = {static_cast<std::size_t>(left), static_cast<std::size_t>(n - right + 1),
                                static_cast<std::size_t>(n)};
    ZoneRecord (&zones)[3] = out.zones;
    for (int z = 0; z < 3; ++z) {
        ZoneRecord& r = zones[z];
        r.step = doc.m_dHorizontalStep;
        r.xs.assign(xs.begin() + first[z], xs.begin() + end[z]);
        r.ys.assign(ys.begin() + first[z], ys.begin() + end[z]);
        r.pointCount = static_cast<int>(r.xs.size());
        // Resampling walks along the stations; a zone that turns back (a
        // negative distance) has no meaningful area.
        for (std::size_t i = 1; i < r.xs.size(); ++i)
            if (r.xs[i] < r.xs[i - 1])
                return Refused(std::string(kZoneName[z]) + "桩号不是递增的,请检查断面数据!");
    }

    double zmin = ys[0], zmax = ys[0];
    for (double y : ys) {
        if (y < zmin) zmin = y;
        if (y > zmax) zmax = y;
    }
    out.zmin = zmin;
    out.zmax = zmax;
    CrossSectionRun r;
    r.ok = true;
    return r;
}

CrossSectionRun ComputeCrossSection(CXTFDoc& doc) {
    SectionZones s;
    const CrossSectionRun split = SplitSection(doc, s);
    if (!split.ok) return split;
    return doc.m_nComputeMode == 1 ? StageGiven(doc, s.zones, s.zmin, s.zmax)
                                   : DischargeGiven(doc, s.zones, s.zmin, s.zmax);
}

std::string ComputeModeCaption(int computeMode) { return computeMode == 1 ? "水位计算流量" : "流量计算水位"; }

std::vector<CrossSectionResultField> CrossSectionResultFields(const CXTFDoc& doc) {
    std::vector<CrossSectionResultField> f;
    f.push_back({"断面设计流量", "m_dDesignDischarge", doc.m_dDesignDischarge});
    auto zoneRow = [&](const char* quantity, int index) {
        for (int z = 0; z < 3; ++z)
            f.push_back({std::string(kZoneName[z]) + quantity, Format("m_dZoneResults[%d][%d]", z, index),
                         doc.m_dZoneResults[z][index]});
    };
    zoneRow("设计流量", kQ);
    f.push_back({"断面设计水位", "m_dDesignStage", doc.m_dDesignStage});
    f.push_back({"断面平均流速", "m_dMeanVelocity", doc.m_dMeanVelocity});
    zoneRow("设计流速", kVelocity);
    zoneRow("平均水深", kMeanDepth);
    zoneRow("最大水深", kMaxDepth);
    zoneRow("水面宽度", kWidth);
    zoneRow("过水面积", kArea);
    return f;
}

}  // namespace hv
