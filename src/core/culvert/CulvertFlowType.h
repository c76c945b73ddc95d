#pragma once
// The hydraulic state of a culvert barrel, as the culvert calculators offer it
// in their "涵洞类型" list.
#include <array>

namespace hv {

enum CulvertFlowType : int {
    kFreeSurfaceFlow = 0,   // 无压力式: free surface through inlet and barrel
    kHalfPressureFlow = 1,  // 半压力式: inlet submerged, barrel flowing part full
    kPressureFlow = 2,      // 有压力式: barrel flowing full
};

// The list entries, by flow type.
inline constexpr std::array<const char*, 3> kCulvertFlowTypeNames = {"无压力式", "半压力式", "有压力式"};

}  // namespace hv
