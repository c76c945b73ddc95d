#pragma once
// The picture frame of the cross-section form: the section, the zones in their
// colours, optional grid lines and the design water line, with station and
// elevation scales.
#include "base/GraphFrame.h"

namespace hv {

class XtfSectionGraph : public GraphFrame {
    Q_OBJECT
public:
    explicit XtfSectionGraph(QWidget* parent = nullptr) : GraphFrame(FigureKind::Section, parent) {}
    // The section alone in the frame's geometry (no axes).
    static void Draw(QPainter& p, const QRect& frame, const SectionDrawing& d) { DrawSectionPlot(p, frame, d); }
};

}  // namespace hv
