#include "survey/DcfFrequencyGraph.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "frequency/PearsonIII.h"

namespace hv {

namespace {

const QColor kGridGrey(130, 130, 130);
const QColor kCurveGreen(0, 234, 58);
const QColor kTitleYellow(255, 255, 0);
constexpr double kAxisLength = 7.44;  // ProbabilityAxis(99.99)

// Coordinates far outside the area are clipped anyway; keeping them bounded
// spares the rasteriser values it cannot represent.
double Bounded(double v) { return std::clamp(v, -1.0e6, 1.0e6); }

}  // namespace

DcfFrequencyGraph::DcfFrequencyGraph(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void DcfFrequencyGraph::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    DcfCurve curve;
    if (!m_source || !m_source(curve)) return;
    QPainter p(this);
    Draw(p, contentsRect(), curve);
}

void DcfFrequencyGraph::Draw(QPainter& p, const QRect& client, const DcfCurve& curve) {
    const std::size_t n = std::min(curve.freq.size(), curve.flow.size());
    if (n == 0) return;
    const QRectF plot = QRectF(client).adjusted(5, 5, -5, -5);
    const double left = plot.left(), top = plot.top(), W = plot.width(), H = plot.height();

    // The discharge scale runs from the curve's first point (smallest
    // frequency) at the top to its last at the bottom. A flat curve (Cv = 0,
    // or a negative Cs that makes every Φ zero) has no range: it is drawn
    // across the middle.
    // An undefined discharge has no place and is left out.
    const double qTop = curve.flow.front(), qBottom = curve.flow[n - 1];
    const double range = qTop - qBottom;
    auto y = [&](double q) {
        if (!std::isfinite(q)) return std::nan("");
        return range == 0.0 ? top + H / 2 : top + H - (q - qBottom) * H / range;
    };
    auto x = [&](double pct) { return left + W * ProbabilityAxis(pct) / kAxisLength; };

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridGrey, 1));
    for (std::size_t i = 0; i < n; ++i) {
        const double yi = y(curve.flow[i]);
        if (std::isfinite(yi)) p.drawLine(QLineF(left, Bounded(yi), left + W, Bounded(yi)));
    }
    for (double pos : AxisGridPositions) {
        const double xi = left + W * pos / kAxisLength;
        p.drawLine(QLineF(xi, top, xi, top + H));
    }

    // The curve, broken where a point is undefined.
    p.setPen(QPen(kCurveGreen, 1));
    QPolygonF run;
    auto flush = [&] {
        if (run.size() >= 2) p.drawPolyline(run);
        run.clear();
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = x(curve.freq[i]), yi = y(curve.flow[i]);
        if (std::isfinite(xi) && std::isfinite(yi))
            run << QPointF(Bounded(xi), Bounded(yi));
        else
            flush();
    }
    flush();

    // Title box, centred, its text 25 pixels below the top of the plot.
    const QString title = QString::fromUtf8(kTitle);
    const QFontMetrics fm = p.fontMetrics();
    const int tw = fm.horizontalAdvance(title), th = fm.height();
    const QRect text(static_cast<int>(left + (W - tw) / 2), static_cast<int>(top) + 25, tw, th);
    p.setPen(QPen(kGridGrey, 1));
    p.setBrush(Qt::black);
    p.drawRect(text.adjusted(-5, -5, 5, 5));
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(kTitleYellow);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
}

}  // namespace hv
