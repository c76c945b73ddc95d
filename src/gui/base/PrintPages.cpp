/*
 * Prints the report text, and a figure when one is given, on A4 portrait at high resolution with a
 * 20 mm left margin and 15 mm on the other sides. Preview shows a modal preview dialog that
 * repaints the pages whenever it asks; otherwise the print dialog runs and the pages are painted
 * once, only if it is accepted.
 */
#include "base/PrintPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include "base/UiServices.h"
#include "figures/FigureExport.h"

namespace hv {

void PrintReport(QWidget* parent, const QString& docName, const QString& reportText, const Figure* figure,
                 bool preview) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(docName);
    auto paint = [&](QPrinter* target) { PaintReportPages(*target, reportText, figure); };
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("打印预览 - %1").arg(docName));
        QSize size(860, 960);
        // Keeps the preview inside 90% of its screen: on 1366 × 768 the bound is 1229 × 691, so
        // the dialog becomes 860 × 691.
        if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size() * 0.9);
        dialog.resize(size);
        // The preview may ask for pages many times; the lambda holds references to the text and
        // figure, which stay valid because the dialog runs modally inside this call.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
        Ui().RunModal(dialog);
        return;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印 - %1").arg(docName));
    if (Ui().RunModal(dialog) != QDialog::Accepted) return;
    paint(&printer);
}

}  // namespace hv
