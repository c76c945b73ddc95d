#include "frequency/PlfCurveGraph.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "frequency/PearsonIII.h"

namespace hv {

namespace {

const QColor kGridGrey(130, 130, 130);
const QColor kEmpiricalGreen(0, 234, 58);
const QColor kTheoryRed(255, 0, 0);
const QColor kFitYellow(255, 255, 0);
constexpr double kAxisLength = 7.44;  // ProbabilityAxis(99.99)

// Coordinates far outside the area are clipped anyway; keeping them bounded
// spares the rasteriser values it cannot represent.
double Bounded(double v) { return std::clamp(v, -1.0e6, 1.0e6); }

}  // namespace

PlfCurveGraph::PlfCurveGraph(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void PlfCurveGraph::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    PlfCurves curves;
    if (!m_source || !m_source(curves)) return;
    QPainter p(this);
    Draw(p, contentsRect(), curves);
    if (!m_extraFreq.empty()) DrawExtraordinary(p, contentsRect(), curves, m_extraFreq, m_extraFlows);
}

void PlfCurveGraph::SetExtraordinaryPoints(std::vector<double> freq, std::vector<double> flows) {
    m_extraFreq = std::move(freq);
    m_extraFlows = std::move(flows);
    update();
}

void PlfCurveGraph::DrawExtraordinary(QPainter& p, const QRect& client, const PlfCurves& c,
                                      const std::vector<double>& freq, const std::vector<double>& flows) {
    // The plot rectangle and discharge scale of Draw: the span of the two curves.
    const double left = client.left() + 5, top = client.top() + 10;
    const double W = client.left() + client.width() - 5 - left, H = client.top() + client.height() - 10 - top;
    double qMin = INFINITY, qMax = -INFINITY;
    for (const std::vector<double>* q : {&c.theoryFlows, &c.fitFlows})
        for (std::size_t i = 0; i < std::min(q->size(), c.designFreq.size()); ++i)
            if (std::isfinite((*q)[i])) {
                qMin = std::min(qMin, (*q)[i]);
                qMax = std::max(qMax, (*q)[i]);
            }
    const double range = qMax - qMin;
    const bool scaled = std::isfinite(range) && range > 0.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor::fromRgb(kExtraordinaryColour), 1));
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < std::min(freq.size(), flows.size()); ++i) {
        const double xi = left + W * ProbabilityAxis(freq[i]) / kAxisLength;
        const double yi = scaled ? top + H - (flows[i] - qMin) * H / range : top + H / 2;
        if (!std::isfinite(xi) || !std::isfinite(yi)) continue;
        const QPointF at(Bounded(xi), Bounded(yi));
        const QPointF triangle[] = {at + QPointF(0, -5), at + QPointF(5, 4), at + QPointF(-5, 4)};
        p.drawPolygon(triangle, 3);
    }
    p.restore();
}

void PlfCurveGraph::Draw(QPainter& p, const QRect& client, const PlfCurves& c) {
    // Edges as the area's client rectangle has them: right and bottom exclusive.
    const double clientRight = client.left() + client.width();
    const double clientBottom = client.top() + client.height();
    const double left = client.left() + 5, top = client.top() + 10;
    const double W = clientRight - 5 - left, H = clientBottom - 10 - top;

    const std::size_t nTheory = std::min(c.designFreq.size(), c.theoryFlows.size());
    const std::size_t nFit = std::min(c.designFreq.size(), c.fitFlows.size());
    const std::size_t nEmpirical = std::min(c.empiricalFreq.size(), c.sortedFlows.size());

    // The discharge scale spans the two computed curves; the measured floods
    // do not enter it and may fall outside the plot.
    double qMin = INFINITY, qMax = -INFINITY;
    auto span = [&](const std::vector<double>& q, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (std::isfinite(q[i])) {
                qMin = std::min(qMin, q[i]);
                qMax = std::max(qMax, q[i]);
            }
    };
    span(c.theoryFlows, nTheory);
    span(c.fitFlows, nFit);
    // Two flat curves at one discharge (both skews negative, so every Φ is 0)
    // have no range: they are drawn across the middle.
    const double range = qMax - qMin;
    const bool scaled = std::isfinite(range) && range > 0.0;
    auto y = [&](double q) { return scaled ? top + H - (q - qMin) * H / range : top + H / 2; };
    auto x = [&](double pct) { return left + W * ProbabilityAxis(pct) / kAxisLength; };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(QPen(kGridGrey, 1));
    for (double pos : AxisGridPositions) {
        const double xi = left + W * pos / kAxisLength;
        p.drawLine(QLineF(xi, top + H, xi, top));
    }
    auto levels = [&](const std::vector<double>& q, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const double yi = y(q[i]);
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
            const double xi = x(freq[i]), yi = y(q[i]);
            if (std::isfinite(xi) && std::isfinite(yi))
                run << QPointF(Bounded(xi), Bounded(yi));
            else
                flush();
        }
        flush();
    };
    polyline(kFitYellow, c.designFreq, c.fitFlows, nFit);
    polyline(kTheoryRed, c.designFreq, c.theoryFlows, nTheory);
    polyline(kEmpiricalGreen, c.empiricalFreq, c.sortedFlows, nEmpirical);

    // Legend box in the top-right corner, sized by the longest text.
    const double R = clientRight - 5, T = client.top() + 5;
    const QFontMetrics fm = p.fontMetrics();
    const QString empirical = QString::fromUtf8(kEmpiricalLegend);
    const double w = fm.horizontalAdvance(empirical), h = fm.height();
    const QRectF box(QPointF(R - w - 65, T + 20), QPointF(R - 20, T + 3 * h + 40));
    p.setPen(QPen(kGridGrey, 1));
    p.setBrush(Qt::black);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    const struct {
        QString text;
        QColor colour;
        double top;
    } entries[] = {{empirical, kEmpiricalGreen, T + 25},
                   {QString::fromUtf8(kTheoryLegend), kTheoryRed, T + 30 + h},
                   {QString::fromUtf8(kFitLegend), kFitYellow, T + 35 + 2 * h}};
    for (const auto& e : entries) {
        p.setPen(e.colour);
        p.drawText(QRectF(R - w - 25, e.top, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, e.text);
        p.setPen(QPen(e.colour, 2));
        p.drawLine(QLineF(R - w - 60, e.top + h / 2, R - w - 30, e.top + h / 2));
    }
    p.restore();
}

}  // namespace hv
