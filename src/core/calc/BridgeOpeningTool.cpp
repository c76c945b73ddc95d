// "桥孔长度计算": the bridge opening calculator's fields, opening state and the
// reach types in which each field is read.
#include "calc/BridgeOpeningTool.h"

#include "bridge/BridgeOpening.h"

namespace hv::calc {

// The conditions are rebuilt on every call, but only those of the first call go into the static
// tool; later calls return that same description.
const CalcTool& BridgeOpeningTool() {
    using In = BridgeOpeningInput;
    using Res = BridgeOpeningResult;
    // List positions are reach types less one.
    const Condition stable = When("type", {kStableReach - 1, kSubStableReach - 1});
    const Condition wideFloodplain = When("type", {kWideFloodplainReach - 1});
    const Condition unstable = When("type", {kShiftingReach - 1, kWanderingReach - 1});
    // Each alternative of unstable gains the key "separable". For example, {type: shifting,
    // wandering} becomes {type: shifting, wandering; separable: 1}.
    const Condition separable = unstable && When("separable", {1});
    const Condition notSeparable = unstable && When("separable", {0});
    const Condition fan = When("type", {kAlluvialFanReach - 1});
    // The reach-type Choice adds kStableReach to the position it stores in m_nReachType, while the
    // conditions above test the raw list position.
    static const CalcTool tool = MakeTool<In, Res>(
        "bridge-opening", "桥孔长度计算", &ComputeBridgeOpening,
        {
            Choice("type", "河段类型", kSubStableReach - 1, {kBridgeReachTypeNames.begin(), kBridgeReachTypeNames.end()},
                   &In::m_nReachType, kStableReach),
            Toggle("separable", "其滩、槽易划分出", 1, &In::m_bSeparable).EditableWhen(unstable),
            Toggle("wide", "无滩宽浅河床", 0, &In::m_bWideBed).EditableWhen(notSeparable),
            Number("Qp", "设计流量", "m^3/s", "3500.0", &In::m_dDesignDischarge),
            Number("Qc", "河槽流量", "m^3/s", "", &In::m_dChannelDischarge).EditableWhen(wideFloodplain || separable),
            Number("Qt", "河滩流量", "m^3/s", "", &In::m_dFloodplainDischarge).ZeroAllowed().EditableWhen(wideFloodplain),
            Number("qc", "河槽单宽流量", "m^2/s", "29.43", &In::m_dUnitDischarge).EditableWhen(stable || wideFloodplain),
            Number("Bc", "河槽宽度", "m", "108.39", &In::m_dChannelWidth).EditableWhen(stable || separable),
            Number("hc", "河槽平均水深", "m", "9.50", &In::m_dChannelDepth).EditableWhen(stable || separable),
            Number("I", "河床比降", "%", "", &In::m_dSlopePercent).EditableWhen(notSeparable || fan),
            Number("d", "河床土壤粒径", "mm", "", &In::m_dGrainSize).EditableWhen(notSeparable),
        },
        {Output("Lj", "桥孔净长", "m", &Res::m_dOpeningLength)});
    // The reference stays valid after return because the tool is a function-local static.
    return tool;
}

}  // namespace hv::calc
