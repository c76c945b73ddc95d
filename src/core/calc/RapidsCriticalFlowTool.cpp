// "急滩临界流量计算": the section at critical depth.
#include "calc/RapidsCriticalFlowTool.h"

#include "bridge/RapidsCriticalFlow.h"

namespace hv::calc {

const CalcTool& RapidsCriticalFlowTool() {
    using In = RapidsCriticalFlowInput;
    using Res = RapidsCriticalFlowResult;
    static const CalcTool tool = MakeTool<In, Res>(
        "rapids", "急滩临界流量计算", &ComputeRapidsCriticalFlow,
        {
            Number("Ak", "临界水深时过水面积", "m^2", "3476.0", &In::m_dCriticalArea),
            Number("Bk", "临界水深时水面宽度", "m", "108.39", &In::m_dCriticalWidth),
            // Read in every state: whether a wide section replaces it depends on
            // Ak and Bk, not on a list.
            Number("Rk", "临界流水力半径", "m", "12.39", &In::m_dCriticalRadius),
            Number("n", "河床糙率", "", "0.02", &In::m_dRoughness),
        },
        {
            Output("Qk", "临界流量", "m^3/s", &Res::m_dCriticalDischarge),
            Output("Ik", "临界比降", "%", &Res::m_dCriticalSlopePercent),
        });
    return tool;
}

}  // namespace hv::calc
