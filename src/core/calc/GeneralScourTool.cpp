// "桥梁墩台一般冲刷计算": keys, labels and opening state of the general scour
// calculator.
#include "calc/GeneralScourTool.h"

#include "bridge/GeneralScour.h"

namespace hv::calc {

namespace {
template <std::size_t N>
std::vector<std::string> Names(const std::array<NamedCoefficient, N>& table) {
    std::vector<std::string> names;
    for (const auto& e : table) names.emplace_back(e.m_szName);
    return names;
}

Outcome Run(const InputValues& in) {
    GeneralScourInput x;
    x.m_dChannelDesignDischarge = in.Number("Q2");
    x.m_dNaturalChannelDischarge = in.Number("Qc");
    x.m_dNaturalChannelWidth = in.Number("Bc");
    x.m_dChannelWidthAfter = in.Number("Bcg");
    x.m_dChannelOpening = in.Number("Ljc");
    x.m_dBlockedRatio = in.Number("λ");
    x.m_dChannelVelocity = in.Number("vc");
    x.m_dChannelSpan = in.Number("L0c");
    x.m_dChannelMaxDepth = in.Number("hcm");
    x.m_dChannelMeanDepth = in.Number("hcq");
    x.m_dBankfullWidth = in.Number("Bz");
    x.m_dBankfullDepth = in.Number("Hz");
    x.m_dFloodplainDischarge = in.Number("Q1");
    x.m_dFloodplainOpening = in.Number("Ljt");
    x.m_dFloodplainMaxDepth = in.Number("htm");
    x.m_dFloodplainMeanDepth = in.Number("htq");
    x.m_dFloodplainDepthAtBridge = in.Number("htb");
    x.m_dFloodplainVelocity = in.Number("vt");
    x.m_dFloodplainSpan = in.Number("L0t");
    x.m_nSedimentClass = in.Index("sediment");
    x.m_nReachClass = in.Index("reach");
    x.m_dGrainSize = in.Number("d");
    x.m_dSedimentConcentration = in.Number("ρ");
    x.m_dLiquidityIndex = in.Number("IL");
    x.m_bCohesive = in.Flag("cohesive");
    const GeneralScourResult r = ComputeGeneralScour(x);
    Outcome o;
    if (r.m_strMessage) o.m_strMessage = r.m_strMessage;
    else o.m_values = {{"hpc", r.m_dChannelScour}, {"hpt", r.m_dFloodplainScour}};
    return o;
}
}  // namespace

const CalcTool& GeneralScourTool() {
    static const CalcTool tool{
        "general-scour",
        "桥梁墩台一般冲刷计算",
        {
            NumberInput("Q2", "河槽设计流量", "3476.0"),
            NumberInput("Qc", "天然河槽流量", "3190.0"),
            NumberInput("Bc", "天然河槽宽度", "108.39"),
            NumberInput("Bcg", "建桥后河槽宽", "108.39"),
            NumberInput("Ljc", "槽处桥孔净长", "107.47"),
            NumberInput("λ", "阻过水面积比", "0.03", "lambda"),
            NumberInput("vc", "河槽设计流速", "3.1"),
            NumberInput("L0c", "槽单孔净跨径", "30.0"),
            NumberInput("hcm", "河槽最大水深", "12.39"),
            NumberInput("hcq", "河槽平均水深", "9.58"),
            NumberInput("Bz", "平滩水位河槽宽度", "101.52"),
            NumberInput("Hz", "平滩水位河槽水深", "7.86"),
            NumberInput("Q1", "河滩设计流量", "24.0"),
            NumberInput("Ljt", "滩处桥孔净长", "11.53"),
            NumberInput("htm", "河滩最大水深", "2.23"),
            NumberInput("htq", "河滩平均水深", ""),
            NumberInput("htb", "桥下河滩水深", "2.18"),
            NumberInput("vt", "河滩设计流速", "3.1"),
            NumberInput("L0t", "滩单孔净跨径", "30.0"),
            ChoiceInput("sediment", "河床泥沙类型", 1, Names(kScourSedimentClasses)),
            ChoiceInput("reach", "河段类型", 0, Names(kScourReachClasses)),
            NumberInput("d", "泥沙平均粒径", "2"),
            NumberInput("ρ", "含砂量", "3", "rho"),
            NumberInput("IL", "液性指数", ""),
            ToggleInput("cohesive", "非粘土/粘性土", 0),
        },
        {{"hpc", "河槽一般冲刷深度"}, {"hpt", "河滩一般冲刷深度"}},
        &Run,
    };
    return tool;
}

}  // namespace hv::calc
