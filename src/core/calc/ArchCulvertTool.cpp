// "拱涵水力计算": the arch culvert calculator's fields, opening state and the
// states in which each field is read.
#include "calc/ArchCulvertTool.h"

#include "culvert/ArchCulvert.h"

namespace hv::calc {

const CalcTool& ArchCulvertTool() {
    using In = ArchCulvertInput;
    using Res = ArchCulvertResult;
    const Condition free = When("type", {kFreeSurfaceFlow});
    const Condition half = When("type", {kHalfPressureFlow});
    const Condition pressure = When("type", {kPressureFlow});
    static const CalcTool tool = MakeTool<In, Res>(
        "arch-culvert", "拱涵水力计算", &ComputeArchCulvert,
        {
            Number("Q", "设计流量", "m^3/s", "40.2", &In::m_dDischarge),
            // The rise B/f0 enters the abutment height and the pressure-flow
            // height; half-pressure flow reports no abutment height.
            Number("f0", "拱跨矢比", "", "3.0", &In::m_dSpanRiseRatio).ReadWhen(free || pressure),
            // The entered upstream depth counts where it sizes the span (free
            // surface), the span or the height (half pressure), and in the
            // pressure-flow inlet check; otherwise it is recomputed.
            Number("H", "涵前水深", "m", "3.90", &In::m_dUpstreamDepth)
                .ReadWhen((free && When("B_user", {0})) ||
                          (half && (When("B_user", {0}) || When("Hd_user", {0}))) || pressure),
            // Pressure flow uses the allowable velocity only to size the height.
            Number("v", "容许流速", "m/s", "6.0", &In::m_dAllowedVelocity).ReadWhen(free || half || When("Hd_user", {0})),
            Number("L", "涵洞长度", "m", "", &In::m_dLength).EditableWhen(pressure),
            Number("B", "涵洞净跨", "m", "", &In::m_dSpan).EditableWhen(When("B_user", {1})),
            Number("i", "涵底纵坡", "%", "", &In::m_dSlopePercent).EditableWhen(When("i_user", {1})),
            Number("Hd", "涵身净高", "m", "", &In::m_dHeight).EditableWhen(When("Hd_user", {1})),
            Choice("type", "涵洞类型", kFreeSurfaceFlow, {kCulvertFlowTypeNames.begin(), kCulvertFlowTypeNames.end()},
                   &In::m_nFlowType),
            // The inlet sets the weir coefficient and the critical velocity in
            // free-surface flow, the velocity coefficient and the inlet check
            // otherwise; the material sets Manning's n everywhere.
            PushToggle("raised", "", "进口不升高", "进口升高", 0, &In::m_bRaisedInlet),
            PushToggle("stone", "", "砖拱涵", "石拱涵", 0, &In::m_bStoneArch),
            // Pressure flow needs the span and slope: their toggles are held on "自定".
            PushToggle("B_user", "涵洞净跨", "反算", "自定", 0, &In::m_bSpanGiven).LockedWhen(pressure, 1),
            PushToggle("i_user", "涵底纵坡", "反算", "自定", 0, &In::m_bSlopeGiven).LockedWhen(pressure, 1),
            PushToggle("Hd_user", "涵身净高", "反算", "自定", 0, &In::m_bHeightGiven),
        },
        {
            Output("H", "涵前水深", "m", &Res::m_dUpstreamDepth),
            Output("B", "涵洞净跨", "m", &Res::m_dSpan),
            Output("i", "涵底纵坡", "%", &Res::m_dSlopePercent),
            Output("Hd", "涵身净高", "m", &Res::m_dHeight),
            Output("hk", "临界水深", "m", &Res::m_dCriticalDepth),
            Output("vk", "临界流速", "m/s", &Res::m_dCriticalVelocity),
            Output("ik", "临界坡度", "%", &Res::m_dCriticalSlopePercent),
            Output("hc", "收缩水深", "m", &Res::m_dContractedDepth),
            Output("vc", "收缩流速", "m/s", &Res::m_dContractedVelocity),
            Output("imax", "最大坡度", "%", &Res::m_dMaxSlopePercent),
            Output("ho", "出口水深", "m", &Res::m_dOutletDepth),
            Output("vo", "出口流速", "m/s", &Res::m_dOutletVelocity),
            Output("Ha", "涵台高度", "m", &Res::m_dAbutmentHeight),
        });
    return tool;
}

}  // namespace hv::calc
