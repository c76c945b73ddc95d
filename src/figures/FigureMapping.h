#pragma once
// How each graph maps values to the painter's coordinates; shared by the data
// drawing and the axes so that tick values sit where their values are drawn.
#include <QRect>

#include "figures/Figure.h"

namespace hv::figure_detail {

struct AxisMap {
    bool ok = false;
    QRectF plot;
    // x: linear, plot.left() + (v − xMin)·xScale, or the probability axis,
    // plot.left() + plot.width()·ProbabilityAxis(v)/7.44
    bool probability = false;
    double xMin = 0, xScale = 1;
    // y: yBase − (v − yMin)·yScale; a flat range is drawn across the middle
    double yBase = 0, yMin = 0, yScale = 1;
    bool yFlat = false;
    // the value ranges the plot rectangle shows
    double xLo = 0, xHi = 0, yLo = 0, yHi = 0;

    double X(double v) const;
    double Y(double v) const;
};

AxisMap SectionMap(const QRect& frame, const SectionDrawing& d);
AxisMap FrequencyMap(const QRect& client, const PlfCurves& c);
AxisMap SurveyMap(const QRect& client, const DcfCurve& c);

}  // namespace hv::figure_detail
