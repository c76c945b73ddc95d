/*
 * Tests the treatment of extraordinary floods in a non-continuous series. Worked builds a series
 * computed by hand. AnalyseExtraordinary is checked for the counts N, a, l and n and the merged
 * flood list, RunPlfComputation for the unified frequencies and moments, the automatic fit for its
 * point set, and the report for its closing section. The second half covers the block saved after
 * the standard record: Bytes lays out fields by hand, and ReadStandard reads only the standard
 * part. Those tests check round trips, unchanged saving of older files, and damaged blocks that
 * must leave the open document as it was.
 */
#include "frequency/PlfExtraordinary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/DocumentIo.h"
#include "common/FileIo.h"
#include "frequency/PearsonIII.h"
#include "frequency/PlfAutoFit.h"
#include "frequency/PlfComputation.h"
#include "frequency/PlfReport.h"

namespace hv {
namespace {

// Worked example, computed by hand (calculator), not by the program:
//
// Measured 2015-2020 (n = 6): 820, 1460, 630, 3900, 1040, 975; the 2018 flood
// (3900) is extraordinary, so l = 1. Historic floods: 1935 5200, 1962 4300.
// Survey period 1935-2020: N = 86; a = 3 (5200, 4300, 3900).
//
// Extraordinary: P_M = M/87:  5200 → 1/87 = 1.149425 %,  4300 → 2/87 = 2.298851 %,
//                             3900 → 3/87 = 3.448276 %.
// Ordinary (n − l = 5): P = 3/87 + (84/87)·j/6 = (3 + 14 j)/87, j = 1..5:
//   1460 → 17/87 = 19.540230 %, 1040 → 31/87 = 35.632184 %, 975 → 45/87 = 51.724138 %,
//   820 → 59/87 = 67.816092 %,  630 → 73/87 = 83.908046 %.
// Mean: ΣQ_j = 13400, ΣQ_i = 4925, (N − a)/(n − l) = 83/5 = 16.6;
//   Q̄ = (13400 + 16.6 × 4925)/86 = 95155/86 = 1106.453488.
// Cv: Σ(Q_j − Q̄)² = 34 759 764.477, Σ(Q_i − Q̄)² = 455 754.749;
//   Cv = √((34 759 764.477 + 16.6 × 455 754.749)/85)/1106.453488 = 0.637760.
// Cs: Σ(K_j − 1)³ = 90.779606, Σ(K_i − 1)³ = −0.066470;
//   Cs = (90.779606 − 16.6 × 0.066470)/(83 × 0.637760³) = 4.165116.
CPLFDoc Worked() {
    // The extraordinary lists are unsorted and mix historic floods with one measured year whose
    // flow is the same. N = 86, and the Cs/Cv of 2.5 drives the fitted curve.
    CPLFDoc d;
    d.m_nFloods = 6;
    d.m_dCsCvInput = 2.5;
    d.m_aYears = {2015, 2016, 2017, 2018, 2019, 2020};
    d.m_aFlows = {820, 1460, 630, 3900, 1040, 975};
    d.m_nSurveyYears = 86;
    d.m_aExtraYears = {1962, 2018, 1935};
    d.m_aExtraFlows = {4300, 3900, 5200};
    return d;
}

// The analysis orders the floods by decreasing flow and carries the years and inside flags with
// them. freq is M/(N+1) in percent.
TEST(PlfExtraordinary, WorkedExampleByHand) {
    const PlfExtraordinary e = AnalyseExtraordinary(Worked());
    ASSERT_TRUE(e.ok()) << e.message;
    EXPECT_EQ(e.N, 86);
    EXPECT_EQ(e.a, 3);
    EXPECT_EQ(e.l, 1);
    EXPECT_EQ(e.n, 6);
    EXPECT_EQ(e.years, (std::vector<std::int32_t>{1935, 1962, 2018}));
    EXPECT_EQ(e.flows, (std::vector<double>{5200, 4300, 3900}));
    EXPECT_EQ(e.inside, (std::vector<bool>{false, false, true}));
    const double extra[] = {1.149425, 2.298851, 3.448276};
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(e.freq[j], extra[j], 1e-6);

    CPLFDoc d = Worked();
    const PlfResult r = RunPlfComputation(d);
    ASSERT_TRUE(r.ok()) << r.message;
    // The inside extraordinary flood heads the measured series. It keeps its extraordinary
    // frequency of 3/87, and the ordinary floods follow at (3 + 14j)/87.
    EXPECT_EQ(d.m_aSortedFlows, (std::vector<double>{3900, 1460, 1040, 975, 820, 630}));
    const double measured[] = {3.448276, 19.540230, 35.632184, 51.724138, 67.816092, 83.908046};
    ASSERT_EQ(d.m_aEmpiricalFreq.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(d.m_aEmpiricalFreq[i], measured[i], 1e-6);
    EXPECT_NEAR(d.m_dMean, 1106.453488, 1e-6);
    EXPECT_NEAR(d.m_dCvTheory, 0.637760, 1e-6);
    EXPECT_NEAR(d.m_dCsTheory, 4.165116, 1e-6);
    EXPECT_EQ(d.m_dFitMean, d.m_dMean);
    EXPECT_EQ(d.m_dFitCv, d.m_dCvTheory);
    // The curves are those of the unified moments.
    EXPECT_NEAR(d.m_aFitFlows[4], d.m_dMean * (1 + d.m_dCvTheory * LookupPhi(1, 2.5 * d.m_dCvTheory)), 1e-9);
    // The fit's points: the measured series and the two historic floods.
    EXPECT_EQ(r.pointFlows, (std::vector<double>{3900, 1460, 1040, 975, 820, 630, 5200, 4300}));
    // 100/87 = 1.149425 %, the frequency of rank 1 out of N + 1 = 87.
    EXPECT_NEAR(r.pointFreq[6], 100.0 / 87, 1e-12);
    EXPECT_NEAR(r.pointFreq[7], 200.0 / 87, 1e-12);
}

// Extraordinary floods that are the largest measured ones with N = n are the
// continuous series again: same frequencies, mean, Cv and Cs.
TEST(PlfExtraordinary, AllInsideWithNEqualToNIsTheContinuousSeries) {
    // Here a = l = 2 and N = n = 8, so the weight (N−a)/(n−l) is 1. Ordinary frequencies become
    // 2/9 + (7/9)·j/7 = (2+j)/9, which is m/(n+1) again.
    CPLFDoc plain;
    plain.m_nFloods = 8;
    plain.m_dCsCvInput = 3;
    plain.m_aYears = {1, 2, 3, 4, 5, 6, 7, 8};
    plain.m_aFlows = {520, 1880, 760, 2950, 640, 1130, 980, 700};
    CPLFDoc extra = plain;
    extra.m_nSurveyYears = 8;
    extra.m_aExtraYears = {4, 2};
    extra.m_aExtraFlows = {2950, 1880};
    ASSERT_TRUE(RunPlfComputation(plain).ok());
    ASSERT_TRUE(RunPlfComputation(extra).ok());
    EXPECT_EQ(extra.m_aSortedFlows, plain.m_aSortedFlows);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(extra.m_aEmpiricalFreq[i], plain.m_aEmpiricalFreq[i], 1e-12);
    EXPECT_NEAR(extra.m_dMean, plain.m_dMean, 1e-9);
    EXPECT_NEAR(extra.m_dCvTheory, plain.m_dCvTheory, 1e-12);
    EXPECT_NEAR(extra.m_dCsTheory, plain.m_dCsTheory, 1e-12);
}

// Each case changes one thing in Worked. Worked is never computed, so a refusal must leave
// m_bComputed at 0. Other failures: changing 1962 to 1935 makes a year repeat, and 3950 differs
// from the measured 3900. A flow of 1200 is below the ordinary 1460. N = 7 is less than 6 measured
// plus 2 historic.
TEST(PlfExtraordinary, RefusesWhatTheTreatmentCannotTake) {
    struct Case {
        const char* what;
        void (*change)(CPLFDoc&);
        const char* message;
    };
    const Case cases[] = {
        {"a year twice", [](CPLFDoc& d) { d.m_aExtraYears[0] = 1935; }, "特大洪水年份1935重复, 无法计算!"},
        {"inside with another discharge", [](CPLFDoc& d) { d.m_aExtraFlows[1] = 3950; },
         "特大洪水2018年的流量与实测系列中该年的流量不同, 无法计算!"},
        {"smaller than an ordinary flood", [](CPLFDoc& d) { d.m_aExtraFlows[0] = 1200; },
         "特大洪水流量应不小于实测系列中的一般洪水, 无法计算!"},
        {"survey period too short", [](CPLFDoc& d) { d.m_nSurveyYears = 7; },
         "调查期年数N应不小于实测年数与实测期外特大洪水个数之和, 无法计算!"},
        {"no discharge", [](CPLFDoc& d) { d.m_aExtraFlows[2] = 0; }, "特大洪水流量必须是大于0的数值, 无法计算!"},
        {"every measured flood extraordinary",
         [](CPLFDoc& d) {
             // All measured floods become extraordinary, so n − l = 0 and no ordinary flood is
             // left to spread over the remaining frequency range.
             d.m_aExtraYears = d.m_aYears;
             d.m_aExtraFlows = d.m_aFlows;
         },
         "实测系列中至少应有一个一般洪水, 无法计算!"},
    };
    for (const Case& c : cases) {
        CPLFDoc d = Worked();
        c.change(d);
        const CPLFDoc before = d;
        const PlfResult r = RunPlfComputation(d);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(d.m_bComputed, 0) << c.what;
    }
    CPLFDoc n8 = Worked();
    n8.m_nSurveyYears = 8;  // 6 measured + 2 historic: just enough
    EXPECT_TRUE(RunPlfComputation(n8).ok());
}

// The automatic fit of a non-continuous series: over all its points, the mean
// fixed to the unified estimate when asked.
TEST(PlfExtraordinary, AutomaticFitUsesEveryPoint) {
    PlfFitOptions fixed;
    fixed.fixMean = true;
    const PlfAutoFitResult r = ComputePlfAutoFit(Worked(), fixed);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(r.computation.fitMean, r.computation.mean);
    EXPECT_NEAR(r.fit.sumSquares,
                PlfSumOfSquares(r.computation.pointFlows, r.computation.pointFreq, r.fit.mean, r.fit.cv, r.fit.cs),
                1e-6);
    EXPECT_EQ(r.computation.pointFlows.size(), 8u);
    // RunPlfAutoFit stores the fit in the document. PlfFitPoints and PlfFitSumOfSquares must
    // rebuild the same eight points and sum from that stored state.
    CPLFDoc d = Worked();
    ASSERT_TRUE(RunPlfAutoFit(d, {}).ok());
    std::vector<double> flows, freq;
    PlfFitPoints(d, flows, freq);  // the stored document gives the same points back
    EXPECT_EQ(flows.size(), 8u);
    EXPECT_NEAR(PlfFitSumOfSquares(d), ComputePlfAutoFit(Worked(), {}).fit.sumSquares, 1e-6);
}

// The report must end with the extraordinary section: the counts, then each flood with its
// frequency to three decimals and a label for historic or inside. The empirical table must list
// 3900 at 3.448 % ahead of 1460.
TEST(PlfExtraordinary, ReportAppendsTheFloods) {
    CPLFDoc d = Worked();
    ASSERT_TRUE(RunPlfComputation(d).ok());
    const std::string text = PlfReportText(d, "Monday,March 02,2026");
    const std::string tail = std::string(71, '-') +
                             "\n五、特大洪水(不连序系列)\n"
                             "\t调查期年数N=86\t特大洪水个数a=3\t其中实测期内l=1\t实测洪水个数n=6\n"
                             "\t年份\t\t流量(m^3/s)\t\t频率(%)\n"
                             "\t1935\t\t5200.000\t\t1.149\t历史调查\n"
                             "\t1962\t\t4300.000\t\t2.299\t历史调查\n"
                             "\t2018\t\t3900.000\t\t3.448\t实测期内\n";
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find("\t3.448\t\t3900.000\n\t19.540\t\t1460.000\n"), std::string::npos);
}

// ---- the .plf block ------------------------------------------------------------

// Little-endian bytes built by hand, independently of the archive code.
struct Bytes {
    // Put appends the bytes of v as held in memory, and every builder returns *this so calls
    // chain.
    std::string s;
    template <typename T>
    Bytes& Put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        s.append(b, sizeof(T));
        return *this;
    }
    // The length is cast to uint8_t, so only strings shorter than 256 characters keep a correct
    // prefix.
    Bytes& Str(const std::string& t) {
        Put(static_cast<std::uint8_t>(t.size()));
        s += t;
        return *this;
    }
    // Arrays are a 16-bit count followed by the elements.
    Bytes& Ints(const std::vector<std::int32_t>& a) {
        Put(static_cast<std::uint16_t>(a.size()));
        for (auto v : a) Put(v);
        return *this;
    }
    Bytes& Doubles(const std::vector<double>& a) {
        Put(static_cast<std::uint16_t>(a.size()));
        for (double v : a) Put(v);
        return *this;
    }
};

// The standard record of a four-flood document, not computed.
std::string StandardRecord() {
    // The standard record is the identifier, flood count, Cs/Cv, years and flows, then 0 as the
    // computed flag that ReadStandard is expected to return.
    return Bytes()
        .Str("Hydrovanta PLF V1.0!")
        .Put<std::int32_t>(4)
        .Put(2.5)
        .Ints({2001, 2002, 2003, 2004})
        .Doubles({300, 1200, 450, 610})
        .Put<std::int32_t>(0)
        .s;
}
// The block is its own identifier and version, then N = 120, then the extraordinary years and
// flows. The damaged-block test changes the identifier or version through these parameters.
std::string Block(std::int32_t version = 1, const std::string& id = "Hydrovanta PLF extraordinary floods") {
    return Bytes().Str(id).Put(version).Put<std::int32_t>(120).Ints({1921, 2002}).Doubles({2600, 1200}).s;
}

// A reader of the standard layout: the standard record and nothing after it.
CPLFDoc ReadStandard(const std::string& bytes) {
    // SerializeStandard reads only the standard part, so any block bytes after it are left unread.
    CPLFDoc d;
    ArchiveReader reader(bytes);
    Archive ar(reader);
    d.SerializeStandard(ar);
    return d;
}

TEST(PlfExtraordinaryFile, BlockIsReadAndTheStandardPartStaysReadable) {
    const std::string plain = StandardRecord(), withBlock = StandardRecord() + Block();

    // Without extraordinary floods the file is the standard record and nothing more.
    CPLFDoc d;
    ASSERT_TRUE(LoadDocumentBytes(plain, d).ok());
    EXPECT_FALSE(d.HasExtraBlock());
    EXPECT_EQ(DocumentBytes(d), plain);

    // With them, the block follows and comes back.
    CPLFDoc e;
    ASSERT_TRUE(LoadDocumentBytes(withBlock, e).ok());
    EXPECT_EQ(e.m_nSurveyYears, 120);
    EXPECT_EQ(e.m_aExtraYears, (std::vector<std::int32_t>{1921, 2002}));
    EXPECT_EQ(e.m_aExtraFlows, (std::vector<double>{2600, 1200}));
    EXPECT_EQ(DocumentBytes(e), withBlock);

    // The reader of the standard layout reads both files to the same standard part.
    for (const std::string& bytes : {plain, withBlock}) {
        const CPLFDoc s = ReadStandard(bytes);
        EXPECT_EQ(s.m_strFileId, CPLFDoc::kFileId);
        EXPECT_EQ(s.m_nFloods, 4);
        EXPECT_EQ(s.m_dCsCvInput, 2.5);
        EXPECT_EQ(s.m_aYears, (std::vector<std::int32_t>{2001, 2002, 2003, 2004}));
        EXPECT_EQ(s.m_aFlows, (std::vector<double>{300, 1200, 450, 610}));
        EXPECT_EQ(s.m_bComputed, 0);
        EXPECT_TRUE(s.m_aExtraFlows.empty());
    }

    // Computed documents: the block comes after the results.
    CPLFDoc c = e;
    ASSERT_TRUE(RunPlfComputation(c).ok());
    // A computed document saves its results first. Its bytes equal those of the same document with
    // no extraordinary data, followed by the unchanged block.
    const std::string computed = DocumentBytes(c);
    CPLFDoc cs = c;
    cs.m_nSurveyYears = 0;
    cs.m_aExtraYears.clear();
    cs.m_aExtraFlows.clear();
    EXPECT_EQ(computed, DocumentBytes(cs) + Block());
    const CPLFDoc standard = ReadStandard(computed);
    EXPECT_EQ(standard.m_aEmpiricalFreq, c.m_aEmpiricalFreq);
    EXPECT_EQ(standard.m_aFitFlows, c.m_aFitFlows);
}

TEST(PlfExtraordinaryFile, OldFilesSaveByteForByte) {
    // Each seed file is opened and saved again, and the saved bytes must match the file exactly.
    for (const char* name : {"equal-floods.plf", "five-floods.plf", "five-floods-computed.plf"}) {
        const std::string path = std::string(HV_FIXTURES) + "/../fuzz/seeds/plf/" + name;
        const Checked<std::string> bytes = ReadFileBytes(path);
        ASSERT_TRUE(bytes) << path;
        CPLFDoc open;
        ASSERT_TRUE(OpenPlfBytes(bytes.value, path, open).ok()) << name;
        EXPECT_EQ(DocumentBytes(open), bytes.value) << name;
    }
}

// Each damaged variant must report Damaged with a non-empty message. One document is reused across
// all cases, so a partial load in any case would show up in m_nFloods or m_aExtraFlows.
TEST(PlfExtraordinaryFile, DamagedBlockLeavesTheOpenDocument) {
    const std::string block = Block();
    const std::pair<const char*, std::string> cases[] = {
        {"unknown identifier", StandardRecord() + Block(1, "something else")},
        {"unknown version", StandardRecord() + Block(2)},
        {"cut short", StandardRecord() + block.substr(0, block.size() - 3)},
        {"bytes after the block", StandardRecord() + block + "x"},
        {"a stray byte", StandardRecord() + "\x01"},
        {"years and flows differ in number",
         StandardRecord() + Bytes()
                                .Str("Hydrovanta PLF extraordinary floods")
                                .Put<std::int32_t>(1)
                                .Put<std::int32_t>(120)
                                .Ints({1921})
                                .Doubles({2600, 1200})
                                .s},
    };
    CPLFDoc open;
    // No case's bytes hold these values, so any overwrite is detectable.
    open.m_nFloods = 9;
    open.m_aExtraFlows = {77};
    for (const auto& [what, bytes] : cases) {
        const LoadResult r = OpenPlfBytes(bytes, "x.plf", open);
        EXPECT_EQ(r.status, LoadStatus::Damaged) << what;
        EXPECT_FALSE(PlfOpenFailureMessage(r, "x.plf").empty()) << what;
        EXPECT_EQ(open.m_nFloods, 9) << what;
        EXPECT_EQ(open.m_aExtraFlows, std::vector<double>{77}) << what;
    }
}

}  // namespace
}  // namespace hv
