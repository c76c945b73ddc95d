// "桥孔长度计算": keys, labels and opening state of the bridge opening calculator.
#include "calc/BridgeOpeningTool.h"

#include "bridge/BridgeOpening.h"

namespace hv::calc {

namespace {
Outcome Run(const InputValues& in) {
    BridgeOpeningInput x;
    x.m_nReachType = in.Index("type") + 1;  // list position 0 is reach type 1
    x.m_bSeparable = in.Flag("separable");
    x.m_bWideBed = in.Flag("wide");
    x.m_dDesignDischarge = in.Number("Qp");
    x.m_dChannelDischarge = in.Number("Qc");
    x.m_dFloodplainDischarge = in.Number("Qt");
    x.m_dUnitDischarge = in.Number("qc");
    x.m_dChannelWidth = in.Number("Bc");
    x.m_dChannelDepth = in.Number("hc");
    x.m_dSlopePercent = in.Number("I");
    x.m_dGrainSize = in.Number("d");
    const BridgeOpeningResult r = ComputeBridgeOpening(x);
    Outcome o;
    if (r.m_strMessage) o.m_strMessage = r.m_strMessage;
    else o.m_values = {{"Lj", r.m_dOpeningLength}};
    return o;
}
}  // namespace

const CalcTool& BridgeOpeningTool() {
    static const CalcTool tool{
        "bridge-opening",
        "桥孔长度计算",
        {
            ChoiceInput("type", "河段类型", kSubStableReach - 1, {kBridgeReachTypeNames.begin(), kBridgeReachTypeNames.end()}),
            ToggleInput("separable", "其滩、槽易划分出", 1),
            ToggleInput("wide", "无滩宽浅河床", 0),
            NumberInput("Qp", "设计流量", "3500.0"),
            NumberInput("Qc", "河槽流量", ""),
            NumberInput("Qt", "河滩流量", ""),
            NumberInput("qc", "河槽单宽流量", "29.43"),
            NumberInput("Bc", "河槽宽度", "108.39"),
            NumberInput("hc", "河槽平均水深", "9.50"),
            NumberInput("I", "河床比降", ""),
            NumberInput("d", "河床土壤粒径", ""),
        },
        {{"Lj", "桥孔净长"}},
        &Run,
    };
    return tool;
}

}  // namespace hv::calc
