#pragma once
// The three graphs of the program as figures: what each plots, and painting
// on any QPainter at any size — the forms' graph areas, exported files, the
// printed page. Qt GUI only (no widgets), so the command-line program can use it.
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace hv {

// A cross-section as the section graph draws it.
struct SectionDrawing {
    std::vector<double> xs, ys;   // absolute stations and elevations
    int leftPoints = 0;           // drawn in the floodplain colour from the left
    int rightPoints = 0;          // and from the right
    bool drawGrid = false;
    bool equalScale = false;
    int xSpacing = 10, ySpacing = 10;  // grid spacing in metres
    bool resultShown = false;
    double resultStage = 0.0;
    QString xTitle = QStringLiteral("桩号 (m)");
    QString yTitle = QStringLiteral("高程 (m)");
};

// The three curves of a frequency analysis.
struct PlfCurves {
    std::vector<double> designFreq;     // the design frequencies, percent
    std::vector<double> theoryFlows;    // theoretical curve at each of them, m³/s
    std::vector<double> fitFlows;       // fitted curve at each of them, m³/s
    std::vector<double> empiricalFreq;  // empirical frequency of each measured flood, percent
    std::vector<double> sortedFlows;    // the measured floods, largest first
    // Extraordinary floods of a non-continuous series: their frequencies
    // (percent) and discharges; drawn as hollow magenta triangles.
    std::vector<double> extraFreq, extraFlows;
};

// The frequency curve of a flood survey.
struct DcfCurve {
    std::vector<double> freq;  // design frequencies, percent
    std::vector<double> flow;  // discharge at each of them, m³/s
};

enum class FigureKind { Section, Frequency, Survey };

struct Figure {
    FigureKind kind = FigureKind::Section;
    SectionDrawing section;
    PlfCurves curves;
    DcfCurve survey;
    QString title;  // the title line of an exported or printed figure
};

// Colours of the graphs.
namespace figure_colours {
inline const QColor kGridGrey(130, 130, 130);
inline const QColor kChannelGreen(0, 255, 0);
inline const QColor kFloodplainPink(255, 128, 128);
inline const QColor kWaterBlue(0, 110, 255);
inline const QColor kStageCaption(249, 21, 249);
inline const QColor kEmpiricalGreen(0, 234, 58);
inline const QColor kTheoryRed(255, 0, 0);
inline const QColor kFitYellow(255, 255, 0);
inline const QColor kExtraordinaryMagenta(255, 0, 255);
}  // namespace figure_colours

// Where a painted figure put its parts, for the callers that need them (tests
// check labels and markers against the pixels).
struct FigureLayout {
    QRectF plot;                       // the rectangle the data is scaled to
    struct Label {
        QString text;
        QRectF rect;
    };
    std::vector<Label> xLabels, yLabels;  // tick labels, in axis order
    std::vector<QPointF> markers;         // centres of the point markers
    QRectF legend;                        // empty when there is none
    QRectF titleLine;                     // empty when there is none
};

// Only the data area, in the geometry of the forms: the section within the
// frame shrunk by 5 pixels at the sides and 20 at top and bottom; the
// frequency curves within the client rectangle shrunk by 5 and 10 (survey: 5)
// pixels. These are the drawings the forms showed before they had axes.
void DrawSectionPlot(QPainter& p, const QRect& frame, const SectionDrawing& d, FigureLayout* layout = nullptr);
void DrawFrequencyPlot(QPainter& p, const QRect& client, const PlfCurves& c, FigureLayout* layout = nullptr);
void DrawSurveyPlot(QPainter& p, const QRect& client, const DcfCurve& c, FigureLayout* layout = nullptr);

// Whether the figure has data to plot (a section with width and height, a
// computed curve).
bool FigureHasData(const Figure& f);

// The whole figure in rect: background, title line (when withTitle and the
// figure has one), tick values and axis titles, legend and the data area.
// Fonts are sized from the rectangle, so a large export reads as the form does.
FigureLayout PaintFigure(QPainter& p, const QRect& rect, const Figure& f, bool withTitle);

// The whole figure with its title line for files, the clipboard and paper:
// laid out as on a form of about 440 pixels and enlarged to fill rect, so that
// lines, markers and text keep their proportions at any size. The layout is in
// the coordinates of rect.
FigureLayout PaintFigureScaled(QPainter& p, const QRect& rect, const Figure& f);

// Legend texts of the frequency graph.
inline constexpr const char* kEmpiricalLegend = "经验频率-流量曲线";
inline constexpr const char* kTheoryLegend = "理论频率-流量曲线";
inline constexpr const char* kFitLegend = "适线频率-流量曲线";
inline constexpr const char* kExtraordinaryLegend = "特大洪水";
inline constexpr const char* kSurveyTitle = "频率P-流量Q曲线";

}  // namespace hv
