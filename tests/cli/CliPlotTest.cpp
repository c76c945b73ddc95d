// hydrovanta-cli compute FILE --plot OUT: each document kind's figure as PNG,
// SVG and PDF without a display, the results printed as without --plot, and
// the refusals that write nothing.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/CliFixture.h"

namespace fs = std::filesystem;

namespace {

using hv::test::CliRun;

class CliPlot : public hv::test::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // As a batch run on a server: no display, no platform chosen.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
    }
};

const struct Kind {
    const char* kind;
    const char* json;
} kKinds[] = {
    {"xtf", R"({"m_nCoordinateMode": 3, "m_dRoughLeft": 20, "m_dRoughChannel": 40, "m_dRoughRight": 25,
        "m_dSlope": 0.1, "m_nSectionPoints": 6, "m_nLeftPoints": 2, "m_nRightPoints": 2, "m_dHorizontalStep": 0.5,
        "m_dVerticalStep": 0.01, "m_dPrecision": 0.001, "m_nComputeMode": 1, "m_dKnownValue": 10.5,
        "m_aStations": [0, 50, 5, 10, 5, 50], "m_aElevations": [11, 10, 5, 5, 10, 11]})"},
    {"plf", R"({"m_nFloods": 5, "m_dCsCvInput": 2.5, "m_aYears": [1998, 1999, 2000, 2001, 2002],
        "m_aFlows": [820, 1460, 630, 2150, 1040]})"},
    {"dcf", R"({"m_nMode": 3, "m_dCs": 1, "m_dCv": 0.5, "m_dMean": 100, "m_nFreqCount": 2, "m_aFreq": [1, 2]})"},
};

}  // namespace

TEST_F(CliPlot, EachKindWritesPngSvgAndPdfAndPrintsTheSameResults) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.kind);
        const std::string doc = std::string("doc.") + k.kind;
        ASSERT_EQ(Cli(std::string("make ") + k.kind + " --from - -o " + doc, k.json).status, 0);
        const CliRun plain = Cli("compute " + doc + " --report plain.rep --date D");
        ASSERT_EQ(plain.status, 0) << plain.err;
        for (const char* ext : {"png", "svg", "pdf"}) {
            SCOPED_TRACE(ext);
            const std::string out = std::string("fig.") + ext;
            const CliRun r = Cli("compute " + doc + " --report plotted.rep --date D --plot " + out);
            ASSERT_EQ(r.status, 0) << r.err;
            // the results and the report are those of a run without --plot
            EXPECT_EQ(r.out, plain.out);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(Slurp("plotted.rep"), Slurp("plain.rep"));
            const std::string bytes = Slurp(out);
            ASSERT_GT(bytes.size(), 2000u);
            if (std::string(ext) == "png") {
                EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            } else if (std::string(ext) == "svg") {
                EXPECT_NE(bytes.find("<svg"), std::string::npos);
                EXPECT_NE(bytes.find("</svg>"), std::string::npos);
                // the title line names the document, the axes carry their
                // titles (text runs split where the font changes) and values
                const bool section = std::string(k.kind) == "xtf";
                EXPECT_NE(bytes.find(doc), std::string::npos);
                EXPECT_NE(bytes.find(section ? ">高程<" : ">流量<"), std::string::npos);
                EXPECT_NE(bytes.find(section ? ">10.5<" : ">99.9<"), std::string::npos);
            } else {
                EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
                EXPECT_NE(bytes.rfind("%%EOF"), std::string::npos);
                EXPECT_NE(bytes.find("/Type /Page"), std::string::npos);
            }
            fs::remove(Path(out));
        }
    }
}

TEST_F(CliPlot, RefusalsWriteNoFigure) {
    ASSERT_EQ(Cli("make plf --from - -o doc.plf", kKinds[1].json).status, 0);
    // an unknown format or a size out of range is bad usage, found before computing
    const struct {
        const char* args;
        int status;
    } cases[] = {
        {"compute doc.plf --plot fig.bmp", 2},
        {"compute doc.plf --plot fig.png --plot-size 50x50", 2},
        {"compute doc.plf --plot fig.png --plot-size wide", 2},
        {"compute doc.plf --plot fig.png --plot-size 7000x800", 2},
        {"compute missing.plf --plot fig.png", 2},
        {"compute doc.plf --plot nofolder/fig.png", 1},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << c.args;
        EXPECT_FALSE(fs::exists(Path("fig.png")) || fs::exists(Path("fig.bmp"))) << c.args;
    }
    // a section the computation refuses (fewer points than the floodplains) has no figure
    ASSERT_EQ(Cli("make xtf --from - -o bad.xtf",
                  R"({"m_nCoordinateMode": 1, "m_nSectionPoints": 2, "m_nLeftPoints": 2, "m_nRightPoints": 2,
                      "m_aStations": [0, 1], "m_aElevations": [1, 0]})")
                  .status,
              0);
    const CliRun r = Cli("compute bad.xtf --plot fig.png");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(Path("fig.png")));
}

TEST_F(CliPlot, PngHasTheChosenSize) {
    ASSERT_EQ(Cli("make dcf --from - -o doc.dcf", kKinds[2].json).status, 0);
    ASSERT_EQ(Cli("compute doc.dcf --plot fig.png --plot-size 900x500").status, 0);
    const std::string png = Slurp("fig.png");
    ASSERT_GT(png.size(), 24u);
    auto be32 = [&](std::size_t at) {
        return (unsigned(static_cast<unsigned char>(png[at])) << 24) | (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
               (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) | unsigned(static_cast<unsigned char>(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 900u);  // IHDR width and height
    EXPECT_EQ(be32(20), 500u);
}
