/*
 * Writes a Figure to a PNG, SVG or PDF file chosen by the path's extension, and lays a report's
 * text with an optional figure onto the pages of a paged paint device. WriteFigure checks the
 * format and the size before it touches the disk. It writes through QSaveFile, so the target is
 * replaced only on commit, and paints every format through PaintFigureScaled. PaintReportPages
 * draws the text line by line in a fixed 9-point font, starting a new page when a line would
 * overflow, then places the figure at the page width.
 */
#include "figures/FigureExport.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace hv {

FigureFormat FigureFormatOf(const QString& path) {
    // QFileInfo::suffix takes the text after the last dot, so "plot.v2.PNG" gives Png, and a name
    // without a dot gives None.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "png") return FigureFormat::Png;
    if (ext == "svg") return FigureFormat::Svg;
    if (ext == "pdf") return FigureFormat::Pdf;
    return FigureFormat::None;
}

QString WriteFigure(const Figure& f, const QString& path, QSize size) {
    const FigureFormat format = FigureFormatOf(path);
    if (format == FigureFormat::None) return QStringLiteral("图形文件的扩展名应为 .png, .svg 或 .pdf");
    // Both sides must lie in 200 … 6000; for example 100×800 is refused before any file is opened.
    if (size.width() < kFigureMinSide || size.height() < kFigureMinSide || size.width() > kFigureMaxSide ||
        size.height() > kFigureMaxSide)
        return QStringLiteral("图形尺寸应在 %1 到 %2 像素之间").arg(kFigureMinSide).arg(kFigureMaxSide);
    // QSaveFile writes to a temporary file, and the target changes only at commit below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QRect rect(QPoint(0, 0), size);
    bool painted = false;
    switch (format) {
    case FigureFormat::Png: {
        // There is no alpha channel and the image is not cleared here: PaintFigureScaled fills the
        // whole rectangle with the figure's background first.
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return QStringLiteral("内存不足");
        {
            // The painter lives in its own scope so that it has ended before the image is saved.
            QPainter p(&image);
            PaintFigureScaled(p, rect, f);
        }
        painted = image.save(&file, "PNG");
        break;
    }
    case FigureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        // At 96 per inch the view box's units are the pixels of size.
        svg.setResolution(96);
        svg.setSize(size);
        svg.setViewBox(rect);
        svg.setTitle(f.title);
        svg.setDescription(QStringLiteral("Hydrovanta"));
        QPainter p;
        painted = p.begin(&svg);
        if (painted) {
            PaintFigureScaled(p, rect, f);
            painted = p.end();
        }
        break;
    }
    case FigureFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setResolution(96);
        pdf.setTitle(f.title);
        pdf.setCreator(QStringLiteral("Hydrovanta"));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The pixel size becomes points at 72/96, so 960×640 pixels give a 720×480-point page,
        // which at resolution 96 is again 960×640 device units.
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch));
        QPainter p;
        painted = p.begin(&pdf);
        if (painted) {
            // The rectangle is the device's own width and height at the resolution set above.
            PaintFigureScaled(p, QRect(0, 0, pdf.width(), pdf.height()), f);
            painted = p.end();
        }
        break;
    }
    case FigureFormat::None: break;
    }
    if (!painted) {
        // A failed paint or encode discards the temporary file, so an existing file keeps its old
        // content.
        file.cancelWriting();
        return QStringLiteral("无法生成图形");
    }
    // Commit can still fail when the temporary file cannot replace the target; its reason is
    // returned.
    if (!file.commit()) return file.errorString();
    return {};
}

int PaintReportPages(QPagedPaintDevice& device, const QString& reportText, const Figure* figure) {
    QPainter p;
    // If the device cannot be opened, nothing is drawn and zero pages are reported.
    if (!p.begin(&device)) return 0;
    const double W = device.width(), H = device.height();
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(9);
    p.setFont(mono);
    // Metrics taken for the device give line heights and advances in the device's own units, for
    // example printer dots.
    const QFontMetricsF fm(mono, &device);
    const double lineH = fm.lineSpacing();
    // Tab stops every eight space widths, as the fixed font lays out the report file.
    const double tab = fm.horizontalAdvance(QLatin1Char(' ')) * 8;
    int pages = 1;
    double y = 0;
    QString text = reportText;
    // CRLF is reduced to LF so that a report in its file form and one in its text form split
    // alike.
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        // The page breaks before a line that would cross the bottom edge, never in the middle of
        // one.
        if (y + lineH > H) {
            device.newPage();
            ++pages;
            y = 0;
        }
        // Tabs advance to the next stop, as a text viewer shows the file.
        double x = 0;
        const QStringList parts = line.split('\t');
        for (int i = 0; i < parts.size(); ++i) {
            if (!parts[i].isEmpty()) {
                p.drawText(QPointF(x, y + fm.ascent()), parts[i]);
                x += fm.horizontalAdvance(parts[i]);
            }
            // Next stop after x: with tab 40, x = 100 gives floor(2.5)+1 = 3, so 120; x = 80
            // exactly gives 120 too, so a tab always advances. The 1e-9 keeps a quotient that
            // lands just under a whole number from counting as the stop below.
            if (i + 1 < parts.size()) x = (std::floor(x / tab + 1e-9) + 1) * tab;
        }
        y += lineH;
    }
    if (figure) {
        // The figure is painted at screen scale (96 per inch) and enlarged to
        // the page, so its fonts and lines keep their proportions.
        const double scale = device.logicalDpiX() / 96.0;
        // The figure takes the full width and a height of 0.65 of it, capped at the page height.
        const double figW = W, figH = std::min(W * 0.65, H);
        // One blank line separates the figure from the text unless the page is still empty.
        if (y > 0) y += lineH;
        if (y + figH > H) {
            device.newPage();
            ++pages;
            y = 0;
        }
        p.save();
        p.translate(0, y);
        p.scale(scale, scale);
        // The rectangle is given in 96-per-inch units, so PaintFigureScaled lays the figure out as
        // on screen before the painter's scale enlarges it.
        PaintFigureScaled(p, QRect(0, 0, static_cast<int>(figW / scale), static_cast<int>(figH / scale)), *figure);
        p.restore();
    }
    p.end();
    return pages;
}

}  // namespace hv
