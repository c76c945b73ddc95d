#pragma once
// Stage–discharge (rating) table of a cross-section: for stages from, from +
// step, … up to `to`, the discharge and velocity of the whole section and of
// each zone, each row what the stage-given computation gives for its stage.
//
// The table covers the stages the stage-given computation accepts, from the
// lowest to the highest point of the section; a range reaching outside is
// refused with that computation's message (the section is not extended by
// vertical walls).
#include <string>
#include <vector>

namespace hv {

class CXTFDoc;

struct RatingRow {
    double stage = 0.0;       // Z (m)
    double discharge = 0.0;   // Q of the section (m³/s), the sum of the zones
    double velocity = 0.0;    // Q / A (m/s), 0 when dry
    double area = 0.0;        // A of the section (m²)
    double zoneDischarge[3] = {};  // left floodplain, channel, right floodplain
    double zoneVelocity[3] = {};
};

struct RatingTable {
    bool ok = false;
    std::string message;  // why there is no table, when !ok
    std::vector<RatingRow> rows;
};

// Rows above this are refused: nobody reads such a table, and its time and
// memory grow with it.
constexpr double kMaxRatingRows = 100000;
// Resampled points × stages above this are refused: about a second of
// work on an optimised build (and far more on a debug one).
constexpr double kMaxRatingWork = 1.0e9;

// The range offered for a document: its lowest to its highest point, 0.1 m.
struct RatingRange {
    bool ok = false;
    std::string message;
    double from = 0.0, to = 0.0, step = 0.1;
};
RatingRange DefaultRatingRange(const CXTFDoc& doc);

// The stages of a table: from + k·step below `to`, then `to` itself. A stage
// that lies within rounding of a whole number of micrometres is that decimal,
// so the rows carry the stages a user would type. Empty for a range refused
// by ComputeRatingTable's first checks (its caller sees the message there).
std::vector<double> RatingStages(double from, double to, double step);

// The table of the document's section (its inputs as the stage-given
// computation reads them; the compute mode and known value are not used).
// The section is resampled once and every stage is summed over the same
// points in the same order as the single-stage walk, so each row is bitwise
// that computation's result at its stage.
RatingTable ComputeRatingTable(const CXTFDoc& doc, double from, double to, double step);

// Column titles and the values of a row in that order.
std::vector<std::string> RatingColumnTitles();
std::vector<double> RatingRowValues(const RatingRow& row);

// The table as CSV: UTF-8, a header row, values "%.3f", lines ended by \n.
std::string RatingCsv(const RatingTable& table);

}  // namespace hv
