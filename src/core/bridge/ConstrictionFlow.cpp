#include "bridge/ConstrictionFlow.h"

#include <cmath>

namespace hv {

ConstrictionFlowResult ComputeConstrictionFlow(const ConstrictionFlowInput& in) {
    ConstrictionFlowResult r;
    const double A1 = in.m_dUpstreamArea;
    const double A2 = in.m_dDownstreamArea;
    const double Z1 = in.m_dUpstreamLevel;
    const double Z2 = in.m_dDownstreamLevel;
    const double h1 = in.m_dUpstreamDepth;
    const double h2 = in.m_dDownstreamDepth;
    const double L = in.m_dDistance;
    const double n = in.m_dRoughness;

    // Conveyance of each section, the mean depth standing in for the hydraulic radius.
    const double K1 = A1 * std::pow(h1, 2.0 / 3.0) / n;
    const double K2 = A2 * std::pow(h2, 2.0 / 3.0) / n;
    // Energy between the sections: the fall gives the velocity head in the
    // constriction less the approach velocity head, plus the friction over L.
    const double ratio = A2 / A1;
    r.m_dDischarge = A2 * std::sqrt(19.62 * (Z1 - Z2) / (1.0 - ratio * ratio + 19.62 * L * A2 * A2 / (K1 * K2)));
    return r;
}

}  // namespace hv
