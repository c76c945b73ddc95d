#include "culvert/PipeCulvert.h"

#include <array>
#include <cmath>
#include <limits>

#include "culvert/PartialFlowTable.h"

namespace hv {

namespace {
// 1/(2g·φ²) with φ = 0.85: the velocity head of the contracted section.
constexpr double kContractedHeadFactor = 0.07054449770554021;
constexpr double kQuarterPi = 0.7853981633974475;

// The pipe's full-flow conveyance and velocity factor: Q_full = Kf·√i, v_full = Wf·√i.
double FullConveyance(double d) { return 24.0 * std::pow(d, 8.0 / 3.0); }
double FullVelocityFactor(double d) { return 30.5 * std::pow(d, 2.0 / 3.0); }

struct CriticalFlow {
    double m_dDepth = 0.0, m_dVelocity = 0.0, m_dSlope = 0.0;
};

// Critical depth, velocity and slope of Q in a pipe of diameter d.
CriticalFlow Critical(double Q, double d) {
    const double K = Q * Q / (9.81 * std::pow(d, 5.0));
    const double depthRatio = PartialFlowRatio(1, 0, K);
    const double rQ = PartialFlowRatio(1, 2, K);
    const double rv = PartialFlowRatio(1, 3, K);
    CriticalFlow c;
    c.m_dDepth = depthRatio * d;
    c.m_dSlope = std::pow(Q / (FullConveyance(d) * rQ), 2.0);
    c.m_dVelocity = FullVelocityFactor(d) * std::sqrt(c.m_dSlope) * rv;
    return c;
}

// Velocity of uniform flow carrying Q at the filling ratio of the contracted section.
double ContractedVelocity(double Q, double d, double fillingRatio) {
    const double rQ = PartialFlowRatio(0, 2, fillingRatio);
    const double rv = PartialFlowRatio(0, 3, fillingRatio);
    return rv * FullVelocityFactor(d) * Q / (FullConveyance(d) * rQ);
}

// Slope at which the pipe, flowing at the allowable velocity v, carries Q.
double MaxSlope(double Q, double d, double v) {
    const double X = 4.0 * Q / (M_PI * d * d * v);  // area ratio of that flow
    const double r = PartialFlowRatio(4, 3, X);
    return std::pow(v / (FullVelocityFactor(d) * r), 2.0);
}
}  // namespace

OutletFlow PipeOutletFlow(double Q, double d, double i) {
    constexpr int kRows = 360;
    std::array<double, kRows> angle{}, discharge{};
    const double rootSlope = std::sqrt(i);
    // Manning's discharge of the wetted segment of central angle θ:
    // A = d²·(θ − sin θ)/8, R = (d/4)·(1 − sin θ/θ).
    for (int k = 0; k < kRows; ++k) {
        const double t = k * M_PI / 180.0;
        angle[k] = t;
        discharge[k] = k == 0 ? 0.0
                              : std::pow(t - std::sin(t), 5.0 / 3.0) * rootSlope * std::pow(d, 8.0 / 3.0) /
                                    (std::pow(t, 2.0 / 3.0) * std::pow(2.0, 13.0 / 3.0) * kPipeRoughness);
    }
    OutletFlow out;
    for (int j = 0; j < kRows - 1; ++j) {
        if (discharge[j] <= Q && Q <= discharge[j + 1]) {
            const double t = angle[j] + (angle[j + 1] - angle[j]) / (discharge[j + 1] - discharge[j]) * (Q - discharge[j]);
            const double s = std::sin(t / 4.0);
            out.m_dDepth = d * s * s;
            out.m_dVelocity = (1.0 / kPipeRoughness) * std::pow((d / 4.0) * (1.0 - std::sin(t) / t), 2.0 / 3.0) * rootSlope;
            return out;
        }
    }
    // No segment carries Q. Above the largest part-full discharge the pipe
    // runs full; otherwise (negative discharge or slope) there is no depth.
    bool finite = true;
    double largest = 0.0;
    for (double q : discharge) {
        finite = finite && std::isfinite(q);
        if (q > largest) largest = q;
    }
    if (finite && Q > largest) {
        out.m_dDepth = d;
        out.m_dVelocity = Q / (kQuarterPi * d * d);
    } else {
        out.m_dDepth = out.m_dVelocity = std::numeric_limits<double>::quiet_NaN();
    }
    return out;
}

PipeCulvertResult ComputePipeCulvert(const PipeCulvertInput& in) {
    PipeCulvertResult r;
    const int type = in.m_nFlowType;
    if (type != kFreeSurfaceFlow && type != kHalfPressureFlow && type != kPressureFlow) {
        r.m_strMessage = "涵洞类型无效";
        return r;
    }
    const bool pressure = type == kPressureFlow;
    // In pressure flow diameter and slope are always the user's: the form
    // locks their toggles on "自定".
    const bool diameterGiven = in.m_bDiameterGiven != 0 || pressure;
    const bool slopeGiven = in.m_bSlopeGiven != 0 || pressure;
    const bool raised = in.m_bRaisedInlet != 0;

    const double Q = in.m_dDischarge;
    const double v = in.m_dAllowedVelocity;
    double H = in.m_dUpstreamDepth;
    double d = diameterGiven ? in.m_dDiameter : 0.0;
    const double i = slopeGiven ? in.m_dSlopePercent / 100.0 : 0.0;
    const double L = pressure ? in.m_dLength : 0.0;
    // Depth at the inlet as a share of the diameter.
    const double r0 = raised ? 0.75 : 0.6;
    CriticalFlow crit;
    double hc = 0.0, vc = 0.0, imax = 0.0;
    OutletFlow outlet;

    if (type == kFreeSurfaceFlow) {
        // The diameter whose critical depth is r0·d.
        if (!diameterGiven) d = std::pow(Q * Q / (9.81 * PartialFlowRatio(0, 1, r0)), 1.0 / 5.0);
        crit = Critical(Q, d);
        hc = 0.9 * crit.m_dDepth;
        vc = ContractedVelocity(Q, d, hc / d);
        H = hc + kContractedHeadFactor * vc * vc;
    } else if (type == kHalfPressureFlow) {
        // The diameter whose flow area at the depth r0·d runs at v.
        if (!diameterGiven) d = std::sqrt(Q / v / (PartialFlowRatio(0, 4, r0) * kQuarterPi));
        crit = Critical(Q, d);
        hc = 0.6 * d;
        vc = ContractedVelocity(Q, d, r0);
        H = hc + kContractedHeadFactor * vc * vc;
    } else {
        const double phi = raised ? 0.95 : 0.85;
        // The inlet must stay submerged: its height against 0.87 of the
        // upstream depth as entered.
        const double inletHeight = raised ? d * 1.4 : d;
        if (inletHeight > 0.87 * H) {
            r.m_strMessage = kPipeCulvertDiameterTooSmall;
            return r;
        }
        // Friction slope of the full pipe: (n·Q/(A·R^(2/3)))², A = π·d²/4, R = d/4.
        const double J = std::pow(2.0, 2.0 / 3.0) * 0.010816 * Q * Q / (M_PI * M_PI * std::pow(d, 16.0 / 3.0));
        const double V = Q / (kQuarterPi * d * d);
        H = d + V * V / (19.62 * phi * phi) + (J - i) * L;
        imax = J;
    }
    if (!pressure) {
        imax = MaxSlope(Q, d, v);
        if (slopeGiven) outlet = PipeOutletFlow(Q, d, i);
    }

    r.m_dUpstreamDepth = H;
    r.m_dDiameter = d;
    r.m_dCriticalDepth = crit.m_dDepth;
    r.m_dCriticalVelocity = crit.m_dVelocity;
    r.m_dCriticalSlopePercent = crit.m_dSlope * 100.0;
    r.m_dContractedDepth = hc;
    r.m_dContractedVelocity = vc;
    r.m_dMaxSlopePercent = imax * 100.0;
    r.m_dOutletDepth = outlet.m_dDepth;
    r.m_dOutletVelocity = outlet.m_dVelocity;
    return r;
}

}  // namespace hv
