/*
 * Resets and serialises a flood-survey document and opens .dcf files through the shared document
 * loader. Serialize uses one fixed field order for both directions, and reaches the result arrays
 * only when m_bComputed is set. Opening a file reads its bytes first and hands them to
 * OpenDocumentBytes.
 */
#include "survey/CDCFDoc.h"

namespace hv {

void CDCFDoc::DeleteContents() {
    m_nCombination = 1;
    m_nMode = 1;
    m_dQ1 = m_dQ2 = m_dQ3 = 0.0;
    m_dKnownP = m_dKnownQp = 0.0;
    m_dCv = m_dCs = m_dMean = m_dCsCv = 0.0;
    m_nFreqCount = 0;
    m_aFreq.clear();
    m_aFreqFlows.clear();
    m_aDesignFreq.clear();
    m_aCurveFlows.clear();
    m_bComputed = 0;
}

// This call order is the file layout for both storing and loading; moving or adding a call changes
// how every record is read.
void CDCFDoc::Serialize(Archive& ar) {
    ar.String(m_strFileId);
    ar.Int(m_nCombination);
    ar.Int(m_nMode);
    ar.Real(m_dMean);
    ar.Real(m_dCsCv);
    ar.Real(m_dCs);
    ar.Real(m_dCv);
    ar.Real(m_dQ1);
    ar.Real(m_dQ2);
    ar.Real(m_dQ3);
    ar.Int(m_nFreqCount);
    ar.Real(m_dKnownP);
    ar.Real(m_dKnownQp);
    ar.RealArray(m_aFreq);
    ar.Int(m_bComputed);

    // Results are cleared before loading, so a record with m_bComputed zero leaves them empty, as
    // the header requires.
    if (!ar.IsStoring()) {
        m_aFreqFlows.clear();
        m_aDesignFreq.clear();
        m_aCurveFlows.clear();
    }
    if (m_bComputed == 0) return;

    ar.RealArray(m_aFreqFlows);
    // The curve is always 14 interleaved (frequency, discharge) pairs. A block
    // of another size in memory is written padded with zeros or cut, so the
    // file keeps its fixed layout.
    std::vector<double> freq = m_aDesignFreq, flow = m_aCurveFlows;
    freq.resize(kCurvePoints, 0.0);
    flow.resize(kCurvePoints, 0.0);
    for (int i = 0; i < kCurvePoints; ++i) {
        ar.Real(freq[i]);
        ar.Real(flow[i]);
    }
    // Only loading copies the padded block back, so storing never changes the in-memory arrays.
    if (!ar.IsStoring()) {
        m_aDesignFreq = std::move(freq);
        m_aCurveFlows = std::move(flow);
    }
}

LoadResult OpenDcfBytes(const std::string& bytes, const std::string& path, CDCFDoc& open) {
    return OpenDocumentBytes(bytes, path, open);
}

LoadResult OpenDcfFile(const std::string& path, CDCFDoc& open) {
    const Checked<std::string> bytes = ReadFileBytes(path);
    // A failed read returns its refusal before open is touched.
    if (!bytes) return {LoadStatus::CannotRead, *bytes.refusal};
    return OpenDcfBytes(bytes.value, path, open);
}

}  // namespace hv
