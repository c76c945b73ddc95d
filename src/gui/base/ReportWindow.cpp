/*
 * Shows a report file read-only in a top-level window, in a fixed-width font without wrapping,
 * with a toolbar that prints or previews the shown text without any figure. The constructor is
 * private: Open creates and shows the window, which deletes itself on close, so a caller must not
 * use the returned pointer after the user closes it.
 */
#include "base/ReportWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/PrintPages.h"

#include "common/FileIo.h"
#include "common/Gbk.h"

namespace hv {

ReportWindow::ReportWindow(QWidget* parent, const QString& path) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("ReportWindow");
    setWindowTitle(path + QStringLiteral(" - 计算书"));
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName("reportText");
    m_edit->setReadOnly(true);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_edit->setFont(mono);
    // Tab stops fall every eight space widths of the fixed-width font, so tab-aligned columns in
    // the report line up.
    m_edit->setTabStopDistance(QFontMetricsF(mono).horizontalAdvance(' ') * 8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The report on paper, as the document window prints it (without its graph).
    auto* bar = new QToolBar(this);
    bar->setObjectName("reportToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* print = bar->addAction(QStringLiteral("打印..."), this,
                                    [this] { PrintReport(this, windowTitle(), text(), nullptr, false); });
    print->setObjectName("actionPrint");
    print->setShortcut(QKeySequence::Print);
    bar->addAction(QStringLiteral("打印预览"), this, [this] { PrintReport(this, windowTitle(), text(), nullptr, true); })
        ->setObjectName("actionPrintPreview");
    layout->addWidget(bar);
    layout->addWidget(m_edit);

    const Checked<std::string> read = ReadFileBytes(path.toStdString());
    const std::string& bytes = read.value;
    // When the file cannot be read, the window stays open and shows the refusal in place of the
    // report.
    if (!read) {
        m_edit->setPlainText(QStringLiteral("无法读取文件: ") + QString::fromStdString(*read.refusal));
    } else if (auto utf8 = Gbk::Decode(bytes)) {
        QString text = QString::fromStdString(*utf8);
        text.replace("\r\n", "\n");
        m_edit->setPlainText(text);
    } else {
        // Bytes that do not decode as GBK are shown in the system's local 8-bit encoding.
        m_edit->setPlainText(QString::fromLocal8Bit(bytes.data(), static_cast<int>(bytes.size())));
    }
    resize(900, 700);
}

ReportWindow* ReportWindow::Open(QWidget* parent, const QString& path) {
    auto* w = new ReportWindow(parent, path);
    w->show();
    return w;
}

QString ReportWindow::text() const { return m_edit->toPlainText(); }

}  // namespace hv
