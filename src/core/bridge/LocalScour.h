#pragma once
// Local scour at a bridge pier after general scour, over a non-cohesive or a
// cohesive bed; total scour depth and the lowest scour-line elevation.
#include <optional>
#include <string>

namespace hv {

inline constexpr const char* kLocalScourLiquidityIndexRange = "此处液性指数应在0.16～1.48范围内!";

// Every field the calculator can read. The liquidity index is read for a
// cohesive bed only.
struct LocalScourInput {
    double m_dDesignLevel = 0.0;            // H, design water level, m
    double m_dGeneralScour = 0.0;           // hp, depth after general scour, m
    double m_dGrainSize = 0.0;              // d, mean grain size, mm
    double m_dSedimentConcentration = 0.0;  // ρ, kg/m³
    double m_dShapeCoefficient = 0.0;       // Kξ, pier shape coefficient
    double m_dPierWidth = 0.0;              // B1, pier width, m
    double m_dLiquidityIndex = 0.0;         // IL (cohesive bed)
    int m_bCohesive = 0;                    // 0 非粘土, 1 粘性土
};

// Every field the calculator writes, plus the values behind them.
struct LocalScourResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dLocalScour = 0.0;          // 桥墩局部冲刷深度 hb, m
    double m_dTotalScour = 0.0;          // 桥墩总冲刷深度 hb + hp, m
    double m_dScourLineElevation = 0.0;  // 最低冲刷线标高 H − (hb + hp), m
    // Not shown.
    double m_dApproachVelocity = 0.0;    // v, m/s
    double m_dLocalScourA = 0.0;         // hb by the first non-cohesive formula (0 for a cohesive bed)
    double m_dLocalScourB = 0.0;         // hb by the second non-cohesive formula (0 for a cohesive bed)
};

LocalScourResult ComputeLocalScour(const LocalScourInput& in);

}  // namespace hv
