#include "bridge/SmallBridge.h"

#include <algorithm>
#include <cstddef>

#include "bridge/SmallBridgeTables.h"

namespace hv {

namespace {

// The interval [keys[i], keys[i+1]] used for x: the first one holding x, so a
// key shared by two intervals belongs to the lower one; below the first key the
// first interval and above the last key the last one, which then extrapolate.
// A value that is not a number takes the last interval (the result is not a
// number either way).
template <std::size_t N>
std::size_t Interval(const std::array<double, N>& keys, double x) {
    if (x < keys.front()) return 0;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (keys[i] <= x && x <= keys[i + 1]) return i;
    return N - 2;
}

double Lerp(double x, double x0, double x1, double y0, double y1) { return y0 + (x - x0) * (y1 - y0) / (x1 - x0); }

double LookupGrid(const SmallBridgeGrid& grid, double v, double ht) {
    const std::size_t i = Interval(kSmallBridgeVelocities, v);
    const std::size_t j = Interval(kSmallBridgeDepths, ht);
    const double v0 = kSmallBridgeVelocities[i], v1 = kSmallBridgeVelocities[i + 1];
    const double lower = Lerp(v, v0, v1, grid[j][i], grid[j][i + 1]);
    const double upper = Lerp(v, v0, v1, grid[j + 1][i], grid[j + 1][i + 1]);
    return Lerp(ht, kSmallBridgeDepths[j], kSmallBridgeDepths[j + 1], lower, upper);
}

bool ValidForm(int form) { return form >= 0 && form < kAbutmentFormCount; }

}  // namespace

FreeOutflowValues LookupFreeOutflow(double v, int form) {
    FreeOutflowValues out;
    if (!ValidForm(form)) return out;
    const std::size_t i = Interval(kSmallBridgeVelocities, v);
    const FreeOutflowRow& a = kFreeOutflowTable[i];
    const FreeOutflowRow& b = kFreeOutflowTable[i + 1];
    const auto c = static_cast<std::size_t>(form);
    out.m_dUnitLength = Lerp(v, a.m_dVelocity, b.m_dVelocity, a.m_aUnitLength[c], b.m_aUnitLength[c]);
    out.m_dFrontDepth = Lerp(v, a.m_dVelocity, b.m_dVelocity, a.m_aFrontDepth[c], b.m_aFrontDepth[c]);
    out.m_dCriticalDepth = Lerp(v, a.m_dVelocity, b.m_dVelocity, a.m_dCriticalDepth, b.m_dCriticalDepth);
    return out;
}

double LookupSubmergedUnitLength(double v, double ht, int form) {
    if (!ValidForm(form)) return 0.0;
    return LookupGrid(kSubmergedUnitLength, v, ht) * kAbutmentFactors[static_cast<std::size_t>(form)];
}

double LookupSubmergedFrontDepth(double v, double ht) { return LookupGrid(kSubmergedFrontDepth, v, ht); }

SmallBridgeResult ComputeSmallBridge(const SmallBridgeInput& in) {
    SmallBridgeResult r;
    const int form = in.m_nAbutmentForm;
    if (!ValidForm(form)) {
        r.m_strMessage = kAbutmentFormInvalid;
        return r;
    }
    const double Q = in.m_dDischarge;
    const double m = in.m_dSideSlope;
    const double ht = in.m_dNaturalDepth;
    const double v = in.m_dAllowedVelocity;
    const double Zmin = in.m_dLowestBed;
    const double dh = in.m_dClearance;
    const double hs = in.m_dSuperstructure;

    // Pier widths added to the opening for several spans. A span count below 1
    // (an empty or zero field) means no piers: it must not shorten the opening.
    auto piers = [&in]() {
        if (in.m_bSingleSpan != 0) return 0.0;
        return std::max(static_cast<double>(in.m_nSpanCount) - 1.0, 0.0) * in.m_dPierThickness;
    };

    const FreeOutflowValues f = LookupFreeOutflow(v, form);
    const double hk = f.m_dCriticalDepth;
    r.m_dCriticalDepth = hk;
    double H = 0.0;
    if (1.3 * hk >= ht) {
        // The tailwater stays below 1.3 hk: critical depth forms under the bridge.
        r.m_strFlowState = kFreeOutflow;
        H = f.m_dFrontDepth;
        r.m_dUnitLength = f.m_dUnitLength;
        r.m_dClearLength = f.m_dUnitLength * Q + piers();
        r.m_dOpeningLength = r.m_dClearLength + 2.0 * m * (H - hk + dh);
    } else {
        // The tailwater drowns the opening: the depth under the bridge is ht.
        r.m_strFlowState = kSubmergedOutflow;
        H = LookupSubmergedFrontDepth(v, ht);
        r.m_dUnitLength = LookupSubmergedUnitLength(v, ht, form);
        r.m_dClearLength = r.m_dUnitLength * Q + piers();
        r.m_dOpeningLength = r.m_dClearLength + m * (ht + 2.0 * (H - ht + dh));
    }
    r.m_dFrontDepth = H;
    if (Zmin > 0.0 && dh > 0.0 && hs > 0.0) {
        r.m_dBeamBottom = H + dh + Zmin;
        r.m_dDeckElevation = r.m_dBeamBottom + hs;
    }
    return r;
}

}  // namespace hv
