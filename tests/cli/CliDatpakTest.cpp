// hydrovanta-cli compute --datpak: the drawing data of each document kind, the
// title and scale options, and the refusals.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace fs = std::filesystem;

namespace {

// Before each test the fixture makes one document of each kind that compute can export.
class CliDatpak : public hv::test::CliFixture {
protected:
    // The base SetUp runs first. A failed make is a fatal assertion, so the test body does not run
    // against missing documents.
    void SetUp() override {
        CliFixture::SetUp();
        // HV_FIXTURES is joined to the neighbouring literals at compile time. The single quotes
        // keep the path as one shell word.
        ASSERT_EQ(Cli("make xtf --from '" HV_FIXTURES "/xtf/trapezoid.json' -o section.xtf").status, 0);
        Write("flood.json", R"({"m_nFloods": 5, "m_dCsCvInput": 2, "m_aYears": [1998, 1999, 2000, 2001, 2002],
                                "m_aFlows": [820, 2150, 630, 1460, 1040]})");
        ASSERT_EQ(Cli("make plf --from flood.json -o flood.plf").status, 0);
        Write("survey.json", R"({"m_nMode": 1, "m_nCombination": 1, "m_dQ1": 251, "m_dQ2": 92, "m_dQ3": 20.5,
                                 "m_dCsCv": 2, "m_nFreqCount": 2, "m_aFreq": [1, 0.5]})");
        ASSERT_EQ(Cli("make dcf --from survey.json -o survey.dcf").status, 0);
    }
    // The record written by compute ARGS --datpak out.datpak; empty on failure.
    std::string Datpak(const std::string& args) {
        // The old record is removed first so the slurp can only see what this run wrote.
        fs::remove(m_dir / "out.datpak");
        const hv::test::CliRun o = Cli("compute " + args + " --datpak out.datpak");
        EXPECT_EQ(o.status, 0) << args << ": " << o.err;
        return Slurp("out.datpak");
    }

};

// Copies four bytes in host byte order starting at off. Past the end it returns 0, so a short
// record fails the comparisons without reading out of bounds.
std::int32_t Int(const std::string& b, std::size_t off) {
    std::int32_t v = 0;
    if (off + 4 <= b.size()) std::memcpy(&v, b.data() + off, 4);
    return v;
}
// Returns -1 when the four bytes would run past the end, so a truncated record cannot pass a check
// expecting 0.
float Real(const std::string& b, std::size_t off) {
    float v = -1;
    if (off + 4 <= b.size()) std::memcpy(&v, b.data() + off, 4);
    return v;
}
// Reads a fixed-width field and cuts it at the first NUL. A 32-byte field holding "99.10" and then
// zero bytes gives "99.10"; a field past the end gives empty text.
std::string Text(const std::string& b, std::size_t off, std::size_t size) {
    if (off + size > b.size()) return {};
    const std::string field = b.substr(off, size);
    return field.substr(0, field.find('\0'));
}
// Kept as raw bytes because the record stores GBK text, not UTF-8.
const char* const kDesignerGbk = "\xd5\xd4  \xbc\xd7";  // 赵  甲

}  // namespace

TEST_F(CliDatpak, EachKindWritesItsRecordWithTheDialogDefaults) {
    const std::string x = Datpak("section.xtf");
    // All three kinds produce a record of the same 4548 bytes.
    ASSERT_EQ(x.size(), 4548u);
    // This word tells the kinds apart: the tests expect 1 for .xtf, 2 for .plf and 3 for .dcf.
    EXPECT_EQ(Int(x, 4128), 1);
    EXPECT_EQ(Int(x, 0), 6);
    EXPECT_EQ(Real(x, 4), 10.5f);
    // With no scale options the mode is 0 with 1000 and 200, the same as the first case of
    // TitlesAndScales.
    EXPECT_EQ(Int(x, 8), 0);
    EXPECT_EQ(Real(x, 12), 1000.0f);
    EXPECT_EQ(Real(x, 16), 200.0f);
    // stored as distances with elevations: the record holds the stations
    const float stations[] = {0, 50, 55, 65, 70, 120}, elevations[] = {11, 10, 5, 5, 10, 11};
    // Stations start at offset 20 and elevations at 2020, which leaves 2000 bytes, room for 500
    // floats, between the two arrays.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Real(x, 20 + 4 * i), stations[i]) << i;
        EXPECT_EQ(Real(x, 2020 + 4 * i), elevations[i]) << i;
    }
    const auto xr = nlohmann::json::parse(Cli("compute section.xtf --json").out);
    // Results are compared after a cast to float because the record holds four-byte reals.
    // Equality then requires that exactly the computed double was stored.
    EXPECT_EQ(Real(x, 4024), static_cast<float>(xr["m_dDesignDischarge"].get<double>()));
    EXPECT_EQ(Real(x, 4068), static_cast<float>(xr["m_dZoneResults"][1][2].get<double>()));  // channel velocity
    EXPECT_EQ(Text(x, 4388, 32), kDesignerGbk);
    EXPECT_EQ(Text(x, 4516, 32), "99.10");

    const std::string p = Datpak("flood.plf");
    ASSERT_EQ(p.size(), 4548u);
    const auto pr = nlohmann::json::parse(Cli("compute flood.plf --json").out);
    EXPECT_EQ(Int(p, 4128), 2);
    EXPECT_EQ(Int(p, 0), 5);
    EXPECT_EQ(Real(p, 4), static_cast<float>(pr["m_dMean"].get<double>()));
    EXPECT_EQ(Real(p, 8), static_cast<float>(pr["m_dFitCv"].get<double>()));
    EXPECT_EQ(Real(p, 12), static_cast<float>(pr["m_dCsTheory"].get<double>()));
    EXPECT_EQ(Real(p, 16), static_cast<float>(pr["m_dFitCs"].get<double>()));
    // The 2150 flood flow is expected at offset 420.
    EXPECT_EQ(Real(p, 420), 2150.0f);
    EXPECT_EQ(Text(p, 4388, 32), kDesignerGbk);

    const std::string d = Datpak("survey.dcf");
    ASSERT_EQ(d.size(), 4548u);
    const auto dr = nlohmann::json::parse(Cli("compute survey.dcf --json").out);
    EXPECT_EQ(Int(d, 4128), 3);
    EXPECT_EQ(Int(d, 0), 2);
    EXPECT_EQ(Real(d, 4), static_cast<float>(dr["m_dCs"].get<double>()));
    EXPECT_EQ(Real(d, 8), static_cast<float>(dr["m_dCv"].get<double>()));
    EXPECT_EQ(Real(d, 12), static_cast<float>(dr["m_dMean"].get<double>()));
    EXPECT_EQ(Real(d, 128), 1.0f);
    EXPECT_EQ(Real(d, 132), 0.5f);
    EXPECT_EQ(Real(d, 136), 0.0f);  // beyond the count
    // The expected 128-byte field is given as raw GBK bytes and compared as they stand.
    EXPECT_EQ(Text(d, 4132, 128), "K100\xca\xbe\xc0\xfd\xb6\xce\xb8\xdf\xcb\xd9\xb9\xab\xc2\xb7");
}

TEST_F(CliDatpak, TitlesAndScales) {
    // Each --title NAME=TEXT replaces one title field; fields that are not named keep their
    // defaults.
    std::string b = Datpak("survey.dcf --title '设计人=李四' --title '日期=2026.01'");
    EXPECT_EQ(Text(b, 4388, 32), "\xc0\xee\xcb\xc4");  // 李四
    EXPECT_EQ(Text(b, 4516, 32), "2026.01");
    EXPECT_EQ(Text(b, 4420, 32), "\xc7\xae  \xd2\xd2");  // 钱  乙 unchanged

    struct Case {
        const char* options;
        int mode;
        float h, v;
    };
    const Case cases[] = {
        {"", 0, 1000, 200},
        {"--scale-mode 2", 2, 0, 0},
        {"--scale-mode 1 --hscale 500 --vscale 50.5", 1, 500, 50.5f},
        {"--scale-mode 1", 1, 1000, 200},  // the boxes keep what 默认 showed
    };
    // Each scale case writes a fresh record and checks the mode and both scales.
    for (const Case& c : cases) {
        b = Datpak(std::string("section.xtf ") + c.options);
        EXPECT_EQ(Int(b, 8), c.mode) << c.options;
        EXPECT_EQ(Real(b, 12), c.h) << c.options;
        EXPECT_EQ(Real(b, 16), c.v) << c.options;
    }
}

TEST_F(CliDatpak, BadOptionsAndRefusals) {
    struct Case {
        const char* args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"section.xtf --datpak out.datpak --title '比例=1'", 2, "--title 应为 名称=文字"},
        {"section.xtf --datpak out.datpak --title 设计人", 2, "--title 应为 名称=文字"},
        {"section.xtf --datpak out.datpak --title '设计人=\xF0\x9F\x98\x80'", 2, "“设计人”中含有无法用GBK编码保存的字符"},
        {"section.xtf --datpak out.datpak --hscale 500", 2, "--hscale 和 --vscale 只用于 --scale-mode 1"},
        {"section.xtf --datpak out.datpak --scale-mode 1 --hscale 0", 2, "自定义的水平比例和垂直比例应为大于0的数值!"},
        {"section.xtf --datpak out.datpak --scale-mode 1 --hscale 1e39", 2, "超出绘图数据能保存的范围"},
        {"section.xtf --datpak out.datpak --scale-mode 1 --vscale 1e-50", 2, "超出绘图数据能保存的范围"},
        {"flood.plf --datpak out.datpak --scale-mode 2", 2, "只用于 .xtf 文档"},
        {"section.xtf --title '设计人=李四'", 2, "只与 --datpak 一起使用"},
    };
    // Every bad option exits 2 before any computing. stdout stays empty and no record file
    // appears.
    for (const Case& c : cases) {
        const hv::test::CliRun o = Cli(std::string("compute ") + c.args);
        EXPECT_EQ(o.status, c.status) << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << ": " << o.err;
        EXPECT_TRUE(o.out.empty()) << c.args;  // refused before computing
        EXPECT_FALSE(fs::exists(m_dir / "out.datpak")) << c.args;
    }

    // more requested frequencies than the record carries: computed, not exported
    std::string many = R"({"m_nMode": 3, "m_dCs": 1, "m_dCv": 0.5, "m_dMean": 100, "m_nFreqCount": 501, "m_aFreq": [)";
    // Writes 501 frequencies, each 1, separated by commas.
    for (int i = 0; i < 501; ++i) many += (i ? ",1" : "1");
    Write("many.json", many + "]}");
    ASSERT_EQ(Cli("make dcf --from many.json -o many.dcf").status, 0);
    hv::test::CliRun o = Cli("compute many.dcf --datpak out.datpak");
    // Too many frequencies is a failure found while exporting, so the status is 1, unlike the
    // option errors' 2. No partial record is left behind.
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("计算频率个数(501)超过绘图数据所能容纳的500个,无法输出绘图数据!"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(m_dir / "out.datpak"));

    // a file that cannot be created
    o = Cli("compute survey.dcf --datpak missing/out.datpak");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("无法写文件:missing/out.datpak"), std::string::npos) << o.err;
}
