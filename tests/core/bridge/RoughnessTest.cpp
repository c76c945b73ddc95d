/*
 * Tests the channel and floodplain roughness queries, where each is a cascade of entry lists and a
 * path of positions picks one entry per level. RoughnessEntries gives the list under a parent
 * path, and RoughnessValue gives the 1/n value at a complete path or 0 anywhere else.
 * RoughnessPathOfTexts maps chosen entry texts back to positions, and FirstEntriesBelow completes
 * a prefix with the first entry of every lower list. The checks cover every printed value, texts
 * placed under the wrong parent, out-of-range positions, the dialog's starting selections and its
 * captions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/Roughness.h"

using namespace hv;

namespace {

// Collects each entry's text in list order, so a whole list can be compared with a vector of
// strings in one assertion.
std::vector<std::string> Texts(std::span<const RoughnessEntry> entries) {
    std::vector<std::string> out;
    for (const RoughnessEntry& e : entries) out.emplace_back(e.m_szText);
    return out;
}

}  // namespace

// Values 1/n of the channel query as the printed table gives them:
// [reach][bed] = {bank 1, bank 2}.
constexpr int kPrintedChannelValues[3][3][2] = {
    {{55, 50}, {45, 40}, {35, 30}},
    {{45, 40}, {35, 30}, {25, 20}},
    {{35, 30}, {25, 20}, {15, 12}},
};

TEST(Roughness, EveryChannelChoiceHasItsPrintedValue) {
    const RoughnessQuery& q = ChannelRoughness();
    // The empty path asks for the top list, the reaches; each lower call passes the positions
    // chosen so far as the parent.
    ASSERT_EQ(RoughnessEntries(q, {}).size(), 3u);
    int leaves = 0;
    for (int reach = 0; reach < 3; ++reach) {
        ASSERT_EQ(RoughnessEntries(q, {reach}).size(), 3u) << reach;
        for (int bed = 0; bed < 3; ++bed) {
            ASSERT_EQ(RoughnessEntries(q, {reach, bed}).size(), 2u) << reach << bed;
            for (int bank = 0; bank < 2; ++bank) {
                EXPECT_EQ(RoughnessValue(q, {reach, bed, bank}), kPrintedChannelValues[reach][bed][bank])
                    << reach << bed << bank;
                // A full three-level path is a leaf, so no list is shown below it.
                EXPECT_TRUE(RoughnessEntries(q, {reach, bed, bank}).empty());
                ++leaves;
            }
        }
    }
    // 3 reaches × 3 beds × 2 banks = 18 leaves, so a loop that stops early is caught.
    EXPECT_EQ(leaves, 18);
}

TEST(Roughness, FloodplainShapeAndValues) {
    const RoughnessQuery& q = FloodplainRoughness();
    EXPECT_EQ(RoughnessEntries(q, {}).size(), 3u);
    EXPECT_EQ(RoughnessEntries(q, {0}).size(), 2u);
    EXPECT_EQ(RoughnessEntries(q, {1}).size(), 2u);
    EXPECT_TRUE(RoughnessEntries(q, {2}).empty());  // the third vegetation has no plan-form list
    // The first two vegetations each have two plan forms; the third is itself a leaf.
    EXPECT_EQ(RoughnessValue(q, {0, 0}), 25);
    EXPECT_EQ(RoughnessValue(q, {0, 1}), 20);
    EXPECT_EQ(RoughnessValue(q, {1, 0}), 15);
    EXPECT_EQ(RoughnessValue(q, {1, 1}), 11);
    // A one-position path is complete here because the third vegetation's plan-form list is empty.
    EXPECT_EQ(RoughnessValue(q, {2}), 9);
}

// Combinations given by entry text, copied from the printed lists, down every
// level of both cascades; each one's positions and value.
TEST(Roughness, CombinationsByText) {
    // Each case names the query, the text chosen at each level from the top, the positions those
    // texts must map to and the value at that leaf.
    struct Case {
        const RoughnessQuery& query;
        std::vector<std::string> texts;
        std::vector<int> path;
        int value;
    };
    const Case cases[] = {
        {ChannelRoughness(),
         {"河段顺直或下游略有扩散;断面宽阔、规则;水流通畅", "砂质或土质河床,河底平顺", "平顺的土岸或人工堤防"},
         {0, 0, 0}, 55},
        {ChannelRoughness(),
         {"河段顺直或下游略有扩散;断面宽阔、规则;水流通畅", "卵石、块石河床;河床上有水生物",
          "不平顺的岩岸或灌丛中密的河岸"},
         {0, 2, 1}, 30},
        {ChannelRoughness(),
         {"河段上下游接弯道或下游有卡口、支流汇入等输水影响;复式断面;水流不够通畅",
          "卵石、圆砾河床,河底不够平顺;长中密水生植物", "不平顺的岩岸或灌丛中密的河岸"},
         {1, 1, 1}, 30},
        {ChannelRoughness(),
         {"河段上下游接弯道或下游有卡口、支流汇入等输水影响;复式断面;水流不够通畅",
          "卵石、块石、圆漂河床;河底间有深坑、石梁或水生植物", "参差不齐的卵石、圆砾河岸或土岸;略有凸凹的岩岸"},
         {1, 2, 0}, 25},
        {ChannelRoughness(),
         {"山区峡谷河段;急弯间的河段或弯曲河段;阻塞的复式断面;水流曲折不畅;流向紊乱", "砂、圆砂河床;边滩、砂洲犬牙交错",
          "有矶石或丁坝挑流者"},
         {2, 0, 1}, 30},
        {ChannelRoughness(),
         {"山区峡谷河段;急弯间的河段或弯曲河段;阻塞的复式断面;水流曲折不畅;流向紊乱",
          "卵石、块石、大漂石河床,石梁、跌水、孤石交错,或水生植物稠密,阻水严重", "参差不齐的岩岸或灌丛中密的河岸"},
         {2, 2, 0}, 15},
        {ChannelRoughness(),
         {"山区峡谷河段;急弯间的河段或弯曲河段;阻塞的复式断面;水流曲折不畅;流向紊乱",
          "卵石、块石、大漂石河床,石梁、跌水、孤石交错,或水生植物稠密,阻水严重",
          "两岸时有岩咀突出,很不平顺,形成强烈斜流、回水、死水的河岸"},
         {2, 2, 1}, 12},
        {FloodplainRoughness(), {"基本无植物或仅有稀疏草丛", "平面顺直,纵面平坦,水流通畅,没有串流且滩宽不大者"}, {0, 0}, 25},
        {FloodplainRoughness(), {"基本无植物或仅有稀疏草丛", "下游有束水影响,水流不够通畅;水流虽通畅,但河宽甚窄者"}, {0, 1}, 20},
        {FloodplainRoughness(), {"长有中等密度植物或已垦为耕地", "下游有无水影响,河宽甚宽,或有束水影响,滩宽较窄"}, {1, 0}, 15},
        {FloodplainRoughness(), {"长有中等密度植物或已垦为耕地", "平面不够平顺,下游有束水影响,河滩甚宽"}, {1, 1}, 11},
        {FloodplainRoughness(), {"长有稠密灌木丛或杂草林木丛生,阻水严重"}, {2}, 9},
    };
    for (const Case& c : cases) {
        const std::optional<std::vector<int>> path = RoughnessPathOfTexts(c.query, c.texts);
        // Failure messages carry the last text, which tells cases apart because it differs between
        // every pair of cases.
        ASSERT_TRUE(path) << c.texts.back();
        EXPECT_EQ(*path, c.path) << c.texts.back();
        EXPECT_EQ(RoughnessValue(c.query, *path), c.value) << c.texts.back();
        // The same texts are the entries the lists show at those positions.
        std::vector<int> parent;
        // Grows the parent one level at a time so each list is the one shown under the choices
        // above it; for {1, 1, 1} it reads the reaches under {}, the beds under {1} and the banks
        // under {1, 1}.
        for (std::size_t level = 0; level < c.path.size(); ++level) {
            const auto entries = RoughnessEntries(c.query, parent);
            ASSERT_LT(static_cast<std::size_t>(c.path[level]), entries.size());
            EXPECT_STREQ(entries[static_cast<std::size_t>(c.path[level])].m_szText, c.texts[level].c_str());
            parent.push_back(c.path[level]);
        }
    }
}

TEST(Roughness, EntriesThatDoNotBelongUnderTheirParentAreRefused) {
    const RoughnessQuery& ch = ChannelRoughness();
    const std::string reach1 = "河段顺直或下游略有扩散;断面宽阔、规则;水流通畅";
    const std::string reach2 = "河段上下游接弯道或下游有卡口、支流汇入等输水影响;复式断面;水流不够通畅";
    // A bed of reach 1 under reach 2.
    EXPECT_FALSE(RoughnessPathOfTexts(ch, {reach2, "砂质或土质河床,河底平顺"}));
    // The bed text belongs to reach 1's list only, so the direct search in reach 2's bed list
    // fails as the path lookup does.
    EXPECT_FALSE(FindRoughnessEntry(RoughnessEntries(ch, {1}), "砂质或土质河床,河底平顺"));
    // The valid beds under reach 2, in the order shown.
    EXPECT_EQ(Texts(RoughnessEntries(ch, {1})),
              (std::vector<std::string>{"砂、圆砾河床,边滩交错", "卵石、圆砾河床,河底不够平顺;长中密水生植物",
                                        "卵石、块石、圆漂河床;河底间有深坑、石梁或水生植物"}));
    // A bank that several beds share is still refused under a bed that lacks it.
    EXPECT_FALSE(RoughnessPathOfTexts(ch, {reach1, "砂质或土质河床,河底平顺", "不平顺的岩岸或灌丛中密的河岸"}));
    // A list label, a near miss and an empty text are no entries.
    EXPECT_FALSE(RoughnessPathOfTexts(ch, {"河段平面及水流状态："}));
    // Texts must match exactly; one trailing space is enough to refuse the entry.
    EXPECT_FALSE(RoughnessPathOfTexts(ch, {reach1 + " "}));
    EXPECT_FALSE(RoughnessPathOfTexts(ch, {""}));
    // Nothing below a leaf: the third vegetation takes no plan form.
    const RoughnessQuery& fp = FloodplainRoughness();
    EXPECT_FALSE(RoughnessPathOfTexts(
        fp, {"长有稠密灌木丛或杂草林木丛生,阻水严重", "平面顺直,纵面平坦,水流通畅,没有串流且滩宽不大者"}));
    // A partial selection is a valid path, but not a value.
    const auto partial = RoughnessPathOfTexts(ch, {reach2});
    ASSERT_TRUE(partial);
    EXPECT_EQ(*partial, std::vector<int>{1});
    // One level of three is a valid path, but a value belongs only to a leaf, so this gives 0.
    EXPECT_EQ(RoughnessValue(ch, *partial), 0);
}

TEST(Roughness, PositionsOutsideTheListsGiveZero) {
    const RoughnessQuery& ch = ChannelRoughness();
    const RoughnessQuery& fp = FloodplainRoughness();
    struct Case {
        const RoughnessQuery& query;
        std::vector<int> path;
        int value;
    };
    // Any position out of range at any level, negative or one past the end, gives 0. So does a
    // path shorter than the cascade's depth, such as {} or {2, 2}.
    const Case cases[] = {
        {ch, {3, 0, 0}, 0},  {ch, {0, 3, 0}, 0},  {ch, {0, 0, 2}, 0},  {ch, {-1, 0, 0}, 0},
        {ch, {0, 0, -1}, 0}, {ch, {}, 0},         {ch, {2, 2}, 0},     {fp, {3, 0}, 0},
        {fp, {0, 2}, 0},     {fp, {1, -1}, 0},    {fp, {0}, 0},
        // The third vegetation shows 9 whatever the (empty) plan-form list reports.
        {fp, {2, -1}, 9},    {fp, {2, 0}, 9},     {fp, {2, 1}, 9},
    };
    for (const Case& c : cases) {
        std::string where;
        // Spells the path out, for example {0, 0, -1} as "0 0 -1 ", so a failing case can be
        // identified.
        for (int p : c.path) where += std::to_string(p) + " ";
        EXPECT_EQ(RoughnessValue(c.query, c.path), c.value) << where;
    }
    // A list below a parent position that does not exist is empty rather than an error.
    EXPECT_TRUE(RoughnessEntries(ch, {3}).empty());
    EXPECT_TRUE(RoughnessEntries(ch, {0, -1}).empty());
}

// The selection a dialog shows at opening and after choosing an entry: first
// entries below it.
TEST(Roughness, FirstEntriesBelowAChoice) {
    const RoughnessQuery& ch = ChannelRoughness();
    const RoughnessQuery& fp = FloodplainRoughness();
    struct Case {
        const RoughnessQuery& query;
        std::vector<int> prefix;
        std::vector<int> path;
        int value;
    };
    const Case cases[] = {
        {ch, {}, {0, 0, 0}, 55},  {ch, {1}, {1, 0, 0}, 45},     {ch, {2}, {2, 0, 0}, 35},
        {ch, {2, 2}, {2, 2, 0}, 15}, {ch, {1, 1, 1}, {1, 1, 1}, 30},
        {fp, {}, {0, 0}, 25},     {fp, {1}, {1, 0}, 15},        {fp, {2}, {2}, 9},
    };
    for (const Case& c : cases) {
        // Fills each level below the prefix with position 0 until a leaf is reached; {ch, {2, 2}}
        // becomes {2, 2, 0} with value 15. A prefix that is already a leaf, like {1, 1, 1}, comes
        // back unchanged.
        const auto path = FirstEntriesBelow(c.query, c.prefix);
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, c.path);
        EXPECT_EQ(RoughnessValue(c.query, *path), c.value);
    }
    // Gives nothing for a prefix naming a missing position ({3}), a prefix longer than the cascade
    // ({0, 0, 0, 0}), or a prefix continuing past the floodplain's third vegetation ({2, 0}).
    EXPECT_FALSE(FirstEntriesBelow(ch, {3}));
    EXPECT_FALSE(FirstEntriesBelow(ch, {0, 0, 0, 0}));
    EXPECT_FALSE(FirstEntriesBelow(fp, {2, 0}));
}

TEST(Roughness, CaptionsAndLabels) {
    const RoughnessQuery& ch = ChannelRoughness();
    EXPECT_STREQ(ch.m_szTitle, "河槽糙率系数1/n查询");
    // There is one list label per cascade level: three for the channel here and two for the
    // floodplain below, matching the path lengths used above.
    ASSERT_EQ(ch.m_aListLabels.size(), 3u);
    EXPECT_STREQ(ch.m_aListLabels[0], "河段平面及水流状态：");
    EXPECT_STREQ(ch.m_aListLabels[1], "河床组成及床面情况：");
    EXPECT_STREQ(ch.m_aListLabels[2], "岸壁及植被情况：");
    EXPECT_STREQ(ch.m_szResultLabel, "糙率系数:");
    const RoughnessQuery& fp = FloodplainRoughness();
    EXPECT_STREQ(fp.m_szTitle, "河滩糙率系数查询");
    ASSERT_EQ(fp.m_aListLabels.size(), 2u);
    EXPECT_STREQ(fp.m_aListLabels[0], "滩底植被情况:");
    EXPECT_STREQ(fp.m_aListLabels[1], "平面及水流状态:");
    // Both queries show the same result label.
    EXPECT_STREQ(fp.m_szResultLabel, "糙率系数:");
}
