// hydrovanta-cli on cross-section documents: make, dump, compute and report.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace fs = std::filesystem;

namespace {

class CliXtf : public hv::test::CliFixture {
protected:
    // HV_FIXTURES is joined to the literal at compile time. The path is single-quoted for the
    // shell.
    void MakeTrapezoid() {
        const hv::test::CliRun o = Cli("make xtf --from '" HV_FIXTURES "/xtf/trapezoid.json' -o trapezoid.xtf");
        ASSERT_EQ(o.status, 0) << o.err;
    }

};

}  // namespace

// The dump must hold every fixture key with its value, plus m_strFileId. Remaking from the dump
// must give the same bytes.
TEST_F(CliXtf, MakeThenDumpRoundTrip) {
    MakeTrapezoid();
    hv::test::CliRun dump = Cli("dump trapezoid.xtf --json");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto j = nlohmann::json::parse(dump.out);
    std::string fixture, err;
    { auto read = hv::ReadFileBytes(HV_FIXTURES "/xtf/trapezoid.json"); ASSERT_TRUE(read) << read.refusal.value_or(""); fixture = read.value; }
    const auto in = nlohmann::json::parse(fixture);
    // Only the fixture's keys are checked, so the dump may add others.
    for (const auto& [key, value] : in.items()) EXPECT_EQ(j.at(key), value) << key;
    EXPECT_EQ(j.at("m_strFileId"), "Hydrovanta_XTF_V1.0");

    // the dumped JSON makes the same file again, byte for byte
    Write("dump.json", dump.out);
    ASSERT_EQ(Cli("make xtf --from dump.json -o again.xtf").status, 0);
    EXPECT_EQ(Slurp("again.xtf"), Slurp("trapezoid.xtf"));
}

TEST_F(CliXtf, ComputePrintsTheResultsAndWritesTheReport) {
    MakeTrapezoid();
    // A fixed --date keeps the report equal to the stored file.
    const hv::test::CliRun o = Cli("compute trapezoid.xtf --report out.xtx --date 'Monday,January 05,2026'");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The values agree with each other: 6.25 + 85 + 6.25 = 97.5 of area, and 252.409 / 97.5 ≈
    // 2.589, the mean velocity.
    EXPECT_EQ(o.out,
              "断面设计流量\t252.409\n"
              "左滩设计流量\t1.590\n"
              "河槽设计流量\t248.833\n"
              "右滩设计流量\t1.987\n"
              "断面设计水位\t10.500\n"
              "断面平均流速\t2.589\n"
              "左滩设计流速\t0.254\n"
              "河槽设计流速\t2.927\n"
              "右滩设计流速\t0.318\n"
              "左滩平均水深\t0.255\n"
              "河槽平均水深\t4.159\n"
              "右滩平均水深\t0.255\n"
              "左滩最大水深\t0.500\n"
              "河槽最大水深\t5.500\n"
              "右滩最大水深\t0.500\n"
              "左滩水面宽度\t24.510\n"
              "河槽水面宽度\t20.440\n"
              "右滩水面宽度\t24.510\n"
              "左滩过水面积\t6.250\n"
              "河槽过水面积\t85.000\n"
              "右滩过水面积\t6.250\n");
    // GBK, CRLF; the file line shows the path as given, the points in absolute
    // stations (the file holds distances)
    std::string want, err;
    { auto read = hv::ReadFileBytes(HV_FIXTURES "/xtf/trapezoid.xtx"); ASSERT_TRUE(read) << read.refusal.value_or(""); want = read.value; }
    // The whole report is compared, so encoding, line ends and padding all count.
    EXPECT_EQ(Slurp("out.xtx"), want);
    EXPECT_NE(want.find("\t55.000    5.000     \r\n"), std::string::npos);
}

TEST_F(CliXtf, ComputeJson) {
    MakeTrapezoid();
    const hv::test::CliRun o = Cli("compute trapezoid.xtf --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    // The stage is exact. The other values only need to round to the three decimals printed in
    // text (within 5e-4).
    EXPECT_EQ(j.at("m_dDesignStage"), 10.5);
    EXPECT_NEAR(j.at("m_dDesignDischarge").get<double>(), 252.409, 5e-4);
    EXPECT_NEAR(j.at("m_dMeanVelocity").get<double>(), 2.589, 5e-4);
    ASSERT_EQ(j.at("m_dZoneResults").size(), 3u);
    // Zone 1 is the channel and index 1 its area: 85, as in the text output.
    EXPECT_NEAR(j["m_dZoneResults"][1][1].get<double>(), 85.0, 1e-9);  // channel area
    EXPECT_EQ(j["m_dZoneResults"][2][4], 0.5);                          // right maximum depth
    // Only refusals carry a message key.
    EXPECT_FALSE(j.contains("message"));
}

TEST_F(CliXtf, RefusalGoesToStderrWithStatusOne) {
    // One left point is accepted by make and only refused by compute.
    Write("bad.json", R"({"m_nSectionPoints": 4, "m_nLeftPoints": 1, "m_nRightPoints": 2,
                          "m_aStations": [0, 1, 2, 3], "m_aElevations": [3, 1, 1, 3]})");
    ASSERT_EQ(Cli("make xtf --from bad.json -o bad.xtf").status, 0);
    // A refused compute writes no report, exits 1 and prints only the message.
    hv::test::CliRun o = Cli("compute bad.xtf --report bad.xtx");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "左摊点数应不小于2!\n");
    EXPECT_EQ(o.out, "");
    EXPECT_FALSE(fs::exists(m_dir / "bad.xtx"));

    o = Cli("compute bad.xtf --json");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(nlohmann::json::parse(o.out).at("message"), "左摊点数应不小于2!");

    // a foreign or missing file is bad input, not a refusal
    EXPECT_EQ(Cli("compute missing.xtf").status, 2);
}
