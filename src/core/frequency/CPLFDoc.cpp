#include "frequency/CPLFDoc.h"

namespace hv {

void CPLFDoc::DeleteContents() {
    const std::string id = m_strFileId;
    const std::string path = m_strFilePath;
    *this = CPLFDoc();
    m_strFileId = id;
    m_strFilePath = path;
}

void CPLFDoc::Serialize(Archive& ar) {
    ar.String(m_strFileId);
    ar.Int(m_nFloods);
    ar.Real(m_dCsCvInput);
    ar.IntArray(m_aYears);
    ar.RealArray(m_aFlows);
    ar.Int(m_bComputed);
    if (m_bComputed == 0) return;
    ar.Real(m_dMean);
    ar.Real(m_dCsCvTheory);
    ar.Real(m_dCvTheory);
    ar.Real(m_dCsTheory);
    ar.Real(m_dFitMean);
    ar.Real(m_dFitCsCv);
    ar.Real(m_dFitCv);
    ar.Real(m_dFitCs);
    ar.RealArray(m_aSortedFlows);
    ar.RealArray(m_aEmpiricalFreq);
    ar.RealArray(m_aDesignFreq);
    ar.RealArray(m_aTheoryFlows);
    ar.RealArray(m_aFitFlows);
}

LoadResult OpenPlfBytes(const std::string& bytes, const std::string& path, CPLFDoc& open) {
    return OpenDocumentBytes(bytes, path, open);
}

LoadResult OpenPlfFile(const std::string& path, CPLFDoc& open) {
    const Checked<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return {LoadStatus::CannotRead, *bytes.refusal};
    return OpenPlfBytes(bytes.value, path, open);
}

std::string PlfOpenFailureMessage(const LoadResult& r, const std::string& path) {
    switch (r.status) {
    case LoadStatus::CannotRead: return "无法打开文件:" + path;
    case LoadStatus::WrongId: return "无效的文件标识符!";
    default: return LoadFailureMessage(r, path);
    }
}

}  // namespace hv
