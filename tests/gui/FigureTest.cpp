// The graphs as figures: tick labels and axis titles drawn and clear of each
// other at the forms' sizes and at export size, measured floods as separate
// markers, the water line apart from the banks; PNG/SVG/PDF files; the graph's
// context menu and the 文件/编辑 commands; printing and its preview.
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/Commands.h"
#include "base/GraphFrame.h"
#include "base/ReportWindow.h"
#include "common/DocumentIo.h"
#include "figures/FigureDocuments.h"
#include "figures/FigureExport.h"
#include "frequency/CPLFDoc.h"
#include "frequency/PlfComputation.h"
#include "survey/CDCFDoc.h"
#include "survey/DcfComputation.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"
#include "support/AppFixture.h"

using namespace hv;
using namespace hv::test;
using namespace hv::figure_colours;

namespace {

// Checks the figures drawn for three computed document kinds, a cross-section, a flood-frequency
// series and a survey curve, and the commands that export, copy and print them. Sample documents
// are built and computed in code and then painted into images. The layout each paint returns gives
// the label, title, marker and legend rectangles that the pixel checks inspect. File checks write
// PNG, SVG and PDF through WriteFigure and read the bytes back. The command checks run inside an
// application fixture whose queued scripts answer the dialogs as they open.
CXTFDoc Section() {
    CXTFDoc d;
    d.m_nCoordinateMode = 3;
    d.m_dRoughLeft = 20;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 25;
    d.m_dSlope = 0.1;
    d.m_nSectionPoints = 6;
    d.m_nLeftPoints = 2;
    d.m_nRightPoints = 2;
    d.m_dHorizontalStep = 0.5;
    d.m_dVerticalStep = 0.01;
    d.m_dPrecision = 0.001;
    d.m_nComputeMode = 1;
    d.m_dKnownValue = 10.5;
    d.m_aStations = {0, 50, 5, 10, 5, 50};
    d.m_aElevations = {11, 10, 5, 5, 10, 11};
    // qFatal stops the whole run if the sample fails to compute, since every check built on it
    // would be meaningless.
    if (!ComputeCrossSection(d).ok) qFatal("section not computed");
    return d;
}

CPLFDoc Floods() {
    CPLFDoc d;
    // Eight floods, so the frequency figure must draw eight markers.
    d.m_nFloods = 8;
    d.m_dCsCvInput = 2.5;
    d.m_aYears = {1998, 1999, 2000, 2001, 2002, 2003, 2004, 2005};
    d.m_aFlows = {820, 1460, 630, 2150, 1040, 760, 1290, 540};
    if (!RunPlfComputation(d).ok()) qFatal("series not computed");
    return d;
}

CDCFDoc Survey() {
    CDCFDoc d;
    d.m_nMode = 3;
    d.m_dCs = 1;
    d.m_dCv = 0.5;
    d.m_dMean = 100;
    // Built from set Cs, Cv and mean values rather than from flows; the computation's result is
    // not checked here.
    RunDcfComputation(d);
    return d;
}

// Whether the rectangle holds a pixel other than the background.
bool Inked(const QImage& img, const QRectF& r, const QColor& background) {
    // toAlignedRect rounds the label rectangle outward to whole pixels, and intersected keeps the
    // scan inside the image for labels at the edge.
    const QRect px = r.toAlignedRect().intersected(img.rect());
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (img.pixelColor(x, y).rgb() != background.rgb()) return true;
    return false;
}

QStringList Texts(const std::vector<FigureLayout::Label>& labels) {
    QStringList l;
    for (const auto& x : labels) l << x.text;
    return l;
}

// Tick labels drawn, inside the image, clear of each other.
void CheckLabels(const QImage& img, const FigureLayout& l, const QColor& background) {
    // Each axis needs at least three ticks to make a readable scale.
    QVERIFY(l.xLabels.size() >= 3);
    QVERIFY(l.yLabels.size() >= 3);
    std::vector<FigureLayout::Label> all = l.xLabels;
    all.insert(all.end(), l.yLabels.begin(), l.yLabels.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        QVERIFY2(Inked(img, all[i].rect, background), qPrintable(all[i].text));
        // One pixel of slack allows for the outward rounding of fractional label rectangles.
        QVERIFY2(QRectF(img.rect()).adjusted(-1, -1, 1, 1).contains(all[i].rect), qPrintable(all[i].text));
        QVERIFY(!all[i].text.contains("nan") && !all[i].text.contains("inf"));
        // Each pair is compared once, because j starts after i.
        for (std::size_t j = i + 1; j < all.size(); ++j)
            QVERIFY2(!all[i].rect.intersects(all[j].rect), qPrintable(all[i].text + " / " + all[j].text));
    }
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class FigureTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Each graph at its form's size (as the form paints it) and at export size.
    void figuresCarryReadableAxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scaled");
        // Kind 0 is the section, 1 the frequency curve and 2 the survey. Scaled rows paint through
        // the export path, which adds the title line.
        QTest::newRow("section on the form") << 0 << QSize(640, 300) << false;
        QTest::newRow("section exported") << 0 << QSize(1600, 1000) << true;
        QTest::newRow("frequency on the form") << 1 << QSize(540, 320) << false;
        QTest::newRow("frequency exported") << 1 << QSize(1200, 800) << true;
        QTest::newRow("survey on the form") << 2 << QSize(660, 600) << false;
        QTest::newRow("survey exported") << 2 << QSize(800, 1200) << true;
    }
    void figuresCarryReadableAxes() {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(bool, scaled);
        const Figure f = kind == 0   ? SectionFigure(Section(), "a.xtf")
                         : kind == 1 ? FrequencyFigure(Floods(), "a.plf")
                                     : SurveyFigure(Survey(), "a.dcf");
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::gray);
        FigureLayout l;
        {
            QPainter p(&img);
            // The painter is scoped so it finishes before the image is read.
            l = scaled ? PaintFigureScaled(p, img.rect(), f) : PaintFigure(p, img.rect(), f, false);
        }
        // The section plot has a white background and the other two a black one; ink is anything
        // else.
        const QColor background = kind == 0 ? QColor(Qt::white) : QColor(Qt::black);
        CheckLabels(img, l, background);
        // Only the scaled export path draws a title line; on a form it is a null rectangle.
        QCOMPARE(l.titleLine.isNull(), !scaled);
        if (scaled) QVERIFY(Inked(img, l.titleLine, background));
        if (kind != 0) {
            // the frequencies a hydrologist reads from
            for (const char* p : {"0.1", "1", "10", "50", "90", "99"}) QVERIFY2(Texts(l.xLabels).contains(p), p);
        }
        if (kind == 1) {
            // eight floods, eight separate dots: green at each centre, not between neighbours
            QCOMPARE(l.markers.size(), 8u);
            for (std::size_t i = 0; i < l.markers.size(); ++i) {
                const QPoint c = l.markers[i].toPoint();
                QCOMPARE(img.pixelColor(c).rgb(), kEmpiricalGreen.rgb());
                if (i == 0) continue;
                // The midpoint between two neighbouring markers must not be green, so the floods
                // show as separate dots rather than a joined line.
                const QPoint mid = ((l.markers[i - 1] + l.markers[i]) / 2).toPoint();
                QVERIFY(img.pixelColor(mid).rgb() != kEmpiricalGreen.rgb());
            }
            QVERIFY(!l.legend.isEmpty());
        }
        if (kind == 0) {
            // the water line in its own colour, the floodplains pink, and a legend
            int blue = 0, pink = 0;
            // Counts the pixels that exactly match the water or floodplain colour across the whole
            // image.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = img.pixel(x, y);
                    blue += c == kWaterBlue.rgb();
                    pink += c == kFloodplainPink.rgb();
                }
            // More blue pixels than half the image width means the water line runs across the plot
            // rather than showing as a few stray pixels.
            QVERIFY(blue > size.width() / 2);
            QVERIFY(pink > 50);
            QVERIFY(!l.legend.isEmpty());
            QVERIFY(Inked(img, l.legend, background));
        }
    }

    // Undefined results never read as numbers: no tick values from them and
    // "—" on the title line.
    void undefinedResultsShowNoNumbers() {
        CDCFDoc d = Survey();
        // NaN in every curve flow and in Cv stands for results that could not be computed.
        for (double& q : d.m_aCurveFlows) q = NAN;
        d.m_dCv = NAN;
        const Figure f = SurveyFigure(d, "undefined.dcf");
        QVERIFY(f.title.contains(QStringLiteral("Cv=—")));
        QVERIFY(!f.title.contains("nan"));
        QImage img(800, 600, QImage::Format_RGB32);
        QPainter p(&img);
        const FigureLayout l = PaintFigureScaled(p, img.rect(), f);
        // With every curve flow NaN there is no y range, so no y ticks are drawn. The x ticks are
        // frequencies and stay.
        QVERIFY(l.yLabels.empty());
        for (const auto& x : l.xLabels) QVERIFY(!x.text.contains("nan"));
    }

    void filesInEachFormat() {
        const Figure f = FrequencyFigure(Floods(), "a.plf");
        const QString png = dir.filePath("f.png"), svg = dir.filePath("f.svg"), pdf = dir.filePath("f.pdf");
        // WriteFigure returns an empty string on success and an error message otherwise; the three
        // files differ only in extension.
        QCOMPARE(WriteFigure(f, png, QSize(900, 600)), QString());
        QCOMPARE(QImage(png).size(), QSize(900, 600));
        QCOMPARE(WriteFigure(f, svg, QSize(900, 600)), QString());
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage fromSvg(900, 600, QImage::Format_RGB32);
        fromSvg.fill(Qt::white);
        {
            QPainter p(&fromSvg);
            renderer.render(&p);
        }
        QVERIFY(Inked(fromSvg, QRectF(0, 0, 900, 600), Qt::black));
        int green = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 900; ++x) green += fromSvg.pixelColor(x, y).green() > 200 && fromSvg.pixelColor(x, y).red() < 60;
        QVERIFY(green > 100);  // the markers and the legend's dot
        // The 99.9 tick label must be written as SVG text.
        QVERIFY(FileBytes(svg).contains(">99.9<"));
        QCOMPARE(WriteFigure(f, pdf, QSize(900, 600)), QString());
        const QByteArray bytes = FileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // The trailing newline or space keeps /Type /Pages from being counted, so the sum counts
        // page objects only.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
        // a 900 × 600 figure is a page of 675 × 450 points
        QVERIFY(bytes.contains("/MediaBox [0 0 675.0") && bytes.contains(" 450.0"));

        // refusals leave the file that was there
        const QByteArray before = FileBytes(png);
        // The unknown .bmp format, a 100-pixel width and a missing folder are all refused, and the
        // PNG written earlier keeps its bytes each time.
        QVERIFY(!WriteFigure(f, dir.filePath("f.bmp"), QSize(900, 600)).isEmpty());
        QVERIFY(!WriteFigure(f, png, QSize(100, 600)).isEmpty());
        QVERIFY(!WriteFigure(f, dir.filePath("no/such/folder/f.png"), QSize(900, 600)).isEmpty());
        QCOMPARE(FileBytes(png), before);
    }

    // A long report runs over pages; the figure takes a page of its own when
    // the rest of the last one is too short.
    void reportPagesOnA4() {
        const Figure f = SurveyFigure(Survey(), "a.dcf");
        // Builds a report of the given number of tab-separated lines, paints it on A4 at 300 dpi,
        // and returns the page count PaintReportPages gives. Each call overwrites the same PDF.
        auto pages = [&](int lines, const Figure* fig) {
            QString text;
            for (int i = 0; i < lines; ++i) text += QStringLiteral("\t%1\t\t流量\t%2\r\n").arg(i).arg(i * 1.5);
            QPdfWriter pdf(dir.filePath("r.pdf"));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            return PaintReportPages(pdf, text, fig);
        };
        QCOMPARE(pages(10, nullptr), 1);
        QCOMPARE(pages(10, &f), 1);
        // Sixty lines fill one page by themselves, so adding the figure must move it to a second
        // page, while 10 lines leave room for it.
        const int full = pages(60, nullptr);
        QCOMPARE(full, 1);
        QCOMPARE(pages(60, &f), 2);
        QVERIFY(pages(200, nullptr) >= 3);
    }

    // Through the program: the graph's context menu, the 文件 and 编辑
    // entries, printing and its preview.
    void commandsOfAComputedDocument() {
        CPLFDoc doc = Floods();
        const QString path = dir.filePath("flood.plf");
        // WriteFileAtomic gives a false value on success, and the fixture opens this path when it
        // starts.
        QVERIFY(!WriteFileAtomic(path.toStdString(), DocumentBytes(doc)));
        AppFixture f({path});
        // Waiting until the frame is shown gives the graph a real size before it paints.
        QVERIFY(QTest::qWaitForWindowExposed(f.frame()));
        CDocumentView* view = f.frame()->ActiveView();
        QVERIFY(view);
        auto* graph = view->findChild<GraphFrame*>("graphCurves");
        QVERIFY(graph);
        // repaint paints at once, so LastLayout holds the layout from this paint.
        graph->repaint();
        QVERIFY(graph->LastLayout().xLabels.size() >= 5);

        // right click: the menu offers the two graph commands
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(50, 50), graph->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(graph, &click);
        QMenu* menu = graph->findChild<QMenu*>("graphMenu");
        QVERIFY(menu && menu->isVisible());
        QStringList texts;
        for (QAction* a : menu->actions()) texts << a->text();
        QCOMPARE(texts, (QStringList{"复制图形", "导出图形..."}));
        // Hidden so it does not stay open while the actions below run.
        menu->hide();

        // 导出图形... from the menu: size chosen in the dialog, then the file
        f.ui.modalScripts.push_back([](QDialog& d) {
            d.findChild<QSpinBox*>("spinWidth")->setValue(800);
            d.findChild<QSpinBox*>("spinHeight")->setValue(500);
            return int(QDialog::Accepted);
        });
        const QString png = dir.filePath("menu.png");
        f.ui.saveNames = {png};
        // The second action is 导出图形... The size dialog opens first, and the queued save name is
        // used after it.
        menu->actions()[1]->trigger();
        QCOMPARE(f.ui.modalTitles.last(), QString("图形尺寸"));
        QCOMPARE(QImage(png).size(), QSize(800, 500));
        QVERIFY(f.ui.messages.empty());

        // 文件 > 导出图形... as SVG, at the size chosen last
        QAction* exportAction = f.frame()->MenuAction(kCmdExportFigure);
        QVERIFY(exportAction && exportAction->isEnabled());
        // Rejects unless the width box still shows 800, so the SVG is written only if the size
        // chosen before is remembered.
        f.ui.modalScripts.push_back([](QDialog& d) {
            if (d.findChild<QSpinBox*>("spinWidth")->value() != 800) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        const QString svg = dir.filePath("menu.svg");
        f.ui.saveNames = {svg};
        exportAction->trigger();
        QVERIFY(QSvgRenderer(svg).isValid());
        // The title line carries the document's file name.
        QVERIFY(FileBytes(svg).contains("flood.plf"));  // the title line names the document

        // 编辑 > 复制图形
        QApplication::clipboard()->clear();
        f.frame()->MenuAction(kCmdCopyFigure)->trigger();
        // Copying uses the same remembered 800 × 500 size.
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(800, 500));

        // 打印... to the PDF printer of the print dialog
        const QString printed = dir.filePath("printed.pdf");
        // Switching the print dialog's printer to PDF output sends the printout to a file the test
        // can read.
        f.ui.modalScripts.push_back([&](QDialog& d) {
            auto* pd = qobject_cast<QPrintDialog*>(&d);
            if (!pd) return int(QDialog::Rejected);
            pd->printer()->setOutputFormat(QPrinter::PdfFormat);
            pd->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        });
        f.frame()->MenuAction(kCmdFilePrint)->trigger();
        const QByteArray pdf = FileBytes(printed);
        QVERIFY(pdf.startsWith("%PDF-"));
        // 595 points is the width of an A4 page in portrait.
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));  // A4 portrait
        QVERIFY(f.ui.messages.empty());

        // 打印预览 shows the report's pages
        int previewPages = 0;
        f.ui.modalScripts.push_back([&](QDialog& d) {
            auto* preview = d.findChild<QPrintPreviewWidget*>();
            if (!qobject_cast<QPrintPreviewDialog*>(&d) || !preview) return int(QDialog::Rejected);
            preview->updatePreview();
            // updatePreview renders the pages so pageCount is known. Returning Rejected closes the
            // preview without printing.
            previewPages = preview->pageCount();
            return int(QDialog::Rejected);
        });
        f.frame()->MenuAction(kCmdFilePrintPreview)->trigger();
        QVERIFY(previewPages >= 1);
    }

    // Nothing computed: the commands say so and write nothing.
    void commandsWithoutAResult() {
        AppFixture f;
        // A new frequency window with nothing computed is the active one.
        f.frame()->MenuAction(kCmdNewPlf)->trigger();
        f.ui.saveNames = {dir.filePath("none.png")};
        f.frame()->MenuAction(kCmdExportFigure)->trigger();
        f.frame()->MenuAction(kCmdCopyFigure)->trigger();
        f.frame()->MenuAction(kCmdFilePrint)->trigger();
        // Export and copy give the no-figure message, and print gives its own; none of them opens
        // a dialog.
        QCOMPARE(f.ui.messageTexts(), (QStringList{QString::fromUtf8(kNoFigureMessage), QString::fromUtf8(kNoFigureMessage),
                                                   QStringLiteral("请先执行计算!")}));
        QVERIFY(f.ui.modalTitles.isEmpty());
        // The save name queued for the export is never used.
        QVERIFY(!QFile::exists(dir.filePath("none.png")));
    }

    // A section with no height (a flat bed) has nothing to plot: said, not exported.
    void flatSectionIsNotExported() {
        CXTFDoc d;
        d.m_nCoordinateMode = 1;
        d.m_nSectionPoints = 3;
        d.m_aStations = {0, 5, 10};
        // Three points all at elevation 2 give no height range for the vertical axis.
        d.m_aElevations = {2, 2, 2};
        const Figure flat = SectionFigure(d, "flat.xtf");
        QVERIFY(!FigureHasData(flat));
        QVERIFY(FigureHasData(SectionFigure(Section(), "a.xtf")));
        // An empty frequency document has no data either.
        QVERIFY(!FigureHasData(FrequencyFigure(CPLFDoc{}, "empty.plf")));
        // There is no application fixture here; the messages and modal titles are read from this
        // ScriptedUi.
        ScriptedUi ui;
        ui.saveNames = {dir.filePath("flat.png")};
        // Exported with no parent widget. The data check comes before any size or save dialog.
        ExportFigure(nullptr, &flat);
        QCOMPARE(ui.messageTexts(), QStringList{QString::fromUtf8(kNoFigureMessage)});
        QVERIFY(ui.modalTitles.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("flat.png")));
    }

    // The report window prints its text.
    void reportWindowPrints() {
        ScriptedUi ui;
        const QString report = dir.filePath("r.dcx");
        // A small report with CRLF line ends; WriteFileAtomic gives a false value on success.
        QVERIFY(!WriteFileAtomic(report.toStdString(), std::string("\t\t\t\tReport\r\nline\r\n")));
        // Opened without a parent and closed at the end of the test.
        ReportWindow* w = ReportWindow::Open(nullptr, report);
        auto* print = w->findChild<QAction*>("actionPrint");
        QVERIFY(print);
        const QString printed = dir.filePath("report.pdf");
        ui.modalScripts.push_back([&](QDialog& d) {
            auto* pd = qobject_cast<QPrintDialog*>(&d);
            if (!pd) return int(QDialog::Rejected);
            pd->printer()->setOutputFormat(QPrinter::PdfFormat);
            pd->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        });
        print->trigger();
        QVERIFY(FileBytes(printed).startsWith("%PDF-"));
        // The preview action must exist too, though it is not run here.
        QVERIFY(w->findChild<QAction*>("actionPrintPreview"));
        w->close();
    }
};

// Runs every private slot as a test under a newly created application.
QTEST_MAIN(FigureTest)
#include "FigureTest.moc"
