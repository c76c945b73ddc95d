// 自动适线 and the extraordinary floods in the frequency-analysis window,
// driven as a user would: the series typed, the options ticked, the button
// clicked; what the fields, the grids and the graph show, what a series that
// cannot be taken says, and the floods saved and opened again.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/DocumentIo.h"
#include "common/FileIo.h"
#include "frequency/PlfCurveGraph.h"

#include "app/Commands.h"
#include "common/TextNumber.h"
#include "frequency/CPLFVw.h"
#include "frequency/PlfAutoFit.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/AppFixture.h"
#include "support/UserActions.h"

using namespace hv;
using namespace hv::test;

namespace {
// Ten positive annual floods, used as the series typed in year order from 1990.
const std::vector<double> kFlows = {1520, 980, 2630, 1210, 760, 3480, 1340, 1105, 890, 2010};
}

// Creates a fresh frequency-analysis window for each test through the new-document command and
// drives it by object names; the fixture owns the window, and the view pointer is only borrowed
// from it.
class PlfAutoFitViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFixture> f;
    CPLFVw* view = nullptr;

    // Each helper looks up a child by object name and returns null when there is none, so a
    // renamed widget fails at the lookup.
    QLineEdit* Edit(const char* name) { return view->findChild<QLineEdit*>(name); }
    QCheckBox* Check(const char* name) { return view->findChild<QCheckBox*>(name); }
    CMSFlexGrid* Grid(const char* name) { return view->findChild<CMSFlexGrid*>(name); }
    void Click(const char* name) { QTest::mouseClick(view->findChild<QPushButton*>(name), Qt::LeftButton); }
    QImage GraphImage() { return view->findChild<QWidget*>("graphCurves")->grab().toImage(); }
    // Formats a number the way the fields show it, so that independently computed values can be
    // compared with field texts exactly.
    QString Fmt(double v) { return QString::fromStdString(Fmt3(v)); }
    // Reads a field back as a number, for range checks that text comparison cannot do.
    double Shown(const char* name) { return TextToDouble(Edit(name)->text().toStdString()); }

    // The count, the Cs/Cv ratio and the floods typed through the cell editor.
    void TypeSeries(const std::vector<double>& flows, int firstYear = 1990) {
        // Setting the count resizes the flood grid to one heading row plus one row per flood
        // before anything is typed into it.
        TypeInto(Edit("editFloodCount"), QString::number(flows.size()));
        TypeInto(Edit("editCsCv"), "2");
        QCOMPARE(Grid("gridFloods")->Rows(), static_cast<int>(flows.size()) + 1);
        ClickGridCell(Grid("gridFloods"), 1, 1);
        auto* editor = view->findChild<CellEditor*>("CellEditor");
        // Each row takes two Enters, the year in column 1 and then the flood in column 2, after
        // which Enter wraps to the next row.
        for (std::size_t i = 0; i < flows.size(); ++i) {
            QTest::keyClicks(editor, QString::number(firstYear + static_cast<int>(i)));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QString::number(flows[i]));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // Moving focus away commits the value still open in the editor, so the last flood reaches
        // the document.
        Edit("editCsCv")->setFocus();
    }
    // Builds the same document the typed series produces, so that the fit can be run again apart
    // from the view and the results compared.
    CPLFDoc Typed(const std::vector<double>& flows) {
        CPLFDoc d;
        d.m_nFloods = static_cast<std::int32_t>(flows.size());
        d.m_dCsCvInput = 2;
        d.m_aFlows = flows;
        return d;
    }

    // Counts pixels of exactly the extraordinary-flood colour in the graph, so 0 means no
    // extraordinary flood is drawn.
    int Magenta() {
        const QImage img = GraphImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == figure_colours::kExtraordinaryMagenta.rgb()) ++n;
        return n;
    }

private slots:
    void init() {
        f = std::make_unique<AppFixture>();
        f->frame()->MenuAction(kCmdNewPlf)->trigger();
        view = f->active<CPLFVw>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(f->frame()));
    }
    // The view belongs to the fixture, so the pointer is cleared before the fixture is destroyed.
    void cleanup() {
        view = nullptr;
        f.reset();
    }

    void fitFillsTheFittedFieldsAndCurve() {
        TypeSeries(kFlows);
        // The Cs/Cv bounds stay disabled until the bound box is ticked.
        QVERIFY(!Edit("editCsCvMin")->isEnabled());
        QVERIFY(!Edit("editCsCvMax")->isEnabled());
        // A manual compute first records the sum of squares, the graph and the moment mean, which
        // the fit is compared with afterwards.
        Click("btnCompute");
        const QString manualSs = Edit("editSumSquares")->text();
        QVERIFY(!manualSs.isEmpty());
        const QImage manualGraph = GraphImage();
        const QString theoryMean = Edit("editTheoryMean")->text();

        Click("btnAutoFit");
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        // An independent run of the fit on the series as typed.
        const PlfAutoFitResult r = ComputePlfAutoFit(Typed(kFlows), {});
        QVERIFY(r.ok());
        QCOMPARE(Edit("editFitMean")->text(), Fmt(r.fit.mean));
        QCOMPARE(Edit("editFitCv")->text(), Fmt(r.fit.cv));
        QCOMPARE(Edit("editFitCs")->text(), Fmt(r.fit.cs));
        QCOMPARE(Edit("editFitCsCv")->text(), Fmt(r.fit.csCv));
        QCOMPARE(Edit("editCsCv")->text(), Fmt(r.fit.csCv));  // the manual field takes the fitted ratio
        QCOMPARE(Edit("editSumSquares")->text(), Fmt(r.fit.sumSquares));
        // The fitted sum of squares must be no larger than the manual one.
        QVERIFY(Shown("editSumSquares") <= TextToDouble(manualSs.toStdString()));
        QCOMPARE(Edit("editTheoryMean")->text(), theoryMean);  // the moment part stays
        // Rows 1 to 14 of column 2 in the fit grid hold fitFlows[0] to fitFlows[13].
        for (int i = 1; i <= 14; ++i)
            QCOMPARE(Grid("gridFit")->TextMatrix(i, 2), Fmt(r.computation.fitFlows[i - 1]));
        QVERIFY(GraphImage() != manualGraph);  // the fitted curve is redrawn

        // Mean fixed, Cs/Cv bounded to 2.5 .. 3.
        Check("checkFixMean")->click();
        Check("checkBoundCsCv")->click();
        QVERIFY(Edit("editCsCvMin")->isEnabled());
        TypeInto(Edit("editCsCvMin"), "2.5");
        TypeInto(Edit("editCsCvMax"), "3");
        Click("btnAutoFit");
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        QCOMPARE(Edit("editFitMean")->text(), theoryMean);
        QVERIFY(Shown("editFitCsCv") >= 2.5 && Shown("editFitCsCv") <= 3.0);
        // The stored ratio is checked with a small tolerance, because the field shows only a
        // rounded value.
        QVERIFY(view->Document().m_dFitCsCv >= 2.5 - 1e-12 && view->Document().m_dFitCsCv <= 3.0 + 1e-12);

        // The manual Compute afterwards: mean and Cv of the moments, the ratio from the field.
        const QString ratio = Edit("editCsCv")->text();
        Click("btnCompute");
        QCOMPARE(Edit("editFitMean")->text(), theoryMean);
        QCOMPARE(Edit("editFitCv")->text(), Edit("editTheoryCv")->text());
        QCOMPARE(Edit("editFitCsCv")->text(), ratio);
    }

    // A zero flood is refused with a message, and nothing is computed or filled.
    void whatCannotBeFittedIsSaid() {
        std::vector<double> withZero = kFlows;
        withZero[3] = 0;
        TypeSeries(withZero);
        Click("btnAutoFit");
        QCOMPARE(f->ui.lastMessage(), QString("流量必须是大于0的数值, 无法自动适线!"));
        QVERIFY(!view->Document().m_bComputed);
        QVERIFY(Edit("editFitMean")->text().isEmpty());
        QVERIFY(Edit("editSumSquares")->text().isEmpty());

        // Putting 1210 back in row 4 restores the original series, so only the bounds can be at
        // fault next.
        ClickGridCell(Grid("gridFloods"), 4, 2);
        auto* editor = view->findChild<CellEditor*>("CellEditor");
        QTest::keyClicks(editor, "1210");
        QTest::keyClick(editor, Qt::Key_Return);
        Check("checkBoundCsCv")->click();
        // A minimum above the maximum is refused, and the document stays uncomputed.
        TypeInto(Edit("editCsCvMin"), "4");
        TypeInto(Edit("editCsCvMax"), "2");
        Click("btnAutoFit");
        QVERIFY(f->ui.lastMessage().startsWith("Cs/Cv的范围无效"));
        QVERIFY(!view->Document().m_bComputed);
        // With bounds of 4 to 5 the fit succeeds without a new message, and the ratio is held at 4
        // or more.
        TypeInto(Edit("editCsCvMax"), "5");
        const auto shown = f->ui.messages.size();
        Click("btnAutoFit");
        QCOMPARE(f->ui.messages.size(), shown);
        QVERIFY(view->Document().m_bComputed);
        QVERIFY(Shown("editFitCsCv") >= 4.0 - 1e-9);
    }

    // One flood far above the others pushes the skew onto the table's last
    // row: the fit is shown, and the user is told it may lie beyond the table.
    void aFitOnTheTablesLastSkewIsSaid() {
        // The outlier of 3000 among floods of 100 to 180 drives the fitted Cs to 3.900.
        TypeSeries({100, 110, 120, 130, 140, 150, 3000, 160, 170, 180});
        Click("btnAutoFit");
        // The table-limit warning is the only message, and the fit is still computed and shown.
        QCOMPARE(f->ui.messageTexts(), QStringList{QString::fromUtf8(kFitAtTableLimit)});
        QVERIFY(view->Document().m_bComputed);
        QCOMPARE(Edit("editFitCs")->text(), QString("3.900"));
    }

    void extraordinaryFloodsAreTypedComputedDrawnAndSaved() {
        // The extra column is no taller than the results beside it.
        QVERIFY(view->findChild<QWidget*>("groupInput")->minimumSizeHint().height() <=
                view->findChild<QWidget*>("groupOutput")->minimumSizeHint().height());

        // Six floods from 2015 to 2020; alone they give a mean of 8825 / 6 = 1470.833, and no
        // triangles are drawn.
        TypeSeries({820, 1460, 630, 3900, 1040, 975}, 2015);
        Click("btnCompute");
        QCOMPARE(Edit("editTheoryMean")->text(), QString("1470.833"));  // the continuous series
        QCOMPARE(Magenta(), 0);

        // The survey span and the extraordinary count are set; moving focus commits them, and the
        // extra grid grows to one heading row plus 3 rows.
        TypeInto(Edit("editSurveyYears"), "86");
        TypeInto(Edit("editExtraCount"), "3");
        Edit("editCsCv")->setFocus();
        QCOMPARE(Grid("gridExtra")->Rows(), 4);
        ClickGridCell(Grid("gridExtra"), 1, 1);
        auto* editor = view->findChild<CellEditor*>("CellEditorExtra");
        QVERIFY(editor && editor->isVisible());
        // These are year and flood pairs. The 2018 flood repeats the measured 2018 value of 3900,
        // so it is accepted.
        for (const char* text : {"1962", "4300", "2018", "3900", "1935", "5200"}) {
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        Click("btnCompute");
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        // The worked example of the core tests: Q̄ = 95155/86, Cv 0.637760, Cs 4.165116.
        QCOMPARE(Edit("editTheoryMean")->text(), QString("1106.453"));
        QCOMPARE(Edit("editTheoryCv")->text(), QString("0.638"));
        QCOMPARE(Edit("editTheoryCs")->text(), QString("4.165"));
        QVERIFY(Magenta() > 20);  // three triangles

        // Saved, cleared, opened again: the floods come back into their grid.
        QTemporaryDir dir;
        // The fixture answers the save dialog with this path in place of a user.
        const QString path = dir.filePath("extra.plf");
        f->ui.saveNames = {path};
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        CPLFDoc saved;
        // The file is read back and loaded apart from the view to check what was actually saved.
        const auto bytes = ReadFileBytes(path.toStdString());
        QVERIFY(bytes);
        QVERIFY(LoadDocumentBytes(bytes.value, saved).ok());
        QCOMPARE(saved.m_nSurveyYears, 86);
        QCOMPARE(saved.m_aExtraYears, (std::vector<std::int32_t>{1962, 2018, 1935}));
        QCOMPARE(saved.m_aExtraFlows, (std::vector<double>{4300, 3900, 5200}));
        // The queued answer confirms the clear prompt, and the extra grid drops back to its
        // heading row alone.
        f->ui.answers = {true};
        f->frame()->MenuAction(kCmdClear)->trigger();
        QVERIFY(Edit("editSurveyYears")->text().isEmpty());
        QCOMPARE(Grid("gridExtra")->Rows(), 1);
        QCOMPARE(Magenta(), 0);
        f->ui.openNames = {path};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        QCOMPARE(Edit("editSurveyYears")->text(), QString("86"));
        QCOMPARE(Edit("editExtraCount")->text(), QString("3"));
        QCOMPARE(Grid("gridExtra")->TextMatrix(3, 1), QString("1935"));
        // After opening, the flood is shown with three decimals, and the results are computed
        // again without pressing the button.
        QCOMPARE(Grid("gridExtra")->TextMatrix(3, 2), QString("5200.000"));
        QCOMPARE(Edit("editTheoryMean")->text(), QString("1106.453"));
        QVERIFY(Magenta() > 20);

        // A flood of a measured year with another discharge is said, nothing recomputed.
        ClickGridCell(Grid("gridExtra"), 2, 2);
        QTest::keyClicks(editor, "3950");
        QTest::keyClick(editor, Qt::Key_Return);
        Click("btnCompute");
        QCOMPARE(f->ui.lastMessage(), QString("特大洪水2018年的流量与实测系列中该年的流量不同, 无法计算!"));
        // The refusal leaves the earlier mean in place.
        QCOMPARE(Edit("editTheoryMean")->text(), QString("1106.453"));
    }
};

QTEST_MAIN(PlfAutoFitViewTest)
#include "PlfAutoFitViewTest.moc"
