#pragma once
// Masonry arch culvert: a rectangular opening between two abutments closed by
// an arch of rise f = B/f0, sized or checked for a design discharge in
// free-surface, half-pressure or pressure flow.
#include <optional>
#include <string>

#include "culvert/CulvertFlowType.h"

namespace hv {

// Every field the calculator can read. Which of them are used is decided by
// ComputeArchCulvert from the flow type and flags.
struct ArchCulvertInput {
    double m_dDischarge = 0.0;        // Q, m³/s
    double m_dSpanRiseRatio = 0.0;    // f0 = B/f
    double m_dUpstreamDepth = 0.0;    // H, m
    double m_dAllowedVelocity = 0.0;  // v, m/s
    double m_dLength = 0.0;           // L, m (pressure flow only)
    double m_dSpan = 0.0;             // B, m (when given)
    double m_dSlopePercent = 0.0;     // i, per cent (when given)
    double m_dHeight = 0.0;           // Hd, m (when given)
    int m_nFlowType = 0;              // CulvertFlowType
    int m_bRaisedInlet = 0;           // inlet toggle: 1 "进口升高", 0 "进口不升高"
    int m_bStoneArch = 0;             // material toggle: 1 "石拱涵" (n = 0.02), 0 "砖拱涵" (n = 0.017)
    int m_bSpanGiven = 0;
    int m_bSlopeGiven = 0;
    int m_bHeightGiven = 0;
};

// Every field the calculator writes, as shown (slopes in per cent).
struct ArchCulvertResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dUpstreamDepth = 0.0;        // H
    double m_dSpan = 0.0;                 // B
    double m_dSlopePercent = 0.0;         // i
    double m_dHeight = 0.0;               // Hd, abutment height plus rise
    double m_dCriticalDepth = 0.0;        // hk
    double m_dCriticalVelocity = 0.0;     // vk
    double m_dCriticalSlopePercent = 0.0; // ik
    double m_dContractedDepth = 0.0;      // hc
    double m_dContractedVelocity = 0.0;   // vc
    double m_dMaxSlopePercent = 0.0;      // imax (pressure flow: the friction slope)
    double m_dOutletDepth = 0.0;          // h_o
    double m_dOutletVelocity = 0.0;       // v_o
    double m_dAbutmentHeight = 0.0;       // Ha = Hd − B/f0 (0 in half-pressure flow)
};

// Manning's n of the arch by the material toggle.
inline constexpr double kBrickArchRoughness = 0.017;
inline constexpr double kStoneArchRoughness = 0.02;

ArchCulvertResult ComputeArchCulvert(const ArchCulvertInput& in);

}  // namespace hv
