#pragma once
// Minimum clear opening length of a large or medium bridge from the design
// discharge and the channel at the crossing, by the empirical formula of the
// reach type.
#include <array>
#include <optional>
#include <string>

namespace hv {

// Reach types 1 … 6, as the option group "河段类型" lists them.
enum BridgeReachType : int {
    kStableReach = 1,        // 稳定性河段
    kSubStableReach = 2,     // 次稳定性河段
    kWideFloodplainReach = 3,// 宽滩性河段
    kShiftingReach = 4,      // 变迁性河段
    kWanderingReach = 5,     // 游荡性河段
    kAlluvialFanReach = 6,   // 冲积漫流河段
};
inline constexpr std::array<const char*, 6> kBridgeReachTypeNames = {
    "稳定性河段", "次稳定性河段", "宽滩性河段", "变迁性河段", "游荡性河段", "冲积漫流河段"};

// Every field the calculator can read; the opening state is the tool description's.
struct BridgeOpeningInput {
    double m_dDesignDischarge = 0.0;   // Qp, m³/s
    double m_dChannelDischarge = 0.0;     // Qc, m³/s
    double m_dFloodplainDischarge = 0.0;  // Qt, m³/s
    double m_dUnitDischarge = 0.0;      // qc, channel discharge per metre width, m²/s
    double m_dChannelWidth = 0.0;      // Bc, m
    double m_dChannelDepth = 0.0;         // hc, mean channel depth, m
    double m_dSlopePercent = 0.0;         // I, per cent
    double m_dGrainSize = 0.0;            // d, mm
    int m_nReachType = 0;
    int m_bSeparable = 0;  // floodplain and channel can be told apart (types 4, 5)
    int m_bWideBed = 0;    // wide shallow bed without floodplain (types 4, 5, not separable)
};

struct BridgeOpeningResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped
    double m_dOpeningLength = 0.0;            // Lj, m
};

BridgeOpeningResult ComputeBridgeOpening(const BridgeOpeningInput& in);

}  // namespace hv
