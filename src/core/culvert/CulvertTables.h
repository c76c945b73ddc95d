#pragma once
// Culvert capacity tables: for each standard size and inlet type of a single
// cell, the discharge capacity and the hydraulic quantities of free-surface
// flow at that capacity. Constant data, shown as they are.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hv {

enum CulvertTableKind : int {
    kStoneSlabTable = 0,  // 石盖板涵
    kRcSlabTable = 1,     // 钢筋混凝土盖板涵
    kBoxTable = 2,        // 箱涵
    kPipeTable = 3,       // 圆管涵
};

inline constexpr const char* kCulvertInletNotRaised = "进水口不升高";
inline constexpr const char* kCulvertInletRaised = "进水口升高";

// One row of a table.
struct CulvertTableRow {
    int m_nNumber = 0;              // 序号: 1, 2, … through both inlet groups
    bool m_bRaisedInlet = false;
    const char* m_szInlet = "";     // 进口形式: kCulvertInletNotRaised or kCulvertInletRaised
    // The value columns in grid order (after 序号 and 进口形式); slopes in per
    // mille. An empty optional is a cell without a value, left blank.
    std::span<const std::optional<double>> m_aValues;
};

struct CulvertTable {
    const char* m_szTitle = "";   // the dialog's title
    const char* m_szFormat = "";  // the grid's format string: column headers separated by '|'
    const char* m_szNote = "";    // the note under the grid
    int m_nValueColumns = 0;      // values per row
    int m_nNotRaisedRows = 0;     // the first rows; the raised-inlet rows follow
    std::span<const std::optional<double>> m_aValues;  // row after row

    int RowCount() const;
    // k = 0 … RowCount() − 1; throws std::out_of_range otherwise.
    CulvertTableRow Row(int k) const;
    // The column headers of the format string, trailing blanks removed
    // (m_nValueColumns + 2 of them: 序号, 进口形式, then the values).
    std::vector<std::string> ColumnHeaders() const;
    // Row k as the grid shows it: the number ("%d"), the inlet name, then each
    // value with "%.3f", or "" for a cell without a value.
    std::vector<std::string> RowTexts(int k) const;
};

const CulvertTable& GetCulvertTable(CulvertTableKind kind);

}  // namespace hv
