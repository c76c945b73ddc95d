/*
 * Paints a stage–discharge chart for a list of rating rows: SetRows replaces the list and
 * schedules a repaint, and paintEvent fits both axes to the data with round steps from NiceStep,
 * labels ticks through Tick, and draws both discharge curves clipped to the plot, plus a legend.
 */
#include "xtf/RatingCurveGraph.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "common/TextNumber.h"

namespace hv {

namespace {

// A step of 1, 2 or 5 × 10^k giving about `count` intervals over span.
double NiceStep(double span, int count) {
    // Zero, negative or NaN spans fail this test and get a step of 1. Example: span 12 over 6
    // intervals gives raw 2, p 1, step 2; span 37 over 5 gives raw 7.4, which exceeds 5, so the
    // step is 10.
    if (!(span > 0.0)) return 1.0;
    const double raw = span / count;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * p) return m * p;
    return 10.0 * p;
}

QString Tick(double v, double step) {
    // Decimals match the step: 0.2 gives 1 and 0.05 gives 2; the 1e-9 keeps a step of exactly 0.1
    // at one decimal despite rounding in log10, and at most 6 decimals are used.
    const int decimals = step >= 1.0 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return QString::fromStdString(Format("%.*f", decimals, v));
}

}  // namespace

RatingCurveGraph::RatingCurveGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("graphRating");
    setMinimumSize(300, 300);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void RatingCurveGraph::SetRows(std::vector<RatingRow> rows) {
    m_rows = std::move(rows);
    update();
}

void RatingCurveGraph::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = g.fontMetrics();
    const QRect plot = rect().adjusted(fm.horizontalAdvance("0000.00") + 14, fm.height() + 12, -16,
                                       -(2 * fm.height() + 14));
    g.setPen(Qt::black);
    g.drawText(QRect(0, 2, width(), fm.height() + 4), Qt::AlignCenter, QStringLiteral("水位流量关系曲线"));
    // With fewer than two rows or a plot under 20 px there is no scale or curve, only the frame,
    // plus the no-data text when the list is empty.
    if (m_rows.size() < 2 || plot.width() < 20 || plot.height() < 20) {
        g.drawRect(plot);
        if (m_rows.empty())
            g.drawText(plot, Qt::AlignCenter, QStringLiteral("无数据"));
        return;
    }

    double qMax = 0.0;
    for (const RatingRow& r : m_rows) qMax = std::max(qMax, r.discharge);
    // Stage limits come from the first and last rows rather than a scan, so the vertical axis fits
    // the data only when rows run in ascending stage.
    const double zMin = m_rows.front().stage, zMax = m_rows.back().stage;
    const double qStep = NiceStep(qMax > 0.0 ? qMax : 1.0, 5);
    // qTop is a whole number of steps and at least one step: qMax 37 gives step 10 and qTop 40,
    // while qMax 0 gives step 0.2 and qTop 0.2, so px never divides by zero.
    const double qTop = std::max(qStep, std::ceil(qMax / qStep) * qStep);
    const double zStep = NiceStep(zMax - zMin, 6);
    const double zLow = std::floor(zMin / zStep) * zStep;
    // Equal first and last stages give NiceStep a zero span and so a step of 1, and zHigh is
    // forced one step above zLow so py never divides by zero.
    const double zHigh = std::max(zLow + zStep, std::ceil(zMax / zStep) * zStep);
    auto px = [&](double q) { return plot.left() + (q / qTop) * plot.width(); };
    auto py = [&](double z) { return plot.bottom() - (z - zLow) / (zHigh - zLow) * plot.height(); };

    // grid and ticks
    g.setPen(QPen(QColor(220, 220, 220), 1));
    for (double q = 0.0; q <= qTop + qStep * 1e-6; q += qStep) g.drawLine(QPointF(px(q), plot.top()), QPointF(px(q), plot.bottom()));
    for (double z = zLow; z <= zHigh + zStep * 1e-6; z += zStep) g.drawLine(QPointF(plot.left(), py(z)), QPointF(plot.right(), py(z)));
    g.setPen(Qt::black);
    g.drawRect(plot);
    for (double q = 0.0; q <= qTop + qStep * 1e-6; q += qStep)
        g.drawText(QRectF(px(q) - 40, plot.bottom() + 3, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop, Tick(q, qStep));
    for (double z = zLow; z <= zHigh + zStep * 1e-6; z += zStep)
        g.drawText(QRectF(0, py(z) - fm.height() / 2.0, plot.left() - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   Tick(z, zStep));
    g.drawText(QRect(plot.left(), plot.bottom() + fm.height() + 4, plot.width(), fm.height() + 4), Qt::AlignCenter,
               QStringLiteral("流量 Q (m³/s)"));
    g.drawText(QRect(2, 2, plot.left(), fm.height() + 4), Qt::AlignLeft, QStringLiteral("Z (m)"));

    // the curves
    auto curve = [&](auto discharge) {
        QPainterPath path;
        for (std::size_t k = 0; k < m_rows.size(); ++k) {
            const QPointF p(px(discharge(m_rows[k])), py(m_rows[k].stage));
            if (k == 0) path.moveTo(p);
            else path.lineTo(p);
        }
        g.drawPath(path);
    };
    g.setClipRect(plot.adjusted(-1, -1, 1, 1));
    g.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
    // Channel discharge is zoneDischarge[1]; it is drawn first and dashed so the solid section
    // curve lies on top.
    curve([](const RatingRow& r) { return r.zoneDischarge[1]; });
    g.setPen(QPen(QColor(0, 0, 200), 2));
    curve([](const RatingRow& r) { return r.discharge; });
    g.setClipping(false);

    // legend
    const int lx = plot.left() + 8, ly = plot.top() + 8;
    g.setPen(QPen(QColor(0, 0, 200), 2));
    g.drawLine(lx, ly + fm.height() / 2, lx + 24, ly + fm.height() / 2);
    g.setPen(Qt::black);
    g.drawText(lx + 30, ly + fm.ascent(), QStringLiteral("断面流量"));
    g.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
    g.drawLine(lx, ly + fm.height() * 3 / 2 + 2, lx + 24, ly + fm.height() * 3 / 2 + 2);
    g.setPen(Qt::black);
    g.drawText(lx + 30, ly + fm.height() + 2 + fm.ascent(), QStringLiteral("河槽流量"));
}

}  // namespace hv
