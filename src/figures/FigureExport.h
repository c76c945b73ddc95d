#pragma once
// Writing a figure to a file (PNG, SVG or PDF by the name's extension) and
// laying a report with its figure on printed pages.
#include <QSize>
#include <QString>

#include "figures/Figure.h"

class QPagedPaintDevice;

namespace hv {

enum class FigureFormat { None, Png, Svg, Pdf };

// By the extension, case-insensitive.
FigureFormat FigureFormatOf(const QString& path);

// Figure sizes accepted for export, pixels (PDF: points at 96 per inch).
inline constexpr int kFigureMinSide = 200;
inline constexpr int kFigureMaxSide = 6000;

// Writes the figure with its title line at size; the old file is replaced only
// once the new one is complete. Returns the reason on failure, empty on success.
QString WriteFigure(const Figure& f, const QString& path, QSize size);

// The report text as its file reads (tabs every eight columns, in a fixed
// font) and, after it, the figure across the page width, on the pages of
// device; the figure gets a page of its own when the rest of the last page is
// too short for it. Returns the number of pages.
int PaintReportPages(QPagedPaintDevice& device, const QString& reportText, const Figure* figure);

}  // namespace hv
