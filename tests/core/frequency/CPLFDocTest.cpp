/*
 * Tests the byte layout of the flood-frequency document by building the expected record by hand
 * with Bytes and comparing it with DocumentBytes. A computed document is read back with
 * OpenPlfBytes and must give the same bytes again. Foreign, damaged or unreadable input must leave
 * an open document and its path untouched. DeleteContents must return a document to its freshly
 * built state while keeping its path.
 */
#include "frequency/CPLFDoc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frequency/PlfComputation.h"

namespace hv {
namespace {

// Little-endian bytes built by hand, independently of the archive code.
struct Bytes {
    std::string s;
    // Appends the value's in-memory bytes; the named helpers below fix the width of each field.
    template <typename T>
    Bytes& Put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        s.append(b, sizeof(T));
        return *this;
    }
    Bytes& I32(std::int32_t v) { return Put(v); }
    Bytes& F64(double v) { return Put(v); }
    Bytes& Count(std::uint16_t n) { return Put(n); }
    Bytes& Raw(const std::string& r) {
        s += r;
        return *this;
    }
    Bytes& Doubles(const std::vector<double>& a) {
        // Every array is preceded by a 16-bit element count.
        Count(static_cast<std::uint16_t>(a.size()));
        for (double v : a) F64(v);
        return *this;
    }
};

CPLFDoc FourFloods() {
    CPLFDoc d;
    d.m_nFloods = 4;
    d.m_dCsCvInput = 2.5;
    d.m_aYears = {1991, 1992, 1993, 1994};
    d.m_aFlows = {100, 200, 300, 400};
    return d;
}

Bytes Inputs() {
    Bytes b;
    // The identifier is a length byte of 20 followed by 20 characters, then the flood count and
    // the entered Cs/Cv.
    b.Raw(std::string("\x14") + "Hydrovanta PLF V1.0!").I32(4).F64(2.5);
    b.Count(4).I32(1991).I32(1992).I32(1993).I32(1994);
    b.Doubles({100, 200, 300, 400});
    return b;
}

TEST(CPLFDoc, UncomputedRecordEndsAfterTheFlag) {
    CPLFDoc d = FourFloods();
    const std::string expected = Inputs().I32(0).s;
    // 89 = 21 identifier + 4 count + 8 Cs/Cv + (2 + 4·4) years + (2 + 4·8) flows + 4 flag.
    EXPECT_EQ(expected.size(), 89u);
    EXPECT_EQ(DocumentBytes(d), expected);
}

TEST(CPLFDoc, ComputedRecordAppendsStatisticsCvBeforeCs) {
    CPLFDoc d = FourFloods();
    ASSERT_TRUE(RunPlfComputation(d).ok());
    Bytes b = Inputs();
    b.I32(1);
    // In each group of four, the mean comes first, then the Cs/Cv ratio, then Cv, then Cs.
    b.F64(d.m_dMean).F64(d.m_dCsCvTheory).F64(d.m_dCvTheory).F64(d.m_dCsTheory);
    b.F64(d.m_dFitMean).F64(d.m_dFitCsCv).F64(d.m_dFitCv).F64(d.m_dFitCs);
    b.Doubles(d.m_aSortedFlows).Doubles(d.m_aEmpiricalFreq);
    b.Doubles(d.m_aDesignFreq).Doubles(d.m_aTheoryFlows).Doubles(d.m_aFitFlows);
    EXPECT_EQ(d.m_aSortedFlows.size(), 4u);
    EXPECT_EQ(d.m_aFitFlows.size(), 14u);
    EXPECT_EQ(DocumentBytes(d), b.s);
    // Eight statistics of 8 bytes, five 2-byte counts, then 4 sorted flows, 4 empirical
    // frequencies and 14 values in each of the three design arrays.
    EXPECT_EQ(b.s.size(), 89u + 8 * 8 + 5 * 2 + (4 + 4 + 14 * 3) * 8);

    CPLFDoc back;
    ASSERT_TRUE(OpenPlfBytes(b.s, "back.plf", back).ok());
    EXPECT_EQ(DocumentBytes(back), b.s);
    EXPECT_EQ(back.m_strFilePath, "back.plf");
    EXPECT_EQ(back.m_aYears, d.m_aYears);
    EXPECT_EQ(back.m_dCvTheory, d.m_dCvTheory);
    EXPECT_EQ(back.m_dCsTheory, d.m_dCsTheory);
    EXPECT_EQ(back.m_aTheoryFlows, d.m_aTheoryFlows);
}

TEST(CPLFDoc, ForeignOrDamagedFileLeavesTheOpenDocumentAlone) {
    CPLFDoc good = FourFloods();
    ASSERT_TRUE(RunPlfComputation(good).ok());
    good.m_strFilePath = "open.plf";
    const std::string before = DocumentBytes(good);
    // before and goodBytes hold the same bytes; before is only the reference that every failed
    // load is checked against.
    const std::string goodBytes = DocumentBytes(good);

    std::string foreign = goodBytes;
    // Offset 1 skips the length byte, so only the 20 identifier characters change.
    foreign.replace(1, 20, "Hydrovanta DCF V1.0!");
    struct Case {
        const char* what;
        std::string bytes;
        LoadStatus status;
    } cases[] = {
        {"foreign identifier", foreign, LoadStatus::WrongId},
        {"foreign identifier, record too short", foreign.substr(0, 40), LoadStatus::WrongId},
        {"truncated in the results", goodBytes.substr(0, goodBytes.size() - 3), LoadStatus::Damaged},
        {"truncated after the flag", goodBytes.substr(0, 89), LoadStatus::Damaged},
        {"count beyond the end", goodBytes.substr(0, 33) + std::string("\xff\x7f", 2), LoadStatus::Damaged},
        {"empty file", "", LoadStatus::Damaged},
    };
    for (const Case& c : cases) {
        // Each case starts from its own copy of the good document, so one case's outcome cannot
        // carry into the next.
        CPLFDoc open = good;
        const LoadResult r = OpenPlfBytes(c.bytes, "other.plf", open);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(DocumentBytes(open), before) << c.what;
        EXPECT_EQ(open.m_strFilePath, "open.plf") << c.what;
    }
    EXPECT_EQ(PlfOpenFailureMessage({LoadStatus::WrongId, {}}, "x.plf"), "无效的文件标识符!");
    EXPECT_EQ(PlfOpenFailureMessage({LoadStatus::CannotRead, "No such file"}, "/tmp/x.plf"), "无法打开文件:/tmp/x.plf");

    CPLFDoc open = good;
    // A path that cannot be opened is reported as CannotRead, not Damaged, and the document is
    // still unchanged.
    const LoadResult missing = OpenPlfFile("/nonexistent/dir/x.plf", open);
    EXPECT_EQ(missing.status, LoadStatus::CannotRead);
    EXPECT_EQ(DocumentBytes(open), before);
}

TEST(CPLFDoc, DeleteContentsKeepsIdentifierAndPath) {
    CPLFDoc d = FourFloods();
    ASSERT_TRUE(RunPlfComputation(d).ok());
    d.m_strFilePath = "/data/river.plf";
    // After the reset the bytes must equal those of a freshly constructed document with the same
    // path.
    d.DeleteContents();
    CPLFDoc fresh;
    fresh.m_strFilePath = "/data/river.plf";
    EXPECT_EQ(DocumentBytes(d), DocumentBytes(fresh));
    EXPECT_EQ(d.m_strFilePath, "/data/river.plf");
    EXPECT_EQ(d.m_bComputed, 0);
    EXPECT_TRUE(d.m_aSortedFlows.empty() && d.m_aDesignFreq.empty() && d.m_aFitFlows.empty());
    EXPECT_EQ(d.m_dMean, 0.0);
    EXPECT_EQ(d.m_dFitCs, 0.0);
}

}  // namespace
}  // namespace hv
