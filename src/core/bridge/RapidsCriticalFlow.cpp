#include "bridge/RapidsCriticalFlow.h"

#include <cmath>

namespace hv {

RapidsCriticalFlowResult ComputeRapidsCriticalFlow(const RapidsCriticalFlowInput& in) {
    RapidsCriticalFlowResult r;
    const double Ak = in.m_dCriticalArea;
    const double Bk = in.m_dCriticalWidth;
    const double n = in.m_dRoughness;
    // Mean critical depth; in a section at least ten times as wide as deep it
    // replaces the entered hydraulic radius.
    const double hk = Ak / Bk;
    const double R = Bk / hk >= 10.0 ? hk : in.m_dCriticalRadius;
    // Critical flow: Q² B / (g A³) = 1.
    const double Qk = std::sqrt(9.81 * Ak * Ak * Ak / Bk);
    // The Manning slope that carries Qk at critical depth.
    const double Ik = n * n * Qk * Qk / (Ak * Ak * std::pow(R, 4.0 / 3.0));
    r.m_dCriticalDischarge = Qk;
    r.m_dCriticalSlopePercent = Ik * 100.0;
    return r;
}

}  // namespace hv
