#pragma once
// A flood-survey record: the few facts a survey yields (three discharges at
// known frequencies, or one discharge with Cs and Cv, or Cs, Cv and the mean),
// the frequencies at which design discharges are wanted and, once computed,
// the Pearson type III parameters, the discharge at each requested frequency
// and the 14-point curve of the graph.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Archive.h"
#include "common/DocumentIo.h"

namespace hv {

class CDCFDoc {
public:
    static constexpr const char* kFileId = "Hydrovanta DCF V1.0!";
    static constexpr int kCurvePoints = 14;

    // Bookkeeping
    std::string m_strFilePath = "Untitled";
    std::string m_strFileId = kFileId;

    // Inputs or results, depending on the calculation type
    std::int32_t m_nCombination = 1;  // P1-P2-P3 combination 1..6
    std::int32_t m_nMode = 1;         // 1 three points, 2 one point, 3 Cs, Cv and mean
    double m_dQ1 = 0.0;               // surveyed discharges at P1, P2, P3, m³/s
    double m_dQ2 = 0.0;
    double m_dQ3 = 0.0;
    double m_dKnownP = 0.0;           // known frequency of the one-point type, %
    double m_dKnownQp = 0.0;          // discharge at that frequency, m³/s
    double m_dCv = 0.0;
    double m_dCs = 0.0;
    double m_dMean = 0.0;             // mean discharge, m³/s
    double m_dCsCv = 0.0;
    std::int32_t m_nFreqCount = 0;
    std::vector<double> m_aFreq;      // requested frequencies, %

    // Results
    std::int32_t m_bComputed = 0;
    std::vector<double> m_aFreqFlows;   // discharge at each requested frequency
    // The curve's design frequencies and discharges: kCurvePoints values each
    // once computed, empty otherwise.
    std::vector<double> m_aDesignFreq;
    std::vector<double> m_aCurveFlows;

    // Back to a new document's values; identifier and path stay.
    void DeleteContents();
    // The .dcf record, in both directions.
    void Serialize(Archive& ar);
};

// Opens a .dcf record into the document the user has open. The bytes are read
// into a fresh document, which replaces the open one only when the whole
// record was read and carries the DCF identifier; otherwise the open document
// stays exactly as it was. A record that fails to read after a foreign
// identifier counts as a foreign file. path becomes m_strFilePath on success.
LoadResult OpenDcfBytes(const std::string& bytes, const std::string& path, CDCFDoc& open);
LoadResult OpenDcfFile(const std::string& path, CDCFDoc& open);

}  // namespace hv
