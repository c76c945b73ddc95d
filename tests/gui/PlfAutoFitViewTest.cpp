// 自动适线 in the frequency-analysis window, driven as a user would: the
// series typed, the options ticked, the button clicked; what the fields, the
// fitted grid and the graph show, and what a series the fit cannot take says.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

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
const std::vector<double> kFlows = {1520, 980, 2630, 1210, 760, 3480, 1340, 1105, 890, 2010};
}

class PlfAutoFitViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFixture> f;
    CPLFVw* view = nullptr;

    QLineEdit* Edit(const char* name) { return view->findChild<QLineEdit*>(name); }
    QCheckBox* Check(const char* name) { return view->findChild<QCheckBox*>(name); }
    CMSFlexGrid* Grid(const char* name) { return view->findChild<CMSFlexGrid*>(name); }
    void Click(const char* name) { QTest::mouseClick(view->findChild<QPushButton*>(name), Qt::LeftButton); }
    QImage GraphImage() { return view->findChild<QWidget*>("graphCurves")->grab().toImage(); }
    QString Fmt(double v) { return QString::fromStdString(Fmt3(v)); }
    double Shown(const char* name) { return TextToDouble(Edit(name)->text().toStdString()); }

    // The count, the Cs/Cv ratio and the floods typed through the cell editor.
    void TypeSeries(const std::vector<double>& flows) {
        TypeInto(Edit("editFloodCount"), QString::number(flows.size()));
        TypeInto(Edit("editCsCv"), "2");
        QCOMPARE(Grid("gridFloods")->Rows(), static_cast<int>(flows.size()) + 1);
        ClickGridCell(Grid("gridFloods"), 1, 1);
        auto* editor = view->findChild<CellEditor*>("CellEditor");
        for (std::size_t i = 0; i < flows.size(); ++i) {
            QTest::keyClicks(editor, QString::number(1990 + i));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QString::number(flows[i]));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        Edit("editCsCv")->setFocus();
    }
    CPLFDoc Typed(const std::vector<double>& flows) {
        CPLFDoc d;
        d.m_nFloods = static_cast<std::int32_t>(flows.size());
        d.m_dCsCvInput = 2;
        d.m_aFlows = flows;
        return d;
    }

private slots:
    void init() {
        f = std::make_unique<AppFixture>();
        f->frame()->MenuAction(kCmdNewPlf)->trigger();
        view = f->active<CPLFVw>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(f->frame()));
    }
    void cleanup() {
        view = nullptr;
        f.reset();
    }

    void fitFillsTheFittedFieldsAndCurve() {
        TypeSeries(kFlows);
        QVERIFY(!Edit("editCsCvMin")->isEnabled());
        QVERIFY(!Edit("editCsCvMax")->isEnabled());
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
        QVERIFY(Shown("editSumSquares") <= TextToDouble(manualSs.toStdString()));
        QCOMPARE(Edit("editTheoryMean")->text(), theoryMean);  // the moment part stays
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
        QVERIFY(view->Document().m_dFitCsCv >= 2.5 - 1e-12 && view->Document().m_dFitCsCv <= 3.0 + 1e-12);

        // The manual Compute afterwards: mean and Cv of the moments, the ratio from the field.
        const QString ratio = Edit("editCsCv")->text();
        Click("btnCompute");
        QCOMPARE(Edit("editFitMean")->text(), theoryMean);
        QCOMPARE(Edit("editFitCv")->text(), Edit("editTheoryCv")->text());
        QCOMPARE(Edit("editFitCsCv")->text(), ratio);
    }

    void whatCannotBeFittedIsSaid() {
        std::vector<double> withZero = kFlows;
        withZero[3] = 0;
        TypeSeries(withZero);
        Click("btnAutoFit");
        QCOMPARE(f->ui.lastMessage(), QString("流量必须是大于0的数值, 无法自动适线!"));
        QVERIFY(!view->Document().m_bComputed);
        QVERIFY(Edit("editFitMean")->text().isEmpty());
        QVERIFY(Edit("editSumSquares")->text().isEmpty());

        ClickGridCell(Grid("gridFloods"), 4, 2);
        auto* editor = view->findChild<CellEditor*>("CellEditor");
        QTest::keyClicks(editor, "1210");
        QTest::keyClick(editor, Qt::Key_Return);
        Check("checkBoundCsCv")->click();
        TypeInto(Edit("editCsCvMin"), "4");
        TypeInto(Edit("editCsCvMax"), "2");
        Click("btnAutoFit");
        QVERIFY(f->ui.lastMessage().startsWith("Cs/Cv的范围无效"));
        QVERIFY(!view->Document().m_bComputed);
        TypeInto(Edit("editCsCvMax"), "5");
        const auto shown = f->ui.messages.size();
        Click("btnAutoFit");
        QCOMPARE(f->ui.messages.size(), shown);
        QVERIFY(view->Document().m_bComputed);
        QVERIFY(Shown("editFitCsCv") >= 4.0 - 1e-9);
    }
};

QTEST_MAIN(PlfAutoFitViewTest)
#include "PlfAutoFitViewTest.moc"
