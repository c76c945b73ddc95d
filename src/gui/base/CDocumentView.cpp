/*
 * Implements the handlers every form view shares: 保存 and 另存为, the text report, printing, copying
 * and exporting the figure, and the window's modified marker. Each handler runs a fixed sequence
 * of calls to the hooks a derived view supplies (FileSetup, WriteDocument, AdoptPath, MarkSaved,
 * FormDiffers, DocumentFigure, Title). Edits reach the marker through WatchEdits, which connects
 * the form's controls to ScheduleModifiedCheck; a single-shot timer delays the comparison, and
 * CheckModified emits modifiedChanged only when the answer flips.
 */
#include "base/CDocumentView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <QFileInfo>

#include "base/GraphFrame.h"
#include "base/PrintPages.h"
#include "base/ProgramFolder.h"
#include "base/ToolRegistry.h"
#include "base/UiServices.h"
#include "common/FileIo.h"
#include "common/Report.h"

namespace hv {

// The view is passed as the parent of the registered tool's handler.
void CDocumentView::OnToolCommand(int commandId) { RunTool(commandId, this); }

// Returns true only when the file was written; cancelling the dialog or a failed write returns
// false, which the close and exit questions treat as a reason to stop.
bool CDocumentView::SaveCommand(bool alwaysAsk) {
    const SaveSetup setup = FileSetup();
    // text is taken by value, so the setup's message stays unchanged; with the template "%1: %2",
    // the path C:/a.xtf and reason R the user sees "C:/a.xtf: R".
    auto say = [this](QString text, const QString& path, const QString& error) {
        Ui().Message(this, text.replace("%1", path).replace("%2", error));
    };
    const QString current = DocumentPath();
    // A document with a path of its own is written over in place without a dialog; only "Untitled"
    // documents and 另存为 ask for a name.
    if (!alwaysAsk && current != "Untitled") {
        if (const Refusal error = WriteDocument(current)) {
            say(setup.existingFailed, current, QString::fromStdString(*error));
            return false;
        }
        MarkSaved();
        emit fileUsed(current);
        return true;
    }
    const QString path = Ui().SaveFileName(this, alwaysAsk ? QStringLiteral("另存为") : QStringLiteral("保存"),
                                           DialogFolder(current), setup.filter, setup.suffix);
    if (path.isEmpty()) return false;
    RememberDialogFolder(path);
    // The write comes before AdoptPath and MarkSaved, so a failed write leaves the path, the title
    // and the modified marker unchanged.
    if (const Refusal error = WriteDocument(path)) {
        say(alwaysAsk ? setup.saveAsFailed : setup.newFailed, path, QString::fromStdString(*error));
        return false;
    }
    // Path and title change only after a successful write, then the saved bytes are taken from the
    // form as it is now.
    AdoptPath(path);
    MarkSaved();
    emit fileUsed(path);
    return true;
}

void CDocumentView::ReportCommand(const ReportSetup& setup, const std::function<std::string()>& text) {
    if (!setup.computed) {
        Ui().Message(this, setup.notComputed);
        return;
    }
    const QString path = Ui().SaveFileName(this, QStringLiteral("另存为"), DialogFolder(DocumentPath()), setup.filter,
                                           setup.suffix);
    if (path.isEmpty()) return;
    RememberDialogFolder(path);
    // text() runs only here, after a file was chosen, so cancelling costs no report generation.
    const Checked<std::string> bytes = ReportBytes(text());
    if (!bytes) {
        // The file line carries the document's path, which GBK may not hold.
        Ui().Message(this, QStringLiteral("计算书中含有GBK编码无法表示的字符(如文件名),无法输出!"));
        return;
    }
    // A non-empty or non-zero result from WriteFileAtomic means the write failed; the report
    // window is not opened then.
    if (WriteFileAtomic(path.toStdString(), bytes.value)) {
        Ui().Message(this, setup.cannotWrite);
        return;
    }
    Ui().ShowReport(this, path);
}

// Connects only the controls that exist when it is called; any control created later is not
// watched. The view is the context object of each connection, so they end with the view.
void CDocumentView::WatchEdits() {
    const auto check = [this] { ScheduleModifiedCheck(); };
    for (QLineEdit* e : findChildren<QLineEdit*>()) connect(e, &QLineEdit::textChanged, this, check);
    for (QComboBox* c : findChildren<QComboBox*>()) connect(c, &QComboBox::currentIndexChanged, this, check);
    // Only checkable buttons change the form; plain push buttons are left out.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable()) connect(b, &QAbstractButton::toggled, this, check);
    for (QTableWidget* t : findChildren<QTableWidget*>()) {
        connect(t, &QTableWidget::itemChanged, this, check);
        // Inserting or removing grid rows does not emit itemChanged, so the model's row signals
        // are watched as well.
        connect(t->model(), &QAbstractItemModel::rowsInserted, this, check);
        connect(t->model(), &QAbstractItemModel::rowsRemoved, this, check);
    }
    // One check right away sets the marker for the form as it stands after the connections.
    ScheduleModifiedCheck();
}

// Debounce: start() on a running single-shot timer restarts it, so a burst of typing yields one
// check 150 ms after the last edit. The timer is created on first use and owned by the view.
void CDocumentView::ScheduleModifiedCheck() {
    if (!m_modifiedTimer) {
        m_modifiedTimer = new QTimer(this);
        m_modifiedTimer->setSingleShot(true);
        m_modifiedTimer->setInterval(150);
        connect(m_modifiedTimer, &QTimer::timeout, this, &CDocumentView::CheckModified);
    }
    m_modifiedTimer->start();
}

void CDocumentView::CheckModified() {
    // FormDiffers, unlike IsModified, does not commit a grid cell being edited, so the check never
    // closes the user's editor.
    const bool modified = FormDiffers();
    // modifiedChanged fires only on a change of the answer, not on every check.
    if (modified == m_shownModified) return;
    m_shownModified = modified;
    emit modifiedChanged(modified);
}
void CDocumentView::OnCopyFigure() {
    // When DocumentFigure returns false a null figure is passed, leaving the nothing-to-draw case
    // to CopyFigure.
    Figure f;
    CopyFigure(this, DocumentFigure(f) ? &f : nullptr);
}

void CDocumentView::OnExportFigure() {
    Figure f;
    ExportFigure(this, DocumentFigure(f) ? &f : nullptr);
}

// Same computed check as the text report; the figure is optional and the report text goes through
// fromStdString, so it is read as UTF-8.
void CDocumentView::PrintReportCommand(const ReportSetup& setup, const std::function<std::string()>& text,
                                       bool preview) {
    if (!setup.computed) {
        Ui().Message(this, setup.notComputed);
        return;
    }
    Figure f;
    const bool drawn = DocumentFigure(f);
    PrintReport(this, Title(), QString::fromStdString(text()), drawn ? &f : nullptr, preview);
}

// Keeps only the last path component: for a title such as C:/data/a.xtf this is a.xtf, while an
// untitled name like XTF1 stays as it is.
QString CDocumentView::FigureName() const { return QFileInfo(Title()).fileName(); }

void CDocumentView::SetTitle(const QString& title) {
    // titleChanged is emitted even when the title did not change.
    m_title = title;
    emit titleChanged(title);
}

}  // namespace hv
