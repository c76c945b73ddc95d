#pragma once
// Peak discharge through a constriction, from the cross-sections upstream of it
// and in it.
#include <optional>
#include <string>

namespace hv {

// Every field the dialog reads. Zero-initialised; the opening state belongs to
// the dialog.
struct ConstrictionFlowInput {
    double m_dUpstreamArea = 0.0;     // A1, m²
    double m_dDownstreamArea = 0.0;   // A2, m²
    double m_dUpstreamLevel = 0.0;    // Z1, m
    double m_dDownstreamLevel = 0.0;  // Z2, m
    double m_dUpstreamDepth = 0.0;    // h1, mean depth, m
    double m_dDownstreamDepth = 0.0;  // h2, mean depth, m
    double m_dDistance = 0.0;         // L, between the sections, m
    double m_dRoughness = 0.0;        // n (Manning)
};

struct ConstrictionFlowResult {
    std::optional<std::string> m_strMessage;  // never set: the dialog checks nothing
    double m_dDischarge = 0.0;                // Q, 洪峰流量, m³/s
};

ConstrictionFlowResult ComputeConstrictionFlow(const ConstrictionFlowInput& in);

}  // namespace hv
