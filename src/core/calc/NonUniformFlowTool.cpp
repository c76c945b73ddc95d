// "稳定非均匀流洪峰流量计算": the fields and lists of the steady non-uniform flow
// calculator and its opening state.
#include "calc/NonUniformFlowTool.h"

#include "bridge/NonUniformFlow.h"

namespace hv::calc {

// Returns the steady non-uniform flow tool, which is built once on the first call and kept for the
// rest of the program.
const CalcTool& NonUniformFlowTool() {
    using In = NonUniformFlowInput;
    using Res = NonUniformFlowResult;
    // Takes each section-change entry's m_szText in table order, so Choice index k selects entry
    // k. The vector is rebuilt on every call, but only the first call's copy reaches the static
    // tool.
    std::vector<std::string> changes;
    for (const NonUniformSectionChange& c : kNonUniformSectionChanges) changes.emplace_back(c.m_szText);
    // The same eight fields as the constriction calculator, plus two lists that both open on index
    // 0. The reach list copies kNonUniformReachTypes directly rather than through a loop.
    static const CalcTool tool = MakeTool<In, Res>(
        "non-uniform-flow", "稳定非均匀流洪峰流量计算", &ComputeNonUniformFlow,
        {
            Number("A1", "上游断面面积", "m^2", "1000.0", &In::m_dUpstreamArea),
            Number("A2", "下游断面面积", "m^2", "900.0", &In::m_dDownstreamArea),
            Number("Z1", "上游断面水位", "m", "100.0", &In::m_dUpstreamLevel).AnySign(),
            Number("Z2", "下游断面水位", "m", "95.0", &In::m_dDownstreamLevel).AnySign(),
            Number("h1", "上游平均水深", "m", "8.7", &In::m_dUpstreamDepth),
            Number("h2", "下游平均水深", "m", "7.2", &In::m_dDownstreamDepth),
            Number("L", "两断面间距离", "m", "1124.0", &In::m_dDistance).ZeroAllowed(),
            Number("n", "河床糙率", "", "0.02", &In::m_dRoughness),
            Choice("change", "断面变化", 0, changes, &In::m_nSectionChange),
            Choice("reach", "河段类型", 0, {kNonUniformReachTypes.begin(), kNonUniformReachTypes.end()},
                   &In::m_nReachType),
        },
        {Output("Q", "洪峰流量", "m^3/s", &Res::m_dDischarge)});
    return tool;
}

}  // namespace hv::calc
