/*
 * Copies a computed document's results into the shared drawing record for one of three kinds:
 * cross-section (Xtf), frequency analysis (Plf) and flood survey (Dcf). Each function checks the
 * result flag and the entry count against the kind's capacity before any write, so a refusal
 * leaves the record untouched. Only after those checks does it write the count, the kind tag and
 * the kind's fields, and return an empty Refusal.
 */
#include "drawing/DrawingFill.h"

#include <algorithm>

#include "common/TextNumber.h"
#include "frequency/CPLFDoc.h"
#include "survey/CDCFDoc.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"

namespace hv {

const char* const kDrawingNotComputed = "请先计算再输出DWG文件!";

namespace {
// Printf-style formatting; the count is passed as long long to match %lld, so both size_t and int
// counts fit.
std::string TooMany(const char* what, long long count, int capacity, const char* unit) {
    return Format("%s(%lld)超过绘图数据所能容纳的%d%s,无法输出绘图数据!", what, count, capacity, unit);
}
}  // namespace

Refusal FillXtfDrawing(DrawingData& d, const CXTFDoc& doc, double stage) {
    using X = DrawingData::Xtf;
    if (!doc.m_bComputed) return kDrawingNotComputed;
    // Points pair a station with an elevation, so only the shorter list counts: 10 stations and 9
    // elevations give 9 points.
    const std::size_t n = std::min(doc.m_aStations.size(), doc.m_aElevations.size());
    if (n > static_cast<std::size_t>(X::kCapacity))
        return TooMany("断面点数", static_cast<long long>(n), X::kCapacity, "点");
    const SectionCoordinates absolute = AbsoluteCoordinates(doc);

    const int count = static_cast<int>(n);
    d.SetInt(DrawingData::kCount, count);
    d.SetInt(DrawingData::kKind, static_cast<std::int32_t>(DrawingKind::Xtf));
    d.SetReal(X::kStage, stage);
    d.SetReals(X::kStations, X::kCapacity, absolute.xs, count);
    d.SetReals(X::kElevations, X::kCapacity, absolute.ys, count);
    d.SetReal(X::kMeanVelocity, doc.m_dMeanVelocity);
    d.SetReal(X::kDischarge, doc.m_dDesignDischarge);
    // The document keeps discharge, area, velocity, mean depth, maximum depth,
    // surface width; the drawing takes velocity, discharge, mean depth,
    // maximum depth, surface width, area.
    constexpr int kOrder[6] = {2, 0, 3, 4, 5, 1};
    // Three zones of six values each, and every value takes 4 bytes, so zone z, item k lands at
    // kZones + 4·(6z + k). For example, zone 1's velocity (document index 2) is written at kZones
    // + 24.
    for (int z = 0; z < 3; ++z)
        for (int k = 0; k < 6; ++k) d.SetReal(X::kZones + 4 * (6 * z + k), doc.m_dZoneResults[z][kOrder[k]]);
    return std::nullopt;
}

Refusal FillPlfDrawing(DrawingData& d, const CPLFDoc& doc) {
    using P = DrawingData::Plf;
    if (!doc.m_bComputed) return kDrawingNotComputed;
    // Compared as a signed int, so a negative count passes here and is clamped to 0 on the next
    // line, keeping the record's count non-negative.
    if (doc.m_nFloods > P::kCapacity) return TooMany("洪水个数", doc.m_nFloods, P::kCapacity, "个");
    const int n = std::max(doc.m_nFloods, 0);
    d.SetInt(DrawingData::kCount, n);
    d.SetInt(DrawingData::kKind, static_cast<std::int32_t>(DrawingKind::Plf));
    d.SetReal(P::kMean, doc.m_dMean);
    d.SetReal(P::kFitCv, doc.m_dFitCv);
    d.SetReal(P::kCsTheory, doc.m_dCsTheory);
    d.SetReal(P::kFitCs, doc.m_dFitCs);
    d.SetReals(P::kEmpiricalFreq, P::kCapacity, doc.m_aEmpiricalFreq, n);
    d.SetReals(P::kSortedFlows, P::kCapacity, doc.m_aSortedFlows, n);
    // The design-frequency curve arrays always take the full kCurvePoints, whatever the flood
    // count.
    d.SetReals(P::kDesignFreq, P::kCurvePoints, doc.m_aDesignFreq, P::kCurvePoints);
    d.SetReals(P::kTheoryFlows, P::kCurvePoints, doc.m_aTheoryFlows, P::kCurvePoints);
    d.SetReals(P::kFitFlows, P::kCurvePoints, doc.m_aFitFlows, P::kCurvePoints);
    return std::nullopt;
}

Refusal FillDcfDrawing(DrawingData& d, const CDCFDoc& doc) {
    using C = DrawingData::Dcf;
    if (!doc.m_bComputed) return kDrawingNotComputed;
    if (doc.m_nFreqCount > C::kCapacity) return TooMany("计算频率个数", doc.m_nFreqCount, C::kCapacity, "个");
    // Same clamp as the frequency record: a negative frequency count is written as 0.
    const int n = std::max(doc.m_nFreqCount, 0);
    d.SetInt(DrawingData::kCount, n);
    d.SetInt(DrawingData::kKind, static_cast<std::int32_t>(DrawingKind::Dcf));
    d.SetReal(C::kCs, doc.m_dCs);
    d.SetReal(C::kCv, doc.m_dCv);
    d.SetReal(C::kMean, doc.m_dMean);
    d.SetReals(C::kDesignFreq, C::kCurvePoints, doc.m_aDesignFreq, C::kCurvePoints);
    d.SetReals(C::kCurveFlows, C::kCurvePoints, doc.m_aCurveFlows, C::kCurvePoints);
    d.SetReals(C::kFreq, C::kCapacity, doc.m_aFreq, n);
    d.SetReals(C::kFreqFlows, C::kCapacity, doc.m_aFreqFlows, n);
    return std::nullopt;
}

}  // namespace hv
