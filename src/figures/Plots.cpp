/*
 * Maps values to pixels for the three graphs and draws their data areas. The …Map functions fill
 * an AxisMap with the plot rectangle, a linear or probability x, a y scale or flat mode, and the
 * value ranges shown. The Draw…Plot functions paint grid, curves, markers and legends through that
 * same map, so the ticks PaintFigure places land on the drawn values. Frequency and survey x
 * positions come from ProbabilityAxis, divided by its value at 99.99 percent so that frequency
 * reaches the plot's right edge. Undefined points break a curve instead of being joined,
 * coordinates are clamped by Bounded, and each Draw function restores the painter's state when it
 * is done.
 */
#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPolygon>

#include "common/TextNumber.h"
#include "figures/Figure.h"
#include "figures/FigureMapping.h"
#include "frequency/PearsonIII.h"

namespace hv {

using namespace figure_colours;
using figure_detail::AxisMap;

namespace {

constexpr double kAxisLength = 7.44;  // ProbabilityAxis(99.99)

// Coordinates far outside the area are clipped anyway; keeping them bounded
// spares the rasteriser values it cannot represent.
double Bounded(double v) { return std::clamp(v, -1.0e6, 1.0e6); }

// A measured flood: a filled dot, so that the floods read as data, not as a curve.
void Marker(QPainter& p, const QPointF& c, double radius, const QColor& colour) {
    // Pen and brush share the colour for a solid dot; the brush is reset afterwards so that later
    // shapes stay hollow.
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
}

// A quarter of the font's height, at least 3: a 16-pixel line gives radius 4, a 10-pixel line
// gives 3.
double MarkerRadius(const QPainter& p) { return std::max(3.0, p.fontMetrics().height() / 4.0); }

// An extraordinary flood: a hollow triangle, apart from the measured dots.
void ExtraordinaryMarker(QPainter& p, const QPointF& c, double radius) {
    // The triangle points up, with its apex 1.6 radii above the centre and its base 0.8 × 1.6
    // radii below; a radius of 3 gives 4.8 and 3.84.
    const double r = radius * 1.6;
    const QPointF triangle[] = {c + QPointF(0, -r), c + QPointF(r, 0.8 * r), c + QPointF(-r, 0.8 * r)};
    p.drawPolygon(triangle, 3);
}

}  // namespace

namespace figure_detail {

double AxisMap::X(double v) const {
    return probability ? plot.left() + plot.width() * ProbabilityAxis(v) / kAxisLength
                       : plot.left() + (v - xMin) * xScale;
}

double AxisMap::Y(double v) const {
    // A non-finite value gives NaN, which the drawing loops test for and skip.
    if (!std::isfinite(v)) return std::nan("");
    // In flat mode every value sits at mid-height; otherwise yBase is where yMin lies and larger
    // values rise.
    return yFlat ? plot.top() + plot.height() / 2 : yBase - (v - yMin) * yScale;
}

AxisMap SectionMap(const QRect& frame, const SectionDrawing& d) {
    AxisMap m;
    // Only the points present in both vectors are drawn; fewer than two draw nothing.
    const std::size_t n = std::min(d.xs.size(), d.ys.size());
    if (n < 2) return m;
    const QRect area = frame.adjusted(5, 20, -5, -20);
    const auto [xMinIt, xMaxIt] = std::minmax_element(d.xs.begin(), d.xs.begin() + n);
    const auto [yMinIt, yMaxIt] = std::minmax_element(d.ys.begin(), d.ys.begin() + n);
    const double xMin = *xMinIt, xMax = *xMaxIt, yMin = *yMinIt, yMax = *yMaxIt;
    // A section with no width or no height cannot be scaled.
    if (!(xMax > xMin) || !(yMax > yMin) || !std::isfinite(xMax - xMin) || !std::isfinite(yMax - yMin)) return m;
    double sx = area.width() / (xMax - xMin);
    double sy = area.height() / (yMax - yMin);
    // Equal scale takes the smaller factor so the section fits both ways: in a 400×200 area with a
    // 100 m width and a 10 m height, sx = 4 and sy = 20 become 4, and the height fills only 40
    // pixels.
    if (d.equalScale) sx = sy = std::min(sx, sy);
    if (!(sx > 0) || !(sy > 0)) return m;
    m.ok = true;
    m.plot = QRectF(area.left(), area.top(), area.width(), area.height());
    m.xMin = xMin;
    m.xScale = sx;
    // yBase is the area's bottom, so the lowest elevation sits on it.
    m.yBase = area.top() + area.height();
    m.yMin = yMin;
    m.yScale = sy;
    m.xLo = xMin;
    // xHi and yHi are the values at the far edges, not the data's maxima: in the example above,
    // yHi = yMin + 200/4 = yMin + 50.
    m.xHi = xMin + area.width() / sx;
    m.yLo = yMin;
    m.yHi = yMin + area.height() / sy;
    return m;
}

AxisMap FrequencyMap(const QRect& client, const PlfCurves& c) {
    AxisMap m;
    // Edges as the area's client rectangle has them: right and bottom exclusive.
    const double clientRight = client.left() + client.width();
    const double clientBottom = client.top() + client.height();
    const double left = client.left() + 5, top = client.top() + 10;
    m.plot = QRectF(left, top, clientRight - 5 - left, clientBottom - 10 - top);
    m.probability = true;
    m.xLo = 0.01;
    m.xHi = 99.99;
    // The discharge scale spans the two computed curves; the measured floods
    // do not enter it and may fall outside the plot.
    double qMin = INFINITY, qMax = -INFINITY;
    // Only indices that also have a design frequency are counted, and undefined discharges are
    // left out.
    auto span = [&](const std::vector<double>& q) {
        const std::size_t n = std::min(c.designFreq.size(), q.size());
        for (std::size_t i = 0; i < n; ++i)
            if (std::isfinite(q[i])) {
                qMin = std::min(qMin, q[i]);
                qMax = std::max(qMax, q[i]);
            }
    };
    span(c.theoryFlows);
    span(c.fitFlows);
    // Two flat curves at one discharge (both skews negative, so every Φ is 0)
    // have no range: they are drawn across the middle.
    const double range = qMax - qMin;
    // ok depends only on the design frequencies: curves with no finite discharge still give a map,
    // with a flat y and NaN ranges.
    m.ok = !c.designFreq.empty();
    m.yBase = m.plot.bottom();
    if (std::isfinite(range) && range > 0.0) {
        m.yMin = qMin;
        m.yScale = m.plot.height() / range;
        m.yLo = qMin;
        m.yHi = qMax;
    } else {
        m.yFlat = true;
        m.yLo = m.yHi = std::isfinite(qMin) ? qMin : NAN;
    }
    return m;
}

AxisMap SurveyMap(const QRect& client, const DcfCurve& c) {
    AxisMap m;
    const std::size_t n = std::min(c.freq.size(), c.flow.size());
    if (n == 0) return m;
    m.plot = QRectF(client).adjusted(5, 5, -5, -5);
    m.probability = true;
    m.xLo = 0.01;
    m.xHi = 99.99;
    // The discharge scale runs from the curve's first point (smallest
    // frequency) at the top to its last at the bottom. A flat curve (Cv = 0,
    // or a negative Cs that makes every Φ zero) has no range: it is drawn
    // across the middle.
    const double qTop = c.flow.front(), qBottom = c.flow[n - 1];
    const double range = qTop - qBottom;
    m.ok = true;
    m.yBase = m.plot.top() + m.plot.height();
    // Only an exactly equal first and last value makes the y flat.
    if (range == 0.0) {
        m.yFlat = true;
        m.yLo = m.yHi = qTop;
    } else {
        m.yMin = qBottom;
        m.yScale = m.plot.height() / range;
        // The ranges are reported in ascending order whichever end is larger.
        m.yLo = std::min(qTop, qBottom);
        m.yHi = std::max(qTop, qBottom);
    }
    return m;
}

}  // namespace figure_detail

void DrawSectionPlot(QPainter& p, const QRect& frame, const SectionDrawing& d, FigureLayout* layout) {
    const AxisMap m = figure_detail::SectionMap(frame, d);
    if (!m.ok) return;
    const std::size_t n = std::min(d.xs.size(), d.ys.size());
    if (layout) layout->plot = m.plot;
    // Coordinates are truncated toward zero into whole pixels.
    auto map = [&](double x, double y) {
        return QPoint(static_cast<int>(m.plot.left() + (x - m.xMin) * m.xScale),
                      static_cast<int>(m.yBase - (y - m.yMin) * m.yScale));
    };

    p.save();
    if (d.drawGrid) {
        p.setPen(QPen(kGridGrey, 1));
        // The grid is inset 5 pixels, against the data's 20 vertically, so it extends 15 pixels
        // above and below the section. Its lines are counted from the grid's left and bottom
        // edges, not from round stations.
        const QRect g = frame.adjusted(5, 5, -5, -5);
        p.drawLine(g.bottomLeft(), g.topLeft());
        p.drawLine(g.bottomLeft(), g.bottomRight());
        const double dxPix = d.xSpacing * m.xScale;
        // With equal scale the horizontal lines also use the x spacing, so the grid cells are
        // square.
        const double dyPix = d.equalScale ? d.xSpacing * m.xScale : d.ySpacing * m.yScale;
        if (dxPix > 0) {
            // The count is capped at 100 000 so that a tiny spacing cannot produce millions of
            // lines; k starts at 1 because the edge lines are already drawn.
            const int count = static_cast<int>(std::min(g.width() / dxPix + 1, 1.0e5));
            for (int k = 1; k < count; ++k) {
                const int x = g.left() + static_cast<int>(k * dxPix);
                p.drawLine(x, g.top(), x, g.bottom());
            }
        }
        if (dyPix > 0) {
            const int count = static_cast<int>(std::min(g.height() / dyPix + 1, 1.0e5));
            for (int k = 1; k < count; ++k) {
                const int y = g.bottom() - static_cast<int>(k * dyPix);
                p.drawLine(g.left(), y, g.right(), y);
            }
        }
    }

    // The channel in green, the floodplains in pink over it. The green stops
    // where the pink begins, so that smoothing renderers (SVG, PDF) do not
    // mix the two colours along the banks.
    QPolygon section;
    for (std::size_t i = 0; i < n; ++i) section << map(d.xs[i], d.ys[i]);
    // Counts beyond the number of points are clamped, so the pointer arithmetic below stays in
    // range.
    const int left = std::clamp(d.leftPoints, 0, static_cast<int>(n));
    const int right = std::clamp(d.rightPoints, 0, static_cast<int>(n));
    // The floodplain and the channel share the boundary point. With n = 10, left 3 and right 3,
    // pink covers points 0…2 and 7…9 and green covers 2…7. A floodplain of fewer than two points
    // is not drawn, and the green then starts at the first point or runs to the last.
    const int greenFrom = left >= 2 ? left - 1 : 0;
    const int greenTo = right >= 2 ? static_cast<int>(n) - right : static_cast<int>(n) - 1;
    p.setPen(QPen(kChannelGreen, 1));
    if (greenTo > greenFrom) p.drawPolyline(section.data() + greenFrom, greenTo - greenFrom + 1);
    p.setPen(QPen(kFloodplainPink, 1));
    if (left >= 2) p.drawPolyline(section.data(), left);
    if (right >= 2) p.drawPolyline(section.data() + (n - right), right);

    if (d.resultShown && std::isfinite(d.resultStage)) {
        // The water surface in its own colour, apart from the banks.
        const QPoint a = map(d.xs[0], d.resultStage);
        const QPoint b = map(d.xs[n - 1], d.resultStage);
        p.setPen(QPen(kWaterBlue, 1));
        p.drawLine(a, b);
        // A downward-pointing triangle 10 pixels tall marks the midpoint of the line; the caption
        // starts 8 pixels right of it.
        const int mid = (a.x() + b.x()) / 2;
        const int y = a.y();
        QPolygon mark;
        mark << QPoint(mid, y) << QPoint(mid - 5, y - 10) << QPoint(mid + 5, y - 10);
        p.drawPolygon(mark);
        p.setPen(kStageCaption);
        p.setBackgroundMode(Qt::TransparentMode);
        const QString text = QStringLiteral("设计水位:") + QString::fromStdString(Fmt3(d.resultStage));
        // The baseline is raised by the descent so that the caption sits above the water line.
        p.drawText(QPoint(mid + 8, y - p.fontMetrics().descent()), text);
    }
    p.restore();
}

void DrawFrequencyPlot(QPainter& p, const QRect& client, const PlfCurves& c, FigureLayout* layout) {
    const AxisMap m = figure_detail::FrequencyMap(client, c);
    const double left = m.plot.left(), top = m.plot.top(), W = m.plot.width(), H = m.plot.height();
    if (layout) layout->plot = m.plot;
    const std::size_t nTheory = std::min(c.designFreq.size(), c.theoryFlows.size());
    const std::size_t nFit = std::min(c.designFreq.size(), c.fitFlows.size());
    const std::size_t nEmpirical = std::min(c.empiricalFreq.size(), c.sortedFlows.size());

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(QPen(kGridGrey, 1));
    // Vertical grid lines at fixed positions on the probability axis, scaled like X.
    for (double pos : AxisGridPositions) {
        const double xi = left + W * pos / kAxisLength;
        p.drawLine(QLineF(xi, top + H, xi, top));
    }
    // A horizontal grid line at each computed discharge of both curves.
    auto levels = [&](const std::vector<double>& q, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const double yi = m.Y(q[i]);
            if (std::isfinite(yi)) p.drawLine(QLineF(left, Bounded(yi), left + W, Bounded(yi)));
        }
    };
    levels(c.theoryFlows, nTheory);
    levels(c.fitFlows, nFit);

    // Each curve, broken where a point is undefined.
    auto polyline = [&](const QColor& colour, const std::vector<double>& freq, const std::vector<double>& q,
                        std::size_t n) {
        p.setPen(QPen(colour, 1));
        QPolygonF run;
        auto flush = [&] {
            if (run.size() >= 2) p.drawPolyline(run);
            run.clear();
        };
        for (std::size_t i = 0; i < n; ++i) {
            const double xi = m.X(freq[i]), yi = m.Y(q[i]);
            if (std::isfinite(xi) && std::isfinite(yi))
                run << QPointF(Bounded(xi), Bounded(yi));
            else
                flush();
        }
        flush();
    };
    // The fitted curve goes first, so the theoretical red stays visible where the two overlap.
    polyline(kFitYellow, c.designFreq, c.fitFlows, nFit);
    polyline(kTheoryRed, c.designFreq, c.theoryFlows, nTheory);

    // The measured floods as points.
    const double radius = MarkerRadius(p);
    for (std::size_t i = 0; i < nEmpirical; ++i) {
        const double xi = m.X(c.empiricalFreq[i]), yi = m.Y(c.sortedFlows[i]);
        if (!std::isfinite(xi) || !std::isfinite(yi)) continue;
        const QPointF at(Bounded(xi), Bounded(yi));
        Marker(p, at, radius, kEmpiricalGreen);
        // Only the measured floods' centres are recorded; the extraordinary triangles below are
        // not.
        if (layout) layout->markers.push_back(at);
    }

    // The extraordinary floods as hollow triangles.
    const std::size_t nExtra = std::min(c.extraFreq.size(), c.extraFlows.size());
    p.setPen(QPen(kExtraordinaryMagenta, 1));
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < nExtra; ++i) {
        const double xi = m.X(c.extraFreq[i]), yi = m.Y(c.extraFlows[i]);
        if (!std::isfinite(xi) || !std::isfinite(yi)) continue;
        ExtraordinaryMarker(p, QPointF(Bounded(xi), Bounded(yi)), radius);
    }

    // Legend box in the top-right corner, sized by the longest text.
    const double R = client.left() + client.width() - 5, T = client.top() + 5;
    const QFontMetrics fm = p.fontMetrics();
    const QString empirical = QString::fromUtf8(kEmpiricalLegend);
    const double w = fm.horizontalAdvance(empirical), h = fm.height();
    // A fourth row is added only when there are extraordinary floods to list.
    const int rows = nExtra > 0 ? 4 : 3;
    // The width comes from the empirical legend text alone, with room on the left for the sample.
    // With h = 15 and three rows, the box spans from T + 20 down to T + 3·15 + 15 + 25 = T + 85.
    const QRectF box(QPointF(R - w - 65, T + 20), QPointF(R - 20, T + rows * h + 5 * rows + 25));
    if (layout) layout->legend = box;
    p.setPen(QPen(kGridGrey, 1));
    p.setBrush(Qt::black);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    const struct {
        QString text;
        QColor colour;
        // Each row starts h + 5 below the one before it.
        double top;
        bool points;
    } entries[] = {{empirical, kEmpiricalGreen, T + 25, true},
                   {QString::fromUtf8(kTheoryLegend), kTheoryRed, T + 30 + h, false},
                   {QString::fromUtf8(kFitLegend), kFitYellow, T + 35 + 2 * h, false},
                   {QString::fromUtf8(kExtraordinaryLegend), kExtraordinaryMagenta, T + 40 + 3 * h, true}};
    for (const auto& e : entries) {
        // The extraordinary row is drawn only when such floods are plotted, matching the rows
        // counted above.
        if (e.colour == kExtraordinaryMagenta && nExtra == 0) continue;
        p.setPen(e.colour);
        p.drawText(QRectF(R - w - 25, e.top, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, e.text);
        if (e.colour == kExtraordinaryMagenta) {
            p.setPen(QPen(e.colour, 1));
            p.setBrush(Qt::NoBrush);
            // The legend repeats each symbol as the graph draws it: a hollow triangle, a filled
            // dot, or a 2-pixel line for a curve.
            ExtraordinaryMarker(p, QPointF(R - w - 45, e.top + h / 2), radius);
        } else if (e.points) {
            // the floods are dots on the graph, so the legend shows a dot
            Marker(p, QPointF(R - w - 45, e.top + h / 2), radius, e.colour);
        } else {
            p.setPen(QPen(e.colour, 2));
            p.drawLine(QLineF(R - w - 60, e.top + h / 2, R - w - 30, e.top + h / 2));
        }
    }
    p.restore();
}

void DrawSurveyPlot(QPainter& p, const QRect& client, const DcfCurve& curve, FigureLayout* layout) {
    const AxisMap m = figure_detail::SurveyMap(client, curve);
    if (!m.ok) return;
    const std::size_t n = std::min(curve.freq.size(), curve.flow.size());
    const double left = m.plot.left(), top = m.plot.top(), W = m.plot.width(), H = m.plot.height();
    if (layout) layout->plot = m.plot;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridGrey, 1));
    // A horizontal grid line at every discharge of the curve.
    for (std::size_t i = 0; i < n; ++i) {
        const double yi = m.Y(curve.flow[i]);
        if (std::isfinite(yi)) p.drawLine(QLineF(left, Bounded(yi), left + W, Bounded(yi)));
    }
    for (double pos : AxisGridPositions) {
        const double xi = left + W * pos / kAxisLength;
        p.drawLine(QLineF(xi, top, xi, top + H));
    }

    // The curve, broken where a point is undefined.
    p.setPen(QPen(kEmpiricalGreen, 1));
    QPolygonF run;
    auto flush = [&] {
        if (run.size() >= 2) p.drawPolyline(run);
        run.clear();
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = m.X(curve.freq[i]), yi = m.Y(curve.flow[i]);
        if (std::isfinite(xi) && std::isfinite(yi))
            run << QPointF(Bounded(xi), Bounded(yi));
        else
            flush();
    }
    flush();

    // Title box, centred, its text 25 pixels below the top of the plot.
    const QString title = QString::fromUtf8(kSurveyTitle);
    const QFontMetrics fm = p.fontMetrics();
    const int tw = fm.horizontalAdvance(title), th = fm.height();
    // The title box is centred on the plot and starts 25 pixels below its top; the frame is 5
    // pixels wider on every side.
    const QRect text(static_cast<int>(left + (W - tw) / 2), static_cast<int>(top) + 25, tw, th);
    p.setPen(QPen(kGridGrey, 1));
    p.setBrush(Qt::black);
    p.drawRect(text.adjusted(-5, -5, 5, 5));
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(kFitYellow);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
    p.restore();
}

}  // namespace hv
