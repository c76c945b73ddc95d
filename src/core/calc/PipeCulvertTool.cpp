// "圆管涵水力计算": the pipe culvert calculator's fields, opening state and the
// states in which each field is read.
#include "calc/PipeCulvertTool.h"

#include "culvert/PipeCulvert.h"

namespace hv::calc {

const CalcTool& PipeCulvertTool() {
    using In = PipeCulvertInput;
    using Res = PipeCulvertResult;
    const Condition free = When("type", {kFreeSurfaceFlow});
    const Condition half = When("type", {kHalfPressureFlow});
    const Condition pressure = When("type", {kPressureFlow});
    static const CalcTool tool = MakeTool<In, Res>(
        "pipe-culvert", "圆管涵水力计算", &ComputePipeCulvert,
        {
            Number("Q", "设计流量", "m^3/s", "2.40", &In::m_dDischarge),
            // Recomputed in every flow type; the entered depth only checks
            // that a pipe in pressure flow has its inlet submerged.
            Number("H", "涵前水深", "m", "1.50", &In::m_dUpstreamDepth).ReadWhen(pressure),
            // Pressure flow takes the diameter as given and never looks at the
            // allowable velocity.
            Number("v", "容许流速", "m/s", "3.50", &In::m_dAllowedVelocity).ReadWhen(free || half),
            Number("L", "涵洞长度", "m", "", &In::m_dLength).EditableWhen(pressure),
            Number("d", "涵管内径", "m", "", &In::m_dDiameter).EditableWhen(When("d_user", {1})),
            Number("i", "涵底纵坡", "%", "", &In::m_dSlopePercent).EditableWhen(When("i_user", {1})),
            Choice("type", "涵洞类型", kFreeSurfaceFlow, {kCulvertFlowTypeNames.begin(), kCulvertFlowTypeNames.end()},
                   &In::m_nFlowType),
            // In free-surface flow the inlet only decides the diameter it sizes.
            Toggle("raised", "进水口升高式", 1, &In::m_bRaisedInlet).ReadWhen(half || pressure || When("d_user", {0})),
            // Pressure flow needs the diameter and slope: their toggles are held on "自定".
            PushToggle("d_user", "涵管内径", "反算", "自定", 0, &In::m_bDiameterGiven).LockedWhen(pressure, 1),
            PushToggle("i_user", "涵底纵坡", "反算", "自定", 0, &In::m_bSlopeGiven).LockedWhen(pressure, 1),
        },
        {
            // The slope field keeps what the user typed.
            Output("H", "涵前水深", "m", &Res::m_dUpstreamDepth),
            Output("d", "涵管内径", "m", &Res::m_dDiameter),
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
