/*
 * Works out a catchment's mean, 2 % and 1 % discharges from the formulas of the zone at a table
 * position, and serves the zone grid: cell texts, column titles split from one heading string, the
 * Cs/Cv a pick hands back, and lookups by zone number or name. Every position-based function goes
 * through ZoneAt, so a position outside the table gives an empty or zero result instead of an
 * out-of-range read.
 */
#include "bridge/RegionalFormula.h"

#include <cmath>

#include "common/TextNumber.h"

namespace hv {

namespace {
// Null for any position outside 0 … kRegionalZoneCount − 1; each caller checks for null before
// reading the zone.
const RegionalZone* ZoneAt(int zone) {
    if (zone < 0 || zone >= kRegionalZoneCount) return nullptr;
    return &RegionalZones()[static_cast<std::size_t>(zone)];
}
}  // namespace

RegionalFormulaResult ComputeRegionalFormula(const RegionalFormulaInput& in) {
    RegionalFormulaResult r;
    const RegionalZone* z = ZoneAt(in.m_nZone);
    const double F = in.m_dArea;
    // A catchment needs an area; an area that is not a number is not above 0.
    if (in.m_bAreaGiven == 0 || z == nullptr || !(F > 0.0)) return r;
    r.m_bComputed = true;
    // With n = 0.5 and F = 100 km², F^n is 10, so Q is ten times C.
    r.m_dMeanDischarge = z->m_dC * std::pow(F, z->m_dN);
    r.m_dQ2Percent = z->m_dK * std::pow(F, z->m_dNPrime);
    r.m_dQ1Percent = r.m_dQ2Percent * z->m_dQ1Q2Ratio;
    return r;
}

std::string RegionalZoneCellText(int zone, int column) {
    const RegionalZone* z = ZoneAt(zone);
    if (z == nullptr) return {};
    switch (column) {
        case 0: return z->m_szNumber;
        case 1: return z->m_szName;
        case 2: return Fmt3(z->m_dC);
        case 3: return Fmt3(z->m_dN);
        case 4: return Fmt3(z->m_dK);
        case 5: return Fmt3(z->m_dNPrime);
        case 6: return Fmt3(z->m_dQ1Q2Ratio);
        case 7: return Fmt3(z->m_dCsCv);
        default: return {};
    }
}

std::vector<std::string> RegionalZoneColumnTitles() {
    std::vector<std::string> titles;
    const std::string_view heading = kRegionalZoneGridHeading;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = heading.find('|', start);
        // When there is no further bar, the length is npos, which takes the rest of the heading as
        // the last title.
        std::string_view title = heading.substr(start, bar == std::string_view::npos ? bar : bar - start);
        while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
        while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
        titles.emplace_back(title);
        // The break comes after the title is stored, so the segment after the last bar is kept: a
        // heading with k bars gives k + 1 titles.
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return titles;
}

// The value goes through the "%.3f" text of column 7, so the Cs/Cv returned is the rounded figure
// the grid shows, not the table's full value; grid row r is zone r − 1.
double PickedCsCv(int gridRow, int gridColumn) {
    // The heading row and the zone-number column pick nothing; nor does a cell
    // outside the grid.
    if (gridRow < 1 || gridColumn < 1 || gridColumn > 7) return 0.0;
    // The value as the grid shows it, read back as the dialog reads its cells.
    return TextToDouble(RegionalZoneCellText(gridRow - 1, 7));
}

// The first zone in table order whose number matches exactly is returned.
std::optional<int> FindRegionalZoneByNumber(std::string_view number) {
    for (int i = 0; i < kRegionalZoneCount; ++i)
        if (number == RegionalZones()[static_cast<std::size_t>(i)].m_szNumber) return i;
    return std::nullopt;
}

std::vector<int> FindRegionalZonesByName(std::string_view name) {
    std::vector<int> found;
    // Every matching position is collected, so a name shared by several zones yields all of them.
    for (int i = 0; i < kRegionalZoneCount; ++i)
        if (name == RegionalZones()[static_cast<std::size_t>(i)].m_szName) found.push_back(i);
    return found;
}

}  // namespace hv
