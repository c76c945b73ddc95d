#pragma once
// Minimum deck elevation of a bridge: design flood level raised by the backwater
// of the bridge, the wind wave and the superelevation in a bend, plus the
// clearance and the superstructure.
#include <array>
#include <optional>
#include <string>

namespace hv {

// Soil under the bridge (list "桥下土质类型"): how far the bed scours decides the
// mean velocity under the bridge vM.
enum DeckSoilType : int {
    kSoftSoil = 0,    // vM = vc: the bed scours until the velocity falls to the channel's
    kMediumSoil = 1,  // vM = (Qp / Aj + vc) / 2
    kDenseSoil = 2,   // vM = Qp / Aj: the bed does not scour
};
inline constexpr std::array<const char*, 3> kDeckSoilTypeNames = {
    "松软土:淤泥、细砂、中砂、淤泥质亚粘土",
    "中等土:粗砂、砾石、小卵石、亚粘土和粘土",
    "密实土:大卵石、大漂石、粘土",
};

struct DeckBlockedRatio {
    const char* m_szName;
    double m_dEta;  // η, backwater coefficient
};
// Share of the design discharge cut off by the floodplain embankments
// (list "河滩路堤阻断流量与设计流量的比值(%)").
inline constexpr std::array<DeckBlockedRatio, 4> kDeckBlockedRatios = {{
    {"<10", 0.05}, {"11～30", 0.07}, {"31～50", 0.10}, {">50", 0.15},
}};

// Stops the computation when a list index is not one of the list's.
inline constexpr const char* kDeckSoilTypeInvalid = "桥下土质类型无效";
inline constexpr const char* kDeckBlockedRatioInvalid = "阻断流量比值无效";

// The fields the soil type lets the user edit, and so the ones read.
constexpr bool DeckElevationReadsDischargeAndArea(int soil) { return soil == kMediumSoil || soil == kDenseSoil; }
constexpr bool DeckElevationReadsChannelVelocity(int soil) { return soil == kSoftSoil || soil == kMediumSoil; }

// Every field the calculator can read. Qp, Aj and vc are read as the soil type
// says; the others always.
struct DeckElevationInput {
    int m_nSoilType = 0;              // DeckSoilType
    int m_nBlockedRatio = 0;          // index into kDeckBlockedRatios
    double m_dDesignDischarge = 0.0;  // Qp, m³/s
    double m_dClearArea = 0.0;        // Aj, clear flow area under the bridge, m²
    double m_dChannelVelocity = 0.0;  // vc, design velocity of the channel, m/s
    double m_dMeanVelocity = 0.0;     // v̄, mean velocity of the natural section, m/s
    double m_dMeanDepth = 0.0;        // h̄, m (used as its absolute value, like all below)
    double m_dWaveFetch = 0.0;        // D, m
    double m_dWindSpeed = 0.0;        // W, m/s
    double m_dBendWidth = 0.0;        // B, water-surface width in the bend, m
    double m_dBendRadius = 0.0;       // R, m
    double m_dDesignFloodLevel = 0.0; // Hs, m
    double m_dClearance = 0.0;        // Δhj, clearance under the bridge, m
    double m_dSuperstructure = 0.0;   // ΔhD, superstructure height, m
};

// Every field the calculator writes, all in m.
struct DeckElevationResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    double m_dBackwater = 0.0;           // 雍水高度 ΔZ
    double m_dWaveHeight = 0.0;          // 波浪高度 hw
    double m_dBendSuperelevation = 0.0;  // 河湾超高 Δhb
    double m_dWaterLevel = 0.0;          // 计算水位 Hj
    double m_dDeckElevation = 0.0;       // 桥面标高 Zd
};

DeckElevationResult ComputeDeckElevation(const DeckElevationInput& in);

}  // namespace hv
