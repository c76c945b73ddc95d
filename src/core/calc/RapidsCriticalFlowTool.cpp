// "急滩临界流量计算": the fields of the critical flow calculator at a rapid and
// its opening state.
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
            // Used where the section is narrow for its depth; a wide one takes
            // its mean depth instead.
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
