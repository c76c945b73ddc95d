/*
 * Draws a cross-section scaled into a rectangle: paintEvent asks its source callback to fill a
 * SectionDrawing and, if it does, passes it to the static Draw, which other painters can also call
 * directly. Draw fits the points' bounding box into the frame, then adds optional grid lines, the
 * section in green, the floodplain point runs in red and, when a result is shown, the design water
 * line.
 */
#include "xtf/XtfSectionGraph.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPolygon>

#include "base/DialogSupport.h"

namespace hv {

XtfSectionGraph::XtfSectionGraph(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void XtfSectionGraph::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    SectionDrawing d;
    // Without a source, or when the source reports nothing to draw, only the frame itself is
    // painted.
    if (!m_source || !m_source(d)) return;
    QPainter p(this);
    Draw(p, contentsRect(), d);
}

void XtfSectionGraph::Draw(QPainter& p, const QRect& frame, const SectionDrawing& d) {
    // Only as many points as both coordinate lists hold are used; fewer than two draw nothing.
    const std::size_t n = std::min(d.xs.size(), d.ys.size());
    if (n < 2) return;
    const QRect area = frame.adjusted(5, 20, -5, -20);
    const auto [xMinIt, xMaxIt] = std::minmax_element(d.xs.begin(), d.xs.begin() + n);
    const auto [yMinIt, yMaxIt] = std::minmax_element(d.ys.begin(), d.ys.begin() + n);
    const double xMin = *xMinIt, xMax = *xMaxIt, yMin = *yMinIt, yMax = *yMaxIt;
    // A section with no width or no height cannot be scaled.
    if (!(xMax > xMin) || !(yMax > yMin) || !std::isfinite(xMax - xMin) || !std::isfinite(yMax - yMin)) return;
    double sx = area.width() / (xMax - xMin);
    double sy = area.height() / (yMax - yMin);
    // One scale for both axes takes the smaller factor so the section still fits: 100 m by 10 m in
    // a 400 by 200 area gives sx 4 and sy 20, so both become 4 and the section spans 40 px of
    // height.
    if (d.equalScale) sx = sy = std::min(sx, sy);
    auto map = [&](double x, double y) {
        return QPoint(static_cast<int>(area.left() + (x - xMin) * sx),
                      static_cast<int>(area.top() + area.height() - (y - yMin) * sy));
    };

    if (d.drawGrid) {
        p.setPen(QPen(QColor(130, 130, 130), 1));
        // The grid starts at this 5 px inset's bottom-left corner, not at xMin and yMin, so its
        // lines have the data's spacing but not its values.
        const QRect g = frame.adjusted(5, 5, -5, -5);
        p.drawLine(g.bottomLeft(), g.topLeft());
        p.drawLine(g.bottomLeft(), g.bottomRight());
        const double dxPix = d.xSpacing * sx;
        // Under equal scale the horizontal lines also use xSpacing, giving square cells.
        const double dyPix = d.equalScale ? d.xSpacing * sx : d.ySpacing * sy;
        if (dxPix > 0) {
            const int count = static_cast<int>(g.width() / dxPix + 1);
            for (int k = 1; k < count; ++k) {
                const int x = g.left() + static_cast<int>(k * dxPix);
                p.drawLine(x, g.top(), x, g.bottom());
            }
        }
        if (dyPix > 0) {
            const int count = static_cast<int>(g.height() / dyPix + 1);
            for (int k = 1; k < count; ++k) {
                const int y = g.bottom() - static_cast<int>(k * dyPix);
                p.drawLine(g.left(), y, g.right(), y);
            }
        }
    }

    QPolygon section;
    for (std::size_t i = 0; i < n; ++i) section << map(d.xs[i], d.ys[i]);
    p.setPen(QPen(QColor(0, 255, 0), 1));
    p.drawPolyline(section);
    const QColor floodplain(255, 128, 128);
    p.setPen(QPen(floodplain, 1));
    // Floodplain runs are the first leftPoints and last rightPoints points, clamped to n and drawn
    // only when at least two remain.
    const int left = std::clamp(d.leftPoints, 0, static_cast<int>(n));
    if (left >= 2) p.drawPolyline(section.data(), left);
    const int right = std::clamp(d.rightPoints, 0, static_cast<int>(n));
    if (right >= 2) p.drawPolyline(section.data() + (n - right), right);

    if (d.resultShown) {
        // The water line spans the first to last station at resultStage, with a downward triangle
        // at its midpoint and the label to its right.
        const QPoint a = map(d.xs[0], d.resultStage);
        const QPoint b = map(d.xs[n - 1], d.resultStage);
        p.setPen(QPen(floodplain, 1));
        p.drawLine(a, b);
        const int mid = (a.x() + b.x()) / 2;
        const int y = a.y();
        QPolygon mark;
        mark << QPoint(mid, y) << QPoint(mid - 5, y - 10) << QPoint(mid + 5, y - 10);
        p.drawPolygon(mark);
        p.setPen(QColor(249, 21, 249));
        p.setBackgroundMode(Qt::TransparentMode);
        const QString text = QStringLiteral("设计水位:") + Fmt3Q(d.resultStage);
        p.drawText(QPoint(mid + 8, y - p.fontMetrics().descent()), text);
    }
}

}  // namespace hv
