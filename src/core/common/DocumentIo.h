#pragma once
// Loading and saving the three document kinds. A load always goes into a fresh
// document that the caller adopts only when the whole file was read; a save
// writes a temporary file and renames it over the target.
#include <string>

#include "common/Archive.h"
#include "common/FileIo.h"

namespace hv {

enum class LoadStatus { Ok, CannotRead, Damaged, WrongId };

struct LoadResult {
    LoadStatus status = LoadStatus::Ok;
    std::string detail;  // system or archive message, for the damaged/unreadable cases
    bool ok() const { return status == LoadStatus::Ok; }
};

// Reads a document record from bytes into doc (expected freshly constructed).
template <class Doc>
LoadResult LoadDocumentBytes(const std::string& bytes, Doc& doc, bool checkId = true) {
    doc.m_strFileId.clear();
    try {
        ArchiveReader reader(bytes);
        Archive ar(reader);
        doc.Serialize(ar);
    } catch (const ArchiveError& e) {
        // A file of another kind usually breaks off early in our layout: its
        // identifier, read first, is what tells the user what happened.
        if (checkId && !doc.m_strFileId.empty() && doc.m_strFileId != Doc::kFileId) return {LoadStatus::WrongId, {}};
        return {LoadStatus::Damaged, e.what()};
    }
    if (checkId && doc.m_strFileId != Doc::kFileId) return {LoadStatus::WrongId, {}};
    return {};
}

// Reads bytes into a fresh document and, only when that succeeds, replaces
// the open one with it (its path set to path).
template <class Doc>
LoadResult OpenDocumentBytes(const std::string& bytes, const std::string& path, Doc& open) {
    Doc fresh;
    LoadResult r = LoadDocumentBytes(bytes, fresh, true);
    if (!r.ok()) return r;
    fresh.m_strFilePath = path;
    open = std::move(fresh);
    return r;
}

template <class Doc>
LoadResult LoadDocument(const std::string& path, Doc& doc, bool checkId = true) {
    const Checked<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return {LoadStatus::CannotRead, *bytes.refusal};
    LoadResult r = LoadDocumentBytes(bytes.value, doc, checkId);
    if (r.ok()) doc.m_strFilePath = path;
    return r;
}

template <class Doc>
std::string DocumentBytes(Doc& doc) {
    ArchiveWriter writer;
    Archive ar(writer);
    doc.Serialize(ar);
    return writer.Bytes();
}

template <class Doc>
Refusal SaveDocument(const std::string& path, Doc& doc) {
    return WriteFileAtomic(path, DocumentBytes(doc));
}

// The message a desktop user sees for a document-level open that failed.
std::string LoadFailureMessage(const LoadResult& r, const std::string& path);

}  // namespace hv
