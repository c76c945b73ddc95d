#pragma once
// The frequency curve of a flood-survey window: the 14 design discharges of the
// computed Pearson type III curve on a normal-probability axis, on black, with
// grey grid lines, the title box "频率P-流量Q曲线" and the frequency and
// discharge scales.
#include "base/GraphFrame.h"

namespace hv {

class DcfFrequencyGraph : public GraphFrame {
    Q_OBJECT
public:
    explicit DcfFrequencyGraph(QWidget* parent = nullptr);
    static constexpr const char* kTitle = kSurveyTitle;
    // The curve alone in the area's client rectangle (no axes).
    static void Draw(QPainter& p, const QRect& client, const DcfCurve& c) { DrawSurveyPlot(p, client, c); }
};

}  // namespace hv
