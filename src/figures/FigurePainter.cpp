/*
 * Paints a whole figure: the background, an optional bold title line, then the axis lines, ticks
 * and labels, the axis titles and the section's legend around the data area that the Draw…Plot
 * functions fill. PaintFigure works in the rectangle's own units, with text sized from the
 * rectangle. PaintFigureScaled lays the figure out at a logical size whose shorter side is at most
 * about kFormSide, enlarges it with the painter's transform, and maps the returned layout back
 * into the coordinates of its rectangle. Both the data drawing and the ticks take their positions
 * from the AxisMap that MapOf picks by kind, so the labels stay on the values they name.
 */
#include <algorithm>
#include <cmath>

#include <QPainter>

#include "figures/Figure.h"
#include "figures/FigureMapping.h"
#include "plot/AxisTicks.h"

namespace hv {

using namespace figure_colours;
using figure_detail::AxisMap;

namespace {

constexpr int kTick = 4;  // tick mark length, pixels

// ink is the colour of text, axis the colour of axis lines and tick marks.
struct Style {
    QColor background, ink, axis;
};

Style StyleOf(FigureKind kind) {
    // The section is drawn on white, the frequency curves on black, as on the forms.
    if (kind == FigureKind::Section) return {Qt::white, QColor(40, 40, 40), QColor(90, 90, 90)};
    return {Qt::black, QColor(220, 220, 220), kGridGrey};
}

// For a 1320×880 target the factor is 2 and the layout is done at 660×440.
constexpr double kFormSide = 440;  // the shorter side a figure is laid out at

// A kind outside the switch gets a default map with ok false, which suppresses the axes.
AxisMap MapOf(const Figure& f, const QRect& inner) {
    switch (f.kind) {
    case FigureKind::Section: return figure_detail::SectionMap(inner, f.section);
    case FigureKind::Frequency: return figure_detail::FrequencyMap(inner, f.curves);
    case FigureKind::Survey: return figure_detail::SurveyMap(inner, f.survey);
    }
    return {};
}

// How far inside the data area's rectangle each kind scales its data.
QMargins InsetOf(FigureKind kind) {
    switch (kind) {
    case FigureKind::Section: return {5, 20, 5, 20};
    case FigureKind::Frequency: return {5, 10, 5, 10};
    case FigureKind::Survey: return {5, 5, 5, 5};
    }
    return {};
}

// The ticks of one round of layout, together with the map and the data rectangle they were fitted
// to.
struct Axes {
    std::vector<plot::Tick> x, y;
    AxisMap map;
    QRect inner;
};

}  // namespace

FigureLayout PaintFigure(QPainter& p, const QRect& rect, const Figure& f, bool withTitle) {
    FigureLayout layout;
    const Style style = StyleOf(f.kind);
    // Saved here and restored at the end, so the caller's pen, font and transform come back
    // unchanged.
    p.save();
    p.fillRect(rect, style.background);

    QFont font = p.font();
    // The forms' size of text; larger figures are enlarged as a whole (PaintFigureScaled).
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(std::min(rect.width(), rect.height()) / 40.0)), 11, 13));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double lineH = fm.height();
    const double gap = fm.horizontalAdvance(QStringLiteral("  "));

    QRect area = rect;
    if (withTitle && !f.title.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF bm(bold);
        // The title sits 6 pixels in from each side and 4 from the top; the rest of the figure
        // starts 4 pixels below it.
        layout.titleLine = QRectF(rect.left() + 6, rect.top() + 4, rect.width() - 12, bm.height());
        p.setFont(bold);
        p.setPen(style.ink);
        p.drawText(layout.titleLine, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                   bm.elidedText(f.title, Qt::ElideRight, layout.titleLine.width()));
        p.setFont(font);
        area.setTop(static_cast<int>(layout.titleLine.bottom() + 4));
    }

    // The frequency and survey graphs share these axis titles.
    const QString xTitle = f.kind == FigureKind::Section ? f.section.xTitle : QStringLiteral("频率 P (%)");
    const QString yTitle = f.kind == FigureKind::Section ? f.section.yTitle : QStringLiteral("流量 Q (m³/s)");
    const QStringList legend = [&] {
        if (f.kind != FigureKind::Section) return QStringList{};
        QStringList l{QStringLiteral("主槽"), QStringLiteral("滩地")};
        if (f.section.resultShown) l << QStringLiteral("设计水位");
        return l;
    }();

    // Room around the data area: the section's legend above it; tick labels
    // and axis titles below and to the left.
    const int top = legend.isEmpty() ? static_cast<int>(lineH / 2) : static_cast<int>(lineH + 4);
    // The bottom margin stacks the tick mark, a 2-pixel gap, the tick labels, another gap, the
    // axis title and 4 pixels.
    const int bottom = static_cast<int>(kTick + 2 + lineH + 2 + lineH + 4);
    // Half the width of "99.99", so that the last probability label, centred on the right edge,
    // still fits.
    const int right = static_cast<int>(fm.horizontalAdvance(QStringLiteral("99.99")) / 2 + 2);
    auto extentX = [&](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
    // The y labels are stacked vertically, so each one occupies a line height.
    auto extentY = [&](const std::string&) { return lineH; };

    // The labels' width sets the left margin, and the margin the scale of an
    // equal-scale section: settle it in a few rounds.
    Axes axes;
    // The first guess makes room for a label as wide as "0000.0".
    int left = static_cast<int>(lineH + 4 + fm.horizontalAdvance(QStringLiteral("0000.0")) + kTick + 4);
    // Each round sizes the data area, maps it, fits the ticks and measures the widest y label; if
    // that needs no wider margin, the layout is final, otherwise the margin grows and the ticks
    // are fitted again. An equal-scale section changes its scale with the width, so its labels can
    // change between rounds; at most three rounds are run.
    for (int round = 0; round < 3; ++round) {
        axes.inner = QRect(area.left() + left, area.top() + top, area.width() - left - right, area.height() - top - bottom);
        if (axes.inner.width() < 20 || axes.inner.height() < 20) break;
        axes.map = MapOf(f, axes.inner);
        if (!axes.map.ok) break;
        const QRectF plot = axes.map.plot;
        axes.x = axes.map.probability ? plot::FitProbabilityTicks(plot.width(), extentX, gap)
                                      : plot::FitLinearTicks(axes.map.xLo, axes.map.xHi, plot.width(), extentX, gap);
        axes.y = plot::FitLinearTicks(axes.map.yLo, axes.map.yHi, plot.height(), extentY, lineH);
        double widest = 0;
        for (const auto& t : axes.y) widest = std::max(widest, extentX(t.label));
        // For example, a 40-pixel label with lineH 15 needs 67 pixels; less the section's inset of
        // 5 that leaves 62.
        const int need = static_cast<int>(std::ceil(lineH + 4 + widest + kTick + 4)) - InsetOf(f.kind).left();
        if (need <= left) break;
        left = need;
    }
    // When the margins leave less than 20 pixels either way, the data goes into the whole area.
    if (axes.inner.width() < 20 || axes.inner.height() < 20) axes.inner = area;

    switch (f.kind) {
    case FigureKind::Section: DrawSectionPlot(p, axes.inner, f.section, &layout); break;
    case FigureKind::Frequency: DrawFrequencyPlot(p, axes.inner, f.curves, &layout); break;
    case FigureKind::Survey: DrawSurveyPlot(p, axes.inner, f.survey, &layout); break;
    }

    if (axes.map.ok) {
        const QRectF plot = axes.map.plot;
        // Without antialiasing the 1-pixel axis lines and ticks land on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBackgroundMode(Qt::TransparentMode);
        // Axis lines along the left and bottom edges of the data area.
        p.setPen(QPen(style.axis, 1));
        p.drawLine(QLineF(plot.left(), plot.bottom(), plot.right(), plot.bottom()));
        p.drawLine(QLineF(plot.left(), plot.top(), plot.left(), plot.bottom()));
        // The section's grid runs 15 pixels below its data, as on the form:
        // the station labels go under the grid's edge.
        const double labelTop = f.kind == FigureKind::Section && f.section.drawGrid
                                    ? std::max(plot.bottom() + kTick + 2, axes.inner.bottom() - 3.0)
                                    : plot.bottom() + kTick + 2;
        for (const auto& t : axes.x) {
            // Probability ticks carry their position measured from the plot's left edge; linear
            // ticks are mapped through X.
            const double x = axes.map.probability ? plot.left() + t.position : axes.map.X(t.value);
            // A tick that maps to no finite position is skipped, together with its label.
            if (!std::isfinite(x)) continue;
            p.setPen(QPen(style.axis, 1));
            p.drawLine(QLineF(x, plot.bottom(), x, labelTop - 2));
            const QString text = QString::fromStdString(t.label);
            const double w = fm.horizontalAdvance(text);
            const QRectF r(x - w / 2, labelTop, w, lineH);
            p.setPen(style.ink);
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
            layout.xLabels.push_back({text, r});
        }
        for (const auto& t : axes.y) {
            const double y = axes.map.Y(t.value);
            if (!std::isfinite(y)) continue;
            p.setPen(QPen(style.axis, 1));
            p.drawLine(QLineF(plot.left() - kTick, y, plot.left(), y));
            const QString text = QString::fromStdString(t.label);
            const double w = fm.horizontalAdvance(text);
            // Each label is right-aligned 3 pixels left of its tick and centred on the tick's
            // height.
            const QRectF r(plot.left() - kTick - 3 - w, y - lineH / 2, w, lineH);
            p.setPen(style.ink);
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
            layout.yLabels.push_back({text, r});
        }
        // Axis titles: under the tick labels, and turned along the left edge.
        p.setPen(style.ink);
        p.drawText(QRectF(plot.left(), labelTop + lineH + 2, plot.width(), lineH),
                   Qt::AlignCenter | Qt::TextSingleLine, xTitle);
        p.save();
        // Turned by −90 degrees, so that the title reads from bottom to top, centred on the plot's
        // height.
        p.translate(area.left() + 2, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), lineH), Qt::AlignCenter | Qt::TextSingleLine, yTitle);
        p.restore();
    }

    if (!legend.isEmpty()) {
        // The section's legend on one line above the data area, right-aligned.
        const QColor colours[] = {kChannelGreen, kFloodplainPink, kWaterBlue};
        const double sample = 2 * lineH;
        double width = 0;
        for (const QString& s : legend) width += sample + 4 + fm.horizontalAdvance(s) + gap;
        // The total width includes a trailing gap, so the right end of the legend lines up with
        // the data area's right edge.
        double x = axes.inner.right() - width;
        const double y = area.top() + 2;
        layout.legend = QRectF(x, y, width, lineH);
        for (int i = 0; i < legend.size(); ++i) {
            p.setPen(QPen(colours[i], 2));
            p.drawLine(QLineF(x, y + lineH / 2, x + sample, y + lineH / 2));
            x += sample + 4;
            p.setPen(style.ink);
            p.drawText(QRectF(x, y, fm.horizontalAdvance(legend[i]) + 1, lineH),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, legend[i]);
            x += fm.horizontalAdvance(legend[i]) + gap;
        }
    }
    p.restore();
    return layout;
}

// Only whether the map can be built matters, so any fixed probe rectangle will do.
bool FigureHasData(const Figure& f) { return MapOf(f, QRect(0, 0, 1000, 1000)).ok; }

FigureLayout PaintFigureScaled(QPainter& p, const QRect& rect, const Figure& f) {
    // The factor is at least 1: a rectangle shorter than 440 is painted at its own size, never
    // shrunk.
    const double k = std::max(1.0, std::min(rect.width(), rect.height()) / kFormSide);
    // The logical size is truncated, so the enlarged layout can fall up to k pixels short of rect.
    const QRect logical(0, 0, static_cast<int>(rect.width() / k), static_cast<int>(rect.height() / k));
    p.save();
    // The whole rect is filled before scaling, so the strip left by the truncation above still
    // gets the background.
    p.fillRect(rect, StyleOf(f.kind).background);
    p.translate(rect.topLeft());
    p.scale(k, k);
    FigureLayout l = PaintFigure(p, logical, f, true);
    p.restore();
    // The same translate-then-scale as the painter's, so each layout rectangle lands where it was
    // drawn.
    const QTransform t = QTransform::fromTranslate(rect.left(), rect.top()).scale(k, k);
    auto map = [&](QRectF& r) {
        // Null rectangles stay null, so a missing legend or title line is still reported as empty.
        if (!r.isNull()) r = t.mapRect(r);
    };
    map(l.plot);
    map(l.legend);
    map(l.titleLine);
    for (auto& x : l.xLabels) map(x.rect);
    for (auto& y : l.yLabels) map(y.rect);
    for (auto& m : l.markers) m = t.map(m);
    return l;
}

}  // namespace hv
