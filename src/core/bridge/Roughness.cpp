/*
 * Walks a cascade of roughness lists along a path of 0-based positions, each position picking an
 * entry whose children form the next list. At is the shared bounds check; the walkers differ in
 * how they treat a leaf, whose child span is empty: RoughnessValue stops there, while the others
 * descend into the empty span, so any position after a leaf finds nothing.
 */
#include "bridge/Roughness.h"

namespace hv {

namespace {
// The entry at `position` of `entries`, or nullptr when the position is outside the list.
const RoughnessEntry* At(std::span<const RoughnessEntry> entries, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(position)];
}
}  // namespace

// A leaf's children are empty, so a parent ending at a leaf gives an empty list, and a position
// past a leaf fails in At and also gives empty.
std::span<const RoughnessEntry> RoughnessEntries(const RoughnessQuery& query, const std::vector<int>& parent) {
    std::span<const RoughnessEntry> list = query.m_aTopEntries;
    for (int position : parent) {
        const RoughnessEntry* e = At(list, position);
        if (e == nullptr) return {};
        list = e->Children();
    }
    return list;
}

std::optional<int> FindRoughnessEntry(std::span<const RoughnessEntry> entries, std::string_view text) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (text == entries[i].m_szText) return static_cast<int>(i);
    return std::nullopt;
}

// Returns at the first leaf, ignoring later positions; a floodplain path whose first position
// picks a leaf gives that leaf's value whatever the second position holds.
int RoughnessValue(const RoughnessQuery& query, const std::vector<int>& path) {
    std::span<const RoughnessEntry> list = query.m_aTopEntries;
    for (int position : path) {
        const RoughnessEntry* e = At(list, position);
        if (e == nullptr) return 0;
        if (e->m_nChildCount == 0) return e->m_nValue;
        list = e->Children();
    }
    return 0;
}

std::optional<std::vector<int>> RoughnessPathOfTexts(const RoughnessQuery& query,
                                                     const std::vector<std::string>& texts) {
    std::vector<int> path;
    std::span<const RoughnessEntry> list = query.m_aTopEntries;
    for (const std::string& text : texts) {
        const std::optional<int> position = FindRoughnessEntry(list, text);
        if (!position) return std::nullopt;
        path.push_back(*position);
        // No bounds check is needed here, as the position came from searching this list; after a
        // leaf the list is empty, so any further text is not found.
        list = list[static_cast<std::size_t>(*position)].Children();
    }
    return path;
}

std::optional<std::vector<int>> FirstEntriesBelow(const RoughnessQuery& query, const std::vector<int>& prefix) {
    std::span<const RoughnessEntry> list = query.m_aTopEntries;
    for (int position : prefix) {
        const RoughnessEntry* e = At(list, position);
        if (e == nullptr) return std::nullopt;
        list = e->Children();
    }
    std::vector<int> path = prefix;
    // Descends through the first entry of each list until a leaf's empty child span ends the loop;
    // a prefix {1} over three levels becomes {1, 0, 0}.
    for (; !list.empty(); list = list.front().Children()) path.push_back(0);
    return path;
}

RoughnessResult ComputeChannelRoughness(const ChannelRoughnessInput& in) {
    RoughnessResult r;
    r.m_nValue = RoughnessValue(ChannelRoughness(), {in.m_nReach, in.m_nBed, in.m_nBank});
    return r;
}

RoughnessResult ComputeFloodplainRoughness(const FloodplainRoughnessInput& in) {
    RoughnessResult r;
    r.m_nValue = RoughnessValue(FloodplainRoughness(), {in.m_nVegetation, in.m_nPlan});
    return r;
}

}  // namespace hv
