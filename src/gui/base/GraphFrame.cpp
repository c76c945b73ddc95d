/*
 * Paints a figure that a source function supplies anew at every paint, and copies or exports
 * figures to the clipboard or a file. CurrentFigure clears the figure and sets its kind before
 * asking the source, paintEvent paints it and keeps the layout PaintFigure returns, and the
 * context menu, built on first use, hands that same figure to CopyFigure or ExportFigure. Both
 * functions share g_lastSize: a copy is painted at that size, and an export offers it and replaces
 * it only after the file was written.
 */
#include "base/GraphFrame.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>

#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "figures/FigureExport.h"

namespace hv {

namespace {
// Size of a copied figure and the export dialog's first offer, pixels.
QSize g_lastSize(1200, 800);
}  // namespace

GraphFrame::GraphFrame(FigureKind kind, QWidget* parent) : QFrame(parent), m_kind(kind) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Section figures are drawn on white, all other kinds on black.
    pal.setColor(QPalette::Window, kind == FigureKind::Section ? Qt::white : Qt::black);
    setPalette(pal);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

bool GraphFrame::CurrentFigure(Figure& f) const {
    // Starts from an empty figure so nothing from the caller's object leaks in; the kind is set
    // first so the source can read it.
    f = Figure{};
    f.kind = m_kind;
    return m_source && m_source(f);
}

void GraphFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    Figure f;
    if (!CurrentFigure(f)) {
        // With nothing to draw, the layout is cleared so LastLayout never describes a figure that
        // is no longer shown.
        m_layout = {};
        return;
    }
    QPainter p(this);
    m_layout = PaintFigure(p, contentsRect(), f, false);
}

QMenu* GraphFrame::ContextMenu() {
    // Built on the first request and parented to the frame, so one menu serves every right click
    // and is deleted with the frame.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->setObjectName("graphMenu");
        m_menu->addAction(QStringLiteral("复制图形"), this, [this] {
            Figure f;
            // A null figure is passed on when there is none, so CopyFigure shows its message
            // instead of doing nothing.
            CopyFigure(window(), CurrentFigure(f) ? &f : nullptr);
        });
        m_menu->addAction(QStringLiteral("导出图形..."), this, [this] {
            Figure f;
            ExportFigure(window(), CurrentFigure(f) ? &f : nullptr);
        });
    }
    return m_menu;
}

void GraphFrame::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu()->popup(event->globalPos());
    event->accept();
}

void CopyFigure(QWidget* parent, const Figure* f) {
    if (!f || !FigureHasData(*f)) {
        Ui().Message(parent, QString::fromUtf8(kNoFigureMessage));
        return;
    }
    QImage image(g_lastSize, QImage::Format_RGB32);
    {
        QPainter p(&image);
        PaintFigureScaled(p, image.rect(), *f);
    }
    QGuiApplication::clipboard()->setImage(image);
}

void ExportFigure(QWidget* parent, const Figure* f) {
    if (!f || !FigureHasData(*f)) {
        Ui().Message(parent, QString::fromUtf8(kNoFigureMessage));
        return;
    }
    QDialog size(parent);
    size.setObjectName("FigureSizeDlg");
    size.setWindowTitle(QStringLiteral("图形尺寸"));
    auto* form = new QFormLayout(&size);
    auto spin = [&](const char* name, int value) {
        auto* s = new QSpinBox(&size);
        s->setObjectName(name);
        s->setRange(kFigureMinSide, kFigureMaxSide);
        s->setSingleStep(100);
        s->setSuffix(QStringLiteral(" 像素"));
        s->setValue(value);
        return s;
    };
    QSpinBox* width = spin("spinWidth", g_lastSize.width());
    QSpinBox* height = spin("spinHeight", g_lastSize.height());
    form->addRow(QStringLiteral("宽度:"), width);
    form->addRow(QStringLiteral("高度:"), height);
    form->addRow(new QLabel(QStringLiteral("PDF 按每英寸96像素成页。"), &size));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &size);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &size, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &size, &QDialog::reject);
    form->addRow(buttons);
    // Cancelling the size dialog leaves both the file and g_lastSize untouched.
    if (Ui().RunModal(size) != QDialog::Accepted) return;
    const QSize chosen(width->value(), height->value());

    const QString path = Ui().SaveFileName(
        parent, QStringLiteral("导出图形"), DialogFolder({}),
        QStringLiteral("PNG 图像(*.png)|*.png|SVG 矢量图(*.svg)|*.svg|PDF 文件(*.pdf)|*.pdf|"), "png");
    if (path.isEmpty()) return;
    // The folder is remembered before the write, so even a failed export sets the next dialog's
    // start folder.
    RememberDialogFolder(path);
    if (const QString error = WriteFigure(*f, path, chosen); !error.isEmpty()) {
        Ui().Message(parent, QStringLiteral("无法导出图形 %1: %2").arg(path, error));
        return;
    }
    // Stored only after a successful write: exporting at 1600 × 900 makes the next copy a 1600 ×
    // 900 image and the next export offer it.
    g_lastSize = chosen;
}

}  // namespace hv
