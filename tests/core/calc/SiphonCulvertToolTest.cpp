// The siphon calculator through its description: the grid's text and the bend
// count reach the computation as the grid would, 复核 writes no field, and a
// back-calculation that finds no size empties the size field.
#include <gtest/gtest.h>

#include "calc/CalcTool.h"
#include "culvert/SiphonCulvert.h"

using namespace hv;
using namespace hv::calc;

namespace {
const CalcTool& Siphon() { return *FindCalcTool("siphon"); }

Outcome RunWith(std::initializer_list<std::pair<const char*, const char*>> changes) {
    InputValues v = Siphon().Defaults();
    for (const auto& [key, text] : changes) EXPECT_FALSE(ApplyAssignment(Siphon(), std::string(key) + "=" + text, v));
    return Siphon().Run(v);
}

std::string Size(const Outcome& o) {
    auto it = o.m_values.find("D");
    return it == o.m_values.end() ? "unwritten" : ShownText(*Siphon().FindOutput("D"), it->second);
}

}  // namespace

TEST(SiphonCulvertTool, WorkedExamplesAndWhatIsWritten) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> changes;
        const char* size;    // the size field after computing
        const char* notice;  // said after the field is written
    };
    const Case cases[] = {
        // Two sharp 90° bends, 反算: D = 1.000, Qcap = 1.314.
        {{}, "1.000", "此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
        // 复核 of 0.9 m: too small; no field is written.
        {{{"check", "1"}, {"D", "0.9"}}, "unwritten", "此涵洞泄洪能力为1.059m^3/s<Qs=1.300,\n\t应加大断面尺寸!"},
        // A third grid row added by the count is empty and adds no loss.
        {{{"N", "3"}}, "1.000", "此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunWith(c.changes);
        ASSERT_FALSE(o.m_strMessage) << *o.m_strMessage;
        EXPECT_EQ(Size(o), c.size);
        EXPECT_EQ(o.m_strNotice.value_or(""), c.notice);
    }
    // Fewer bends give a smaller size: the grid's rows do reach the computation.
    EXPECT_EQ(Size(RunWith({{"N", "0"}, {"bends", ""}})), "0.820");
    // The count takes digits only, as its field does.
    for (const char* count : {"2.9", "-4", "x"}) {
        InputValues v = Siphon().Defaults();
        EXPECT_TRUE(ApplyAssignment(Siphon(), std::string("N=") + count, v)) << count;
    }
    EXPECT_EQ(Size(RunWith({{"N", "1"}, {"bends", "急弯:90"}})), "0.920");
    EXPECT_EQ(Size(RunWith({{"bends", "急弯:90,"}})), "0.920");
    EXPECT_NE(Size(RunWith({{"bends", "急弯:90,缓弯:45:2.5"}})), "1.000");
}

TEST(SiphonCulvertTool, RefusalsAndTheSizeFieldTheyEmpty) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> changes;
        const char* message;
        bool emptiesSize;
    };
    const Case cases[] = {
        {{{"Q", "200"}}, kSiphonSizeNotFound, true},  // beyond a 10 m section
        // A gentle bend without a radius has no capacity at any size.
        {{{"bends", "急弯:90,缓弯:90"}}, kSiphonSizeNotFound, true},
        {{{"N", "101"}}, kSiphonTooManyBends, false},
        {{{"bends", "急弯:90,急湾:90"}}, "转弯情况第2行的类型“急湾”应为急弯或缓弯", false},
        {{{"N", "1"}}, "转弯情况有2行,多于转弯个数1", false},
    };
    for (const Case& c : cases) {
        const Outcome o = RunWith(c.changes);
        EXPECT_EQ(o.m_strMessage.value_or("none"), c.message);
        EXPECT_TRUE(o.m_values.empty());
        EXPECT_EQ(o.m_aEmptied, c.emptiesSize ? std::vector<std::string>{"D"} : std::vector<std::string>{}) << c.message;
    }
}
