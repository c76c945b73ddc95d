#include "culvert/BoxCulvert.h"

#include <cmath>

#include "culvert/NormalDepthTable.h"

namespace hv {

namespace {
constexpr double kRoughness = 0.016;  // Manning's n of the barrel
}  // namespace

BoxCulvertResult ComputeBoxCulvert(const BoxCulvertInput& in) {
    BoxCulvertResult r;
    const int type = in.m_nFlowType;
    if (type != kFreeSurfaceFlow && type != kHalfPressureFlow && type != kPressureFlow) {
        r.m_strMessage = "涵洞类型无效";
        return r;
    }
    const bool pressure = type == kPressureFlow;
    // In pressure flow span and slope are always the user's: the form locks
    // their toggles on "自定".
    const bool spanGiven = in.m_bSpanGiven != 0 || pressure;
    const bool slopeGiven = in.m_bSlopeGiven != 0 || pressure;
    const bool heightGiven = in.m_bHeightGiven != 0;
    const bool raised = in.m_bRaisedInlet != 0;

    const double Q = in.m_dDischarge;
    const double v = in.m_dAllowedVelocity;
    double H = in.m_dUpstreamDepth;
    double B = spanGiven ? in.m_dSpan : 0.0;
    const double i = slopeGiven ? in.m_dSlopePercent / 100.0 : 0.0;
    double Hd = heightGiven ? in.m_dHeight : 0.0;
    const double L = pressure ? in.m_dLength : 0.0;
    double hk = 0.0, vk = 0.0, ik = 0.0, hc = 0.0, vc = 0.0, imax = 0.0;
    OutletFlow outlet;
    // Velocity coefficient of a submerged inlet.
    const double phi = raised ? 0.95 : 0.85;

    if (type == kFreeSurfaceFlow) {
        // Broad-crested weir at the inlet: Q = 1.581·B·H^1.5.
        if (spanGiven) H = std::pow(Q / (1.581 * B), 2.0 / 3.0);
        else B = Q / (1.581 * std::pow(H, 1.5));
        hk = 0.6435 * H;
        hc = 0.9 * hk;
        vc = std::sqrt(7.462686567164178 * H);
        vk = 0.9 * vc;
        ik = ManningSlope(kRoughness, vk, hk, B);
        if (slopeGiven) outlet = NormalDepthTable(Q, B, i, kRoughness);
        if (!heightGiven) Hd = raised ? 1.2 * hk : 1.044 * H;
        imax = ManningSlope(kRoughness, v, Q / (v * B), B);
    } else if (type == kHalfPressureFlow) {
        // X: contracted depth at which the contracted section runs at v.
        const double X = H - v * v / (19.62 * phi * phi);
        if (!heightGiven) Hd = X * 1.6666666666666667;
        if (!spanGiven) B = Q / (X * v);
        hc = 0.6 * Hd;
        vc = Q / (hc * B);
        H = hc + vc * vc / (19.62 * phi * phi);
        hk = std::pow(Q * Q / (9.81 * B * B), 1.0 / 3.0);
        vk = Q / (hk * B);
        ik = ManningSlope(kRoughness, vk, hk, B);
        imax = ManningSlope(kRoughness, v, Q / (v * B), B);
        if (slopeGiven) outlet = NormalDepthTable(Q, B, i, kRoughness);
    } else {
        if (!heightGiven) Hd = Q / (v * B);
        // The inlet must stay submerged: its height against 0.87 of the
        // upstream depth as entered.
        const double inletHeight = raised ? 1.4 * Hd : Hd;
        if (inletHeight > 0.87 * H) {
            r.m_strMessage = kBoxCulvertSpanTooSmall;
            return r;
        }
        const double A = B * Hd;
        const double R = A / (2.0 * (B + Hd));
        const double J = Q * Q / (3906.25 * std::pow(R, 4.0 / 3.0) * B * B * Hd * Hd);  // friction slope
        const double V = Q / A;
        H = Hd + V * V / (19.62 * phi * phi) + (J - i) * L;
        imax = J;
    }

    r.m_dUpstreamDepth = H;
    r.m_dSlopePercent = i * 100.0;
    r.m_dHeight = Hd;
    r.m_dSpan = B;
    r.m_dCriticalDepth = hk;
    r.m_dCriticalVelocity = vk;
    r.m_dCriticalSlopePercent = ik * 100.0;
    r.m_dContractedDepth = hc;
    r.m_dContractedVelocity = vc;
    r.m_dMaxSlopePercent = imax * 100.0;
    r.m_dOutletDepth = outlet.m_dDepth;
    r.m_dOutletVelocity = outlet.m_dVelocity;
    return r;
}

}  // namespace hv
