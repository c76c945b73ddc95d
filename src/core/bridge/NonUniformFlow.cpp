#include "bridge/NonUniformFlow.h"

#include <cmath>

namespace hv {

NonUniformFlowResult ComputeNonUniformFlow(const NonUniformFlowInput& in) {
    NonUniformFlowResult r;
    if (in.m_nSectionChange < 0 || in.m_nSectionChange >= static_cast<int>(kNonUniformSectionChanges.size()) ||
        in.m_nReachType < 0 || in.m_nReachType >= static_cast<int>(kNonUniformReachTypes.size())) {
        r.m_strMessage = kNonUniformFlowBadChoice;
        return r;
    }
    const double A1 = in.m_dUpstreamArea;
    const double A2 = in.m_dDownstreamArea;
    const double Z1 = in.m_dUpstreamLevel;
    const double Z2 = in.m_dDownstreamLevel;
    const double h1 = in.m_dUpstreamDepth;
    const double h2 = in.m_dDownstreamDepth;
    const double L = in.m_dDistance;
    const double n = in.m_dRoughness;
    const double xi = kNonUniformSectionChanges[static_cast<std::size_t>(in.m_nSectionChange)].m_dXi;
    const double k = in.m_nReachType == 0 ? 1.0 + xi : 1.0 - xi;

    // Conveyance of each section, the mean depth standing in for the hydraulic radius.
    const double K1 = A1 * std::pow(h1, 2.0 / 3.0) / n;
    const double K2 = A2 * std::pow(h2, 2.0 / 3.0) / n;
    const double K = (K1 + K2) * 0.5;
    // The fall between the sections pays for friction over L and for the change
    // of velocity head, weighted by k.
    r.m_dDischarge = K * std::sqrt((Z1 - Z2) / (L - (k / 19.62) * (K * K / (A1 * A1) - K * K / (A2 * A2))));
    return r;
}

}  // namespace hv
