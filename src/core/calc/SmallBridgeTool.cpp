// "小桥孔径及桥面标高计算": the small bridge calculator's fields, opening state
// and the span toggle that gives the span count and pier thickness.
#include "calc/SmallBridgeTool.h"

#include "bridge/SmallBridge.h"

namespace hv::calc {

const CalcTool& SmallBridgeTool() {
    using In = SmallBridgeInput;
    using Res = SmallBridgeResult;
    // Pressed: several spans, whose piers add to the opening.
    const Condition several = When("multi", {1});
    static const CalcTool tool = MakeTool<In, Res>(
        "small-bridge", "小桥孔径及桥面标高计算", &ComputeSmallBridge,
        {
            Number("Q", "河沟设计流量", "m^3/s", "25.0", &In::m_dDischarge),
            Number("ht", "河沟天然水深", "m", "1.4", &In::m_dNaturalDepth),
            Number("m", "台前边坡坡率", "m", "1.5", &In::m_dSideSlope).ZeroAllowed(),
            Number("v", "容许最大流速", "m/s", "2.1", &In::m_dAllowedVelocity),
            Number("Zmin", "断面最低标高", "m", "80.0", &In::m_dLowestBed).AnySign(),
            Number("Δh", "桥下净空高度", "m", "0.5", &In::m_dClearance).ZeroAllowed().Alias("dh"),
            Number("hs", "上部建筑高度", "m", "0.28", &In::m_dSuperstructure).ZeroAllowed(),
            Choice("form", "桥台形状", kAbutmentConeFill, {kAbutmentFormNames.begin(), kAbutmentFormNames.end()},
                   &In::m_nAbutmentForm),
            // The core flag is 1 for a single span, the released state.
            PushToggle("multi", "", "单孔小桥", "多孔小桥", 1, &In::m_bSingleSpan, FlagValues{1, 0}),
            Integer("N", "小桥孔数", "", "3", &In::m_nSpanCount).EditableWhen(several),
            Number("t", "桥墩厚度", "m", "0.6", &In::m_dPierThickness).ZeroAllowed().EditableWhen(several),
        },
        {
            TextOutput("flow", "流态类型", &Res::m_strFlowState),
            Output("H", "桥前水深", "m", &Res::m_dFrontDepth),
            Output("Lb", "桥孔长度", "m", &Res::m_dOpeningLength),
            Output("Zb", "梁底标高", "m", &Res::m_dBeamBottom),
            Output("Zd", "桥面标高", "m", &Res::m_dDeckElevation),
        });
    return tool;
}

}  // namespace hv::calc
