/*
 * Builds a Figure for each kind of document by copying the document's stored data into the drawing
 * structs and adding a title line. The title helpers format each result with three decimals
 * through Value, which turns a non-finite number into a dash. A document that is not marked
 * computed gets its bare name as title, and the two frequency kinds then get empty curves, which
 * FigureHasData reports as having nothing to plot. The section is always taken in absolute
 * coordinates, and only its axis titles follow the document's coordinate mode.
 */
#include "figures/FigureDocuments.h"

#include <cmath>
#include <cstdio>

#include "frequency/CPLFDoc.h"
#include "frequency/PlfExtraordinary.h"
#include "survey/CDCFDoc.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"

namespace hv {

namespace {
QString Value(double v) {
    // NaN or infinity gives the dash, so a title never shows "nan" or "inf".
    if (!std::isfinite(v)) return QStringLiteral("—");
    char buf[64];
    // Fixed three decimals, for example 12.3456 becomes "12.346" and 5 becomes "5.000"; 64 bytes
    // hold any finite double printed this way.
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return QString::fromLatin1(buf);
}
}  // namespace

QString SectionTitle(const QString& name, bool computed, double stage, double discharge) {
    // An uncomputed section has no stage or discharge to show, so the title is the name alone;
    // otherwise four spaces separate the fields.
    if (!computed) return name;
    return QStringLiteral("%1    设计水位 %2 m    设计流量 %3 m³/s").arg(name, Value(stage), Value(discharge));
}

QString FrequencyTitle(const QString& name, const CPLFDoc& d) {
    // The same rule as the section: the results are appended only once the analysis has run.
    if (!d.m_bComputed) return name;
    return QStringLiteral("%1    均值 %2 m³/s    理论 Cv=%3 Cs=%4    适线 Cv=%5 Cs=%6 (Cs/Cv=%7)")
        .arg(name, Value(d.m_dMean), Value(d.m_dCvTheory), Value(d.m_dCsTheory), Value(d.m_dFitCv), Value(d.m_dFitCs),
             Value(d.m_dFitCsCv));
}

QString SurveyTitle(const QString& name, const CDCFDoc& d) {
    if (!d.m_bComputed) return name;
    return QStringLiteral("%1    均值 %2 m³/s    Cv=%3    Cs=%4    Cs/Cv=%5")
        .arg(name, Value(d.m_dMean), Value(d.m_dCv), Value(d.m_dCs), Value(d.m_dCsCv));
}

void SetSectionAxisTitles(SectionDrawing& d, int mode) {
    // Relative-distance modes give distances from the first point; height
    // differences summed from the first point's value.
    d.xTitle = (mode == 2 || mode == 3) ? QStringLiteral("距离 (m)") : QStringLiteral("桩号 (m)");
    // Mode 2 relabels both axes, mode 3 only x, mode 4 only y; mode 1 and any other value keep
    // station and elevation.
    d.yTitle = (mode == 2 || mode == 4) ? QStringLiteral("高差 (m)") : QStringLiteral("高程 (m)");
}

Figure SectionFigure(const CXTFDoc& doc, const QString& name) {
    Figure f;
    f.kind = FigureKind::Section;
    // The points are converted to absolute coordinates whatever mode the document stores them in;
    // the moves below take over the converted vectors.
    SectionCoordinates absolute = AbsoluteCoordinates(doc);
    f.section.xs = std::move(absolute.xs);
    f.section.ys = std::move(absolute.ys);
    f.section.leftPoints = doc.m_nLeftPoints;
    f.section.rightPoints = doc.m_nRightPoints;
    // Any nonzero flag counts as computed; the stage is copied either way but is drawn only when
    // resultShown is set.
    f.section.resultShown = doc.m_bComputed != 0;
    f.section.resultStage = doc.m_dDesignStage;
    SetSectionAxisTitles(f.section, doc.m_nCoordinateMode);
    f.title = SectionTitle(name, doc.m_bComputed != 0, doc.m_dDesignStage, doc.m_dDesignDischarge);
    return f;
}

Figure FrequencyFigure(const CPLFDoc& doc, const QString& name) {
    Figure f;
    f.kind = FigureKind::Frequency;
    if (doc.m_bComputed) {
        f.curves.designFreq = doc.m_aDesignFreq;
        f.curves.theoryFlows = doc.m_aTheoryFlows;
        f.curves.fitFlows = doc.m_aFitFlows;
        f.curves.empiricalFreq = doc.m_aEmpiricalFreq;
        f.curves.sortedFlows = doc.m_aSortedFlows;
        // The triangles are added only when the extraordinary-flood analysis succeeds; if it
        // fails, the figure still shows the other curves.
        if (PlfHasExtraordinary(doc)) {
            const PlfExtraordinary e = AnalyseExtraordinary(doc);
            if (e.ok()) {
                f.curves.extraFreq = e.freq;
                f.curves.extraFlows = e.flows;
            }
        }
    }
    f.title = FrequencyTitle(name, doc);
    return f;
}

Figure SurveyFigure(const CDCFDoc& doc, const QString& name) {
    Figure f;
    f.kind = FigureKind::Survey;
    // An uncomputed survey leaves both vectors empty, which SurveyMap treats as no data.
    if (doc.m_bComputed) {
        f.survey.freq = doc.m_aDesignFreq;
        f.survey.flow = doc.m_aCurveFlows;
    }
    f.title = SurveyTitle(name, doc);
    return f;
}

}  // namespace hv
