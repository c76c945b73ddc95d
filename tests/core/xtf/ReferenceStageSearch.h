#pragma once
// The stage of a design discharge by the plain walk: every zone evaluated at
// every stage zmin, zmin + step, … (repeated addition) until the total
// discharge is within the tolerance. This is the search as first written,
// kept to check the faster one against it and to time the two side by side.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"
#include "xtf/CrossSection.h"

namespace hv::test {

struct ReferenceResult {
    double stage = 0.0;
    double discharge = 0.0;
    double meanVelocity = 0.0;
    double zones[3][6] = {};  // Q, A, v, h̄, h_max, B per zone
};

struct ReferenceRun {
    std::optional<ReferenceResult> result;
    std::string message;  // when there is no result
};

// The document must pass the input checks of ComputeCrossSection and be in
// discharge-given mode.
inline ReferenceRun ReferenceStageSearch(const CXTFDoc& doc) {
    static const char* const kZoneName[3] = {"左滩", "河槽", "右滩"};
    const SectionCoordinates abs = AbsoluteCoordinates(doc);
    const std::size_t n = abs.xs.size();
    const std::size_t left = static_cast<std::size_t>(doc.m_nLeftPoints);
    const std::size_t right = static_cast<std::size_t>(doc.m_nRightPoints);
    const std::size_t first[3] = {0, left - 1, n - right};
    const std::size_t end[3] = {left, n - right + 1, n};
    ZoneRecord zones[3];
    double zmin = abs.ys[0], zmax = abs.ys[0];
    for (double y : abs.ys) {
        zmin = std::min(zmin, y);
        zmax = std::max(zmax, y);
    }
    for (int z = 0; z < 3; ++z) {
        zones[z].step = doc.m_dHorizontalStep;
        zones[z].xs.assign(abs.xs.begin() + first[z], abs.xs.begin() + end[z]);
        zones[z].ys.assign(abs.ys.begin() + first[z], abs.ys.begin() + end[z]);
        zones[z].pointCount = static_cast<int>(zones[z].xs.size());
        if (!zones[z].Resample()) return {std::nullopt, "水平步距过小,断面重采样点数过多,请修改水平步距!"};
        zones[z].pointCount = static_cast<int>(zones[z].xs.size());
        zones[z].resampleInside = 0;
    }
    const double rough[3] = {doc.m_dRoughLeft, doc.m_dRoughChannel, doc.m_dRoughRight};
    const double qd = doc.m_dKnownValue;
    double z = zmin;
    while (z <= zmax) {
        ReferenceResult r;
        double total = 0.0;
        for (int i = 0; i < 3; ++i) {
            zones[i].stage = z;
            if (!zones[i].Evaluate()) return {std::nullopt, std::string(kZoneName[i]) + "水力特征计算失败!"};
            const double v = ZoneVelocity(zones[i], rough[i], doc.m_dSlope);
            const double q = v * zones[i].area;
            const double g[6] = {q, zones[i].area, v, zones[i].meanDepth, zones[i].maxDepth, zones[i].surfaceWidth};
            for (int k = 0; k < 6; ++k) r.zones[i][k] = g[k];
            total += q;
        }
        if (std::fabs(total - qd) / total < doc.m_dPrecision) {
            const double area = r.zones[0][1] + r.zones[1][1] + r.zones[2][1];
            r.stage = z;
            r.discharge = total;
            r.meanVelocity = area != 0.0 ? total / area : 0.0;
            return {r, {}};
        }
        const double next = z + doc.m_dVerticalStep;
        if (next == z) break;
        z = next;
    }
    return {std::nullopt, "无法满足精度要求,请修改计算步距或精度!"};
}

}  // namespace hv::test
