#pragma once
// Roughness of a natural river as 1/n (the reciprocal of Manning's n, an
// integer), looked up from verbal descriptions picked in cascading lists: each
// entry of a list owns the entries of the list below it, and a choice that has
// no list below it carries the value.
//
// A selection is written as a path of 0-based list positions, top list first,
// e.g. {1, 1, 1} for the second reach, its second bed and its second bank.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct RoughnessEntry {
    const char* m_szText;                  // the entry as its list shows it (UTF-8)
    const RoughnessEntry* m_pChildren;     // entries of the next list, shown while this one is selected
    int m_nChildCount;                     // 0: a leaf, the end of a selection
    int m_nValue;                          // 1/n of a leaf; 0 for an entry with a list below it

    std::span<const RoughnessEntry> Children() const {
        return {m_pChildren, static_cast<std::size_t>(m_nChildCount)};
    }
};

// One query dialog's cascade of lists.
struct RoughnessQuery {
    const char* m_szTitle;                     // the dialog's caption
    std::span<const char* const> m_aListLabels;  // the labels of the lists, top to bottom, as shown (with their colon)
    const char* m_szResultLabel;               // the label of the result field
    std::span<const RoughnessEntry> m_aTopEntries;  // the entries of the top list
};

// Main channel: reach (plan form and flow state), bed, bank.
const RoughnessQuery& ChannelRoughness();
// Floodplain: vegetation, plan form and flow state. The third vegetation has no
// plan-form list; it is a leaf on its own.
const RoughnessQuery& FloodplainRoughness();

// The entries of the list below the selection `parent` (the top list when
// `parent` is empty). Empty when `parent` leaves a list or ends at (or goes on
// past) a leaf.
std::span<const RoughnessEntry> RoughnessEntries(const RoughnessQuery& query, const std::vector<int>& parent);

// Position of the entry whose text is exactly `text`, or nothing.
std::optional<int> FindRoughnessEntry(std::span<const RoughnessEntry> entries, std::string_view text);

// 1/n of a selection. The path is followed from the top list until it reaches a
// leaf; positions after the leaf are not read (the floodplain dialog counts the
// plan form as the first whenever the third vegetation, which has no plan-form
// list, is selected). A position outside its list, or a path that stops before
// a leaf, gives 0.
int RoughnessValue(const RoughnessQuery& query, const std::vector<int>& path);

// A selection given by entry texts, top list first. Nothing when a text is not
// an entry of the list it stands for, or there is no list at its level.
std::optional<std::vector<int>> RoughnessPathOfTexts(const RoughnessQuery& query,
                                                     const std::vector<std::string>& texts);

// `prefix` followed by the first entry of every list below it, down to a leaf:
// the selection a dialog shows after the entry at the end of `prefix` was
// chosen, and at opening ({}). Nothing when `prefix` leaves a list or goes on
// past a leaf.
std::optional<std::vector<int>> FirstEntriesBelow(const RoughnessQuery& query, const std::vector<int>& prefix);

// The selections of the two dialogs as list positions, top list first.
// Zero-initialised; the opening state belongs to the dialog.
struct ChannelRoughnessInput {
    int m_nReach = 0;  // "河段平面及水流状态"
    int m_nBed = 0;    // "河床组成及床面情况", of the reach
    int m_nBank = 0;   // "岸壁及植被情况", of the reach and bed
};
struct FloodplainRoughnessInput {
    int m_nVegetation = 0;  // "滩底植被情况"
    int m_nPlan = 0;        // "平面及水流状态", of the vegetation; not read where it has no list
};

struct RoughnessResult {
    std::optional<std::string> m_strMessage;  // never set: a position outside its list gives 0
    int m_nValue = 0;                         // 1/n, "糙率系数"
};

RoughnessResult ComputeChannelRoughness(const ChannelRoughnessInput& in);
RoughnessResult ComputeFloodplainRoughness(const FloodplainRoughnessInput& in);

}  // namespace hv
