/*
 * Converts between the bends grid's one-line text and its rows. ParseSiphonBendRows maps
 * full-width separators to ASCII, splits the text on commas into rows and on colons into cells,
 * and checks each row's type and number cells, stopping at the first bad row with a message.
 * SiphonBendsFromText builds on that parse: it refuses a count above the maximum, reads each cell
 * with TextToDouble and pads the list to the count. SiphonBendsText goes the other way, rewriting
 * each number cell so that it reads back to the same value.
 */
#include "culvert/SiphonBends.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "common/TextNumber.h"

namespace hv {

namespace {

// Only ASCII space, tab, CR and LF count as blank; any other whitespace, full-width spaces
// included, is kept.
std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Always returns at least one part. Empty input gives one empty part, and a trailing separator
// gives a trailing empty part, so "a,,b," splits into "a", "", "b", "".
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(separator);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

// The full-width comma and colon a Chinese keyboard types, as their ASCII forms.
std::string AsciiSeparators(std::string_view text) {
    std::string s(text);
    for (const auto& [wide, ascii] : {std::pair<std::string_view, char>{"\xEF\xBC\x8C", ','}, {"\xEF\xBC\x9A", ':'}}) {
        // Each three-byte separator shrinks to one byte, so the next search starts just past the
        // character put in its place.
        for (std::size_t at = s.find(wide); at != std::string::npos; at = s.find(wide, at + 1))
            s.replace(at, wide.size(), 1, ascii);
    }
    return s;
}

// The whole text is one number as the atof rule reads it (C locale).
bool IsWholeNumber(std::string_view text) {
    // Created once and reused by every call, so parsing does not depend on the process's current
    // locale.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // strtod would skip leading blanks, so a leading space or tab is refused here to make the
    // whole text the number.
    if (text.empty() || text.front() == ' ' || text.front() == '\t') return false;
    const std::string s(text);
    char* end = nullptr;
    strtod_l(s.c_str(), &end, cLocale);
    // Something must be parsed and nothing may trail it: "90" passes, while "90x" and "1e" fail.
    // strtod also accepts forms such as "inf" and "nan".
    return end != s.c_str() && *end == '\0';
}

// A cell's value written so that it reads back to the same number.
std::string NumberText(std::string_view cell) {
    const std::string_view t = Trimmed(cell);
    // Text that is already a whole number is kept as typed, so "2.50" stays "2.50"; an empty cell
    // stays empty.
    if (t.empty() || IsWholeNumber(t)) return std::string(t);
    // Otherwise the untrimmed cell is read by its leading number, so "45x" reads 45.
    const double v = TextToDouble(cell);
    const std::string shortest = Format("%.15g", v);
    // %.15g is tried first and %.17g is the fallback, which always reads back to the same double.
    // NaN never compares equal to itself, so it is tested separately and keeps the short form.
    return TextToDouble(shortest) == v || std::isnan(v) ? shortest : Format("%.17g", v);
}

}  // namespace

SiphonBendRows ParseSiphonBendRows(std::string_view text) {
    SiphonBendRows result;
    const std::string ascii = AsciiSeparators(text);
    // Blank text gives no rows; without this check, Split would return one empty row.
    if (Trimmed(ascii).empty()) return result;
    const std::vector<std::string_view> rows = Split(ascii, ',');
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Row numbers in the messages count from 1.
        const int row = static_cast<int>(k) + 1;
        const std::vector<std::string_view> parts = Split(rows[k], ':');
        // More than two colons are refused; fewer parts are accepted, and the missing cells stay
        // empty.
        if (parts.size() > 3) {
            result.m_strMessage = Format("转弯情况第%d行“%s”应写作 类型:转角[:半径]", row, std::string(Trimmed(rows[k])).c_str());
            return result;
        }
        SiphonBendCells cells;
        cells.m_strType = Trimmed(parts[0]);
        if (parts.size() > 1) cells.m_strAngle = Trimmed(parts[1]);
        if (parts.size() > 2) cells.m_strRadius = Trimmed(parts[2]);
        // An empty type is accepted as a row without a type yet.
        if (!cells.m_strType.empty() && cells.m_strType != kSiphonSharpBend && cells.m_strType != kSiphonGentleBend) {
            result.m_strMessage = Format("转弯情况第%d行的类型“%s”应为急弯或缓弯", row, cells.m_strType.c_str());
            return result;
        }
        if (!cells.m_strAngle.empty() && !IsWholeNumber(cells.m_strAngle)) {
            result.m_strMessage = Format("转弯情况第%d行的转角“%s”不是数值", row, cells.m_strAngle.c_str());
            return result;
        }
        if (!cells.m_strRadius.empty() && !IsWholeNumber(cells.m_strRadius)) {
            result.m_strMessage = Format("转弯情况第%d行的半径“%s”不是数值", row, cells.m_strRadius.c_str());
            return result;
        }
        result.m_aRows.push_back(std::move(cells));
    }
    return result;
}

SiphonBendList SiphonBendsFromText(std::string_view text, int count) {
    SiphonBendList result;
    if (count > kSiphonMaxBends) {
        result.m_strMessage = kSiphonTooManyBends;
        return result;
    }
    SiphonBendRows rows = ParseSiphonBendRows(text);
    if (rows.m_strMessage) {
        result.m_strMessage = std::move(rows.m_strMessage);
        return result;
    }
    // A negative count acts as 0, so any row is then too many; the message still shows the count
    // as given.
    const int n = std::max(count, 0);
    if (static_cast<int>(rows.m_aRows.size()) > n) {
        result.m_strMessage = Format("转弯情况有%d行,多于转弯个数%d", static_cast<int>(rows.m_aRows.size()), count);
        return result;
    }
    for (const SiphonBendCells& cells : rows.m_aRows)
        result.m_aBends.push_back({cells.m_strType, TextToDouble(cells.m_strAngle), TextToDouble(cells.m_strRadius)});
    // The padding rows have an empty type and a zero angle and radius.
    result.m_aBends.resize(static_cast<std::size_t>(n));  // rows the grid adds are empty
    return result;
}

std::string SiphonBendsText(const std::vector<SiphonBendCells>& rows) {
    std::string text;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string angle = NumberText(rows[k].m_strAngle);
        const std::string radius = NumberText(rows[k].m_strRadius);
        if (k) text += ',';
        // The type is trimmed, so a row with an empty type leaves nothing between its commas.
        text += Trimmed(rows[k].m_strType);
        // The angle is written whenever the radius is, to keep the radius in third place: a gentle
        // bend with an empty angle and radius 2.5 gives the type followed by "::2.5".
        if (!angle.empty() || !radius.empty()) text += ":" + angle;
        if (!radius.empty()) text += ":" + radius;
    }
    return text;
}

}  // namespace hv
