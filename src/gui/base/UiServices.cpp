/*
 * Supplies the Qt implementation of the user-interaction services. Questions and messages use
 * QMessageBox, widened to fit the caption. Open and save dialogs use Qt's own QFileDialog with the
 * filter converted from the pipe form, Chinese type and date columns, and columns sized to their
 * contents. Get returns an installed replacement if there is one, otherwise a single Qt instance
 * built on first use.
 */
#include "base/UiServices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include "base/ReportWindow.h"

namespace hv {

QString QtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split('|', Qt::SkipEmptyParts);
    QStringList out;
    // Takes the split pieces two at a time as label and pattern, so "Text|*.txt|All|*.*|" gives
    // "Text (*.txt);;All (*.*)". The empty piece after the trailing bar is skipped, and an
    // unpaired last label is dropped by the i + 1 bound.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString& pattern = parts[i + 1];
        // A label that already shows its pattern, such as "Data (*.dat)" with "*.dat", is kept as
        // it stands.
        out << (name.contains(pattern) ? name : name + " (" + pattern + ")");
    }
    return out.join(";;");
}

namespace {

// A message box at least as wide as its caption needs beside the title-bar
// buttons, so that "Hydrovanta" is not cut short.
void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // The width is the caption's width plus 160, but never under 300; a 250-pixel caption gives
    // 410.
    const int width = std::max(300, box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160);
    // The spacer goes in a new last row spanning every column, so it takes no cell a widget
    // already uses.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The file list's type and date columns in Chinese: the file system model
// takes its dates from the system locale (often "C" on an engineer's Linux
// box), and names folders in English.
class ChineseFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.isValid())
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                // Column 2 is the model's type column; only folders are renamed, and files keep
                // the model's own type text.
                if (index.column() == 2 && files->isDir(source)) return QStringLiteral("文件夹");
                // Column 3 holds the modification time, written with a fixed numeric pattern so it
                // reads the same under any system locale.
                if (index.column() == 3)
                    return QLocale(QLocale::Chinese, QLocale::China)
                        .toString(files->lastModified(source), QStringLiteral("yyyy/MM/dd HH:mm"));
            }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's own file dialog (the same on every desktop), wide enough for its
// columns, with sizes and dates shown whole.
void PrepareFileDialog(QFileDialog& dlg) {
    // This must come first: the proxy model and the tree view searched for below exist only in
    // Qt's own dialog.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setProxyModel(new ChineseFileColumns(&dlg));
    dlg.resize(std::max(dlg.width(), 760), std::max(dlg.height(), 460));
    // The view is found by object name; without it the columns keep their default sizing. The name
    // column takes the spare width and the others fit their contents.
    if (auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < view->header()->count(); ++c)
            view->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
}

// Both questions use this. An empty caption falls back to the program name, and the result is the
// standard button that exec reports.
int Ask(QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, caption.isEmpty() ? QStringLiteral("Hydrovanta") : caption, text, buttons,
                    parent);
    KeepCaptionWhole(box);
    return box.exec();
}

class QtUiServices final : public UiServices {
public:
    void Message(QWidget* parent, const QString& text, const QString& caption, Icon icon) override {
        QMessageBox box(parent);
        box.setWindowTitle(caption.isEmpty() ? QStringLiteral("Hydrovanta") : caption);
        box.setText(text);
        switch (icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        }
        box.setStandardButtons(QMessageBox::Ok);
        KeepCaptionWhole(box);
        box.exec();
    }

    bool AskYesNo(QWidget* parent, const QString& text, const QString& caption) override {
        return Ask(parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    Answer AskYesNoCancel(QWidget* parent, const QString& text, const QString& caption) override {
        const int b = Ask(parent, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Any result other than Yes or No counts as Cancel.
        return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
    }

    QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override {
        QFileDialog dlg(parent, caption, dir, QtFilter(filter));
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setDefaultSuffix(defaultSuffix);
        PrepareFileDialog(dlg);
        // Returns an empty string when the dialog is cancelled or selects nothing, otherwise the
        // first selected path.
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    }

    QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override {
        QFileDialog dlg(parent, caption, dir, QtFilter(filter));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(defaultSuffix);  // overwrite is confirmed by the dialog itself
        PrepareFileDialog(dlg);
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    }

    int RunModal(QDialog& dialog) override { return dialog.exec(); }

    void ShowReport(QWidget* parent, const QString& path) override { ReportWindow::Open(parent, path); }

    bool OpenWithDesktop(const QString& path) override {
        return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

// Only Install sets this, and Get prefers it over the Qt services while it is non-null. It is not
// owned here, so the object must outlive its installation.
UiServices* g_installed = nullptr;

}  // namespace

UiServices& UiServices::Get() {
    static QtUiServices qtServices;
    return g_installed ? *g_installed : qtServices;
}

void UiServices::Install(UiServices* services) { g_installed = services; }

}  // namespace hv
