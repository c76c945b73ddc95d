/*
 * Renders a document's graph to a PNG, SVG or PDF file. CheckPlotOptions validates the output
 * extension and the WxH size before anything is computed. WritePlot then reloads and recomputes
 * the document, builds the figure for its kind and writes it. A QGuiApplication is created, on the
 * offscreen platform unless QT_QPA_PLATFORM is set, only when none exists yet.
 */
#include "CliPlot.h"

#include <cstdio>
#include <memory>

#include <QFileInfo>
#include <QGuiApplication>

#include "Cli.h"
#include "figures/FigureDocuments.h"
#include "figures/FigureExport.h"
#include "frequency/CPLFDoc.h"
#include "frequency/PlfComputation.h"
#include "survey/CDCFDoc.h"
#include "survey/DcfComputation.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

namespace hv::cli {

namespace {

bool ParseSize(const std::string& text, QSize& size) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // Exactly three items must match: width, one separator character, height. "1200x800" gives 3
    // and is accepted, while "1200x800px" matches a fourth character and is refused. The separator
    // may be 'x' or 'X'.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    size = QSize(w, h);
    // size is set even when a side is out of range, but the result is then false.
    return w >= kFigureMinSide && h >= kFigureMinSide && w <= kFigureMaxSide && h <= kFigureMaxSide;
}

// The figure of the computed document; false (reason printed) when the
// document cannot be read or computed.
bool BuildFigure(const std::string& file, Figure& f) {
    const QString name = QFileInfo(QString::fromStdString(file)).fileName();
    // Each known kind loads, computes and builds its own figure; DocKind::None falls through to
    // false.
    switch (KindOfPath(file)) {
    case DocKind::Xtf: {
        CXTFDoc doc;
        if (!LoadForCli(file, doc)) return false;
        if (!ComputeCrossSection(doc).ok) return false;
        f = SectionFigure(doc, name);
        return true;
    }
    case DocKind::Plf: {
        CPLFDoc doc;
        if (!LoadForCli(file, doc)) return false;
        if (!RunPlfComputation(doc).ok()) return false;
        f = FrequencyFigure(doc, name);
        return true;
    }
    case DocKind::Dcf: {
        CDCFDoc doc;
        if (!LoadForCli(file, doc)) return false;
        RunDcfComputation(doc);
        f = SurveyFigure(doc, name);
        return true;
    }
    case DocKind::None: break;
    }
    return false;
}

}  // namespace

bool CheckPlotOptions(const PlotOptions& p) {
    if (FigureFormatOf(QString::fromStdString(p.out)) == FigureFormat::None) {
        Err("--plot 的文件扩展名应为 .png, .svg 或 .pdf: " + p.out);
        return false;
    }
    QSize size;
    if (!ParseSize(p.size, size)) {
        Err("--plot-size 应为 宽x高 (像素, " + std::to_string(kFigureMinSide) + " 到 " +
            std::to_string(kFigureMaxSide) + "): " + p.size);
        return false;
    }
    return true;
}

int WritePlot(const std::string& file, const PlotOptions& p) {
    QSize size;
    // The result is ignored because callers are expected to have run CheckPlotOptions on the same
    // size text.
    ParseSize(p.size, size);
    Figure f;
    if (!BuildFigure(file, f)) return kRefused;
    // Painting text needs a GUI application; without a display it runs on the
    // offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder and the like) are not the
    // program's output; its errors are reported below.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        // Only critical and fatal Qt messages reach stderr; debug, info and warning messages are
        // dropped.
        if (type == QtCriticalMsg || type == QtFatalMsg) Err(msg.toStdString());
    });
    // Static because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char arg0[] = "hydrovanta-cli";
    static char* argv[] = {arg0, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // An existing application is reused. One created here is destroyed when WritePlot returns.
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    const QString error = WriteFigure(f, QString::fromStdString(p.out), size);
    if (!error.isEmpty()) {
        // Qt's error text is appended to the output path in the message.
        Err("无法写图形文件 " + p.out + ": " + error.toStdString());
        return kRefused;
    }
    return kOk;
}

}  // namespace hv::cli
