#pragma once
// The graph of a frequency-analysis window: the measured floods as points, the
// theoretical curve and the fitted curve on a normal-probability axis, on
// black, with grey grid lines, a legend box in the top-right corner and the
// frequency and discharge scales.
#include "base/GraphFrame.h"

namespace hv {

class PlfCurveGraph : public GraphFrame {
    Q_OBJECT
public:
    explicit PlfCurveGraph(QWidget* parent = nullptr);
    // The curves alone in the area's client rectangle (no axes).
    static void Draw(QPainter& p, const QRect& client, const PlfCurves& c) { DrawFrequencyPlot(p, client, c); }
};

}  // namespace hv
