#pragma once
// A flood frequency analysis: a series of measured annual flood peaks with
// their years and the Cs/Cv ratio chosen for the fitted curve; once computed,
// the moment statistics, the empirical frequency of every flood and the
// theoretical and fitted Pearson type III curves at the 14 design frequencies.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Archive.h"
#include "common/DocumentIo.h"

namespace hv {

class CPLFDoc {
public:
    static constexpr const char* kFileId = "Hydrovanta PLF V1.0!";

    // Bookkeeping
    std::string m_strFileId = kFileId;
    std::string m_strFilePath = "Untitled";

    // Inputs
    std::int32_t m_nFloods = 0;          // number of measured floods n
    double m_dCsCvInput = 0.0;           // Cs/Cv ratio of the fitted curve
    std::vector<std::int32_t> m_aYears;  // year of each flood, entry order
    std::vector<double> m_aFlows;        // peak discharge of each flood, m³/s, entry order

    // Results
    std::int32_t m_bComputed = 0;
    double m_dMean = 0.0;        // mean discharge Q̄
    double m_dCsCvTheory = 0.0;  // moment estimates
    double m_dCvTheory = 0.0;
    double m_dCsTheory = 0.0;
    double m_dFitMean = 0.0;     // fitted curve
    double m_dFitCsCv = 0.0;
    double m_dFitCv = 0.0;
    double m_dFitCs = 0.0;
    std::vector<double> m_aSortedFlows;    // the flows, largest first
    std::vector<double> m_aEmpiricalFreq;  // empirical frequency of each sorted flow, %
    std::vector<double> m_aDesignFreq;     // the 14 design frequencies, %
    std::vector<double> m_aTheoryFlows;    // theoretical-curve discharge at each design frequency
    std::vector<double> m_aFitFlows;       // fitted-curve discharge at each design frequency

    // Extraordinary floods (特大洪水) of a non-continuous series: in a survey
    // period of m_nSurveyYears years (N) these floods are known to be the
    // largest. One whose year is also a measured year is that measured flood
    // (inside the measured series); the others are historic. Stored in a block
    // after the standard record, present only when there is something in it.
    std::int32_t m_nSurveyYears = 0;          // N
    std::vector<std::int32_t> m_aExtraYears;  // year of each extraordinary flood, entry order
    std::vector<double> m_aExtraFlows;        // its peak discharge, m³/s

    // The block: an identifier, a version, then N and the two arrays.
    static constexpr const char* kExtraBlockId = "Hydrovanta PLF extraordinary floods";
    static constexpr std::int32_t kExtraBlockVersion = 1;
    bool HasExtraBlock() const {
        return m_nSurveyYears != 0 || !m_aExtraYears.empty() || !m_aExtraFlows.empty();
    }

    // Back to a new document's values; identifier and path stay.
    void DeleteContents();
    // The .plf record, in both directions: the standard record, then the
    // extraordinary-flood block when the document has one. Reading, bytes
    // after the standard record must be that block, of a known version, and
    // nothing may follow it; otherwise the file counts as damaged.
    void Serialize(Archive& ar);
    // The standard record alone. The results follow only when m_bComputed is
    // set; Cv is stored before Cs. Reading stops after it, so a reader of the
    // standard layout takes a file with the block and keeps all of its
    // standard part.
    void SerializeStandard(Archive& ar);
};

// Opens a .plf record into the document the user has open. The bytes are read
// into a fresh document, which replaces the open one only when the whole
// record was read and carries the PLF identifier; otherwise the open document
// stays exactly as it was. A record that fails to read after a foreign
// identifier counts as a foreign file. path becomes m_strFilePath on success.
LoadResult OpenPlfBytes(const std::string& bytes, const std::string& path, CPLFDoc& open);
LoadResult OpenPlfFile(const std::string& path, CPLFDoc& open);

// What the frequency-analysis window says when its Open fails: "无法打开文件:"
// with the path, "无效的文件标识符!" for a foreign file, or the damaged-file text.
std::string PlfOpenFailureMessage(const LoadResult& r, const std::string& path);

}  // namespace hv
