// hydrovanta-cli on cross-section documents: make, dump, compute and report.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/FileIo.h"

namespace fs = std::filesystem;

namespace {

struct Output {
    int status = -1;
    std::string out, err;
};

class CliXtf : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cli-xtf-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the CLI in the temporary folder with the given arguments (shell words).
    Output Run(const std::string& args) {
        const std::string cmd = "cd '" + dir.string() + "' && '" HV_CLI "' " + args + " >stdout.txt 2>stderr.txt";
        const int rc = std::system(cmd.c_str());
        Output o;
        o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        o.out = Read("stdout.txt");
        o.err = Read("stderr.txt");
        return o;
    }
    std::string Read(const std::string& name) {
        std::string bytes, err;
        hv::ReadFileBytes((dir / name).string(), bytes, err);
        return bytes;
    }
    void Write(const std::string& name, const std::string& text) {
        std::string err;
        ASSERT_TRUE(hv::WriteFileAtomic((dir / name).string(), text, err)) << err;
    }
    void MakeTrapezoid() {
        const Output o = Run("make xtf --from '" HV_FIXTURES "/xtf/trapezoid.json' -o trapezoid.xtf");
        ASSERT_EQ(o.status, 0) << o.err;
    }

    fs::path dir;
};

}  // namespace

TEST_F(CliXtf, MakeThenDumpRoundTrip) {
    MakeTrapezoid();
    Output dump = Run("dump trapezoid.xtf --json");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto j = nlohmann::json::parse(dump.out);
    std::string fixture, err;
    ASSERT_TRUE(hv::ReadFileBytes(HV_FIXTURES "/xtf/trapezoid.json", fixture, err)) << err;
    const auto in = nlohmann::json::parse(fixture);
    for (const auto& [key, value] : in.items()) EXPECT_EQ(j.at(key), value) << key;
    EXPECT_EQ(j.at("m_strFileId"), "Hydrovanta_XTF_V1.0");

    // the dumped JSON makes the same file again, byte for byte
    Write("dump.json", dump.out);
    ASSERT_EQ(Run("make xtf --from dump.json -o again.xtf").status, 0);
    EXPECT_EQ(Read("again.xtf"), Read("trapezoid.xtf"));
}

TEST_F(CliXtf, ComputePrintsTheResultsAndWritesTheReport) {
    MakeTrapezoid();
    const Output o = Run("compute trapezoid.xtf --report out.xtx --date 'Monday,January 05,2026'");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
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
    ASSERT_TRUE(hv::ReadFileBytes(HV_FIXTURES "/xtf/trapezoid.xtx", want, err)) << err;
    EXPECT_EQ(Read("out.xtx"), want);
    EXPECT_NE(want.find("\t55.000    5.000     \r\n"), std::string::npos);
}

TEST_F(CliXtf, ComputeJson) {
    MakeTrapezoid();
    const Output o = Run("compute trapezoid.xtf --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j.at("m_dDesignStage"), 10.5);
    EXPECT_NEAR(j.at("m_dDesignDischarge").get<double>(), 252.409, 5e-4);
    EXPECT_NEAR(j.at("m_dMeanVelocity").get<double>(), 2.589, 5e-4);
    ASSERT_EQ(j.at("m_dZoneResults").size(), 3u);
    EXPECT_NEAR(j["m_dZoneResults"][1][1].get<double>(), 85.0, 1e-9);  // channel area
    EXPECT_EQ(j["m_dZoneResults"][2][4], 0.5);                          // right maximum depth
    EXPECT_FALSE(j.contains("message"));
}

TEST_F(CliXtf, RefusalGoesToStderrWithStatusOne) {
    Write("bad.json", R"({"m_nSectionPoints": 4, "m_nLeftPoints": 1, "m_nRightPoints": 2,
                          "m_aStations": [0, 1, 2, 3], "m_aElevations": [3, 1, 1, 3]})");
    ASSERT_EQ(Run("make xtf --from bad.json -o bad.xtf").status, 0);
    Output o = Run("compute bad.xtf --report bad.xtx");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "左摊点数应不小于2!\n");
    EXPECT_EQ(o.out, "");
    EXPECT_FALSE(fs::exists(dir / "bad.xtx"));

    o = Run("compute bad.xtf --json");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(nlohmann::json::parse(o.out).at("message"), "左摊点数应不小于2!");

    // a foreign or missing file is bad input, not a refusal
    EXPECT_EQ(Run("compute missing.xtf").status, 2);
}
