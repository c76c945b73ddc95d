#pragma once
// The bends grid of the inverted-siphon calculator as one line of text, so that
// the dialog and the command line give the computation the same rows: rows in
// grid order as "类型:转角[:半径]", joined by commas, e.g. "急弯:90,缓弯:45:2.5".
// The type is "急弯", "缓弯" or empty (a row not yet given a type, which adds no
// loss); an angle or radius left out or empty reads 0, as an empty cell does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "culvert/SiphonCulvert.h"

namespace hv {

// One grid row as its cells show it: "类  型", "转  角", "半  径".
struct SiphonBendCells {
    std::string m_strType;
    std::string m_strAngle;
    std::string m_strRadius;
    bool operator==(const SiphonBendCells&) const = default;
};

struct SiphonBendRows {
    std::vector<SiphonBendCells> m_aRows;     // the rows as written, blanks around each part removed
    std::optional<std::string> m_strMessage;  // the text cannot be read: which row, and why
};

// Splits the text into rows and checks each: a known type, at most three parts,
// and an angle and radius that are numbers as a whole. Empty text has no rows.
SiphonBendRows ParseSiphonBendRows(std::string_view text);

struct SiphonBendList {
    std::vector<SiphonBend> m_aBends;
    std::optional<std::string> m_strMessage;
};

// The bends of a grid of count rows ("转弯个数"): the rows of the text, then
// empty rows up to count, as the grid adds them. A count above kSiphonMaxBends
// gives kSiphonTooManyBends; a count of 0 or less means no bends. Text with
// more rows than the count is refused: the grid cannot hold them.
SiphonBendList SiphonBendsFromText(std::string_view text, int count);

// The text of a grid's rows. Each angle and radius cell is read as the grid
// reads a field (the atof rule: its leading number, otherwise 0) and written as
// a number that reads back to the same value; an empty cell stays empty, and
// empty parts at the end of a row are left out.
std::string SiphonBendsText(const std::vector<SiphonBendCells>& rows);

}  // namespace hv
