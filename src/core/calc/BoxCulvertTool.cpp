// "盖板涵及箱涵水力计算": the box and cover-slab culvert calculator's fields,
// opening state and the states in which each field is read.
#include "calc/BoxCulvertTool.h"

#include "culvert/BoxCulvert.h"

namespace hv::calc {

const CalcTool& BoxCulvertTool() {
    using In = BoxCulvertInput;
    using Res = BoxCulvertResult;
    const Condition free = When("type", {kFreeSurfaceFlow});
    const Condition half = When("type", {kHalfPressureFlow});
    const Condition pressure = When("type", {kPressureFlow});
    static const CalcTool tool = MakeTool<In, Res>(
        "box-culvert", "盖板涵及箱涵水力计算", &ComputeBoxCulvert,
        {
            Number("Q", "设计流量", "m^3/s", "18.50", &In::m_dDischarge),
            // The entered upstream depth counts where it sizes the span or the
            // height (free surface: span; half pressure: span or height) and in
            // the pressure-flow inlet check; otherwise it is recomputed.
            Number("H", "涵前水深", "m", "2.50", &In::m_dUpstreamDepth)
                .ReadWhen((free && When("B_user", {0})) ||
                          (half && (When("B_user", {0}) || When("Hd_user", {0}))) || pressure),
            // Pressure flow uses the allowable velocity only to size the height.
            Number("v", "容许流速", "m/s", "4.50", &In::m_dAllowedVelocity).ReadWhen(free || half || When("Hd_user", {0})),
            Number("L", "涵洞长度", "m", "", &In::m_dLength).EditableWhen(pressure),
            Number("B", "涵洞净跨", "m", "", &In::m_dSpan).EditableWhen(When("B_user", {1})),
            Number("i", "涵底纵坡", "%", "", &In::m_dSlopePercent).EditableWhen(When("i_user", {1})),
            Number("Hd", "涵身净高", "m", "", &In::m_dHeight).EditableWhen(When("Hd_user", {1})),
            Choice("type", "涵洞类型", kFreeSurfaceFlow, {kCulvertFlowTypeNames.begin(), kCulvertFlowTypeNames.end()},
                   &In::m_nFlowType),
            // In free-surface flow the inlet only decides the height it sizes.
            Toggle("raised", "进水口升高式", 1, &In::m_bRaisedInlet).ReadWhen(half || pressure || When("Hd_user", {0})),
            // Pressure flow needs the span and slope: their toggles are held on "自定".
            PushToggle("B_user", "涵洞净跨", "反算", "自定", 0, &In::m_bSpanGiven).LockedWhen(pressure, 1),
            PushToggle("i_user", "涵底纵坡", "反算", "自定", 0, &In::m_bSlopeGiven).LockedWhen(pressure, 1),
            PushToggle("Hd_user", "涵身净高", "反算", "自定", 0, &In::m_bHeightGiven),
        },
        {
            Output("H", "涵前水深", "m", &Res::m_dUpstreamDepth),
            Output("i", "涵底纵坡", "%", &Res::m_dSlopePercent),
            Output("Hd", "涵身净高", "m", &Res::m_dHeight),
            Output("B", "涵洞净跨", "m", &Res::m_dSpan),
            Output("hk", "临界水深", "m", &Res::m_dCriticalDepth),
            Output("vk", "临界流速", "m/s", &Res::m_dCriticalVelocity),
            Output("ik", "临界坡度", "%", &Res::m_dCriticalSlopePercent),
            Output("hc", "收缩水深", "m", &Res::m_dContractedDepth),
            Output("vc", "收缩流速", "m/s", &Res::m_dContractedVelocity),
            Output("imax", "最大坡度", "%", &Res::m_dMaxSlopePercent),
            Output("ho", "出口水深", "m", &Res::m_dOutletDepth),
            Output("vo", "出口流速", "m/s", &Res::m_dOutletVelocity),
        });
    return tool;
}

}  // namespace hv::calc
