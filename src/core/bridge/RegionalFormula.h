#pragma once
// Mean, 2 % and 1 % discharges of a catchment from the regional formulas of its
// hydrological zone, and the zone's Cs/Cv for the frequency analysis.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/RegionalZones.h"

namespace hv {

// Every value the dialog reads. Zero-initialised; the opening state belongs to
// the dialog.
struct RegionalFormulaInput {
    int m_nZone = 0;         // position in RegionalZones(), 0 … 97 (grid row − 1)
    int m_bAreaGiven = 0;    // the check box "流域面积"
    double m_dArea = 0.0;    // F, catchment area, km²
};

// The fields the dialog writes, in the order it writes them.
struct RegionalFormulaResult {
    std::optional<std::string> m_strMessage;  // never set: the dialog shows no message
    // False when there is nothing to compute (area not given, F not above 0, no
    // zone at m_nZone): the dialog then leaves its result fields as they are.
    bool m_bComputed = false;
    double m_dMeanDischarge = 0.0;  // Q = C·F^n, 平均流量, m³/s
    double m_dQ2Percent = 0.0;      // Q2% = K·F^n′, Q2%流量, m³/s
    double m_dQ1Percent = 0.0;      // Q1% = Q2%·(Q1%/Q2%), Q1%流量, m³/s
};

RegionalFormulaResult ComputeRegionalFormula(const RegionalFormulaInput& in);

// Text of a grid cell of zone `zone` (0 … 97): column 0 the zone number, 1 the
// name, 2 … 7 the figures C, n, K, n′, Q1%/Q2%, Cs/Cv formatted "%.3f". Empty
// outside the table.
std::string RegionalZoneCellText(int zone, int column);

// The eight column titles of the grid heading, without their padding.
std::vector<std::string> RegionalZoneColumnTitles();

// The Cs/Cv a pick hands back when the grid's current cell is (row, column),
// with the heading as row 0: the text of the Cs/Cv column of that row read as a
// number, or 0 when the row or the column is 0 or the cell is outside the grid.
double PickedCsCv(int gridRow, int gridColumn);

// Position of the zone with this number ("18-1"), or nothing.
std::optional<int> FindRegionalZoneByNumber(std::string_view number);
// Positions of the zones with this name, in table order (a name may belong to
// more than one zone).
std::vector<int> FindRegionalZonesByName(std::string_view name);

}  // namespace hv
