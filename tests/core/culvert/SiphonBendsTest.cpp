// The siphon's bends grid as one line of text: reading it row by row with a
// message that names the row, sizing it to the bend count, and writing a grid's
// cells so that the computation reads what the cells hold.
#include <gtest/gtest.h>

#include "common/TextNumber.h"
#include "culvert/SiphonBends.h"

using namespace hv;

namespace {
using Cells = std::vector<SiphonBendCells>;
}

TEST(SiphonBends, RowsOfTheText) {
    struct Case {
        const char* text;
        Cells rows;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"急弯:90,缓弯:45:2.5", {{"急弯", "90", ""}, {"缓弯", "45", "2.5"}}},
        {" 急弯 : 90 ,\t缓弯:45: 2.5 ", {{"急弯", "90", ""}, {"缓弯", "45", "2.5"}}},
        {"急弯：90，缓弯:45:2.5", {{"急弯", "90", ""}, {"缓弯", "45", "2.5"}}},  // full-width separators
        {",急弯:30", {{"", "", ""}, {"急弯", "30", ""}}},                     // a row without a type
        {"缓弯::2,急弯", {{"缓弯", "", "2"}, {"急弯", "", ""}}},
        {"急弯:1e1,急弯:-15", {{"急弯", "1e1", ""}, {"急弯", "-15", ""}}},
    };
    for (const Case& c : cases) {
        const SiphonBendRows r = ParseSiphonBendRows(c.text);
        EXPECT_FALSE(r.m_strMessage) << c.text << ": " << r.m_strMessage.value_or("");
        EXPECT_EQ(r.m_aRows, c.rows) << c.text;
    }
}

TEST(SiphonBends, BadTextNamesTheRow) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"急弯:90,急湾:90", "转弯情况第2行的类型“急湾”应为急弯或缓弯"},
        {"90", "转弯情况第1行的类型“90”应为急弯或缓弯"},
        {"急弯:90x", "转弯情况第1行的转角“90x”不是数值"},
        {"急弯:90,急弯:9 0", "转弯情况第2行的转角“9 0”不是数值"},
        {"急弯:90,急弯:90,缓弯:45:r", "转弯情况第3行的半径“r”不是数值"},
        {"急弯:90:1:2", "转弯情况第1行“急弯:90:1:2”应写作 类型:转角[:半径]"},
    };
    for (const Case& c : cases) {
        const SiphonBendRows r = ParseSiphonBendRows(c.text);
        EXPECT_EQ(r.m_strMessage.value_or("none"), c.message) << c.text;
        EXPECT_EQ(SiphonBendsFromText(c.text, 5).m_strMessage.value_or("none"), c.message) << c.text;
    }
}

TEST(SiphonBends, TheCountSizesTheGrid) {
    // Rows beyond the text are the empty rows the grid adds.
    SiphonBendList b = SiphonBendsFromText("急弯:90,缓弯:45:2.5", 4);
    ASSERT_FALSE(b.m_strMessage);
    ASSERT_EQ(b.m_aBends.size(), 4u);
    EXPECT_EQ(b.m_aBends[0].m_strType, "急弯");
    EXPECT_EQ(b.m_aBends[0].m_dAngle, 90.0);
    EXPECT_EQ(b.m_aBends[1].m_strType, "缓弯");
    EXPECT_EQ(b.m_aBends[1].m_dAngle, 45.0);
    EXPECT_EQ(b.m_aBends[1].m_dRadius, 2.5);
    for (int k : {2, 3}) {
        EXPECT_EQ(b.m_aBends[k].m_strType, "");
        EXPECT_EQ(b.m_aBends[k].m_dAngle, 0.0);
    }

    struct Case {
        const char* text;
        int count;
        int bends;  // -1: refused with message
        const char* message;
    };
    const Case cases[] = {
        {"", 0, 0, ""},
        {"", -3, 0, ""},                      // no bend rows at all
        {"急弯:90", 100, 100, ""},
        {"急弯:90", 101, -1, kSiphonTooManyBends},
        {"", 2000000000, -1, kSiphonTooManyBends},  // refused before any row is made
        {"急弯:90,急弯:90", 1, -1, "转弯情况有2行,多于转弯个数1"},
        {"急弯:90", 0, -1, "转弯情况有1行,多于转弯个数0"},
        {"急弯:90", -1, -1, "转弯情况有1行,多于转弯个数-1"},
    };
    for (const Case& c : cases) {
        b = SiphonBendsFromText(c.text, c.count);
        if (c.bends < 0) {
            EXPECT_EQ(b.m_strMessage.value_or("none"), c.message) << c.text << " N=" << c.count;
            EXPECT_TRUE(b.m_aBends.empty());
        } else {
            EXPECT_FALSE(b.m_strMessage) << c.text << " N=" << c.count;
            EXPECT_EQ(b.m_aBends.size(), static_cast<std::size_t>(c.bends)) << c.text << " N=" << c.count;
        }
    }
}

// Whatever the cells hold, the text reads back as the cells read with the
// atof rule, row for row.
TEST(SiphonBends, GridCellsAsText) {
    struct Case {
        Cells grid;
        const char* text;
    };
    const Case cases[] = {
        {{{"急弯", "90", ""}, {"急弯", "90", ""}}, "急弯:90,急弯:90"},
        {{{"缓弯", " 45 ", "2.5"}}, "缓弯:45:2.5"},
        {{{"急弯", "12abc", ""}, {"急弯", "abc", ""}}, "急弯:12,急弯:0"},
        {{{"急弯", "1,5", ""}, {"缓弯", "30", "2:5"}}, "急弯:1,缓弯:30:2"},  // separators typed into a cell
        {{{"缓弯", "", "3"}}, "缓弯::3"},
        {{{"", "", ""}, {"急弯", "30", ""}}, ",急弯:30"},
        {{{"", "", ""}}, ""},
        {{{"急弯", "0.1", ""}, {"急弯", ".1x", ""}, {"急弯", "1e400", ""}}, "急弯:0.1,急弯:0.1,急弯:1e400"},
    };
    for (const Case& c : cases) {
        const std::string text = SiphonBendsText(c.grid);
        EXPECT_EQ(text, c.text);
        const SiphonBendList b = SiphonBendsFromText(text, static_cast<int>(c.grid.size()));
        ASSERT_FALSE(b.m_strMessage) << text << ": " << *b.m_strMessage;
        ASSERT_EQ(b.m_aBends.size(), c.grid.size()) << text;
        for (std::size_t k = 0; k < c.grid.size(); ++k) {
            EXPECT_EQ(b.m_aBends[k].m_strType, c.grid[k].m_strType) << text;
            EXPECT_EQ(b.m_aBends[k].m_dAngle, TextToDouble(c.grid[k].m_strAngle)) << text << " row " << k + 1;
            EXPECT_EQ(b.m_aBends[k].m_dRadius, TextToDouble(c.grid[k].m_strRadius)) << text << " row " << k + 1;
        }
    }
}
