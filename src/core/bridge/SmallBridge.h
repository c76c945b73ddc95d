#pragma once
// Small bridge over a gully or small stream: free or submerged outflow, opening
// length at beam-bottom level, beam-bottom and deck elevations, from the design
// tables of SmallBridgeTables.h.
#include <array>
#include <optional>
#include <string>

namespace hv {

// Abutment forms of the list "桥台形状", in its order; each is a column of the
// free-outflow table and a factor on the submerged unit length.
enum AbutmentForm : int {
    kAbutmentBeyondCone = 0,    // 伸出锥坡以外
    kAbutmentSplayedWings = 1,  // 八字翼墙
    kAbutmentConeFill = 2,      // 锥坡填土
};
inline constexpr std::array<const char*, 3> kAbutmentFormNames = {"伸出锥坡以外", "八字翼墙", "锥坡填土"};
// Factor on the submerged unit length, which is tabled for 八字翼墙.
inline constexpr std::array<double, 3> kAbutmentFactors = {1.06, 1.0, 0.94};

inline constexpr const char* kFreeOutflow = "自由出流";
inline constexpr const char* kSubmergedOutflow = "淹没出流";
// Stops the computation when the abutment index is not one of the list's.
inline constexpr const char* kAbutmentFormInvalid = "桥台形状无效";

// Every field the calculator can read. Which of them are used is decided by
// ComputeSmallBridge from the span flag.
struct SmallBridgeInput {
    double m_dDischarge = 0.0;       // Q, m³/s
    double m_dNaturalDepth = 0.0;    // ht, m
    double m_dSideSlope = 0.0;       // m, side slope ratio of the abutment front
    double m_dAllowedVelocity = 0.0; // v, m/s
    double m_dLowestBed = 0.0;       // Zmin, lowest bed elevation of the section, m
    double m_dClearance = 0.0;       // Δh, clearance under the beams, m
    double m_dSuperstructure = 0.0;  // hs, superstructure height, m
    int m_nAbutmentForm = 0;         // AbutmentForm
    int m_bSingleSpan = 0;           // 1 single span, 0 several
    int m_nSpanCount = 0;            // N (several spans only)
    double m_dPierThickness = 0.0;   // t, m (several spans only)
};

// Every field the calculator writes, plus the looked-up values behind them.
struct SmallBridgeResult {
    std::optional<std::string> m_strMessage;  // set when the computation stopped; nothing is shown then
    std::string m_strFlowState;     // 流态类型: kFreeOutflow or kSubmergedOutflow
    double m_dFrontDepth = 0.0;     // 桥前水深 H, m
    double m_dOpeningLength = 0.0;  // 桥孔长度 Lb, at beam-bottom level, m
    double m_dBeamBottom = 0.0;     // 梁底标高 Zb, m (0 unless Zmin, Δh and hs are all positive)
    double m_dDeckElevation = 0.0;  // 桥面标高 Zd, m (likewise)
    // Not shown.
    double m_dCriticalDepth = 0.0;  // hk, m
    double m_dUnitLength = 0.0;     // a (free) or a′ with the abutment factor (submerged), s/m²
    double m_dClearLength = 0.0;    // L, opening length at the water line, m
};

// Free-outflow table at velocity v for one abutment form (0 … 2).
struct FreeOutflowValues {
    double m_dUnitLength = 0.0;     // a, s/m²
    double m_dFrontDepth = 0.0;     // H, m
    double m_dCriticalDepth = 0.0;  // hk, m
};
FreeOutflowValues LookupFreeOutflow(double v, int form);
// Submerged grids at (v, ht): a′ with the factor of the abutment form (0 … 2), and H.
double LookupSubmergedUnitLength(double v, double ht, int form);
double LookupSubmergedFrontDepth(double v, double ht);

SmallBridgeResult ComputeSmallBridge(const SmallBridgeInput& in);

}  // namespace hv
