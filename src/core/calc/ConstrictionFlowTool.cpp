// "卡口洪峰流量计算": the fields of the constriction calculator and its opening
// state.
#include "calc/ConstrictionFlowTool.h"

#include "bridge/ConstrictionFlow.h"

namespace hv::calc {

// Returns the constriction calculator, which is built once on the first call; every later call
// gets the same object, and it lives until the program exits.
const CalcTool& ConstrictionFlowTool() {
    using In = ConstrictionFlowInput;
    using Res = ConstrictionFlowResult;
    // Each Number maps a label and unit onto a ConstrictionFlowInput member, and Q maps onto the
    // result. Only Z1 and Z2 carry AnySign, and only L carries ZeroAllowed.
    static const CalcTool tool = MakeTool<In, Res>(
        "constriction", "卡口洪峰流量计算", &ComputeConstrictionFlow,
        {
            Number("A1", "上游断面面积", "m^2", "1000.0", &In::m_dUpstreamArea),
            Number("A2", "下游断面面积", "m^2", "900.0", &In::m_dDownstreamArea),
            Number("Z1", "上游断面水位", "m", "100.0", &In::m_dUpstreamLevel).AnySign(),
            Number("Z2", "下游断面水位", "m", "95.0", &In::m_dDownstreamLevel).AnySign(),
            Number("h1", "上游平均水深", "m", "8.7", &In::m_dUpstreamDepth),
            Number("h2", "下游平均水深", "m", "7.2", &In::m_dDownstreamDepth),
            Number("L", "两断面间距离", "m", "1124.0", &In::m_dDistance).ZeroAllowed(),
            Number("n", "河床糙率", "", "0.02", &In::m_dRoughness),
        },
        {Output("Q", "洪峰流量", "m^3/s", &Res::m_dDischarge)});
    return tool;
}

}  // namespace hv::calc
