// "桥梁墩台一般冲刷计算": keys, labels and opening state of the general scour
// calculator.
#include "calc/GeneralScourTool.h"

#include "bridge/GeneralScour.h"

namespace hv::calc {

namespace {
// Copies each entry's m_szName from a fixed-size coefficient table in table order, so position k
// of a Choice names entry k of the table.
template <std::size_t N>
std::vector<std::string> Names(const std::array<NamedCoefficient, N>& table) {
    std::vector<std::string> names;
    for (const auto& e : table) names.emplace_back(e.m_szName);
    return names;
}

}  // namespace

// Builds the general scour tool once, as a function-local static that C++ initializes a single
// time even across threads, and returns it by reference.
const CalcTool& GeneralScourTool() {
    using In = GeneralScourInput;
    using Res = GeneralScourResult;
    // The cohesive toggle holds 0 for a non-cohesive bed (非粘土) and 1 for a cohesive one (粘性土), and
    // it opens on 0. These two Conditions split the fields between the two beds. They are rebuilt
    // on every call, but only the first call's copies reach the static tool.
    const Condition loose = When("cohesive", {0});
    const Condition cohesive = When("cohesive", {1});
    // Qc, Bc, Bcg, λ, Bz, Hz, htb and sediment are editable only on a loose bed, and htq and IL
    // only on a cohesive one. Reach, d and ρ use ReadWhen(loose) instead. htq and IL open with
    // empty text, and sediment opens on entry index 1. The outputs are the channel and floodplain
    // scour depths.
    static const CalcTool tool = MakeTool<In, Res>(
        "general-scour", "桥梁墩台一般冲刷计算", &ComputeGeneralScour,
        {
            Number("Q2", "河槽设计流量", "m^3/s", "3476.0", &In::m_dChannelDesignDischarge),
            Number("Qc", "天然河槽流量", "m^3/s", "3190.0", &In::m_dNaturalChannelDischarge).EditableWhen(loose),
            Number("Bc", "天然河槽宽度", "m", "108.39", &In::m_dNaturalChannelWidth).EditableWhen(loose),
            Number("Bcg", "建桥后河槽宽", "m", "108.39", &In::m_dChannelWidthAfter).EditableWhen(loose),
            Number("Ljc", "槽处桥孔净长", "m", "107.47", &In::m_dChannelOpening),
            Number("λ", "阻过水面积比", "", "0.03", &In::m_dBlockedRatio).ZeroAllowed().Alias("lambda").EditableWhen(loose),
            Number("vc", "河槽设计流速", "m/s", "3.1", &In::m_dChannelVelocity),
            Number("L0c", "槽单孔净跨径", "m", "30.0", &In::m_dChannelSpan),
            Number("hcm", "河槽最大水深", "m", "12.39", &In::m_dChannelMaxDepth),
            Number("hcq", "河槽平均水深", "m", "9.58", &In::m_dChannelMeanDepth),
            Number("Bz", "平滩水位河槽宽度", "m", "101.52", &In::m_dBankfullWidth).EditableWhen(loose),
            Number("Hz", "平滩水位河槽水深", "m", "7.86", &In::m_dBankfullDepth).EditableWhen(loose),
            Number("Q1", "河滩设计流量", "m^3/s", "24.0", &In::m_dFloodplainDischarge).ZeroAllowed(),
            Number("Ljt", "滩处桥孔净长", "m", "11.53", &In::m_dFloodplainOpening),
            Number("htm", "河滩最大水深", "m", "2.23", &In::m_dFloodplainMaxDepth).ZeroAllowed(),
            Number("htq", "河滩平均水深", "m", "", &In::m_dFloodplainMeanDepth).EditableWhen(cohesive),
            Number("htb", "桥下河滩水深", "m", "2.18", &In::m_dFloodplainDepthAtBridge).EditableWhen(loose),
            Number("vt", "河滩设计流速", "m/s", "3.1", &In::m_dFloodplainVelocity).ZeroAllowed(),
            Number("L0t", "滩单孔净跨径", "m", "30.0", &In::m_dFloodplainSpan),
            Choice("sediment", "河床泥沙类型", 1, Names(kScourSedimentClasses), &In::m_nSedimentClass).EditableWhen(loose),
            // The reach class, grain size and concentration stay editable on a
            // cohesive bed but only the non-cohesive formulas use them.
            Choice("reach", "河段类型", 0, Names(kScourReachClasses), &In::m_nReachClass).ReadWhen(loose),
            Number("d", "泥沙平均粒径", "mm", "2", &In::m_dGrainSize).ReadWhen(loose),
            Number("ρ", "含砂量", "kg/m^3", "3", &In::m_dSedimentConcentration).ZeroAllowed().Alias("rho").ReadWhen(loose),
            Number("IL", "液性指数", "", "", &In::m_dLiquidityIndex).EditableWhen(cohesive),
            PushToggle("cohesive", "", "非粘土", "粘性土", 0, &In::m_bCohesive),
        },
        {
            Output("hpc", "河槽一般冲刷深度", "m", &Res::m_dChannelScour),
            Output("hpt", "河滩一般冲刷深度", "m", &Res::m_dFloodplainScour),
        });
    return tool;
}

}  // namespace hv::calc
