/*
 * A GraphFrame of the survey figure kind, drawn without a frame border.
 */
#include "survey/DcfFrequencyGraph.h"

namespace hv {

DcfFrequencyGraph::DcfFrequencyGraph(QWidget* parent) : GraphFrame(FigureKind::Survey, parent) {
    setFrameShape(QFrame::NoFrame);
}

}  // namespace hv
