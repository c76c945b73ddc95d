#pragma once
// Vertical-shaft inverted siphon: a culvert running full between an inlet and
// an outlet shaft. Its capacity follows from the head difference and the sum
// of its loss coefficients; the calculator checks a section size (复核) or
// finds the smallest size that carries the design discharge (反算).
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hv {

// Loss coefficient from one of four tables, interpolated linearly in x and
// extrapolated from the first or last two rows outside them:
//   0 gentle bend, circular section, x = D/(2·R)
//   1 gentle bend, square section,   x = D/(2·R)
//   2 sharp bend, x = deflection angle in degrees
//   3 change of section, x = (smaller/larger)² of the two sizes; the
//     contraction column when contraction is set, else the expansion column
// Any other kind returns −1.0; an x that is not a number gives not a number.
double LossCoefficient(int kind, double x, bool contraction = false);

struct SiphonInletEdge {
    const char* m_szName;
    double m_dLoss;  // ζin
};
// The list "进口外形", by index.
inline constexpr std::array<SiphonInletEdge, 3> kSiphonInletEdges = {{
    {"边缘未作成圆弧形", 0.5},
    {"边缘微带圆弧形", 0.2},
    {"边缘轮廓很光滑", 0.075},
}};

// Bend types as the grid's "类  型" column shows them.
inline constexpr const char* kSiphonSharpBend = "急弯";
inline constexpr const char* kSiphonGentleBend = "缓弯";

// The most bends the calculator takes. A larger "转弯个数" is refused with
// kSiphonTooManyBends (the grid would need a row per bend).
inline constexpr int kSiphonMaxBends = 100;
inline constexpr const char* kSiphonTooManyBends = "转弯个数不能超过100个,请重新输入!";

// A back-calculation that tries more sizes than this (1000 m of range at
// 0.01 m) ends as not found.
inline constexpr int kSiphonMaxSearchSteps = 100000;

inline constexpr const char* kSiphonSizeNotFound = "设计流量过大,不适合设计竖井式倒虹吸涵洞,请选择其他结构!";

// One row of the bends grid.
struct SiphonBend {
    std::string m_strType;   // "类  型": kSiphonSharpBend, kSiphonGentleBend; any other text adds no loss
    double m_dAngle = 0.0;   // "转  角", degrees (read for a sharp bend)
    double m_dRadius = 0.0;  // "半  径", m (read for a gentle bend; an empty cell reads 0)
};

// Every field the calculator can read. Which of them are used is decided by
// ComputeSiphonCulvert from the flags.
struct SiphonCulvertInput {
    double m_dDischarge = 0.0;       // Q, m³/s
    double m_dLength = 0.0;          // L, m
    double m_dHeadDifference = 0.0;  // ΔZ, m
    double m_dSize = 0.0;            // D, m: "断面尺寸" (read in 复核)
    double m_dMaxSize = 0.0;         // "最大孔径", m (read with a section change)
    double m_dMinSize = 0.0;         // "最小孔径", m (read with a section change)
    int m_bCircular = 0;             // shape flag: 1 "圆形断面", 0 "方形断面"
    int m_bConcrete = 0;             // material toggle: 1 "混凝土" (n = 0.013), 0 "浆砌块石" (n = 0.016)
    int m_nInletEdge = 0;            // index into kSiphonInletEdges
    int m_bSectionChange = 0;        // "沿程断面尺寸有变化"
    int m_bContraction = 0;          // direction flag: 1 "断面尺寸由大变小", 0 "断面尺寸由小变大"
    int m_bCheckMode = 0;            // mode flag: 1 "复核", 0 "反算"
    std::vector<SiphonBend> m_aBends;  // the grid's rows 1 … N
};

struct SiphonCulvertResult {
    // Set when the computation stopped. After kSiphonSizeNotFound (反算) the
    // field "断面尺寸" is emptied (m_bClearSize); otherwise no field changes.
    std::optional<std::string> m_strMessage;
    bool m_bClearSize = false;
    // The capacity message after a check (复核) or a size found (反算).
    std::optional<std::string> m_strNotice;
    // 反算: the size found, written into "断面尺寸" with "%.3f". 复核 writes no field.
    double m_dSize = 0.0;
    double m_dCapacity = 0.0;  // Qcap of the size checked or found, m³/s
};

SiphonCulvertResult ComputeSiphonCulvert(const SiphonCulvertInput& in);

}  // namespace hv
