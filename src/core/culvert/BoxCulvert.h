#pragma once
// Box and cover-slab culvert: sizes or checks one rectangular cell for a design
// discharge in free-surface, half-pressure or pressure flow.
#include <optional>
#include <string>

#include "culvert/CulvertFlowType.h"

namespace hv {

// Every field the calculator can read (the opening state is the tool
// description's). Which of them are used is decided by ComputeBoxCulvert from
// the flow type and flags.
struct BoxCulvertInput {
    double m_dDischarge = 0.0;       // Q, m³/s
    double m_dUpstreamDepth = 0.0;    // H, m
    double m_dAllowedVelocity = 0.0;  // v, m/s
    double m_dLength = 0.0;           // L, m (pressure flow only)
    double m_dSpan = 0.0;             // B, m (when given)
    double m_dSlopePercent = 0.0;     // i, per cent (when given)
    double m_dHeight = 0.0;           // Hd, m (when given)
    int m_nFlowType = 0;
    int m_bRaisedInlet = 0;
    int m_bSpanGiven = 0;
    int m_bSlopeGiven = 0;
    int m_bHeightGiven = 0;
};

// Every field the calculator writes, as shown (slopes in per cent).
struct BoxCulvertResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dUpstreamDepth = 0.0;        // H
    double m_dSlopePercent = 0.0;         // i
    double m_dHeight = 0.0;               // Hd
    double m_dSpan = 0.0;                 // B
    double m_dCriticalDepth = 0.0;        // hk
    double m_dCriticalVelocity = 0.0;     // vk
    double m_dCriticalSlopePercent = 0.0; // ik
    double m_dContractedDepth = 0.0;      // hc
    double m_dContractedVelocity = 0.0;   // vc
    double m_dMaxSlopePercent = 0.0;      // imax (pressure flow: the friction slope)
    double m_dOutletDepth = 0.0;          // h_o
    double m_dOutletVelocity = 0.0;       // v_o
};

// Shown when a barrel in pressure flow would leave its inlet unsubmerged.
inline constexpr const char* kBoxCulvertSpanTooSmall = "所选跨经过小,请重新输入!";

BoxCulvertResult ComputeBoxCulvert(const BoxCulvertInput& in);

}  // namespace hv
