// The four culvert capacity tables of the 查询 menu: title, headers, rows
// numbered through both inlet groups, one telling row each, the blank cells of
// the reinforced-concrete table, the note, and 关 闭.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/CMainFrame.h"
#include "app/Commands.h"
#include "culvert/CCulvertTableDlg.h"
#include "grid/CMSFlexGrid.h"
#include "support/AppFixture.h"

using namespace hv;
using namespace hv::test;

// Each case opens its table from the 查询 menu of a fresh fixture; the second slot builds one table
// dialog directly.
class CulvertTableDlgTest : public QObject {
    Q_OBJECT

private slots:
    void tablesFromTheQueryMenu() {
        // One entry per table: its command, the menu text including the tab and shortcut, the
        // dialog's class and title, and what its grid must hold.
        struct Case {
            int command;
            const char* menu;
            const char* className;
            const char* title;
            int rows;
            int columns;          // with the row number
            // Rows before this one hold 进水口不升高; this row and the last are 进水口升高.
            int firstRaised;      // first row of the raised inlet
            int telling;          // a telling row
            // Cells are joined by '|', so "||" is a blank cell, as in the reinforced-concrete
            // case: its row 74 (span 3.400 in column 3) leaves the first maximum slope empty and
            // shows 9.200 in the second.
            const char* cells;    // its cells after the number
            const char* lastHeader;
            const char* noteEnd;
        };
        const Case cases[] = {
            {kCmdStoneSlabTable, "石盖板涵泄水能力及水力计算表\tCtrl+Alt+3", "hv::CStoneSlabTableDlg",
             "石盖板涵泄水能力及水力计算表", 26, 15, 14, 1,
             "进水口不升高|0.750|0.450|0.600|0.600|0.310|0.570|0.500|0.370|0.330|1.860|2.060|12.200|126.500", "最大坡度",
             "4、表中最大坡度指Vmax=4.5m/s时的最大坡度，且坡度单位均为千分之一。"},
            {kCmdSlabCulvertTable, "钢筋砼盖板涵泄水能力及水力计算表\tCtrl+Alt+4", "hv::CSlabCulvertTableDlg",
             "钢筋混凝土盖板涵泄水能力及水力计算表", 74, 16, 38, 74,
             "进水口升高|4.000|3.400|3.400|4.400|49.680|4.400|3.830|2.830|2.550|5.160|5.740|6.300||9.200", "最大坡度2",
             "4、表中最大坡度1、2分别指Vmax=4.5m/s及Vmax=6.0m/s时的最大坡度，且坡度单位均为千分之一。"},
            {kCmdBoxCulvertTable, "箱涵泄水能力及水力计算表\tCtrl+Alt+5", "hv::CBoxCulvertTableDlg",
             "箱涵泄水能力及水力计算表", 53, 15, 34, 1,
             "进水口不升高|2.000|1.400|1.400|4.910|1.340|1.170|0.860|0.780|0.550|2.850|3.150|5.800|20.600", "最大坡度",
             "4、表中最大坡度指Vmax=4.5m/s时的最大坡度，且坡度单位均为千分之一。"},
            {kCmdPipeCulvertTable, "圆管涵泄水能力及水力计算表\tCtrl+Alt+6", "hv::CPipeCulvertTableDlg",
             "圆管涵泄水能力及水力计算表", 37, 14, 18, 17,
             "进水口不升高|1.500|1.500|2.400|1.280|1.120|0.810|0.730|0.420|2.490|2.800|3.800|40.600", "最大坡度",
             "4、表中最大坡度指Vmax=6.0m/s时的最大坡度，且坡度单位均为千分之一。"},
        };
        for (const Case& c : cases) {
            AppFixture f;
            // A new document is created before the query entry is looked up and triggered.
            f.frame()->MenuAction(kCmdNewXtf)->trigger();
            bool ran = false;
            // Pushed before the trigger so it is waiting when the dialog is run; ran proves it was
            // called, and its return value is the dialog's result.
            f.ui.modalScripts.push_back([&](QDialog& d) {
                ran = true;
                // The checks sit in an immediately called void lambda because a failing QVERIFY or
                // QCOMPARE returns from its enclosing function; this way the outer lambda still
                // reaches return d.result().
                [&] {
                    QCOMPARE(d.metaObject()->className(), c.className);
                    QCOMPARE(d.windowTitle(), QString(c.title));
                    auto* g = d.findChild<CMSFlexGrid*>("gridTable");
                    QVERIFY(g);
                    // The grid has one row more than the data for the heading, e.g. 26 data rows
                    // give 27 grid rows.
                    QCOMPARE(g->Rows(), c.rows + 1);
                    QCOMPARE(g->Cols(), c.columns);
                    QCOMPARE(g->TextMatrix(0, 0), QString("序号"));
                    QCOMPARE(g->TextMatrix(0, 1), QString("进口形式"));
                    QCOMPARE(g->TextMatrix(0, c.columns - 1), QString(c.lastHeader));
                    // Numbered 1 … n through both groups.
                    for (int r = 1; r <= c.rows; ++r) QCOMPARE(g->TextMatrix(r, 0), QString::number(r));
                    // E.g. the stone slab table has firstRaised 14: row 13 is the last 不升高 row and
                    // row 14 the first 升高 one.
                    QCOMPARE(g->TextMatrix(c.firstRaised - 1, 1), QString("进水口不升高"));
                    QCOMPARE(g->TextMatrix(c.firstRaised, 1), QString("进水口升高"));
                    QCOMPARE(g->TextMatrix(c.rows, 1), QString("进水口升高"));
                    QStringList cells;
                    for (int col = 1; col < c.columns; ++col) cells << g->TextMatrix(c.telling, col);
                    QCOMPARE(cells.join('|'), QString(c.cells));
                    QVERIFY(d.findChild<QLabel*>("labelNote")->text().startsWith("注：1、本表单位制采用m-s制。\n"));
                    QVERIFY(d.findChild<QLabel*>("labelNote")->text().endsWith(c.noteEnd));
                    // Shown and exposed first so that the click goes to a visible button.
                    d.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&d));
                    QTest::mouseClick(d.findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
                    QVERIFY(!d.isVisible());
                }();
                return d.result();
            });
            QAction* entry = f.frame()->MenuAction(c.command);
            QVERIFY(entry && entry->isEnabled());
            QCOMPARE(entry->text(), QString(c.menu));
            entry->trigger();
            // Fails with the table's title if the script never ran.
            QVERIFY2(ran, c.title);
        }
    }

    // In the reinforced-concrete table exactly one of the two maximum slopes
    // is shown on each row.
    void reinforcedConcreteShowsOneMaximumSlopePerRow() {
        // Built directly, outside any menu; its grid is checked without showing it.
        CSlabCulvertTableDlg d;
        CMSFlexGrid* g = d.findChild<CMSFlexGrid*>("gridTable");
        for (int r = 1; r < g->Rows(); ++r) {
            // Columns 14 and 15 hold the two maximum slopes, with 15 being the last header, 最大坡度2.
            const bool first = !g->TextMatrix(r, 14).isEmpty();
            const bool second = !g->TextMatrix(r, 15).isEmpty();
            QVERIFY2(first != second, qPrintable(QString::number(r)));
            // Clear spans 1.1 and 1.4 m with Vmax 4.5 m/s, the wider ones with 6.0 m/s.
            const double span = g->TextMatrix(r, 3).toDouble();
            // E.g. a span of 3.400 gives first false, so only column 15 holds a value.
            QCOMPARE(first, span < 1.5);
        }
    }
};

QTEST_MAIN(CulvertTableDlgTest)
#include "CulvertTableDlgTest.moc"
