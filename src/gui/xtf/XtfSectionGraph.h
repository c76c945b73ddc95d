#pragma once
// The picture frame of the cross-section form: the section, the zones in their
// colours, optional grid lines and the design water line.
#include <functional>
#include <vector>

#include <QFrame>

namespace hv {

struct SectionDrawing {
    std::vector<double> xs, ys;   // absolute stations and elevations
    int leftPoints = 0;           // drawn in the floodplain colour from the left
    int rightPoints = 0;          // and from the right
    bool drawGrid = false;
    bool equalScale = false;
    int xSpacing = 10, ySpacing = 10;  // grid spacing in metres
    bool resultShown = false;
    double resultStage = 0.0;
};

class XtfSectionGraph : public QFrame {
    Q_OBJECT
public:
    explicit XtfSectionGraph(QWidget* parent = nullptr);
    // Supplies the drawing at each paint (the form reads its grid then); an
    // empty optional-like result (fewer than 2 points) erases the frame only.
    void SetSource(std::function<bool(SectionDrawing&)> source) { m_source = std::move(source); }

    static void Draw(QPainter& p, const QRect& frame, const SectionDrawing& d);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool(SectionDrawing&)> m_source;
};

}  // namespace hv
