// The two roughness queries as cascades of lists: every list below the top one
// shows the entries owned by the entry chosen above it, and the value 1/n of
// the chosen leaf is shown after every change.
#include "calc/RoughnessTool.h"

#include "bridge/Roughness.h"

namespace hv::calc {

namespace {
// A list's label as the dialog shows it, without its colon.
std::string Label(const RoughnessQuery& query, std::size_t level) {
    std::string label = query.m_aListLabels[level];
    for (const char* colon : {"：", ":"}) {
        const std::string c = colon;
        if (label.size() >= c.size() && label.compare(label.size() - c.size(), c.size(), c) == 0)
            label.resize(label.size() - c.size());
    }
    return label;
}

// The entries of the list below the lists `parents`, at their positions in values.
std::function<std::vector<std::string>(const InputValues&)> EntriesBelow(const RoughnessQuery& query,
                                                                         std::vector<std::string> parents) {
    return [&query, parents](const InputValues& values) {
        std::vector<int> path;
        for (const std::string& p : parents) path.push_back(values.Index(p));
        std::vector<std::string> texts;
        for (const RoughnessEntry& e : RoughnessEntries(query, path)) texts.emplace_back(e.m_szText);
        return texts;
    };
}

// Positions of the top list whose entries have a list below them.
std::vector<int> TopEntriesWithList(const RoughnessQuery& query) {
    std::vector<int> positions;
    for (std::size_t k = 0; k < query.m_aTopEntries.size(); ++k)
        if (query.m_aTopEntries[k].m_nChildCount > 0) positions.push_back(static_cast<int>(k));
    return positions;
}
}  // namespace

const CalcTool& ChannelRoughnessTool() {
    using In = ChannelRoughnessInput;
    using Res = RoughnessResult;
    const RoughnessQuery& q = ChannelRoughness();
    static const CalcTool tool = MakeTool<In, Res>(
        "channel-roughness", q.m_szTitle, &ComputeChannelRoughness,
        {
            Choice("reach", Label(q, 0), 0, EntriesBelow(q, {})({}), &In::m_nReach),
            CascadeChoice("bed", Label(q, 1), {"reach"}, EntriesBelow(q, {"reach"}), &In::m_nBed),
            CascadeChoice("bank", Label(q, 2), {"reach", "bed"}, EntriesBelow(q, {"reach", "bed"}), &In::m_nBank),
        },
        {IntegerOutput("m", "糙率系数", "", &Res::m_nValue)});
    return tool;
}

const CalcTool& FloodplainRoughnessTool() {
    using In = FloodplainRoughnessInput;
    using Res = RoughnessResult;
    const RoughnessQuery& q = FloodplainRoughness();
    static const CalcTool tool = MakeTool<In, Res>(
        "floodplain-roughness", q.m_szTitle, &ComputeFloodplainRoughness,
        {
            Choice("vegetation", Label(q, 0), 0, EntriesBelow(q, {})({}), &In::m_nVegetation),
            // The densest vegetation is a value on its own: no plan-form list.
            CascadeChoice("plan", Label(q, 1), {"vegetation"}, EntriesBelow(q, {"vegetation"}), &In::m_nPlan)
                .EditableWhen(When("vegetation", TopEntriesWithList(q))),
        },
        {IntegerOutput("m", "糙率系数", "", &Res::m_nValue)});
    return tool;
}

}  // namespace hv::calc
