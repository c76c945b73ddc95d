#pragma once
// Peak discharge of steady non-uniform flow between an upstream and a
// downstream surveyed cross-section, with a local loss for the change of
// section between them.
#include <array>
#include <optional>
#include <string>

namespace hv {

struct NonUniformSectionChange {
    const char* m_szText;  // entry of the list "断面变化"
    double m_dXi;          // local loss coefficient ξ
};
// The list "断面变化", in the order shown.
inline constexpr std::array<NonUniformSectionChange, 3> kNonUniformSectionChanges = {{
    {"向下游收缩", 0.05},
    {"向下游逐渐扩散", 0.4},
    {"向下游突然扩散", 0.75},
}};
// The list "河段类型", in the order shown: a contracting reach adds the local
// loss (k = 1 + ξ), an expanding reach recovers it (k = 1 − ξ).
inline constexpr std::array<const char*, 2> kNonUniformReachTypes = {"收缩河段", "扩散河段"};

// Every field the dialog reads. Zero-initialised; the opening state belongs to
// the dialog.
struct NonUniformFlowInput {
    double m_dUpstreamArea = 0.0;     // A1, m²
    double m_dDownstreamArea = 0.0;   // A2, m²
    double m_dUpstreamLevel = 0.0;    // Z1, m
    double m_dDownstreamLevel = 0.0;  // Z2, m
    double m_dUpstreamDepth = 0.0;    // h1, mean depth, m
    double m_dDownstreamDepth = 0.0;  // h2, mean depth, m
    double m_dDistance = 0.0;         // L, between the sections, m
    double m_dRoughness = 0.0;        // n (Manning)
    int m_nSectionChange = 0;         // index into kNonUniformSectionChanges
    int m_nReachType = 0;             // index into kNonUniformReachTypes
};

struct NonUniformFlowResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dDischarge = 0.0;                // Q, 洪峰流量, m³/s
};

// Only for a list position that neither list has; the dialog cannot produce one.
inline constexpr const char* kNonUniformFlowBadChoice = "断面变化或河段类型无效";

NonUniformFlowResult ComputeNonUniformFlow(const NonUniformFlowInput& in);

}  // namespace hv
