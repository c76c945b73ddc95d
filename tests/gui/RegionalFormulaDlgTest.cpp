// "流量系数及常用流量查询" as a user meets it: the zone grid and the note, the
// catchment-area box and field, the discharges of the zone clicked or made
// current; and the frequency form's "查表>>", which takes the Cs/Cv of the zone
// picked.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "bridge/CRegionalFormulaDlg.h"
#include "frequency/CPLFVw.h"
#include "grid/CMSFlexGrid.h"
#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
CMSFlexGrid* ZoneGrid(const CalculatorDriver& d) { return d.dialog().findChild<CMSFlexGrid*>("gridZone"); }

// A double click as the window system delivers it: press, release, the
// double-click press, release.
void DoubleClickGridCell(CMSFlexGrid* grid, int row, int col) {
    if (!grid->RowIsVisible(row)) grid->SetTopRow(row);
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

// Rows of the zone table as printed, with their grid row.
struct PrintedRow {
    int row;
    QStringList cells;
};
const PrintedRow kRows[] = {
    {1, {"1", "三江平原", "1.670", "0.650", "8.240", "0.650", "1.170", "2.500"}},
    {16, {"18-1", "辽河丘陵区", "5.880", "0.610", "4.500", "0.910", "1.090", "1.500"}},
    {51, {"62", "湘水流域区", "2.770", "0.780", "7.230", "0.750", "1.100", "1.000"}},
    {77, {"89", "陕北窟野河区", "48.500", "0.480", "320.000", "0.450", "1.200", "3.000"}},
    {98, {"111", "雅鲁藏布江区", "0.770", "0.750", "1.400", "0.750", "1.090", "4.000"}},
};
}  // namespace

class RegionalFormulaDlgTest : public QObject {
    Q_OBJECT

private slots:
    void zoneGridNoteAndOpeningState() {
        AppFixture f;
        RunCalculator(f, kCmdRegionalFormula, "经验公式法流量计算及系数查询\tCtrl+Alt+2", "流量系数及常用流量查询",
                      [&](CalculatorDriver& d) {
            CMSFlexGrid* grid = ZoneGrid(d);
            QCOMPARE(grid->Rows(), 99);
            QCOMPARE(grid->Cols(), 8);
            QStringList headings;
            for (int c = 0; c < 8; ++c) headings << grid->TextMatrix(0, c);
            QCOMPARE(headings, QStringList({"分区编号", "分区名称", "C 值", "n值", "K值", "n'值", "Q1%/Q2%", "Cs/Cv"}));
            for (const PrintedRow& r : kRows) {
                QStringList cells;
                for (int c = 0; c < 8; ++c) cells << grid->TextMatrix(r.row, c);
                QCOMPARE(cells, r.cells);
            }
            QCOMPARE(d.dialog().findChild<QLabel*>("labelNote")->text(),
                     QString("注：C及n值用于流量计算公式：Q=C*F^n。\n    K及n'值用于流量计算公式：Q2%=K*F^n'。其中F为流域面积，以Km^2计。"));
            for (const auto& [name, text] : {std::pair{"labelQ", "平均流量:"}, {"labelQ1", "Q1%流量:"}, {"labelQ2", "Q2%流量:"}})
                QCOMPARE(d.dialog().findChild<QLabel*>(name)->text(), QString(text));
            QCOMPARE(d.toggle("area")->text(), QString("流域面积"));
            QVERIFY(!d.toggle("area")->isChecked());
            QVERIFY(d.field("F")->isReadOnly());
            QCOMPARE(d.results(), QStringList({"", "", ""}));
            // Tabbing into the grid makes no zone current.
            grid->setFocus(Qt::TabFocusReason);
            QCOMPARE(grid->currentRow(), -1);
            QCOMPARE(grid->Row(), 0);
            QTest::keyClick(&d.dialog(), Qt::Key_Escape);
            QVERIFY(!d.dialog().isVisible());
        });
    }

    // Each step: what the user does, then the three results (Q, Q2%, Q1%).
    void areaAndDischargesOfTheZoneClicked() {
        AppFixture f;
        RunCalculator(f, kCmdRegionalFormula, {}, {}, [&](CalculatorDriver& d) {
            CMSFlexGrid* grid = ZoneGrid(d);
            d.click("area");
            QVERIFY(!d.field("F")->isReadOnly());
            QCOMPARE(QApplication::focusWidget(), d.field("F"));
            const QStringList none = {"", "", ""};
            const QStringList zone1 = {"33.321", "164.410", "192.359"};
            const QStringList zone24 = {"183.848", "1057.124", "1342.547"};
            struct Step {
                const char* area;  // typed first, if given
                int row;           // clicked (0: none)
                int key;           // then pressed in the grid (0: none)
                QStringList shown;
            };
            const Step steps[] = {
                {"100", 0, 0, none},                                            // typing computes nothing
                {nullptr, 1, 0, zone1},                                         // 三江平原
                {nullptr, 77, 0, {"442.325", "2541.850", "3050.220"}},          // 陕北窟野河区
                {nullptr, 21, 0, zone24},                                       // zone 24
                {nullptr, 23, 0, zone24},                                       // zone 26, same coefficients
                {"0", 1, 0, zone24},                                            // no area: nothing changes
                {"-5", 1, 0, zone24},
                {"100", 1, Qt::Key_Down, {"50.281", "241.427", "282.469"}},     // current cell moved to zone 2
                {nullptr, 0, Qt::Key_Down, {"15.128", "73.252", "85.705"}},     // zone 3
            };
            for (const Step& s : steps) {
                if (s.area) d.type("F", s.area);
                if (s.row) ClickGridCell(grid, s.row, 1);
                if (s.key) QTest::keyClick(grid, Qt::Key(s.key));
                QCOMPARE(d.results(), s.shown);
            }
            // Unchecking empties the results; clicks then change nothing.
            d.click("area");
            QVERIFY(d.field("F")->isReadOnly());
            QCOMPARE(d.results(), none);
            ClickGridCell(grid, 1, 1);
            QCOMPARE(d.results(), none);
            // Checked again with the area still there: the next click computes.
            d.click("area");
            QCOMPARE(d.results(), none);
            ClickGridCell(grid, 1, 2);
            QCOMPARE(d.results(), zone1);
            // A double click in a plain query computes and leaves it open.
            DoubleClickGridCell(grid, 21, 1);
            QCOMPARE(d.results(), zone24);
            QVERIFY(d.dialog().isVisible());
            QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
            QVERIFY(!d.dialog().isVisible());
        });
        QVERIFY(f.ui.messages.empty());
    }

    // "查表>>" of the frequency form: the Cs/Cv of the zone last clicked or made
    // current goes into "Cs/Cv值", 0.000 when none was; a double click picks and
    // closes. A query from the menu afterwards hands nothing back.
    void frequencyFormPicksTheCsCv() {
        AppFixture f;
        f.frame()->MenuAction(kCmdNewPlf)->trigger();
        auto* view = f.active<CPLFVw>();
        QVERIFY(view);
        QLineEdit* csCv = view->findChild<QLineEdit*>("editCsCv");
        auto* lookup = view->findChild<QPushButton*>("btnLookupCsCv");
        struct Case {
            const char* name;
            std::function<void(CalculatorDriver&)> act;
            const char* shown;
        };
        const Case cases[] = {
            {"double click on 湘水流域区",
             [](CalculatorDriver& d) {
                 DoubleClickGridCell(ZoneGrid(d), 51, 1);
                 QVERIFY(!d.dialog().isVisible());
                 QCOMPARE(d.dialog().result(), int(QDialog::Accepted));
             },
             "1.000"},
            {"确 定 without a zone, the grid tabbed into",
             [](CalculatorDriver& d) {
                 ZoneGrid(d)->setFocus(Qt::TabFocusReason);
                 QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
             },
             "0.000"},
            {"zone moved by the keyboard, closed with Escape",
             [](CalculatorDriver& d) {
                 ClickGridCell(ZoneGrid(d), 1, 3);
                 QTest::keyClick(ZoneGrid(d), Qt::Key_Down);
                 QTest::keyClick(ZoneGrid(d), Qt::Key_Down);  // zone 3, Cs/Cv 2
                 QTest::keyClick(&d.dialog(), Qt::Key_Escape);
             },
             "2.000"},
            {"clicked with the area checked and no area",
             [](CalculatorDriver& d) {
                 d.click("area");
                 ClickGridCell(ZoneGrid(d), 98, 7);
                 QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
             },
             "4.000"},
        };
        for (const Case& c : cases) {
            csCv->setText("9.999");
            bool picking = false;
            f.ui.modalScripts.push_back([&](QDialog& dlg) {
                picking = SharedCsCvPick().m_bActive;
                dlg.show();
                if (QTest::qWaitForWindowExposed(&dlg)) {
                    CalculatorDriver d(dlg, *dlg.findChild<CalculatorBinding*>());
                    c.act(d);
                }
                return dlg.result();
            });
            QTest::mouseClick(lookup, Qt::LeftButton);
            QVERIFY2(picking, c.name);
            QCOMPARE(f.ui.modalTitles.last(), QString("流量系数及常用流量查询"));
            QVERIFY2(csCv->text() == c.shown, qPrintable(QString(c.name) + ": " + csCv->text()));
            QVERIFY(!SharedCsCvPick().m_bActive);
        }
        RunCalculator(f, kCmdRegionalFormula, {}, {}, [&](CalculatorDriver& d) {
            DoubleClickGridCell(ZoneGrid(d), 51, 1);
            QVERIFY(d.dialog().isVisible());
            QVERIFY(!SharedCsCvPick().m_bActive);
            QCOMPARE(SharedCsCvPick().m_dValue, 0.0);
            QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
        });
        QCOMPARE(csCv->text(), QString("4.000"));
        QVERIFY(f.ui.messages.empty());
    }
};

QTEST_MAIN(RegionalFormulaDlgTest)
#include "RegionalFormulaDlgTest.moc"
