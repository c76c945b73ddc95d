#pragma once
// Critical discharge and critical slope at a rapid, from the cross-section at
// critical depth.
#include <optional>
#include <string>

namespace hv {

// Every field the dialog reads. Zero-initialised; the opening state belongs to
// the dialog.
struct RapidsCriticalFlowInput {
    double m_dCriticalArea = 0.0;    // Ak, flow area at critical depth, m²
    double m_dCriticalWidth = 0.0;   // Bk, water-surface width at critical depth, m
    double m_dCriticalRadius = 0.0;  // Rk, hydraulic radius of the critical flow, m
    double m_dRoughness = 0.0;       // n (Manning)
};

struct RapidsCriticalFlowResult {
    std::optional<std::string> m_strMessage;  // never set: the dialog checks nothing
    double m_dCriticalDischarge = 0.0;        // Qk, 临界流量, m³/s
    double m_dCriticalSlopePercent = 0.0;     // Ik, 临界比降, per cent
};

RapidsCriticalFlowResult ComputeRapidsCriticalFlow(const RapidsCriticalFlowInput& in);

}  // namespace hv
