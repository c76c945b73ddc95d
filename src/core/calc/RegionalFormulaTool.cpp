// "流量系数及常用流量查询": the zone is the grid row clicked, a list over the 98
// zones named by their numbers (and, on the command line, by their names too);
// before a row is clicked no zone is chosen and nothing is computed.
#include "calc/RegionalFormulaTool.h"

#include "bridge/RegionalFormula.h"

namespace hv::calc {

const CalcTool& RegionalFormulaTool() {
    using In = RegionalFormulaInput;
    using Res = RegionalFormulaResult;
    static const CalcTool tool = [] {
        std::vector<std::string> numbers;
        std::vector<std::vector<std::string>> names;
        for (const RegionalZone& z : RegionalZones()) {
            numbers.emplace_back(z.m_szNumber);
            names.push_back({z.m_szName});
        }
        return MakeTool<In, Res>(
            "regional", "流量系数及常用流量查询", &ComputeRegionalFormula,
            {
                Choice("zone", "分区", -1, numbers, &In::m_nZone).OtherTexts(names),
                Toggle("area", "流域面积", 0, &In::m_bAreaGiven),
                Number("F", "流域面积", "km^2", "", &In::m_dArea).EditableWhen(When("area", {1})),
            },
            {
                Output("Q", "平均流量", "m^3/s", &Res::m_dMeanDischarge),
                Output("Q2", "Q2%流量", "m^3/s", &Res::m_dQ2Percent),
                Output("Q1", "Q1%流量", "m^3/s", &Res::m_dQ1Percent),
            });
    }();
    return tool;
}

}  // namespace hv::calc
