#pragma once
// Circular pipe culvert: sizes or checks a pipe for a design discharge in
// free-surface, half-pressure or pressure flow.
#include <optional>
#include <string>

#include "culvert/CulvertFlowType.h"
#include "culvert/NormalDepthTable.h"

namespace hv {

// Every field the calculator can read. Which of them are used is decided by
// ComputePipeCulvert from the flow type and flags.
struct PipeCulvertInput {
    double m_dDischarge = 0.0;        // Q, m³/s
    double m_dUpstreamDepth = 0.0;    // H, m (read for the pressure-flow inlet check)
    double m_dAllowedVelocity = 0.0;  // v, m/s
    double m_dLength = 0.0;           // L, m (pressure flow only)
    double m_dDiameter = 0.0;         // d, m (when given)
    double m_dSlopePercent = 0.0;     // i, per cent (when given)
    int m_nFlowType = 0;              // CulvertFlowType
    int m_bRaisedInlet = 0;           // "进水口升高式"
    int m_bDiameterGiven = 0;
    int m_bSlopeGiven = 0;
};

// Every field the calculator writes, as shown (slopes in per cent). The slope
// field is not written: it keeps what the user typed.
struct PipeCulvertResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dUpstreamDepth = 0.0;        // H
    double m_dDiameter = 0.0;             // d
    double m_dCriticalDepth = 0.0;        // hk
    double m_dCriticalVelocity = 0.0;     // vk
    double m_dCriticalSlopePercent = 0.0; // ik
    double m_dContractedDepth = 0.0;      // hc
    double m_dContractedVelocity = 0.0;   // vc
    double m_dMaxSlopePercent = 0.0;      // imax (pressure flow: the friction slope)
    double m_dOutletDepth = 0.0;          // h_o
    double m_dOutletVelocity = 0.0;       // v_o
};

// Shown when a pipe in pressure flow would leave its inlet unsubmerged.
inline constexpr const char* kPipeCulvertDiameterTooSmall = "所选管径过小,请重新输入!";

// Manning's n of the pipe.
inline constexpr double kPipeRoughness = 0.013;

PipeCulvertResult ComputePipeCulvert(const PipeCulvertInput& in);

// Outlet depth and velocity of uniform flow in a pipe of diameter d at the bed
// slope i (a fraction), interpolated in the wetted angle over a table of
// 0°, 1°, … 359°. A discharge above the largest the pipe carries part full at
// that slope (about 1.076·Q_full; any discharge on a level bed) runs the pipe
// full: depth d, velocity Q/(π·d²/4). Where no depth exists otherwise (a
// negative discharge or slope) both are not a number.
OutletFlow PipeOutletFlow(double Q, double d, double i);

}  // namespace hv
