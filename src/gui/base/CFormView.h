#pragma once
// A form view over one document type: holds the document and the bytes it
// had when last loaded or saved, tells whether the form changed it, opens a
// file into this window, and saves. A form supplies how its fields go into
// the document, how a newly opened document is shown, and its messages.
#include <string>
#include <utility>

#include "base/CDocumentView.h"
#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "common/DocumentIo.h"

namespace hv {

template <class Doc>
class CFormView : public CDocumentView {
public:
    using CDocumentView::CDocumentView;

    const Doc& Document() const { return m_doc; }
    QString DocumentPath() const override { return QString::fromStdString(m_doc.m_strFilePath); }

    // Modified: the form, copied into the document, gives other bytes than
    // the document had when last loaded or saved.
    bool IsModified() override {
        CommitCellEdit();
        Doc copy = m_doc;
        ViewToDoc(copy);
        return DocumentBytes(copy) != m_savedBytes;
    }

    // Reads the file into a fresh document and adopts it only when it was
    // read whole and its identifier matches: a damaged or foreign file leaves
    // the window as it was.
    std::optional<QString> LoadDocumentFile(const QString& path) override { return Load(path, false); }

    // 打开 into this window.
    void OnFileOpen() override {
        CommitCellEdit();
        const QString path = Ui().OpenFileName(this, QStringLiteral("打开"), DialogFolder(DocumentPath()),
                                               OpenFilter(), FileSetup().suffix);
        if (path.isEmpty()) return;
        RememberDialogFolder(path);
        if (const std::optional<QString> error = Load(path, true)) {
            Ui().Message(this, *error);
            return;
        }
        ShowOpenedDocument();
        SetTitle(path);
        MarkSaved();
        emit fileUsed(path);
    }

protected:
    // The form's fields into a document (inputs only).
    virtual void ViewToDoc(Doc& d) const = 0;
    // Hands a grid cell being edited over to the grid, so the form holds what
    // the user typed.
    virtual void CommitCellEdit() = 0;
    // A document opened into this window replaces what the form shows.
    virtual void ShowOpenedDocument() = 0;
    // The filter of the 打开 dialog.
    virtual QString OpenFilter() const = 0;
    // The message for a file that could not be opened, into this window or
    // as a document of its own.
    virtual QString OpenFailureMessage(const LoadResult& r, const QString& path, bool intoWindow) const = 0;

    Refusal WriteDocument(const QString& path) override {
        CommitCellEdit();
        ViewToDoc(m_doc);
        return SaveDocument(path.toStdString(), m_doc);
    }
    void AdoptPath(const QString& path) override {
        m_doc.m_strFilePath = path.toStdString();
        SetTitle(path);
    }
    void MarkSaved() override {
        Doc copy = m_doc;
        ViewToDoc(copy);
        m_savedBytes = DocumentBytes(copy);
        ScheduleModifiedCheck();
    }
    bool FormDiffers() override {
        Doc copy = m_doc;
        ViewToDoc(copy);
        return DocumentBytes(copy) != m_savedBytes;
    }

    Doc m_doc;

private:
    std::optional<QString> Load(const QString& path, bool intoWindow) {
        Doc fresh;
        const LoadResult r = LoadDocument(path.toStdString(), fresh, true);
        if (!r.ok()) return OpenFailureMessage(r, path, intoWindow);
        m_doc = std::move(fresh);
        return std::nullopt;
    }

    std::string m_savedBytes;  // the document as last loaded, saved or first shown
};

}  // namespace hv
