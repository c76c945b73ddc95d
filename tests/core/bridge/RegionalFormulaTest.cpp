/*
 * Checks the regional zone table and ComputeRegionalFormula. The table tests compare printed rows
 * cell by cell through RegionalZoneCellText. They check the whole table for unique numbers, GBK
 * byte limits, the single repeated name and each column's minimum and maximum, and they test the
 * heading, the column titles and the lookups by name and number. The formula tests compute mean,
 * Q2% and Q1% discharges for chosen zones and areas, and confirm nothing is computed without a
 * positive area or a valid zone. They also check how PickedCsCv maps a grid row and column to a
 * zone's Cs/Cv.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/RegionalFormula.h"
#include "common/Gbk.h"
#include "common/TextNumber.h"

using namespace hv;

namespace {

// A few rows of the printed zone table, copied as printed, with their position.
struct PrintedRow {
    // Zero-based index of the row in RegionalZones(), the same index the lookup functions return.
    int position;
    const char* cells[8];  // number, name, C, n, K, n′, Q1%/Q2%, Cs/Cv as the grid shows them
};
// A position is not the zone number. Zone "18-1" sits at 15 and "111" at 97, because some numbers
// have suffixed variants and number 9 is absent.
const PrintedRow kPrintedRows[] = {
    {0, {"1", "三江平原", "1.670", "0.650", "8.240", "0.650", "1.170", "2.500"}},
    {15, {"18-1", "辽河丘陵区", "5.880", "0.610", "4.500", "0.910", "1.090", "1.500"}},
    {34, {"39", "苏鲁丘陵区", "0.330", "1.000", "7.150", "1.000", "1.160", "2.000"}},
    {50, {"62", "湘水流域区", "2.770", "0.780", "7.230", "0.750", "1.100", "1.000"}},
    {63, {"81", "河西走廊西区", "0.014", "0.900", "0.060", "0.900", "1.230", "3.500"}},
    {65, {"83", "祁连山区", "1.150", "0.670", "20.460", "0.460", "1.230", "3.500"}},
    {75, {"88-6", "祁连山区", "0.590", "0.740", "4.910", "0.630", "1.190", "3.000"}},
    {76, {"89", "陕北窟野河区", "48.500", "0.480", "320.000", "0.450", "1.200", "3.000"}},
    {97, {"111", "雅鲁藏布江区", "0.770", "0.750", "1.400", "0.750", "1.090", "4.000"}},
};

// Converts a zone number to its position. An unknown number records a failure and returns -1,
// which the formula refuses without computing.
int Position(const char* number) {
    const std::optional<int> p = FindRegionalZoneByNumber(number);
    EXPECT_TRUE(p) << number;
    return p.value_or(-1);
}

}  // namespace

TEST(RegionalZones, PrintedRowsAsTheGridShowsThem) {
    // 98 rows, so valid positions run from 0 to 97; the out-of-range checks below use -1 and 98.
    ASSERT_EQ(RegionalZones().size(), 98u);
    for (const PrintedRow& row : kPrintedRows) {
        EXPECT_EQ(Position(row.cells[0]), row.position) << row.cells[0];
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(RegionalZoneCellText(row.position, col), row.cells[col]) << row.cells[0] << " col " << col;
    }
    // A row or column outside the grid yields an empty string rather than an error.
    EXPECT_EQ(RegionalZoneCellText(-1, 0), "");
    EXPECT_EQ(RegionalZoneCellText(98, 0), "");
    EXPECT_EQ(RegionalZoneCellText(0, 8), "");
}

// What the table's description says about the whole table, checked on the
// compiled data: unique numbers, byte limits in GBK, the one repeated name, and
// the range of every column.
TEST(RegionalZones, WholeTableAgreesWithItsDescription) {
    std::set<std::string> numbers;
    std::vector<std::string> repeated;
    std::set<std::string> names;
    for (const RegionalZone& z : RegionalZones()) {
        // insert's second is false on a duplicate, which flags any repeated zone number. Names may
        // repeat, so repeated names are collected and compared as a list.
        EXPECT_TRUE(numbers.insert(z.m_szNumber).second) << z.m_szNumber;
        if (!names.insert(z.m_szName).second) repeated.emplace_back(z.m_szName);
        const auto number = Gbk::Encode(z.m_szNumber);
        const auto name = Gbk::Encode(z.m_szName);
        // Encode yields an empty optional when the text has no GBK form. ASSERT stops the test
        // before the sizes are dereferenced.
        ASSERT_TRUE(number && name) << z.m_szNumber;
        EXPECT_LE(number->size(), 15u) << z.m_szNumber;
        EXPECT_LE(name->size(), 127u) << z.m_szNumber;
    }
    EXPECT_EQ(repeated, std::vector<std::string>{"祁连山区"});

    // A pointer to member lets one loop check each numeric column against its expected minimum and
    // maximum.
    struct Range {
        double RegionalZone::*member;
        double low, high;
    };
    const Range ranges[] = {
        {&RegionalZone::m_dC, 0.014, 54},        {&RegionalZone::m_dN, 0.32, 1},
        {&RegionalZone::m_dK, 0.06, 320},        {&RegionalZone::m_dNPrime, 0.38, 1},
        {&RegionalZone::m_dQ1Q2Ratio, 1.08, 1.3}, {&RegionalZone::m_dCsCv, 1, 4},
    };
    for (const Range& r : ranges) {
        // minmax_element returns the rows with the smallest and largest value of the chosen
        // member. Some bounds, such as C 0.014 of zone 81 and K 320 of zone 89, appear in the
        // printed rows above.
        const auto [lo, hi] = std::minmax_element(RegionalZones().begin(), RegionalZones().end(),
                                                  [&](const RegionalZone& a, const RegionalZone& b) {
                                                      return a.*r.member < b.*r.member;
                                                  });
        EXPECT_EQ((*lo).*r.member, r.low);
        EXPECT_EQ((*hi).*r.member, r.high);
    }
}

TEST(RegionalZones, GridHeadingAndLookups) {
    EXPECT_STREQ(kRegionalZoneGridHeading,
                 "分区编号|分区名称                         |C 值 |n值  |K值  |n'值  | Q1%/Q2%| Cs/Cv");
    EXPECT_EQ(RegionalZoneColumnTitles(),
              (std::vector<std::string>{"分区编号", "分区名称", "C 值", "n值", "K值", "n'值", "Q1%/Q2%", "Cs/Cv"}));
    // The repeated name returns both positions in ascending order. A partial name such as "三江"
    // matches nothing.
    EXPECT_EQ(FindRegionalZonesByName("祁连山区"), (std::vector<int>{65, 75}));
    EXPECT_EQ(FindRegionalZonesByName("三江平原"), std::vector<int>{0});
    EXPECT_TRUE(FindRegionalZonesByName("三江").empty());
    EXPECT_FALSE(FindRegionalZoneByNumber("9"));  // zone numbers skip 9
    EXPECT_FALSE(FindRegionalZoneByNumber(""));
    // "18-" is a prefix of "18-1" but must not match, so lookup by number compares the whole text.
    EXPECT_FALSE(FindRegionalZoneByNumber("18-"));
}

TEST(RegionalFormula, DischargesOfAZone) {
    struct Case {
        const char* zone;
        double area;
        const char* mean;
        const char* q2;
        const char* q1;
    };
    // With F = 1, zone 81 gives Q = C = 0.014 and Q2% = K = 0.060. Q1% is then 0.060 × 1.23 =
    // 0.0738, shown as 0.074. For zone 39, 7.15 × 250 = 1787.5, and 1787.5 × 1.16 = 2073.5.
    const Case cases[] = {
        {"1", 100, "33.321", "164.410", "192.359"},
        {"89", 100, "442.325", "2541.850", "3050.220"},
        {"81", 1, "0.014", "0.060", "0.074"},           // F = 1: Q = C, Q2% = K
        {"39", 250, "82.500", "1787.500", "2073.500"},  // n = n′ = 1: linear in F
        {"104", 0.5, "2.375", "1.034", "1.179"},        // F below 1 km²
    };
    for (const Case& c : cases) {
        // The braces give the zone position, the area-given flag and the area, in that order.
        const RegionalFormulaResult r = ComputeRegionalFormula({Position(c.zone), 1, c.area});
        EXPECT_FALSE(r.m_strMessage) << c.zone;
        ASSERT_TRUE(r.m_bComputed) << c.zone;
        EXPECT_EQ(Fmt3(r.m_dMeanDischarge), c.mean) << c.zone;
        EXPECT_EQ(Fmt3(r.m_dQ2Percent), c.q2) << c.zone;
        EXPECT_EQ(Fmt3(r.m_dQ1Percent), c.q1) << c.zone;
    }
    // Zones 24 and 26 share their coefficients.
    for (double area : {0.3, 100.0, 5000.0}) {
        // The two zones must give identical doubles at small, middle and large areas, so EXPECT_EQ
        // compares them exactly.
        const RegionalFormulaResult a = ComputeRegionalFormula({Position("24"), 1, area});
        const RegionalFormulaResult b = ComputeRegionalFormula({Position("26"), 1, area});
        EXPECT_EQ(a.m_dMeanDischarge, b.m_dMeanDischarge);
        EXPECT_EQ(a.m_dQ2Percent, b.m_dQ2Percent);
        EXPECT_EQ(a.m_dQ1Percent, b.m_dQ1Percent);
    }
}

// No area given, an area not above 0, or no zone: nothing is computed and no
// message is shown.
TEST(RegionalFormula, NothingComputedWithoutAreaOrZone) {
    // Fields are zone, area-given flag and area. NaN counts as not above 0, and -1 and 98 fall
    // outside the table.
    const RegionalFormulaInput cases[] = {
        {0, 0, 100.0},  // box unchecked
        {0, 1, 0.0},
        {0, 1, -100.0},
        {0, 1, std::numeric_limits<double>::quiet_NaN()},
        {-1, 1, 100.0},
        {98, 1, 100.0},
    };
    for (const RegionalFormulaInput& in : cases) {
        const RegionalFormulaResult r = ComputeRegionalFormula(in);
        EXPECT_FALSE(r.m_bComputed) << in.m_nZone << " " << in.m_bAreaGiven << " " << in.m_dArea;
        EXPECT_FALSE(r.m_strMessage);
    }
    // Any positive area is enough, even 1e-9, here for the last zone at position 97.
    EXPECT_TRUE(ComputeRegionalFormula({97, 1, 1e-9}).m_bComputed);
}

TEST(RegionalFormula, PickedCsCvOfTheCurrentCell) {
    // PickedCsCv counts grid rows with the heading as row 0, hence the +1 on the table position.
    const int row62 = Position("62") + 1;
    // Any column from 1 to 7 picks the row's Cs/Cv, shown here for columns 1 and 7 of zone 62.
    EXPECT_EQ(Fmt3(PickedCsCv(row62, 1)), "1.000");
    EXPECT_EQ(PickedCsCv(row62, 7), 1.0);
    EXPECT_EQ(PickedCsCv(Position("104") + 1, 3), 4.0);
    // Row 1 is position 0, zone "1", with Cs/Cv 2.500. Row 98 is position 97, zone "111", with
    // Cs/Cv 4.000.
    EXPECT_EQ(PickedCsCv(1, 1), 2.5);
    EXPECT_EQ(PickedCsCv(98, 1), 4.0);
    // Heading row, zone-number column, or outside the grid: nothing picked.
    EXPECT_EQ(PickedCsCv(0, 1), 0.0);
    EXPECT_EQ(PickedCsCv(row62, 0), 0.0);
    EXPECT_EQ(PickedCsCv(99, 1), 0.0);
    EXPECT_EQ(PickedCsCv(-1, 1), 0.0);
    EXPECT_EQ(PickedCsCv(row62, 8), 0.0);
}
