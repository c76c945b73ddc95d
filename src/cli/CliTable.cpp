// Reference tables on the command line: tab-separated rows under a header row,
// or {"columns": [...], "rows": [[...], ...]} with --json.
#include <iostream>

#include "Cli.h"
#include "bridge/RegionalFormula.h"
#include "common/TextNumber.h"
#include "culvert/CulvertTables.h"
#include "frequency/PearsonIII.h"

namespace hv::cli {

namespace {

struct TableCell {
    std::string text;      // as printed in the text table
    nlohmann::json value;  // number (or text) in the JSON table
};

struct TableData {
    std::vector<std::string> columns;
    std::vector<std::vector<TableCell>> rows;
};

TableCell Num(double v, const char* fmt = "%g") { return {Format(fmt, v), NumberJson(v)}; }

// Pearson type III frequency factors: Cs, then Φ at each tabulated frequency.
TableData PhiTableData() {
    TableData t;
    t.columns.push_back("Cs");
    for (double p : PhiFrequencies) t.columns.push_back(Format("%g", p));
    for (std::size_t r = 0; r < PhiSkews.size(); ++r) {
        std::vector<TableCell> row{Num(PhiSkews[r], "%.1f")};
        for (double v : PhiTable[r]) row.push_back(Num(v));
        t.rows.push_back(std::move(row));
    }
    return t;
}

// Three-point method: S, then Cs for each combination P1-P2-P3.
TableData SkewToCsData() {
    TableData t;
    t.columns.push_back("S");
    for (const ThreePointCombination& c : ThreePointCombinations)
        t.columns.push_back(Format("%g-%g-%g", c.p1, c.p2, c.p3));
    for (const auto& r : SkewToCsTable) {
        std::vector<TableCell> row{Num(r[0], "%.2f")};
        for (std::size_t k = 1; k < r.size(); ++k) row.push_back(Num(r[k]));
        t.rows.push_back(std::move(row));
    }
    return t;
}

// A culvert capacity table as its dialog shows it; a cell without a value is
// empty in the text and null in the JSON.
template <CulvertTableKind kind>
TableData CulvertTableData() {
    const CulvertTable& table = GetCulvertTable(kind);
    TableData t;
    t.columns = table.ColumnHeaders();
    for (int k = 0; k < table.RowCount(); ++k) {
        const CulvertTableRow row = table.Row(k);
        const std::vector<std::string> texts = table.RowTexts(k);
        std::vector<TableCell> cells{{texts[0], row.m_nNumber}, {texts[1], row.m_szInlet}};
        for (std::size_t c = 0; c < row.m_aValues.size(); ++c)
            cells.push_back({texts[c + 2], row.m_aValues[c] ? NumberJson(*row.m_aValues[c]) : nlohmann::json()});
        t.rows.push_back(std::move(cells));
    }
    return t;
}

// Hydrological zones of the regional formulas, as the query dialog's grid
// shows them (figures "%.3f"; numbers in JSON).
TableData ZonesData() {
    TableData t;
    t.columns = RegionalZoneColumnTitles();
    for (int z = 0; z < kRegionalZoneCount; ++z) {
        const RegionalZone& zone = RegionalZones()[static_cast<std::size_t>(z)];
        std::vector<TableCell> row{{RegionalZoneCellText(z, 0), zone.m_szNumber}, {RegionalZoneCellText(z, 1), zone.m_szName}};
        const double figures[] = {zone.m_dC, zone.m_dN, zone.m_dK, zone.m_dNPrime, zone.m_dQ1Q2Ratio, zone.m_dCsCv};
        for (int col = 2; col < 8; ++col) row.push_back({RegionalZoneCellText(z, col), NumberJson(figures[col - 2])});
        t.rows.push_back(std::move(row));
    }
    return t;
}

const std::pair<const char*, TableData (*)()> kTables[] = {
    {"stone-slab", CulvertTableData<kStoneSlabTable>},
    {"rc-slab", CulvertTableData<kRcSlabTable>},
    {"box", CulvertTableData<kBoxTable>},
    {"pipe", CulvertTableData<kPipeTable>},
    {"phi", PhiTableData},
    {"skew-to-cs", SkewToCsData},
    {"zones", ZonesData},
};

void PrintText(const TableData& t) {
    for (std::size_t i = 0; i < t.columns.size(); ++i) std::cout << (i ? "\t" : "") << t.columns[i];
    std::cout << '\n';
    for (const auto& row : t.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) std::cout << (i ? "\t" : "") << row[i].text;
        std::cout << '\n';
    }
}

void PrintJson(const TableData& t) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : t.rows) {
        nlohmann::json r = nlohmann::json::array();
        for (const TableCell& c : row) r.push_back(c.value);
        rows.push_back(std::move(r));
    }
    std::cout << nlohmann::json{{"columns", t.columns}, {"rows", rows}}.dump(2) << '\n';
}

}  // namespace

int Table(const std::string& name, bool json) {
    for (const auto& [tableName, build] : kTables) {
        if (name != tableName) continue;
        const TableData t = build();
        if (json) PrintJson(t);
        else PrintText(t);
        return kOk;
    }
    Err("未知的表格: " + name);
    return kBadInput;
}

}  // namespace hv::cli
