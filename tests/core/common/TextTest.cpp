/*
 * Checks the text helpers the reports rely on. TextToDouble and TextToInt read a leading number
 * the way atof and atoi do, and Fmt3 prints three decimals, including inf and nan. Formatting and
 * parsing must not follow a decimal-comma LC_NUMERIC. Gbk encodes, decodes and cuts on character
 * boundaries, and refuses what GBK cannot hold. ReportBytes turns report text into GBK with CRLF
 * line ends, and ReportDate gives a C-locale weekday and date.
 */
#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/Gbk.h"
#include "common/Report.h"
#include "common/TextNumber.h"

using namespace hv;

TEST(TextNumber, ReadsLikeAtof) {
    struct Case { const char* text; double value; };
    // Leading blanks are skipped and trailing text is ignored. Empty or non-numeric text gives 0.
    // "3,5" stops at the comma and gives 3.0, so a comma is never read as a decimal point.
    const Case cases[] = {
        {"1.5", 1.5},   {"  -2.25abc", -2.25}, {"", 0.0},       {"abc", 0.0},
        {"1e3", 1000.0}, {".5", 0.5},          {"+7.", 7.0},    {"3,5", 3.0},
        {"\t12", 12.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;
}

TEST(TextNumber, ReadsLikeAtoi) {
    struct Case { const char* text; int value; };
    const Case cases[] = {{"5", 5}, {" -1", -1}, {"12.9", 12}, {"x3", 0}, {"", 0}, {"+4", 4},
                          {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
}

TEST(TextNumber, ThreeDecimalsAndNonFiniteValues) {
    EXPECT_EQ(Fmt3(1.0), "1.000");
    // The sign survives rounding: -0.0005 is printed as "-0.001", not "-0.000" or "0.001".
    EXPECT_EQ(Fmt3(-0.0005), "-0.001");
    EXPECT_EQ(Fmt3(2.0005), "2.001");  // binary 2.0005 is slightly above, printf rounds it up
    EXPECT_EQ(Fmt3(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(Fmt3(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(Fmt3(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(TextNumber, FormattingIgnoresTheProcessLocale) {
    // a user locale with a decimal comma must not change what is shown or written
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* set = nullptr;
    for (const char* l : commaLocales)
        if ((set = std::setlocale(LC_NUMERIC, l))) break;
    EXPECT_EQ(Fmt3(1220.0), "1220.000");
    ReportText r;
    r.Printf("%-10.3f|", 2.5);
    EXPECT_EQ(r.Text(), "2.500     |");
    EXPECT_DOUBLE_EQ(TextToDouble("3.25"), 3.25);
    // Resets LC_NUMERIC to C so later tests in the same process see the default locale.
    std::setlocale(LC_NUMERIC, "C");
    // The skip comes after the checks, so they still ran under C and only the outcome is marked.
    if (!set) GTEST_SKIP() << "no decimal-comma locale installed; checked under C only";
}

TEST(Gbk, RoundTripAndRefusal) {
    const std::string text = "形态法计算结果输出";
    auto gbk = Gbk::Encode(text);
    ASSERT_TRUE(gbk);
    // Nine characters at two bytes each give 18.
    EXPECT_EQ(gbk->size(), 18u);  // two bytes a character
    EXPECT_EQ(static_cast<unsigned char>((*gbk)[0]), 0xD0u);  // 形 = D0CE
    EXPECT_EQ(static_cast<unsigned char>((*gbk)[1]), 0xCEu);
    EXPECT_EQ(Gbk::Decode(*gbk), text);
    // Both a character outside GBK and bytes that are not UTF-8 give an empty result.
    EXPECT_FALSE(Gbk::Encode("emoji 😀"));
    EXPECT_FALSE(Gbk::Encode("\xff\xfe not utf-8"));
}

TEST(Gbk, CutNeverSplitsADoubleByteCharacter) {
    // Bytes 0–1 are the ASCII letters and bytes 2–5 are two double-byte characters. A limit of 3
    // therefore backs off to 2, and a limit of 5 backs off to 4.
    const std::string gbk = *Gbk::Encode("ab赵甲");  // 2 + 4 bytes
    EXPECT_EQ(Gbk::CutOnBoundary(gbk, 3), "ab");
    EXPECT_EQ(Gbk::CutOnBoundary(gbk, 4), gbk.substr(0, 4));
    EXPECT_EQ(Gbk::CutOnBoundary(gbk, 5), gbk.substr(0, 4));
    EXPECT_EQ(Gbk::CutOnBoundary(gbk, 100), gbk);
}

TEST(Report, GbkWithCrlfLineEnds) {
    std::string bytes;
    { auto out = ReportBytes("\t标题\n\nA\n"); ASSERT_TRUE(out) << out.refusal.value_or(""); bytes = out.value; }
    // Every "\n" becomes "\r\n", including the empty line, and the tab is kept.
    EXPECT_EQ(bytes, "\t" + *Gbk::Encode("标题") + "\r\n\r\nA\r\n");
    const Checked<std::string> refused = ReportBytes("😀\n");
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.refusal->empty());
}

TEST(Report, DateIsInTheCLocaleFormat) {
    const std::string d = ReportDate();
    // e.g. "Saturday,December 12,2026"
    ASSERT_NE(d.find(','), std::string::npos);
    const std::string day = d.substr(0, d.find(','));
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    EXPECT_NE(std::find(std::begin(days), std::end(days), day), std::end(days)) << d;
    // size − rfind(',') − 1 counts the characters after the last comma; in "…,2026" that is 4.
    EXPECT_EQ(d.size() - d.rfind(',') - 1, 4u) << d;  // four-digit year at the end
}
