// "桥面高程计算": the deck elevation calculator's fields, opening state and the
// soil types in which the discharge, area and channel velocity are read.
#include "calc/DeckElevationTool.h"

#include "bridge/DeckElevation.h"

namespace hv::calc {

namespace {
// The soil entries for which reads(soil) holds.
Condition SoilsWhere(bool (*reads)(int)) {
    std::vector<int> soils;
    for (int soil = 0; soil < static_cast<int>(kDeckSoilTypeNames.size()); ++soil)
        if (reads(soil)) soils.push_back(soil);
    return When("soil", soils);
}
}  // namespace

const CalcTool& DeckElevationTool() {
    using In = DeckElevationInput;
    using Res = DeckElevationResult;
    // The soil decides how far the bed scours and so the velocity under the
    // bridge: from the channel velocity, from Qp / Aj, or the mean of both.
    const Condition dischargeAndArea = SoilsWhere(&DeckElevationReadsDischargeAndArea);
    const Condition channelVelocity = SoilsWhere(&DeckElevationReadsChannelVelocity);
    std::vector<std::string> ratios;
    for (const DeckBlockedRatio& r : kDeckBlockedRatios) ratios.emplace_back(r.m_szName);
    static const CalcTool tool = MakeTool<In, Res>(
        "deck-elevation", "桥面高程计算", &ComputeDeckElevation,
        {
            Choice("soil", "桥下土质类型", kMediumSoil, {kDeckSoilTypeNames.begin(), kDeckSoilTypeNames.end()},
                   &In::m_nSoilType),
            Choice("ratio", "河滩路堤阻断流量与设计流量的比值(%)", 0, ratios, &In::m_nBlockedRatio),
            Number("Qp", "设计流量", "m^3/s", "3500.0", &In::m_dDesignDischarge).EditableWhen(dischargeAndArea),
            Number("Aj", "桥下净过水面积", "m^2", "1021.0", &In::m_dClearArea).EditableWhen(dischargeAndArea),
            Number("vc", "河槽设计流速", "m/s", "3.10", &In::m_dChannelVelocity).EditableWhen(channelVelocity),
            Number("v̄", "断面平均流速", "m/s", "2.6", &In::m_dMeanVelocity).Alias("vbar"),
            Number("h̄", "平均水深", "m", "11.50", &In::m_dMeanDepth).Alias("hbar"),
            Number("D", "计算浪程", "m", "600.0", &In::m_dWaveFetch).ZeroAllowed(),
            Number("W", "风速", "m/s", "17.0", &In::m_dWindSpeed).ZeroAllowed(),
            Number("B", "河湾水面宽度", "m", "0.0", &In::m_dBendWidth).ZeroAllowed(),
            Number("R", "河湾曲率半径", "m", "0.0", &In::m_dBendRadius).ZeroAllowed(),
            Number("Hs", "设计洪水位", "m", "63.65", &In::m_dDesignFloodLevel).AnySign(),
            Number("Δhj", "桥下净空高度", "m", "0.50", &In::m_dClearance).ZeroAllowed().Alias("dhj"),
            Number("ΔhD", "桥梁上部建筑高度", "m", "1.89", &In::m_dSuperstructure).ZeroAllowed().Alias("dhD"),
        },
        {
            Output("dZ", "雍水高度", "m", &Res::m_dBackwater),
            Output("hw", "波浪高度", "m", &Res::m_dWaveHeight),
            Output("dhb", "河湾超高", "m", &Res::m_dBendSuperelevation),
            Output("Hj", "计算水位", "m", &Res::m_dWaterLevel),
            Output("Zd", "桥面标高", "m", &Res::m_dDeckElevation),
        });
    return tool;
}

}  // namespace hv::calc
