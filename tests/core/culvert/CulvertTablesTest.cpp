/*
 * Checks the four built-in tables returned by GetCulvertTable. It covers their shape and
 * numbering, the inlet flag on each row, and sample rows that must hold exactly the printed
 * figures. Every other row's derived columns must equal values recomputed from its key columns,
 * rounded to two decimals, or to one decimal per mille for slopes. Rectangular handles slab and
 * box barrels; Pipe handles round pipes through PartialFlowRatio. A missing cell is an empty
 * optional in m_aValues and prints as an empty string in RowTexts. The last tests check that keys
 * agree across rows and tables, and how rows, headers and notes are rendered.
 */
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/TextNumber.h"
#include "culvert/CulvertTables.h"
#include "culvert/PartialFlowTable.h"

using namespace hv;

namespace {

// The tables walked by OtherRowsFollowTheRelationsRounded.
constexpr CulvertTableKind kKinds[] = {kStoneSlabTable, kRcSlabTable, kBoxTable, kPipeTable};

// The sample rows the reference tables quote, as printed; a 0 in a
// maximum-slope column of the reinforced-concrete table is a cell left empty.
struct SampleRow {
    CulvertTableKind kind;
    // 1-based, as in the table's own row numbers.
    int number;
    const char* inlet;
    // Comma-separated and parsed with TextToDouble in SampleRowsAreStoredAsPrinted.
    const char* values;
};
// These rows are compared exactly and skipped by the recompute check, which is why its cell count
// subtracts them.
constexpr SampleRow kSamples[] = {
    {kStoneSlabTable, 1, "进水口不升高", "0.75, 0.45, 0.6, 0.6, 0.31, 0.57, 0.50, 0.37, 0.33, 1.86, 2.06, 12.2, 126.5"},
    {kStoneSlabTable, 14, "进水口升高", "0.75, 0.45, 0.6, 0.9, 0.49, 0.78, 0.68, 0.50, 0.45, 2.17, 2.41, 14.5, 90.6"},
    {kRcSlabTable, 1, "进水口不升高", "1.5, 1.1, 0.8, 0.8, 1.17, 0.77, 0.67, 0.49, 0.44, 2.16, 2.40, 7.2, 56.3, 0"},
    {kRcSlabTable, 74, "进水口升高", "4.0, 3.4, 3.4, 4.4, 49.68, 4.40, 3.83, 2.83, 2.55, 5.16, 5.74, 6.3, 0, 9.2"},
    {kBoxTable, 1, "进水口不升高", "2.0, 1.4, 1.4, 4.91, 1.34, 1.17, 0.86, 0.78, 0.55, 2.85, 3.15, 5.8, 20.6"},
    {kPipeTable, 17, "进水口不升高", "1.5, 1.5, 2.40, 1.28, 1.12, 0.81, 0.73, 0.42, 2.49, 2.80, 3.8, 40.6"},
    {kPipeTable, 37, "进水口升高", "1.5, 2.32, 4.68, 2.00, 1.74, 1.12, 1.01, 0.69, 3.23, 3.75, 5.1, 24.3"},
};

// Linear scan; a row is matched by table kind and 1-based number.
bool IsSample(CulvertTableKind kind, int number) {
    for (const SampleRow& s : kSamples)
        if (s.kind == kind && s.number == number) return true;
    return false;
}

// ---- the relations of free-surface flow the tables are built on ----------

constexpr double kRectRoughness = 0.016;

// The depth that carries Q at velocity V over span B is Q/(V·B). Manning then gives the slope
// (n·V/R^(2/3))² as a fraction, with R the hydraulic radius of that rectangle.
double SlopeAtVelocity(double Q, double V, double B) {
    const double h = Q / (V * B);
    const double R = h * B / (2.0 * h + B);
    return std::pow(kRectRoughness * V / std::pow(R, 2.0 / 3.0), 2.0);
}

// Derived columns of a rectangular barrel: Q, H, inlet depth, hk, hc, vk, vc
// (two decimals) and ik, imax (per mille, one decimal).
struct Derived {
    std::vector<double> m_aTwoDecimals;
    std::vector<std::optional<double>> m_aSlopes;  // fractions
};

Derived Rectangular(double B, double Hd, bool raised, bool boxOutlet, std::vector<double> maxVelocities) {
    // H is derived from the barrel height Hd, dividing by a different factor for raised and plain
    // inlets.
    const double H = raised ? Hd / (1.2 * 0.6435) : Hd / 1.044;
    const double Q = 1.581 * B * std::pow(H, 1.5);
    const double hk = 0.6435 * H;
    const double hc = 0.9 * hk;
    const double vc = std::sqrt(7.462686567164178 * H);
    const double vk = 0.9 * vc;
    // Hydraulic radius of the rectangle at critical depth hk.
    const double Rk = hk * B / (2.0 * hk + B);
    const double ik = std::pow(kRectRoughness * vk / std::pow(Rk, 2.0 / 3.0), 2.0);
    Derived d;
    // Push order is column order after the keys. The box table's extra Q/(4.5·B) sits between hc
    // and vk, which gives box rows ten derived cells against nine elsewhere.
    d.m_aTwoDecimals = {Q, H, 0.87 * H, hk, hc};
    if (boxOutlet) d.m_aTwoDecimals.push_back(Q / (4.5 * B));
    d.m_aTwoDecimals.push_back(vk);
    d.m_aTwoDecimals.push_back(vc);
    d.m_aSlopes.push_back(ik);
    // A non-positive velocity marks a column the table leaves empty, so nullopt is stored in its
    // place.
    for (double V : maxVelocities) {
        if (V > 0) d.m_aSlopes.push_back(SlopeAtVelocity(Q, V, B));
        else d.m_aSlopes.push_back(std::nullopt);
    }
    return d;
}

Derived Pipe(double d, double Q) {
    // K = Q²/(g·d⁵) is the key for PartialFlowRatio, which supplies hk/d and two ratios at hk.
    const double K = Q * Q / (9.81 * std::pow(d, 5.0));
    const double hk = PartialFlowRatio(1, 0, K) * d;
    const double rQ = PartialFlowRatio(1, 2, K);
    const double rv = PartialFlowRatio(1, 3, K);
    // ik comes from Q = Kf·rQ·√i, and vk from Wf·√ik·rv. Kf and Wf are scaled by the ratios in the
    // same way.
    const double Kf = 24.0 * std::pow(d, 8.0 / 3.0);
    const double Wf = 30.5 * std::pow(d, 2.0 / 3.0);
    const double ik = std::pow(Q / (Kf * rQ), 2.0);
    const double vk = Wf * std::sqrt(ik) * rv;
    const double hc = 0.9 * hk;
    const double vc = PartialFlowRatio(0, 3, hc / d) * Wf * Q / (Kf * PartialFlowRatio(0, 2, hc / d));
    const double H = hc + 0.07054449770554021 * vc * vc;
    const double vmax = 6.0;
    // X is Q over the capacity of a full pipe at vmax. It looks up the depth and velocity ratio
    // behind the maximum-slope column.
    const double X = Q / (vmax * M_PI * d * d / 4.0);
    Derived r;
    r.m_aTwoDecimals = {H, 0.87 * H, hk, hc, PartialFlowRatio(4, 0, X) * d, vk, vc};
    r.m_aSlopes = {ik, std::pow(vmax / (Wf * PartialFlowRatio(4, 3, X)), 2.0)};
    return r;
}

// The derived columns of row k, from its keys.
Derived Recompute(CulvertTableKind kind, const CulvertTableRow& row) {
    // Keys are dereferenced without checks; the caller asserts them present first.
    const auto& v = row.m_aValues;
    const bool raised = row.m_bRaisedInlet;
    switch (kind) {
        case kStoneSlabTable: return Rectangular(*v[1], *v[2], raised, false, {4.5});
        case kRcSlabTable: {
            // Exact comparison works because the stored spans are the literals 1.1 and 1.4. Narrow
            // spans fill the first maximum-slope column and leave the second empty; other spans do
            // the reverse.
            const bool narrow = *v[1] == 1.1 || *v[1] == 1.4;  // Vmax 4.5 m/s, else 6.0 m/s
            return Rectangular(*v[1], *v[2], raised, false, {narrow ? 4.5 : 0.0, narrow ? 0.0 : 6.0});
        }
        case kBoxTable: return Rectangular(*v[0], *v[1], raised, true, {4.5});
        case kPipeTable: return Pipe(*v[0], *v[2]);
    }
    // Reached only by a value outside the four kinds; the throw gives every path a result.
    throw std::logic_error("kind");
}

// Slab tables have four key columns; box and pipe tables have three.
int KeyColumns(CulvertTableKind kind) { return kind == kStoneSlabTable || kind == kRcSlabTable ? 4 : 3; }

// stored is value rounded to `decimals`: on that grid and within half a unit.
::testing::AssertionResult RoundedFrom(double stored, double value, int decimals) {
    // Two checks are made. stored must lie on the decimals grid, and it must be within half a unit
    // of value. For example, with 2 decimals, 1.86 passes against 1.8649 (difference 0.0049 ≤
    // 0.005). The 1e-9 allows for binary error on an exact half.
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(stored * scale - std::round(stored * scale)) > 1e-6)
        return ::testing::AssertionFailure() << stored << " has more than " << decimals << " decimals";
    if (!(std::fabs(stored - value) <= 0.5 / scale + 1e-9))
        return ::testing::AssertionFailure() << stored << " is not " << value << " rounded to " << decimals;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CulvertTables, ShapeAndRowNumbering) {
    struct Case {
        CulvertTableKind kind;
        int rows, values, firstRaised;
        const char* title;
    };
    const Case cases[] = {
        {kStoneSlabTable, 26, 13, 14, "石盖板涵泄水能力及水力计算表"},
        {kRcSlabTable, 74, 14, 38, "钢筋混凝土盖板涵泄水能力及水力计算表"},
        {kBoxTable, 53, 13, 34, "箱涵泄水能力及水力计算表"},
        {kPipeTable, 37, 12, 18, "圆管涵泄水能力及水力计算表"},
    };
    for (const Case& c : cases) {
        const CulvertTable& t = GetCulvertTable(c.kind);
        EXPECT_STREQ(t.m_szTitle, c.title);
        // ASSERT, so the row loop never runs with a wrong row count.
        ASSERT_EQ(t.RowCount(), c.rows) << c.title;
        EXPECT_EQ(t.m_nValueColumns, c.values) << c.title;
        // Two leading headers come before the value columns: row number and inlet form.
        EXPECT_EQ(static_cast<int>(t.ColumnHeaders().size()), c.values + 2) << c.title;
        for (int k = 0; k < t.RowCount(); ++k) {
            const CulvertTableRow row = t.Row(k);
            EXPECT_EQ(row.m_nNumber, k + 1);
            EXPECT_EQ(static_cast<int>(row.m_aValues.size()), c.values);
            // Rows from firstRaised on are raised and every earlier row is not, so the two inlet
            // forms form one block each.
            EXPECT_EQ(row.m_bRaisedInlet, row.m_nNumber >= c.firstRaised) << c.title << " " << row.m_nNumber;
            EXPECT_STREQ(row.m_szInlet, row.m_bRaisedInlet ? "进水口升高" : "进水口不升高");
        }
        // Both sides of the valid index range throw out_of_range.
        EXPECT_THROW(t.Row(-1), std::out_of_range);
        EXPECT_THROW(t.Row(c.rows), std::out_of_range);
    }
}

TEST(CulvertTables, SampleRowsAreStoredAsPrinted) {
    for (const SampleRow& s : kSamples) {
        const CulvertTableRow row = GetCulvertTable(s.kind).Row(s.number - 1);
        EXPECT_STREQ(row.m_szInlet, s.inlet) << s.kind << " " << s.number;
        std::istringstream printed(s.values);
        std::string item;
        std::size_t j = 0;
        while (std::getline(printed, item, ',')) {
            ASSERT_LT(j, row.m_aValues.size()) << s.kind << " " << s.number;
            const double value = TextToDouble(item);
            // In the reinforced-concrete table, a printed 0 in column 12 or 13 stands for an empty
            // cell and must be stored as nullopt.
            const bool emptySlope = s.kind == kRcSlabTable && j >= 12 && value == 0.0;
            if (emptySlope) EXPECT_FALSE(row.m_aValues[j]) << s.number << " col " << j;
            else EXPECT_EQ(row.m_aValues[j], value) << s.kind << " " << s.number << " col " << j;
            ++j;
        }
        // The printed list must cover every column, no more and no fewer.
        EXPECT_EQ(j, row.m_aValues.size()) << s.kind << " " << s.number;
    }
}

TEST(CulvertTables, OtherRowsFollowTheRelationsRounded) {
    int checked = 0;
    for (CulvertTableKind kind : kKinds) {
        const CulvertTable& t = GetCulvertTable(kind);
        for (int k = 0; k < t.RowCount(); ++k) {
            const CulvertTableRow row = t.Row(k);
            if (IsSample(kind, row.m_nNumber)) continue;
            // Recompute dereferences the keys, so a missing key must fail here first.
            for (int j = 0; j < KeyColumns(kind); ++j) ASSERT_TRUE(row.m_aValues[j]) << kind << " " << row.m_nNumber;
            const Derived d = Recompute(kind, row);
            std::size_t j = KeyColumns(kind);
            // The recomputed columns must fill the row exactly, which keeps j inside m_aValues
            // below.
            ASSERT_EQ(j + d.m_aTwoDecimals.size() + d.m_aSlopes.size(), row.m_aValues.size()) << kind;
            for (double v : d.m_aTwoDecimals) {
                ASSERT_TRUE(row.m_aValues[j]) << kind << " " << row.m_nNumber << " col " << j;
                EXPECT_TRUE(RoundedFrom(*row.m_aValues[j], v, 2)) << kind << " " << row.m_nNumber << " col " << j;
                ++j, ++checked;
            }
            for (const std::optional<double>& s : d.m_aSlopes) {
                if (!s) {
                    EXPECT_FALSE(row.m_aValues[j]) << kind << " " << row.m_nNumber << " col " << j;
                } else {
                    ASSERT_TRUE(row.m_aValues[j]) << kind << " " << row.m_nNumber << " col " << j;
                    // Slopes are stored per mille with one decimal, so the fraction is scaled by
                    // 1000.
                    EXPECT_TRUE(RoundedFrom(*row.m_aValues[j], *s * 1000.0, 1)) << kind << " " << row.m_nNumber << " col " << j;
                    ++checked;
                }
                ++j;
            }
        }
    }
    // Nine derived cells a row (ten in the box table), the sample rows aside.
    EXPECT_EQ(checked, (26 - 2) * 9 + (74 - 2) * 9 + (53 - 1) * 10 + (37 - 2) * 9);
}

TEST(CulvertTables, RowKeysHangTogether) {
    // Raised inlet height by barrel height, the same in every rectangular table.
    std::map<double, double> raisedInlet;
    // Records the first raised inlet height seen for each Hd and requires every later one to
    // match. It returns true on the first sighting.
    auto inletOf = [&](double Hd, double inlet) {
        auto [it, added] = raisedInlet.emplace(Hd, inlet);
        return added || it->second == inlet;
    };
    for (CulvertTableKind kind : {kStoneSlabTable, kRcSlabTable, kBoxTable}) {
        const CulvertTable& t = GetCulvertTable(kind);
        // Box rows start with the span; slab rows have one column before it.
        const int size = kind == kBoxTable ? 0 : 1;  // column of the clear span
        std::vector<std::pair<double, double>> plain, raised;
        for (int k = 0; k < t.RowCount(); ++k) {
            const CulvertTableRow row = t.Row(k);
            const double B = *row.m_aValues[size], Hd = *row.m_aValues[size + 1], inlet = *row.m_aValues[size + 2];
            (row.m_bRaisedInlet ? raised : plain).push_back({B, Hd});
            if (row.m_bRaisedInlet) EXPECT_TRUE(inletOf(Hd, inlet)) << kind << " " << row.m_nNumber;
            else EXPECT_EQ(inlet, Hd) << kind << " " << row.m_nNumber;
            if (kind == kRcSlabTable) {
                // Exactly one maximum slope: Vmax 4.5 on the narrow spans, 6.0 on the others.
                const bool narrow = B == 1.1 || B == 1.4;
                EXPECT_EQ(row.m_aValues[12].has_value(), narrow) << row.m_nNumber;
                EXPECT_EQ(row.m_aValues[13].has_value(), !narrow) << row.m_nNumber;
            }
        }
        // The cover-slab tables repeat every size with a raised inlet; the box
        // table every span with the same four heights.
        if (kind != kBoxTable) {
            // The raised block repeats the plain block's (B, Hd) pairs in the same order.
            EXPECT_EQ(raised, plain) << kind;
        } else {
            std::vector<double> spans;
            // Distinct spans are taken run by run, so the plain rows must be grouped by span.
            for (const auto& p : plain)
                if (spans.empty() || spans.back() != p.first) spans.push_back(p.first);
            ASSERT_EQ(raised.size(), 4 * spans.size());
            for (std::size_t k = 0; k < raised.size(); ++k) {
                // Raised row k uses span k/4 and the height of raised row k%4. For example, k = 5
                // uses the second span and the second height.
                EXPECT_EQ(raised[k].first, spans[k / 4]) << k;
                EXPECT_EQ(raised[k].second, raised[k % 4].second) << k;
            }
        }
    }
    // Fifteen distinct barrel heights across the three rectangular tables.
    EXPECT_EQ(raisedInlet.size(), 15u);
    double previous = 0.0;
    // The map iterates in ascending Hd, so the inlet height must both exceed Hd and rise with it.
    for (const auto& [Hd, inlet] : raisedInlet) {
        EXPECT_GT(inlet, Hd);
        EXPECT_GT(inlet, previous);
        previous = inlet;
    }
    // Pipes: the inlet is the diameter unless raised; capacities rise within a diameter.
    const CulvertTable& pipe = GetCulvertTable(kPipeTable);
    for (int k = 0; k < pipe.RowCount(); ++k) {
        const CulvertTableRow row = pipe.Row(k);
        if (row.m_bRaisedInlet) EXPECT_GT(*row.m_aValues[1], *row.m_aValues[0]) << row.m_nNumber;
        else EXPECT_EQ(*row.m_aValues[1], *row.m_aValues[0]) << row.m_nNumber;
        if (k > 0) {
            const CulvertTableRow prev = pipe.Row(k - 1);
            // Only neighbouring rows with the same diameter and inlet form are compared; capacity
            // must rise strictly.
            if (prev.m_bRaisedInlet == row.m_bRaisedInlet && *prev.m_aValues[0] == *row.m_aValues[0]) {
                EXPECT_GT(*row.m_aValues[2], *prev.m_aValues[2]) << row.m_nNumber;
            }
        }
    }
}

TEST(CulvertTables, RowsAsTheGridShowsThem) {
    const std::vector<std::string> stone1 = GetCulvertTable(kStoneSlabTable).RowTexts(0);
    // RowTexts gives the number, the inlet text, then each value with three decimals.
    EXPECT_EQ(stone1, (std::vector<std::string>{"1", "进水口不升高", "0.750", "0.450", "0.600", "0.600", "0.310",
                                                 "0.570", "0.500", "0.370", "0.330", "1.860", "2.060", "12.200",
                                                 "126.500"}));
    const std::vector<std::string> rc74 = GetCulvertTable(kRcSlabTable).RowTexts(73);
    // 14 values plus number and inlet.
    ASSERT_EQ(rc74.size(), 16u);
    EXPECT_EQ(rc74[0], "74");
    EXPECT_EQ(rc74[1], "进水口升高");
    // An empty slope cell prints as an empty string.
    EXPECT_EQ(rc74[14], "");
    EXPECT_EQ(rc74[15], "9.200");
    EXPECT_EQ(GetCulvertTable(kRcSlabTable).RowTexts(0)[15], "");

    const std::vector<std::string> box = GetCulvertTable(kBoxTable).ColumnHeaders();
    EXPECT_EQ(box.front(), "序号");
    EXPECT_EQ(box[1], "进口形式");
    EXPECT_EQ(box[10], "出口水深");
    EXPECT_EQ(GetCulvertTable(kRcSlabTable).ColumnHeaders().back(), "最大坡度2");
    EXPECT_STREQ(GetCulvertTable(kPipeTable).m_szFormat,
                 "序号|进口形式       |管直径|进口净高|泄水能力|涵前水深|进口水深|临界水深|收缩水深|出口水深|临界流速|"
                 "收缩流速|临界坡度|最大坡度");
    const std::string note = GetCulvertTable(kPipeTable).m_szNote;
    // The text after the last newline, which is the note's final line.
    EXPECT_EQ(note.substr(note.rfind('\n') + 1),
              "    4、表中最大坡度指Vmax=6.0m/s时的最大坡度，且坡度单位均为千分之一。");
}
