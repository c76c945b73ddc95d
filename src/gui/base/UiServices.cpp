#include "base/UiServices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include "base/ReportWindow.h"

namespace hv {

QString QtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split('|', Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString& pattern = parts[i + 1];
        out << (name.contains(pattern) ? name : name + " (" + pattern + ")");
    }
    return out.join(";;");
}

namespace {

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
        box.exec();
    }

    bool AskYesNo(QWidget* parent, const QString& text, const QString& caption) override {
        return QMessageBox::question(parent, caption.isEmpty() ? QStringLiteral("Hydrovanta") : caption, text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    Answer AskYesNoCancel(QWidget* parent, const QString& text, const QString& caption) override {
        const auto b = QMessageBox::question(parent, caption.isEmpty() ? QStringLiteral("Hydrovanta") : caption, text,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
    }

    QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override {
        QFileDialog dlg(parent, caption, dir, QtFilter(filter));
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setDefaultSuffix(defaultSuffix);
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    }

    QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override {
        QFileDialog dlg(parent, caption, dir, QtFilter(filter));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(defaultSuffix);  // overwrite is confirmed by the dialog itself
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    }

    int RunModal(QDialog& dialog) override { return dialog.exec(); }

    void ShowReport(QWidget* parent, const QString& path) override { ReportWindow::Open(parent, path); }

    bool OpenWithDesktop(const QString& path) override {
        return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

UiServices* g_installed = nullptr;

}  // namespace

UiServices& UiServices::Get() {
    static QtUiServices qtServices;
    return g_installed ? *g_installed : qtServices;
}

void UiServices::Install(UiServices* services) { g_installed = services; }

}  // namespace hv
