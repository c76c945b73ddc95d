/*
 * Checks how CDCFDoc is written and read. DocumentBytes gives the file image and LoadDocumentBytes
 * parses it; OpenDcfBytes and OpenDcfFile also set the path, and must leave the open document
 * alone on failure. The image is a 21-byte identifier (a length byte, then 20 characters), two
 * int32, seven doubles, an int32 count and two doubles. Then come the requested frequencies as a
 * uint16 count and doubles, and an int32 computed flag. When the flag is set, the result flows
 * follow as another counted array, plus the curve as fixed pairs. Fields are read at fixed byte
 * offsets, so any layout change shows up here.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "common/DocumentIo.h"
#include "survey/CDCFDoc.h"

using namespace hv;

namespace {
// Reads a T at any byte offset by copying, which avoids unaligned access at offsets such as 21;
// values are taken in host byte order.
template <typename T>
T At(const std::string& b, std::size_t off) {
    T v;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

// A document as a computation with three requested frequencies leaves it.
CDCFDoc ComputedDoc() {
    // Each field gets its own value, so a field written at the wrong offset cannot pass by
    // coincidence.
    CDCFDoc d;
    d.m_nCombination = 4;
    d.m_nMode = 3;
    d.m_dMean = 100;
    d.m_dCsCv = 2;
    d.m_dCs = 1.0;
    d.m_dCv = 0.5;
    d.m_dQ1 = 11;
    d.m_dQ2 = 12;
    d.m_dQ3 = 13;
    d.m_nFreqCount = 3;
    d.m_dKnownP = 7;
    d.m_dKnownQp = 8;
    d.m_aFreq = {1, 3, 0.5};
    d.m_bComputed = 1;
    d.m_aFreqFlows = {251, 216, 274.5};
    for (int i = 0; i < CDCFDoc::kCurvePoints; ++i) {
        // Design frequencies 0.1, 10, 20, … and flows 1000, 999, … differ at every index, so
        // swapped or misordered pairs are visible.
        d.m_aDesignFreq.push_back(i == 0 ? 0.1 : 10.0 * i);
        d.m_aCurveFlows.push_back(1000.0 - i);
    }
    return d;
}

// identifier (1 + 20), two int32, seven doubles, int32, two doubles
constexpr std::size_t kArrayOffset = 21 + 8 + 56 + 4 + 16;
}  // namespace

TEST(CDCFDoc, NewDocumentFileLayout) {
    CDCFDoc d;
    const std::string b = DocumentBytes(d);
    // The 105 bytes of fixed fields are followed by 2 bytes for the empty frequency count and 4
    // for the computed flag; with the flag at 0 nothing follows.
    ASSERT_EQ(b.size(), kArrayOffset + 2 + 4);
    EXPECT_EQ(b.substr(0, 21), std::string("\x14") + "Hydrovanta DCF V1.0!");
    EXPECT_EQ(At<std::int32_t>(b, 21), 1);  // combination
    EXPECT_EQ(At<std::int32_t>(b, 25), 1);  // mode
    // The doubles begin at offset 29, so every parameter, count and flag after the combination and
    // mode is zero.
    EXPECT_EQ(b.substr(29), std::string(b.size() - 29, '\0'));
    EXPECT_EQ(d.m_strFilePath, "Untitled");
}

TEST(CDCFDoc, ComputedFileLayoutAndRoundTrip) {
    CDCFDoc d = ComputedDoc();
    const std::string b = DocumentBytes(d);
    // 105 + (2 + 3·8) for the frequencies + 4 for the flag + (2 + 3·8) for the flows + 28 doubles
    // for the 14 curve pairs, which carry no count.
    ASSERT_EQ(b.size(), kArrayOffset + 2 + 24 + 4 + 2 + 24 + 28 * 8);
    EXPECT_EQ(At<std::int32_t>(b, 21), 4);
    EXPECT_EQ(At<std::int32_t>(b, 25), 3);
    // mean, Cs/Cv, Cs, Cv, then Q1..Q3
    const double params[] = {100, 2, 1.0, 0.5, 11, 12, 13};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(At<double>(b, 29 + 8 * i), params[i]) << i;
    // The count sits at 29 + 7·8 = 85, then the two doubles at 89 and 97.
    EXPECT_EQ(At<std::int32_t>(b, 85), 3);   // frequency count
    EXPECT_EQ(At<double>(b, 89), 7.0);       // known P, known Qp
    EXPECT_EQ(At<double>(b, 97), 8.0);
    std::size_t o = kArrayOffset;
    EXPECT_EQ(At<std::uint16_t>(b, o), 3);
    // The third frequency is 2 bytes of count plus two doubles, 18 bytes in.
    EXPECT_EQ(At<double>(b, o + 18), 0.5);
    // Steps past the count and three doubles (26 bytes) to the computed flag.
    o += 26;
    EXPECT_EQ(At<std::int32_t>(b, o), 1);
    o += 4;
    EXPECT_EQ(At<std::uint16_t>(b, o), 3);
    EXPECT_EQ(At<double>(b, o + 2), 251.0);
    o += 26;
    // 14 interleaved pairs, design frequency first
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(At<double>(b, o + 16 * i), d.m_aDesignFreq[i]) << i;
        EXPECT_EQ(At<double>(b, o + 16 * i + 8), d.m_aCurveFlows[i]) << i;
    }

    CDCFDoc back;
    ASSERT_TRUE(LoadDocumentBytes(b, back).ok());
    EXPECT_EQ(back.m_dCs, 1.0);
    EXPECT_EQ(back.m_dCv, 0.5);
    EXPECT_EQ(back.m_aFreqFlows, d.m_aFreqFlows);
    EXPECT_EQ(back.m_aDesignFreq, d.m_aDesignFreq);
    EXPECT_EQ(back.m_aCurveFlows, d.m_aCurveFlows);
    // Saving what was loaded reproduces the bytes exactly.
    EXPECT_EQ(DocumentBytes(back), b);
}

TEST(CDCFDoc, CurveBlocksOfWrongSizeKeepTheFixedLayout) {
    CDCFDoc d = ComputedDoc();
    d.m_aDesignFreq.resize(3);
    d.m_aCurveFlows.clear();
    const std::string b = DocumentBytes(d);
    CDCFDoc whole = ComputedDoc();
    // The curve is always written as kCurvePoints pairs: a short array is padded and an empty one
    // is written as zeros, so the size matches a full document.
    EXPECT_EQ(b.size(), DocumentBytes(whole).size());
    EXPECT_EQ(d.m_aDesignFreq.size(), 3u);  // saving does not change the document
    CDCFDoc back;
    ASSERT_TRUE(LoadDocumentBytes(b, back).ok());
    // Loading gives full-length arrays: the third saved value, 20, is kept and the rest read back
    // as 0.
    EXPECT_EQ(back.m_aDesignFreq[2], 20.0);
    EXPECT_EQ(back.m_aDesignFreq[3], 0.0);
    EXPECT_EQ(back.m_aCurveFlows, std::vector<double>(14, 0.0));
}

TEST(CDCFDoc, DeleteContentsKeepsIdentifierAndPath) {
    CDCFDoc d = ComputedDoc();
    d.m_strFilePath = "/tmp/a.dcf";
    d.DeleteContents();
    CDCFDoc fresh;
    fresh.m_strFilePath = "/tmp/a.dcf";
    // After DeleteContents the bytes match a fresh document, so every parameter returns to its
    // default.
    EXPECT_EQ(DocumentBytes(d), DocumentBytes(fresh));
    EXPECT_TRUE(d.m_aFreqFlows.empty() && d.m_aDesignFreq.empty() && d.m_aCurveFlows.empty());
    EXPECT_EQ(d.m_strFilePath, "/tmp/a.dcf");
    EXPECT_EQ(d.m_strFileId, CDCFDoc::kFileId);
}

TEST(CDCFDoc, ForeignOrDamagedFileLeavesOpenDocumentUntouched) {
    CDCFDoc source = ComputedDoc();
    const std::string good = DocumentBytes(source);
    CDCFDoc open = ComputedDoc();
    open.m_dMean = 42;
    open.m_strFilePath = "/data/open.dcf";
    const std::string before = DocumentBytes(open);

    std::string foreign = good;
    foreign.replace(12, 3, "PLF");  // "Hydrovanta PLF V1.0!"
    // The identifier of another kind is followed by only 30 bytes, far shorter than a DCF file.
    std::string plfLike = std::string("\x14") + "Hydrovanta PLF V1.0!" + std::string(30, '\x01');

    struct Case { const char* what; std::string bytes; LoadStatus status; };
    // The identifier is judged before length, so the short foreign file is WrongId. Truncation
    // anywhere after a valid identifier, or an array count larger than the bytes left, is Damaged.
    const Case cases[] = {
        {"empty", "", LoadStatus::Damaged},
        {"cut in identifier", good.substr(0, 10), LoadStatus::Damaged},
        {"cut in parameters", good.substr(0, 60), LoadStatus::Damaged},
        {"cut in curve", good.substr(0, good.size() - 1), LoadStatus::Damaged},
        {"huge count", good.substr(0, kArrayOffset) + std::string("\xff\xff\xff\xff\xff\x7f", 6),
         LoadStatus::Damaged},
        {"foreign identifier", foreign, LoadStatus::WrongId},
        {"short foreign file", plfLike, LoadStatus::WrongId},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenDcfBytes(c.bytes, "/data/other.dcf", open).status, c.status) << c.what;
        // After each refusal both the content and the path of the open document must be as before.
        EXPECT_EQ(DocumentBytes(open), before) << c.what;
        EXPECT_EQ(open.m_strFilePath, "/data/open.dcf") << c.what;
    }

    ASSERT_TRUE(OpenDcfBytes(good, "/data/other.dcf", open).ok());
    EXPECT_EQ(open.m_dMean, 100.0);
    EXPECT_EQ(open.m_strFilePath, "/data/other.dcf");

    // An uncomputed file replaces computed results too.
    CDCFDoc empty;
    // An uncomputed file clears the flag and the result arrays rather than keeping the earlier
    // ones.
    ASSERT_TRUE(OpenDcfBytes(DocumentBytes(empty), "/data/new.dcf", open).ok());
    EXPECT_EQ(open.m_bComputed, 0);
    EXPECT_TRUE(open.m_aFreqFlows.empty() && open.m_aCurveFlows.empty());
    // A path that cannot be opened reports CannotRead, a status separate from Damaged.
    EXPECT_EQ(OpenDcfFile("/nonexistent/dir/x.dcf", open).status, LoadStatus::CannotRead);
}
