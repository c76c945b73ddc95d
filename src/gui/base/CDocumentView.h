#pragma once
// Base of the three form views (see CFormView for the document they hold). The main frame delivers the 编辑, 查询, 工具 and
// file commands to the active view through these handlers.
#include <functional>
#include <optional>
#include <string>

#include <QString>
#include <QWidget>

class QTimer;

#include "common/Refusal.h"
#include "figures/Figure.h"

namespace hv {

class CDocumentView : public QWidget {
    Q_OBJECT
public:
    explicit CDocumentView(QWidget* parent = nullptr) : QWidget(parent) {}

    // "XTF", "PLF" or "DCF".
    virtual QString DocTypeName() const = 0;

    // Document-level open (recent files, command line, dropped files, 打开 with
    // no window of this type active): reads the file into a fresh document and
    // adopts it only when it was read whole and its identifier matches. On
    // failure returns the user's message.
    virtual std::optional<QString> LoadDocumentFile(const QString& path) = 0;
    // First display, after construction and after LoadDocumentFile.
    virtual void InitialUpdate() = 0;

    // Full path of the document, or "Untitled".
    virtual QString DocumentPath() const = 0;
    // True when the form holds something not yet saved.
    virtual bool IsModified() = 0;
    // 保存 for the exit and close questions; false when cancelled or failed.
    bool SaveForClose() { return SaveCommand(false); }

    // 编辑 commands.
    virtual void OnCompute() = 0;
    virtual void OnReport() = 0;
    virtual void OnClear() = 0;
    virtual void OnExportDwg() = 0;
    // 水位流量关系 (cross-section windows only; the entry is disabled elsewhere).
    virtual bool HasRatingTable() const { return false; }
    virtual void OnRatingTable() {}
    // The graph onto the clipboard, into a file, and the report with its
    // graph onto paper (文件 and 编辑 menus).
    void OnCopyFigure();
    void OnExportFigure();
    void OnPrint() { PrintCommand(false); }
    void OnPrintPreview() { PrintCommand(true); }
    // The figure the graph area shows, with its title line; false when there
    // is nothing to draw.
    virtual bool DocumentFigure(Figure& f) = 0;
    // File commands into this window.
    virtual void OnFileOpen() = 0;
    void OnFileSave() { SaveCommand(false); }
    void OnFileSaveAs() { SaveCommand(true); }

    // 查询 and 工具 commands open the same dialogs from every view.
    void OnToolCommand(int commandId);

    // Caption of the child window: the file name, or the untitled name ("XTF1").
    QString Title() const { return m_title; }
    void SetTitle(const QString& title);
    void SetUntitledName(const QString& name) { m_untitledName = name; }
    // The document's name on its figure's title line: the file name, or the untitled name.
    QString FigureName() const;
    QString UntitledName() const { return m_untitledName; }

    // The modified marker of the window: every edit of the form (typing, a
    // choice, a grid cell) asks, a moment later, whether the form now differs
    // from the document as last loaded or saved.
    void WatchEdits();
    void ScheduleModifiedCheck();
    bool ShownModified() const { return m_shownModified; }

signals:
    void titleChanged(const QString& title);
    // The marker changed.
    void modifiedChanged(bool modified);
    // The document was saved to, or opened into this window from, path.
    void fileUsed(const QString& path);

protected:
    // What the 保存 and 另存为 commands of a document type say and offer.
    struct SaveSetup {
        QString filter;          // "name|*.ext|..." of the save dialog
        QString suffix;          // added to a name typed without one
        // messages, with %1 the path and %2 the system's reason
        QString existingFailed;  // writing over the document's own file failed
        QString newFailed;       // 保存 of an untitled document failed
        QString saveAsFailed;    // 另存为 failed
    };
    virtual SaveSetup FileSetup() const = 0;
    // Copies the form into the document and writes it to path (temporary file
    // and rename); refused with the system's reason.
    virtual Refusal WriteDocument(const QString& path) = 0;
    // The document now belongs to path: its path member and the window title.
    virtual void AdoptPath(const QString& path) = 0;
    // The form as it is now counts as saved.
    virtual void MarkSaved() = 0;
    // Like IsModified, but leaves a cell being edited open.
    virtual bool FormDiffers() = 0;

    // 保存 (asks for a name only for an untitled document) or 另存为 (always asks).
    bool SaveCommand(bool alwaysAsk);

    // The text report of a document type: what it says and offers.
    struct ReportSetup {
        bool computed;         // the document holds a computed result
        QString notComputed;   // message when it does not
        QString filter;        // "name|*.ext|..." of the save dialog
        QString suffix;
        QString cannotWrite;   // message when the file cannot be written
    };
    // Asks for the report's file, writes the text (GBK, CRLF, temporary file
    // and rename) and shows it in the report window. text() is called once
    // the path is chosen.
    void ReportCommand(const ReportSetup& setup, const std::function<std::string()>& text);
    // The printed report: the same text and the document's figure.
    virtual void PrintCommand(bool preview) = 0;
    void PrintReportCommand(const ReportSetup& setup, const std::function<std::string()>& text, bool preview);

private:
    void CheckModified();

    QString m_title;
    QTimer* m_modifiedTimer = nullptr;
    bool m_shownModified = false;
    QString m_untitledName;
};

}  // namespace hv
