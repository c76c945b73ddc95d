// The drawing-data record byte for byte: each kind against a record built
// field by field at its offsets, the scale modes, the capacity refusals and
// the title block's cutting and encoding.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "drawing/DrawingData.h"
#include "drawing/DrawingFill.h"
#include "drawing/DrawingParams.h"
#include "frequency/CPLFDoc.h"
#include "survey/CDCFDoc.h"
#include "xtf/CXTFDoc.h"

using namespace hv;

namespace {

// An expected record, assembled with plain memcpy at literal offsets
// (the test machine is little-endian, as the file is).
struct Fixture {
    std::string b = std::string(4548, '\0');
    void Int(std::size_t off, std::int32_t v) { std::memcpy(&b[off], &v, 4); }
    void Real(std::size_t off, double v) {
        const float f = static_cast<float>(v);
        std::memcpy(&b[off], &f, 4);
    }
    void Text(std::size_t off, const char* gbk) { std::memcpy(&b[off], gbk, std::strlen(gbk)); }
    // The dialog's default title block, in GBK.
    void DefaultTitles() {
        Text(4132, "K100\xca\xbe\xc0\xfd\xb6\xce\xb8\xdf\xcb\xd9\xb9\xab\xc2\xb7");  // K100示例段高速公路
        Text(4260, "\xbf\xe7\xb9\xb5\xb4\xf3\xc7\xc5\xc7\xc5\xce\xbb\xd0\xce\xcc\xac\xb6\xcf\xc3\xe6\xcd\xbc");
        Text(4388, "\xd5\xd4  \xbc\xd7");  // 赵  甲
        Text(4420, "\xc7\xae  \xd2\xd2");  // 钱  乙
        Text(4452, "\xcb\xef  \xb1\xfb");  // 孙  丙
        Text(4484, "SV-1");
        Text(4516, "99.10");
    }
};

// Builds a record the way an export does: the kind's data, then the dialog's parameters.
template <class Fill>
DrawingData Build(Fill fill, DrawingKind kind, const DrawingParams& p = {}) {
    DrawingData d;
    EXPECT_EQ(fill(d), std::nullopt);
    EXPECT_EQ(ApplyDrawingParams(d, p, kind), std::nullopt);
    return d;
}

CXTFDoc ComputedSection() {
    CXTFDoc doc;
    doc.m_nCoordinateMode = 2;  // distances and height differences: the record holds the running sums
    doc.m_aStations = {100.5, 20, 30.25};
    doc.m_aElevations = {50, -3.5, 4.1};
    doc.m_nSectionPoints = 3;
    doc.m_bComputed = 1;
    doc.m_dDesignStage = 49.0;
    doc.m_dDesignDischarge = 321.5;
    doc.m_dMeanVelocity = 1.7;
    for (int z = 0; z < 3; ++z)
        for (int k = 0; k < 6; ++k) doc.m_dZoneResults[z][k] = 10 * (z + 1) + k + 0.1;  // Q A v h hmax B
    return doc;
}

}  // namespace

TEST(DrawingData, CrossSectionRecordFieldByField) {
    const CXTFDoc doc = ComputedSection();
    const DrawingData d = Build([&](DrawingData& r) { return FillXtfDrawing(r, doc, 48.75); },
                               DrawingKind::Xtf);
    Fixture f;
    f.Int(0, 3);
    f.Real(4, 48.75);  // the view's result stage
    f.Int(8, 0);
    f.Real(12, 1000);
    f.Real(16, 200);
    const double xs[] = {100.5, 120.5, 150.75}, ys[] = {50, 46.5, 50.6};
    for (int i = 0; i < 3; ++i) {
        f.Real(20 + 4 * i, xs[i]);
        f.Real(2020 + 4 * i, ys[i]);
    }
    f.Real(4020, 1.7);
    f.Real(4024, 321.5);
    for (int z = 0; z < 3; ++z) {
        const double base = 10 * (z + 1) + 0.1;
        const std::size_t at = 4044 + 24 * z;
        f.Real(at, base + 2);       // velocity
        f.Real(at + 4, base + 0);   // discharge
        f.Real(at + 8, base + 3);   // mean depth
        f.Real(at + 12, base + 4);  // maximum depth
        f.Real(at + 16, base + 5);  // surface width
        f.Real(at + 20, base + 1);  // area
    }
    f.Int(4128, 1);
    f.DefaultTitles();
    EXPECT_EQ(d.ByteString(), f.b);
    // the document itself keeps its entries
    EXPECT_EQ(doc.m_aStations[1], 20);
}

TEST(DrawingData, ScaleModesWriteTheirScales) {
    struct Case {
        int mode;
        double h, v;            // what the dialog holds
        float wantH, wantV;     // what the record gets
    };
    const Case cases[] = {{0, 500, 50, 1000.0f, 200.0f}, {1, 500, 50.5, 500.0f, 50.5f}, {2, 500, 50, 0.0f, 0.0f}};
    const CXTFDoc doc = ComputedSection();
    for (const Case& c : cases) {
        DrawingParams p;
        p.scaleMode = c.mode;
        p.hscale = c.h;
        p.vscale = c.v;
        const DrawingData d = Build([&](DrawingData& r) { return FillXtfDrawing(r, doc, 49); },
                                   DrawingKind::Xtf, p);
        EXPECT_EQ(d.IntAt(8), c.mode);
        EXPECT_EQ(d.RealAt(12), c.wantH) << c.mode;
        EXPECT_EQ(d.RealAt(16), c.wantV) << c.mode;
        EXPECT_EQ(d.RealAt(4), 49.0f);
    }
    // 自定义 with a scale that is no positive number is refused
    for (double bad : {0.0, -200.0, double(NAN)}) {
        DrawingParams p;
        p.scaleMode = kScaleCustom;
        p.vscale = bad;
        DrawingData d;
        EXPECT_EQ(ApplyDrawingParams(d, p, DrawingKind::Xtf), "自定义的水平比例和垂直比例应为大于0的数值!");
        EXPECT_EQ(d.ByteString(), std::string(4548, '\0'));
    }
}

// The custom scales are judged as the record stores them, as 32-bit floats:
// one that becomes infinite or zero there is refused, whichever scale it is.
TEST(DrawingData, CustomScalesMustSurviveTheFloatField) {
    const char* const kOutOfRange = "自定义的水平比例和垂直比例超出绘图数据能保存的范围,请修改!";
    struct Case {
        double scale;
        const char* refusal;  // nullptr: accepted
        float stored;
    };
    const Case cases[] = {
        {1e39, kOutOfRange, 0},
        {0x1.ffffffp127, kOutOfRange, 0},    // halfway to 2^128: rounds to infinity
        {0x1.fffffefp127, nullptr, FLT_MAX},  // beyond FLT_MAX, still rounds down to it
        {FLT_MAX, nullptr, FLT_MAX},
        {1e-50, kOutOfRange, 0},
        {7e-46, kOutOfRange, 0},  // below half the smallest float: rounds to zero
        {1e-45, nullptr, 0x1p-149f},
        {1e-30, nullptr, 1e-30f},
    };
    const CXTFDoc doc = ComputedSection();
    for (const Case& c : cases) {
        for (int which = 0; which < 2; ++which) {
            DrawingParams p;
            p.scaleMode = kScaleCustom;
            (which == 0 ? p.hscale : p.vscale) = c.scale;
            DrawingData d;
            ASSERT_EQ(FillXtfDrawing(d, doc, 49), std::nullopt);
            const std::string before = d.ByteString();
            const Refusal r = ApplyDrawingParams(d, p, DrawingKind::Xtf);
            if (c.refusal) {
                EXPECT_EQ(r, c.refusal) << c.scale;
                EXPECT_EQ(CheckDrawingParams(p, DrawingKind::Xtf), c.refusal) << c.scale;
                EXPECT_EQ(d.ByteString(), before) << c.scale;
            } else {
                ASSERT_EQ(r, std::nullopt) << c.scale;
                EXPECT_EQ(d.RealAt(which == 0 ? 12 : 16), c.stored) << c.scale;
            }
        }
    }
}

TEST(DrawingData, FrequencyAnalysisRecordFieldByField) {
    CPLFDoc doc;
    doc.m_nFloods = 3;
    doc.m_bComputed = 1;
    doc.m_dMean = 812.25;
    doc.m_dCvTheory = 0.61;  // not part of the record
    doc.m_dFitCv = 0.55;
    doc.m_dCsTheory = 1.3;
    doc.m_dFitCs = 1.65;
    doc.m_aSortedFlows = {2150, 1460, 630};
    doc.m_aEmpiricalFreq = {25, 50, 75};
    for (int i = 0; i < 14; ++i) {
        doc.m_aDesignFreq.push_back(0.1 * (i + 1));
        doc.m_aTheoryFlows.push_back(3000 - 100 * i);
        doc.m_aFitFlows.push_back(2900 - 90 * i);
    }
    // the scale group is not offered for this kind: whatever it holds stays out
    DrawingParams p;
    p.scaleMode = kScaleAuto;
    const DrawingData d =
        Build([&](DrawingData& r) { return FillPlfDrawing(r, doc); }, DrawingKind::Plf, p);
    Fixture f;
    f.Int(0, 3);
    f.Real(4, 812.25);
    f.Real(8, 0.55);
    f.Real(12, 1.3);
    f.Real(16, 1.65);
    for (int i = 0; i < 3; ++i) {
        f.Real(20 + 4 * i, doc.m_aEmpiricalFreq[i]);
        f.Real(420 + 4 * i, doc.m_aSortedFlows[i]);
    }
    for (int i = 0; i < 14; ++i) {
        f.Real(820 + 4 * i, 0.1 * (i + 1));
        f.Real(876 + 4 * i, 3000 - 100 * i);
        f.Real(932 + 4 * i, 2900 - 90 * i);
    }
    f.Int(4128, 2);
    f.DefaultTitles();
    EXPECT_EQ(d.ByteString(), f.b);
}

TEST(DrawingData, FloodSurveyRecordFieldByField) {
    CDCFDoc doc;
    doc.m_bComputed = 1;
    doc.m_dCs = 2.4;
    doc.m_dCv = 0.8;
    doc.m_dMean = 97.125;
    doc.m_nFreqCount = 2;
    doc.m_aFreq = {1, 0.5};
    doc.m_aFreqFlows = {251.5, 300.25};
    for (int i = 0; i < 14; ++i) {
        doc.m_aDesignFreq.push_back(i + 0.5);
        doc.m_aCurveFlows.push_back(400 - 7 * i);
    }
    const DrawingData d =
        Build([&](DrawingData& r) { return FillDcfDrawing(r, doc); }, DrawingKind::Dcf);
    Fixture f;
    f.Int(0, 2);
    f.Real(4, 2.4);
    f.Real(8, 0.8);
    f.Real(12, 97.125);
    for (int i = 0; i < 14; ++i) {
        f.Real(16 + 4 * i, i + 0.5);
        f.Real(72 + 4 * i, 400 - 7 * i);
    }
    f.Real(128, 1);
    f.Real(132, 0.5);
    f.Real(2128, 251.5);
    f.Real(2132, 300.25);
    f.Int(4128, 3);
    f.DefaultTitles();
    EXPECT_EQ(d.ByteString(), f.b);
}

TEST(DrawingData, DocumentsBeyondTheRecordOrWithoutResultAreRefused) {
    CXTFDoc xtf = ComputedSection();
    xtf.m_nCoordinateMode = 1;
    xtf.m_aStations.assign(501, 1.0);
    xtf.m_aElevations.assign(501, 2.0);
    CPLFDoc plf;
    plf.m_bComputed = 1;
    plf.m_nFloods = 101;
    CDCFDoc dcf;
    dcf.m_bComputed = 1;
    dcf.m_nFreqCount = 501;
    struct Case {
        std::function<Refusal(DrawingData&)> fill;
        const char* message;
    };
    const Case cases[] = {
        {[&](DrawingData& d) { return FillXtfDrawing(d, xtf, 1); },
         "断面点数(501)超过绘图数据所能容纳的500点,无法输出绘图数据!"},
        {[&](DrawingData& d) { return FillPlfDrawing(d, plf); },
         "洪水个数(101)超过绘图数据所能容纳的100个,无法输出绘图数据!"},
        {[&](DrawingData& d) { return FillDcfDrawing(d, dcf); },
         "计算频率个数(501)超过绘图数据所能容纳的500个,无法输出绘图数据!"},
        {[&](DrawingData& d) { return FillPlfDrawing(d, CPLFDoc()); }, "请先计算再输出DWG文件!"},
    };
    for (const Case& c : cases) {
        DrawingData d;
        EXPECT_EQ(c.fill(d), c.message);
        EXPECT_EQ(d.ByteString(), std::string(4548, '\0'));
    }

    // exactly at capacity the last entries sit just below the next field
    xtf.m_aStations.resize(500);
    xtf.m_aElevations.resize(500);
    xtf.m_aStations.back() = 7.5;
    xtf.m_aElevations.back() = 8.5;
    DrawingData d;
    ASSERT_EQ(FillXtfDrawing(d, xtf, 1), std::nullopt);
    EXPECT_EQ(d.IntAt(0), 500);
    EXPECT_EQ(d.RealAt(2016), 7.5f);
    EXPECT_EQ(d.RealAt(4016), 8.5f);
}

TEST(DrawingData, TitlesAreCutOnACharacterBoundary) {
    std::string seventy;
    for (int i = 0; i < 70; ++i) seventy += "中";  // 140 GBK bytes
    struct Case {
        std::string text;
        std::size_t keptBytes;  // of at most 127
    };
    const Case cases[] = {
        {seventy, 126},        // 63 characters; the 64th would need bytes 126 and 127
        {"A" + seventy, 127},  // 1 + 63 × 2
        {"短", 2},
    };
    for (const Case& c : cases) {
        DrawingParams p;
        p.titles[0] = c.text;
        DrawingData d;
        ASSERT_EQ(ApplyDrawingParams(d, p, DrawingKind::Dcf), std::nullopt);
        const std::string kept = d.TextAt(4132, 128);
        EXPECT_EQ(kept.size(), c.keptBytes);
        EXPECT_EQ(kept, Gbk::Encode(c.text)->substr(0, c.keptBytes));
        EXPECT_TRUE(Gbk::Decode(kept).has_value());
        for (std::size_t i = c.keptBytes; i < 128; ++i) EXPECT_EQ(d.Bytes()[4132 + i], 0) << i;
        EXPECT_EQ(d.TextAt(4260, 128), *Gbk::Encode("跨沟大桥桥位形态断面图"));  // the next field untouched
    }
}

TEST(DrawingData, TextGbkCannotCarryIsRefused) {
    DrawingParams p;
    p.titles[2] = "张三 \xF0\x9F\x98\x80";  // an emoji
    DrawingData d;
    EXPECT_EQ(ApplyDrawingParams(d, p, DrawingKind::Plf), "“设计人”中含有无法用GBK编码保存的字符,请修改!");
    EXPECT_EQ(d.ByteString(), std::string(4548, '\0'));
}

TEST(DrawingData, LabelsOfTheTitleBlock) {
    EXPECT_EQ(DrawingTitleIndex("项目名称"), 0);
    EXPECT_EQ(DrawingTitleIndex("日期"), 6);
    EXPECT_EQ(DrawingTitleIndex("日期:"), -1);
    EXPECT_EQ(DrawingTitleIndex("比例"), -1);
}

TEST(DrawingData, FloatsAreRoundedToNearest) {
    EXPECT_EQ(ToDrawingFloat(0.1), 0.1f);
    EXPECT_EQ(ToDrawingFloat(1.0 + 0x1p-24), 1.0f);              // a tie goes to even
    EXPECT_EQ(ToDrawingFloat(1.0 + 0x1p-24 + 0x1p-40), 1.0f + 0x1p-23f);
    EXPECT_EQ(ToDrawingFloat(3.4028235e38 * (1 + 1e-9)), FLT_MAX);  // just past the largest float
    EXPECT_EQ(ToDrawingFloat(-1e39), -INFINITY);
    EXPECT_TRUE(std::isnan(ToDrawingFloat(NAN)));
}

TEST(DrawingData, WrittenFileIsTheWholeRecord) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hv-drawing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DrawingData d;
    ASSERT_EQ(FillDcfDrawing(d, [] {
        CDCFDoc doc;
        doc.m_bComputed = 1;
        doc.m_nFreqCount = 1;
        doc.m_aFreq = {1};
        doc.m_aFreqFlows = {10};
        return doc;
    }()), std::nullopt);
    const std::string path = (dir / "a.datpak").string();
    ASSERT_EQ(WriteDrawingData(path, d), std::nullopt);
    std::string bytes;
    { auto read = ReadFileBytes(path); ASSERT_TRUE(read) << read.refusal.value_or(""); bytes = read.value; }
    EXPECT_EQ(bytes.size(), 4548u);
    EXPECT_EQ(bytes, d.ByteString());
    EXPECT_TRUE(WriteDrawingData((dir / "missing" / "b.datpak").string(), d));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::remove_all(dir);
}
