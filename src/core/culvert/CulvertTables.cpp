/*
 * Serves four constant culvert capacity tables and turns their rows into grid text.
 * GetCulvertTable builds the table array once, on first use. Each table keeps pointers into static
 * note strings and a span over flat value arrays, so nothing is copied. Row slices that flat span
 * by the column count. RowTexts formats one row, and ColumnHeaders splits the format string at
 * '|'.
 */
#include "culvert/CulvertTables.h"

#include <stdexcept>

#include "common/TextNumber.h"
#include "culvert/CulvertTableData.h"

namespace hv {

namespace {

// Note items 1–3 are shared, and each table appends its own item 4 about its maximum slopes.
constexpr const char* kNoteHead =
    "注：1、本表单位制采用m-s制。\n"
    "    2、表中收缩水深及收缩流速指收缩断面水深及流速。\n"
    "    3、表中泄水能力指单孔涵洞的泄水能力。\n";

// Only pointers and the span are stored, so title, format, note and data must outlive the table.
CulvertTable Make(const char* title, const char* format, const char* note,
                  const culvert_table_data::TableValues& data) {
    CulvertTable t;
    t.m_szTitle = title;
    t.m_szFormat = format;
    t.m_szNote = note;
    t.m_nValueColumns = data.m_nValueColumns;
    t.m_nNotRaisedRows = data.m_nNotRaisedRows;
    t.m_aValues = data.m_aValues;
    return t;
}

}  // namespace

int CulvertTable::RowCount() const {
    // Integer division drops any incomplete trailing row. For example, 30 values in 15 columns
    // give 2 rows.
    return m_nValueColumns > 0 ? static_cast<int>(m_aValues.size()) / m_nValueColumns : 0;
}

CulvertTableRow CulvertTable::Row(int k) const {
    if (k < 0 || k >= RowCount()) throw std::out_of_range("culvert table row");
    CulvertTableRow row;
    row.m_nNumber = k + 1;
    // Rows from m_nNotRaisedRows on are raised-inlet rows. With 10 unraised rows, k = 10 is number
    // 11 and raised.
    row.m_bRaisedInlet = k >= m_nNotRaisedRows;
    row.m_szInlet = row.m_bRaisedInlet ? kCulvertInletRaised : kCulvertInletNotRaised;
    // Row k starts at value k × m_nValueColumns in the flat array.
    row.m_aValues = m_aValues.subspan(static_cast<std::size_t>(k) * m_nValueColumns, m_nValueColumns);
    return row;
}

std::vector<std::string> CulvertTable::ColumnHeaders() const {
    std::vector<std::string> headers;
    const std::string format = m_szFormat;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = format.find('|', start);
        std::string h = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // An all-blank header becomes "", because npos + 1 wraps to 0.
        h.erase(h.find_last_not_of(' ') + 1);
        headers.push_back(h);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return headers;
}

std::vector<std::string> CulvertTable::RowTexts(int k) const {
    const CulvertTableRow row = Row(k);
    std::vector<std::string> cells{Format("%d", row.m_nNumber), row.m_szInlet};
    for (const std::optional<double>& v : row.m_aValues) cells.push_back(v ? Fmt3(*v) : std::string());
    return cells;
}

const CulvertTable& GetCulvertTable(CulvertTableKind kind) {
    // These statics are initialised before the tables array, so the c_str pointers it keeps stay
    // valid.
    static const std::string stoneNote =
        std::string(kNoteHead) + "    4、表中最大坡度指Vmax=4.5m/s时的最大坡度，且坡度单位均为千分之一。";
    static const std::string rcNote =
        std::string(kNoteHead) +
        "    4、表中最大坡度1、2分别指Vmax=4.5m/s及Vmax=6.0m/s时的最大坡度，且坡度单位均为千分之一。";
    static const std::string pipeNote =
        std::string(kNoteHead) + "    4、表中最大坡度指Vmax=6.0m/s时的最大坡度，且坡度单位均为千分之一。";
    static const CulvertTable tables[] = {
        Make("石盖板涵泄水能力及水力计算表",
             "序号|进口形式       |标准跨径|净跨径|涵洞净高|进口净高|泄水能力|涵前水深|进口水深|临界水深|收缩水深|"
             "临界流速|收缩流速|临界坡度|最大坡度",
             stoneNote.c_str(), culvert_table_data::kStoneSlab),
        Make("钢筋混凝土盖板涵泄水能力及水力计算表",
             "序号|进口形式       |标准跨径|净跨径|涵洞净高|进口净高|泄水能力|涵前水深|进口水深|临界水深|收缩水深|"
             "临界流速|收缩流速|临界坡度|最大坡度1|最大坡度2",
             rcNote.c_str(), culvert_table_data::kRcSlab),
        Make("箱涵泄水能力及水力计算表",
             "序号|进口形式       |净跨径|涵洞净高|进口净高|泄水能力|涵前水深|进口水深|临界水深|收缩水深|出口水深|"
             "临界流速|收缩流速|临界坡度|最大坡度",
             stoneNote.c_str(), culvert_table_data::kBox),
        Make("圆管涵泄水能力及水力计算表",
             "序号|进口形式       |管直径|进口净高|泄水能力|涵前水深|进口水深|临界水深|收缩水深|出口水深|临界流速|"
             "收缩流速|临界坡度|最大坡度",
             pipeNote.c_str(), culvert_table_data::kPipe),
    };
    // The check comes after the statics are built, so an invalid kind throws even on the first
    // call.
    if (kind < kStoneSlabTable || kind > kPipeTable) throw std::out_of_range("culvert table kind");
    return tables[kind];
}

}  // namespace hv
