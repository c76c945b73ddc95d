#pragma once
// General scour under a bridge, for the main channel and the floodplain, over a
// non-cohesive or a cohesive bed.
#include <array>
#include <optional>
#include <string>

namespace hv {

struct NamedCoefficient {
    const char* m_szName;
    double m_dValue;
};

// Sediment classes of the list "河床泥沙类型" with the velocity coefficient VH1
// (m/s) of the floodplain formula.
inline constexpr std::array<NamedCoefficient, 12> kScourSedimentClasses = {{
    {"细砂", 0.35}, {"中砂", 0.6}, {"粗砂", 0.5}, {"小圆砾", 0.75}, {"中圆砾", 1.05}, {"大圆砾", 1.35},
    {"小卵石", 1.75}, {"中卵石", 2.15}, {"大卵石", 2.95}, {"小漂石", 4.15}, {"中漂石", 5.35}, {"大漂石", 7.0},
}};
// Reach classes of the list "河段类型" with the scour coefficient P.
inline constexpr std::array<NamedCoefficient, 5> kScourReachClasses = {{
    {"山区的峡谷段", 1.1}, {"山区的开阔段", 1.25}, {"山前区的半山区稳定段", 1.3}, {"山前区的变迁性河段", 1.5},
    {"平原区", 1.25},
}};

// Every field the calculator can read; the opening state is the tool description's.
struct GeneralScourInput {
    // Channel
    double m_dChannelDesignDischarge = 0.0;  // Q2, m³/s
    double m_dNaturalChannelDischarge = 0.0; // Qc, m³/s
    double m_dNaturalChannelWidth = 0.0;     // Bc, m
    double m_dChannelWidthAfter = 0.0;       // Bcg, channel width with the bridge built, m
    double m_dChannelOpening = 0.0;          // Ljc, clear opening over the channel, m
    double m_dBlockedRatio = 0.0;              // λ, area blocked by piers / flow area
    double m_dChannelVelocity = 0.0;            // vc, m/s
    double m_dChannelSpan = 0.0;               // L0c, clear span of one opening, m
    double m_dChannelMaxDepth = 0.0;          // hcm, m
    double m_dChannelMeanDepth = 0.0;          // hcq, m
    double m_dBankfullWidth = 0.0;           // Bz, m
    double m_dBankfullDepth = 0.0;             // Hz, m
    // Floodplain
    double m_dFloodplainDischarge = 0.0;       // Q1, m³/s
    double m_dFloodplainOpening = 0.0;        // Ljt, m
    double m_dFloodplainMaxDepth = 0.0;        // htm, m
    double m_dFloodplainMeanDepth = 0.0;        // htq, m (cohesive bed)
    double m_dFloodplainDepthAtBridge = 0.0;   // htb, m (non-cohesive bed)
    double m_dFloodplainVelocity = 0.0;         // vt, m/s
    double m_dFloodplainSpan = 0.0;            // L0t, m
    // Bed
    int m_nSedimentClass = 0;                   // index into kScourSedimentClasses
    int m_nReachClass = 0;                      // index into kScourReachClasses
    double m_dGrainSize = 0.0;                  // d, mm
    double m_dSedimentConcentration = 0.0;      // ρ, kg/m³
    double m_dLiquidityIndex = 0.0;             // IL (cohesive bed)
    int m_bCohesive = 0;
};

struct GeneralScourResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dChannelScour = 0.0;             // 河槽一般冲刷深度, m
    double m_dFloodplainScour = 0.0;          // 河滩一般冲刷深度, m
    // The three estimates for a non-cohesive channel (not shown; 0 otherwise).
    double m_dHp1 = 0.0, m_dHp2 = 0.0, m_dHp3 = 0.0;
};

inline constexpr const char* kLiquidityIndexRange = "粘性土液性指数应在0.16～1.19范围内";

GeneralScourResult ComputeGeneralScour(const GeneralScourInput& in);

}  // namespace hv
