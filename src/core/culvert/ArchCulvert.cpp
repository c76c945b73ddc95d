#include "culvert/ArchCulvert.h"

#include <cmath>

#include "culvert/BoxCulvert.h"
#include "culvert/NormalDepthTable.h"

namespace hv {

ArchCulvertResult ComputeArchCulvert(const ArchCulvertInput& in) {
    ArchCulvertResult r;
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
    const double n = in.m_bStoneArch != 0 ? kStoneArchRoughness : kBrickArchRoughness;

    const double Q = in.m_dDischarge;
    const double v = in.m_dAllowedVelocity;
    const double f0 = in.m_dSpanRiseRatio;
    double H = in.m_dUpstreamDepth;
    double B = spanGiven ? in.m_dSpan : 0.0;
    const double i = slopeGiven ? in.m_dSlopePercent / 100.0 : 0.0;
    double Hd = heightGiven ? in.m_dHeight : 0.0;
    const double L = pressure ? in.m_dLength : 0.0;
    double hk = 0.0, vk = 0.0, ik = 0.0, hc = 0.0, vc = 0.0, imax = 0.0, Ha = 0.0;
    OutletFlow outlet;
    // Velocity coefficient of a submerged inlet.
    const double phi = raised ? 0.95 : 0.85;

    if (type == kFreeSurfaceFlow) {
        // Weir at the inlet: Q = m·B·H^1.5.
        const double m = raised ? 1.423 : 1.366;
        if (!spanGiven) B = Q / (m * std::pow(H, 1.5));
        H = std::pow(Q / (m * B), 2.0 / 3.0);
        if (!heightGiven) {
            // Clearance above the inlet depth: a quarter of it on low
            // openings, 0.75 m from 3 m up.
            const double inletDepth = 0.87 * H;
            Hd = inletDepth < 3.0 ? 1.25 * inletDepth : inletDepth + 0.75;
        }
        Ha = Hd - B / f0;
        hk = 0.591 * H;
        hc = 0.9 * hk;
        vk = raised ? Q / (hk * B) : Q / (0.96 * hk * B);
        vc = vk * 1.1111111111111112;
        ik = ManningSlope(n, vk, hk, B);
        imax = ManningSlope(n, v, Q / (v * B), B);
        if (slopeGiven) outlet = NormalDepthTable(Q, B, i, n);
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
        ik = ManningSlope(n, vk, hk, B);
        imax = ManningSlope(n, v, Q / (v * B), B);
        if (slopeGiven) outlet = NormalDepthTable(Q, B, i, n);
    } else {
        // The rectangle that runs at v, plus a third of the rise.
        if (!heightGiven) Hd = Q / (v * B) + B / (3.0 * f0);
        // The inlet must stay submerged: its height against 0.87 of the
        // upstream depth as entered.
        const double inletHeight = raised ? 1.4 * Hd : Hd;
        if (inletHeight > 0.87 * H) {
            r.m_strMessage = kBoxCulvertSpanTooSmall;
            return r;
        }
        const double A = B * Hd;
        const double R = A / (2.0 * (Hd + B));
        const double J = Q * Q * n * n / (std::pow(R, 4.0 / 3.0) * Hd * Hd * B * B);  // friction slope
        const double V = Q / A;
        H = Hd + V * V / (19.62 * phi * phi) + (J - i) * L;
        imax = J;
        Ha = Hd - B / f0;
    }

    r.m_dUpstreamDepth = H;
    r.m_dSpan = B;
    r.m_dSlopePercent = i * 100.0;
    r.m_dHeight = Hd;
    r.m_dCriticalDepth = hk;
    r.m_dCriticalVelocity = vk;
    r.m_dCriticalSlopePercent = ik * 100.0;
    r.m_dContractedDepth = hc;
    r.m_dContractedVelocity = vc;
    r.m_dMaxSlopePercent = imax * 100.0;
    r.m_dOutletDepth = outlet.m_dDepth;
    r.m_dOutletVelocity = outlet.m_dVelocity;
    r.m_dAbutmentHeight = Ha;
    return r;
}

}  // namespace hv
