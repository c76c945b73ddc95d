// "桥梁墩台局部冲刷深度计算": the local scour calculator's fields, opening state
// and the bed toggle that gives the liquidity index.
#include "calc/LocalScourTool.h"

#include "bridge/LocalScour.h"

namespace hv::calc {

// Returns the local scour tool, which is built once on the first call and shared by every later
// one.
const CalcTool& LocalScourTool() {
    using In = LocalScourInput;
    using Res = LocalScourResult;
    // Keyed to the toggle declared last. Its value 1 (粘性土) is the only state in which IL can be
    // edited, and the toggle opens on 0.
    const Condition cohesive = When("cohesive", {1});
    // IL alone opens with empty text, and only H carries AnySign. The outputs are the local scour,
    // the total scour and the lowest scour line elevation.
    static const CalcTool tool = MakeTool<In, Res>(
        "local-scour", "桥梁墩台局部冲刷深度计算", &ComputeLocalScour,
        {
            Number("H", "设计水位", "m", "63.65", &In::m_dDesignLevel).AnySign(),
            Number("hp", "一般冲刷深度", "m", "15.17", &In::m_dGeneralScour),
            Number("d", "河床泥沙平均粒径", "mm", "2", &In::m_dGrainSize),
            Number("ρ", "河床泥沙含砂量", "kg/m^3", "3", &In::m_dSedimentConcentration).ZeroAllowed().Alias("rho"),
            Number("Kξ", "桥墩墩形系数", "", "1", &In::m_dShapeCoefficient).Alias("Kxi"),
            Number("B1", "桥墩计算宽度", "m", "1.2", &In::m_dPierWidth),
            Number("IL", "粘土液性指数", "", "", &In::m_dLiquidityIndex).EditableWhen(cohesive),
            PushToggle("cohesive", "粘土液性指数", "非粘土", "粘性土", 0, &In::m_bCohesive),
        },
        {
            Output("hb", "桥墩局部冲刷深度", "m", &Res::m_dLocalScour),
            Output("T", "桥墩总冲刷深度", "m", &Res::m_dTotalScour),
            Output("Z", "最低冲刷线标高", "m", &Res::m_dScourLineElevation),
        });
    return tool;
}

}  // namespace hv::calc
