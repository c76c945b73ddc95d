// "竖井式倒虹吸涵洞水力计算": the inverted-siphon calculator's fields, opening
// state and the states in which each field is read. The bends grid is read as
// one line of text together with the bend count that sizes the grid.
#include "calc/SiphonCulvertTool.h"

#include "culvert/SiphonBends.h"
#include "culvert/SiphonCulvert.h"

namespace hv::calc {

namespace {

// What the dialog reads: the siphon's fields with the grid as text.
struct SiphonToolInput : SiphonCulvertInput {
    std::string m_strBends;  // SiphonBendsText of the grid's rows
    int m_nBendCount = 0;    // "转弯个数"
};

SiphonCulvertResult ComputeSiphonTool(const SiphonToolInput& in) {
    SiphonBendList bends = SiphonBendsFromText(in.m_strBends, in.m_nBendCount);
    if (bends.m_strMessage) {
        SiphonCulvertResult r;
        r.m_strMessage = std::move(bends.m_strMessage);
        return r;
    }
    SiphonCulvertInput siphon = in;
    siphon.m_aBends = std::move(bends.m_aBends);
    return ComputeSiphonCulvert(siphon);
}

std::vector<std::string> InletEdgeNames() {
    std::vector<std::string> names;
    for (const SiphonInletEdge& e : kSiphonInletEdges) names.emplace_back(e.m_szName);
    return names;
}

}  // namespace

const CalcTool& SiphonCulvertTool() {
    using In = SiphonToolInput;
    using Res = SiphonCulvertResult;
    const Condition change = When("change", {1});
    const Condition check = When("check", {1});
    static const CalcTool tool = MakeTool<In, Res>(
        "siphon", "竖井式倒虹吸涵洞水力计算", &ComputeSiphonTool,
        {
            Number<In>("Q", "设计流量", "m^3/s", "1.30", &In::m_dDischarge),
            Number<In>("L", "涵洞全长", "m", "14.5", &In::m_dLength),
            Number<In>("ΔZ", "水位高差", "m", "0.60", &In::m_dHeadDifference).Alias("dZ"),
            PushToggle<In>("circular", "断面形状", "方形断面", "圆形断面", 1, &In::m_bCircular),
            PushToggle<In>("concrete", "洞身材料", "浆砌块石", "混凝土", 1, &In::m_bConcrete),
            Choice<In>("edge", "进口外形", 0, InletEdgeNames(), &In::m_nInletEdge),
            Toggle<In>("change", "沿程断面尺寸有变化", 0, &In::m_bSectionChange),
            // The two sizes of the change bound the back-calculation's search
            // and give the loss of the change.
            Number<In>("Dmax", "最大孔径", "m", "", &In::m_dMaxSize).EditableWhen(change),
            Number<In>("Dmin", "最小孔径", "m", "", &In::m_dMinSize).EditableWhen(change),
            PushToggle<In>("contraction", "", "断面尺寸由小变大", "断面尺寸由大变小", 1, &In::m_bContraction)
                .EditableWhen(change),
            Integer<In>("N", "转弯个数", "", "2", &In::m_nBendCount).ZeroAllowed(),
            TextInput<In>("bends", "涵洞内转弯情况", "急弯:90,急弯:90", &In::m_strBends)
                .Hint("每行写作 类型:转角[:半径], 行间以逗号分隔, 如 急弯:90,缓弯:45:2.5; 类型为急弯或缓弯, "
                      "急弯按转角、缓弯按半径计损失; 行数不得多于转弯个数N, 不足N行时其余为空行"),
            // 复核 checks the size entered; 反算 finds it.
            Number<In>("D", "断面尺寸", "m", "", &In::m_dSize).EditableWhen(check),
            PushToggle<In>("check", "断面尺寸", "反算", "复核", 0, &In::m_bCheckMode),
        },
        {
            // 复核 writes no field; a back-calculation that finds no size empties it.
            Output("D", "断面尺寸", "m", &Res::m_dSize).WrittenWhen(When("check", {0})).EmptiedWhen(&Res::m_bClearSize),
        });
    return tool;
}

}  // namespace hv::calc
