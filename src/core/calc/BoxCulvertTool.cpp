// "盖板涵及箱涵水力计算": keys, labels and opening state of the box and
// cover-slab culvert calculator.
#include "calc/BoxCulvertTool.h"

#include "culvert/BoxCulvert.h"

namespace hv::calc {

namespace {
Outcome Run(const InputValues& in) {
    BoxCulvertInput x;
    x.m_dDischarge = in.Number("Q");
    x.m_dUpstreamDepth = in.Number("H");
    x.m_dAllowedVelocity = in.Number("v");
    x.m_dLength = in.Number("L");
    x.m_dSpan = in.Number("B");
    x.m_dSlopePercent = in.Number("i");
    x.m_dHeight = in.Number("Hd");
    x.m_nFlowType = in.Index("type");
    x.m_bRaisedInlet = in.Flag("raised");
    x.m_bSpanGiven = in.Flag("B_user");
    x.m_bSlopeGiven = in.Flag("i_user");
    x.m_bHeightGiven = in.Flag("Hd_user");
    const BoxCulvertResult r = ComputeBoxCulvert(x);
    Outcome o;
    if (r.m_strMessage) {
        o.m_strMessage = r.m_strMessage;
        return o;
    }
    o.m_values = {
        {"H", r.m_dUpstreamDepth},        {"i", r.m_dSlopePercent},
        {"Hd", r.m_dHeight},              {"B", r.m_dSpan},
        {"hk", r.m_dCriticalDepth},       {"vk", r.m_dCriticalVelocity},
        {"ik", r.m_dCriticalSlopePercent},{"hc", r.m_dContractedDepth},
        {"vc", r.m_dContractedVelocity},  {"imax", r.m_dMaxSlopePercent},
        {"ho", r.m_dOutletDepth},         {"vo", r.m_dOutletVelocity},
    };
    return o;
}
}  // namespace

const CalcTool& BoxCulvertTool() {
    static const CalcTool tool{
        "box-culvert",
        "盖板涵及箱涵水力计算",
        {
            NumberInput("Q", "设计流量", "18.50"),
            NumberInput("H", "涵前水深", "2.50"),
            NumberInput("v", "容许流速", "4.50"),
            NumberInput("L", "涵洞长度", ""),
            NumberInput("B", "涵洞净跨", ""),
            NumberInput("i", "涵底纵坡", ""),
            NumberInput("Hd", "涵身净高", ""),
            ChoiceInput("type", "涵洞类型", kFreeSurfaceFlow, {kCulvertFlowTypeNames.begin(), kCulvertFlowTypeNames.end()}),
            ToggleInput("raised", "进水口升高式", 1),
            ToggleInput("B_user", "涵洞净跨 反算/自定", 0),
            ToggleInput("i_user", "涵底纵坡 反算/自定", 0),
            ToggleInput("Hd_user", "涵身净高 反算/自定", 0),
        },
        {
            {"H", "涵前水深"},
            {"i", "涵底纵坡"},
            {"Hd", "涵身净高"},
            {"B", "涵洞净跨"},
            {"hk", "临界水深"},
            {"vk", "临界流速"},
            {"ik", "临界坡度"},
            {"hc", "收缩水深"},
            {"vc", "收缩流速"},
            {"imax", "最大坡度"},
            {"ho", "出口水深"},
            {"vo", "出口流速"},
        },
        &Run,
    };
    return tool;
}

}  // namespace hv::calc
