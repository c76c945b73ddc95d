/*
 * Builds the frequency-analysis graph as a borderless frame of the frequency figure kind.
 */
#include "frequency/PlfCurveGraph.h"

namespace hv {

PlfCurveGraph::PlfCurveGraph(QWidget* parent) : GraphFrame(FigureKind::Frequency, parent) {
    setFrameShape(QFrame::NoFrame);
}

}  // namespace hv
