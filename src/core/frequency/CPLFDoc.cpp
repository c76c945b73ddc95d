/*
 * Resets, serializes and opens the flood frequency-analysis document. Serialize handles the
 * standard record through SerializeStandard and then the optional extraordinary-flood block.
 * Opening delegates to the generic document loader, and its failures are turned into this window's
 * messages.
 */
#include "frequency/CPLFDoc.h"

namespace hv {

void CPLFDoc::DeleteContents() {
    // Saved first because assigning a new document resets every member, the identifier and path
    // included.
    const std::string id = m_strFileId;
    const std::string path = m_strFilePath;
    *this = CPLFDoc();
    m_strFileId = id;
    m_strFilePath = path;
}

void CPLFDoc::Serialize(Archive& ar) {
    SerializeStandard(ar);
    if (ar.IsStoring()) {
        // When storing without extraordinary floods, nothing more is written, which leaves a file
        // in the standard layout.
        if (!HasExtraBlock()) return;
    } else if (ar.AtEnd()) {
        return;
    }
    // Initialised to the expected values so that storing writes them; reading overwrites them with
    // the file's own values.
    std::string id = kExtraBlockId;
    ar.String(id);
    if (id != kExtraBlockId) throw ArchiveError("文件在标准数据之后有无法识别的数据");
    std::int32_t version = kExtraBlockVersion;
    ar.Int(version);
    if (version != kExtraBlockVersion)
        throw ArchiveError("特大洪水数据块的版本(" + std::to_string(version) + ")无法识别");
    ar.Int(m_nSurveyYears);
    ar.IntArray(m_aExtraYears);
    ar.RealArray(m_aExtraFlows);
    if (m_aExtraYears.size() != m_aExtraFlows.size()) throw ArchiveError("特大洪水的年份与流量个数不一致");
    if (!ar.AtEnd()) throw ArchiveError("特大洪水数据块之后有多余的数据");
}

void CPLFDoc::SerializeStandard(Archive& ar) {
    ar.String(m_strFileId);
    ar.Int(m_nFloods);
    ar.Real(m_dCsCvInput);
    ar.IntArray(m_aYears);
    ar.RealArray(m_aFlows);
    ar.Int(m_bComputed);
    // When reading, the flag just read decides whether the result fields follow.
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
    // A failed read reports CannotRead together with the reader's own message.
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
