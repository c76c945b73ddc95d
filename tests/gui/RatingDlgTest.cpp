// 水位流量关系 from the cross-section window, as a user would use it: the
// table of the section typed into the form, recomputed for another range,
// refusals, copy, CSV export, and the menu entry only where it applies.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Commands.h"
#include "common/FileIo.h"
#include "common/TextNumber.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/AppFixture.h"
#include "support/UserActions.h"
#include "xtf/CXTFVw.h"
#include "xtf/CrossSection.h"
#include "xtf/RatingCurveGraph.h"
#include "xtf/RatingTable.h"

using namespace hv;
using namespace hv::test;

namespace {
// Drives the 水位流量关系 dialog from a cross-section window through AppFixture and checks it against
// the core computation. TypedSection builds, without the form, the same document that EnterSection
// types into it. SingleStageRow runs the stage-given computation for one stage and formats it as a
// grid row, so every dialog row can be compared with an independent result. Each modal dialog is
// handled by a script pushed onto f->ui.modalScripts, which acts on the dialog and returns its
// result. Messages, save names and file filters pass through the fixture's ui record. init gives
// each test a fresh fixture with one new cross-section window, and cleanup drops it.
struct Point {
    const char* x;
    const char* y;
};
// The lowest elevation here, 95 at station 50, and the highest, 101.2 at station 100, match the
// dialog's default range of 95.000 to 101.200.
const Point kSection[] = {{"0", "101"}, {"20", "99.5"}, {"40", "99"}, {"50", "95"},
                          {"60", "99"}, {"80", "99.6"}, {"100", "101.2"}};

// The section as typed below, built without the form.
CXTFDoc TypedSection() {
    CXTFDoc d;
    for (const Point& p : kSection) {
        d.m_aStations.push_back(std::stod(p.x));
        d.m_aElevations.push_back(std::stod(p.y));
    }
    // These counts and values repeat what EnterSection types, so the core runs on the same section
    // as the form.
    d.m_nSectionPoints = 7;
    d.m_nLeftPoints = 3;
    d.m_nRightPoints = 3;
    d.m_dRoughLeft = 25;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 25;
    d.m_dSlope = 0.1;
    d.m_dHorizontalStep = 0.1;
    d.m_nCoordinateMode = 1;
    return d;
}

// The grid row the stage-given computation gives at stage, "%.3f".
QStringList SingleStageRow(double stage) {
    CXTFDoc d = TypedSection();
    // Mode 1 takes m_dKnownValue as the stage and fills the discharge, mean velocity and zone
    // results.
    d.m_nComputeMode = 1;
    d.m_dKnownValue = stage;
    const CrossSectionRun run = ComputeCrossSection(d);
    // On failure the row holds only the message, so a comparison against a grid row fails and
    // shows it.
    if (!run.ok) return {QString::fromStdString(run.message)};
    const auto& z = d.m_dZoneResults;
    QStringList row;
    // The order follows the grid headings: stage, section flow, mean velocity, area as the sum of
    // z[i][1] over the three zones, then flow z[i][0] and velocity z[i][2] for the left bank,
    // channel and right bank.
    for (double v : {stage, d.m_dDesignDischarge, d.m_dMeanVelocity, z[0][1] + z[1][1] + z[2][1], z[0][0], z[0][2],
                     z[1][0], z[1][2], z[2][0], z[2][2]})
        row << QString::fromStdString(Fmt3(v));
    return row;
}

QStringList GridRow(CMSFlexGrid* g, int r) {
    QStringList row;
    // Column 0 is skipped so the row lines up with SingleStageRow's ten values.
    for (int c = 1; c < g->Cols(); ++c) row << g->TextMatrix(r, c);
    return row;
}

template <class W>
W* Child(QWidget& w, const char* name) {
    W* c = w.findChild<W*>(name);
    // A missing widget ends the whole run at once and names it, instead of failing later on a null
    // pointer.
    if (!c) qFatal("no %s", name);
    return c;
}
void Click(QWidget& dlg, const char* button) { QTest::mouseClick(Child<QPushButton>(dlg, button), Qt::LeftButton); }
}  // namespace

class RatingDlgTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<AppFixture> f;
    CXTFVw* view = nullptr;

    QLineEdit* Edit(const char* name) { return view->findChild<QLineEdit*>(name); }
    void Type(const char* name, const QString& text) { TypeInto(Edit(name), text); }
    void EnterSection() {
        Type("editRoughLeft", "25");
        Type("editRoughChannel", "40");
        Type("editRoughRight", "25");
        Type("editSlope", "0.1");
        Type("editSectionPoints", "7");
        Type("editLeftPoints", "3");
        Type("editRightPoints", "3");
        Type("editHorizontalStep", "0.1");
        auto* grid = view->findChild<CMSFlexGrid*>("gridPoints");
        // The grid has a heading row plus one row per section point, so 7 points give 8 rows.
        QCOMPARE(grid->Rows(), 8);
        ClickGridCell(grid, 1, 1);
        auto* editor = view->findChild<CellEditor*>("CellEditor");
        for (const Point& p : kSection) {
            QTest::keyClicks(editor, p.x);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, p.y);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // Escape closes the cell editor after the last elevation. Moving the focus to another box
        // then lets the form take what was typed.
        QTest::keyClick(editor, Qt::Key_Escape);
        Edit("editRoughLeft")->setFocus();
    }

private slots:
    void init() {
        f = std::make_unique<AppFixture>();
        f->frame()->MenuAction(kCmdNewXtf)->trigger();
        view = f->active<CXTFVw>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(f->frame()));
    }
    void cleanup() {
        view = nullptr;
        f.reset();
    }

    // Opened from 编辑 with the whole section by 0.1 m; every row is the
    // stage-given computation's; 计算 takes another range.
    void tableOfTheFormsSection() {
        EnterSection();
        bool ran = false;
        f->ui.modalScripts.push_back([&](QDialog& dlg) {
            ran = true;
            // The checks sit in an inner void lambda because a failing QCOMPARE returns from its
            // function. After a failure, the outer script still reaches btnClose and returns the
            // dialog's result.
            [&] {
                QCOMPARE(Child<QLineEdit>(dlg, "editFrom")->text(), QString("95.000"));
                QCOMPARE(Child<QLineEdit>(dlg, "editTo")->text(), QString("101.200"));
                QCOMPARE(Child<QLineEdit>(dlg, "editStep")->text(), QString("0.100"));
                auto* g = Child<CMSFlexGrid>(dlg, "gridRating");
                QCOMPARE(g->Rows(), 1 + 63);  // 95.0 … 101.1, then 101.2
                QCOMPARE(g->TextMatrix(0, 1), QString("水位"));
                QCOMPARE(g->TextMatrix(0, 3), QString("断面平均流速"));
                for (int r : {1, 2, 30, 46, 63})
                    QCOMPARE(GridRow(g, r), SingleStageRow(std::stod(g->TextMatrix(r, 1).toStdString())));
                QCOMPARE(g->TextMatrix(63, 1), QString("101.200"));
                // The graph holds one point per grid row.
                QCOMPARE(Child<RatingCurveGraph>(dlg, "graphRating")->Rows().size(), std::size_t(63));

                TypeInto(Child<QLineEdit>(dlg, "editFrom"), "96");
                TypeInto(Child<QLineEdit>(dlg, "editTo"), "100.5");
                TypeInto(Child<QLineEdit>(dlg, "editStep"), "0.25");
                Click(dlg, "btnCompute");
                // From 96 to 100.5 by 0.25 there are 18 steps, which gives 19 stages.
                QCOMPARE(g->Rows(), 1 + 19);
                for (int r = 1; r < g->Rows(); ++r)
                    QCOMPARE(GridRow(g, r), SingleStageRow(96 + 0.25 * (r - 1)));
                QCOMPARE(Child<RatingCurveGraph>(dlg, "graphRating")->Rows().size(), std::size_t(19));
                QVERIFY(f->ui.messages.empty());
            }();
            Click(dlg, "btnClose");
            return dlg.result();
        });
        QAction* entry = f->frame()->MenuAction(kCmdRatingTable);
        QVERIFY(entry && entry->isEnabled());
        QCOMPARE(entry->text(), QString("水位流量关系..."));
        entry->trigger();
        QVERIFY(ran);
        QCOMPARE(f->ui.modalTitles, QStringList{"水位流量关系"});
    }

    // Nonsense in the dialog: the message, an empty table, nothing to export.
    void refusalsInTheDialog() {
        EnterSection();
        // Each case must give its own message and leave the grid with only its heading and CSV
        // export disabled. In the last case (101.2 − 95) / 0.00001 is about 620000 stages, so the
        // count check fires.
        const struct {
            const char *from, *to, *step, *message;
        } cases[] = {
            {"95", "101.2", "0", "水位步距应大于零!"},
            {"95", "101.2", "-1", "水位步距应大于零!"},
            {"99", "98", "0.1", "起始水位应不高于终止水位!"},
            {"94", "101.2", "0.1", "设计水位应在[95.000,101.200]范围内!"},
            {"95", "102", "0.1", "设计水位应在[95.000,101.200]范围内!"},
            {"95", "101.2", "0.00001", "水位个数超过100000,请加大水位步距!"},
        };
        QStringList want, emptied;
        f->ui.modalScripts.push_back([&](QDialog& dlg) {
            auto* g = Child<CMSFlexGrid>(dlg, "gridRating");
            for (const auto& c : cases) {
                TypeInto(Child<QLineEdit>(dlg, "editFrom"), c.from);
                TypeInto(Child<QLineEdit>(dlg, "editTo"), c.to);
                TypeInto(Child<QLineEdit>(dlg, "editStep"), c.step);
                Click(dlg, "btnCompute");
                want << QString::fromUtf8(c.message);
                emptied << QString("%1 rows, export %2").arg(g->Rows() - 1).arg(
                               Child<QPushButton>(dlg, "btnExportCsv")->isEnabled() ? "on" : "off");
            }
            return int(QDialog::Rejected);
        });
        // The form's 水位流量关系 button opens the same dialog as the menu entry.
        QTest::mouseClick(view->findChild<QPushButton*>("btnRating"), Qt::LeftButton);
        QCOMPARE(f->ui.messageTexts(), want);
        QCOMPARE(emptied, QStringList(6, "0 rows, export off"));
    }

    // A section the computation cannot take gives no window, only its message.
    void noTableForANonPositiveSlope() {
        EnterSection();
        // A zero slope is refused before any dialog opens. The menu entry below goes through the
        // same check with a negative channel roughness.
        Type("editSlope", "0");
        QTest::mouseClick(view->findChild<QPushButton*>("btnRating"), Qt::LeftButton);
        QCOMPARE(f->ui.messageTexts(), QStringList{"河床比降应大于零!"});
        QVERIFY(f->ui.modalTitles.isEmpty());
        Type("editSlope", "0.1");
        Type("editRoughChannel", "-40");
        f->frame()->MenuAction(kCmdRatingTable)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("河槽糙率应大于零!"));
        QVERIFY(f->ui.modalTitles.isEmpty());
    }

    void copyAndExport() {
        EnterSection();
        const QString csv = dir.filePath("rating.csv");
        f->ui.saveNames.push_back(csv);
        f->ui.modalScripts.push_back([&](QDialog& dlg) {
            TypeInto(Child<QLineEdit>(dlg, "editStep"), "0.5");
            Click(dlg, "btnCompute");
            Click(dlg, "btnExportCsv");
            Click(dlg, "btnCopy");
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(view->findChild<QPushButton*>("btnRating"), Qt::LeftButton);
        QVERIFY(f->ui.messages.empty());
        // the file holds the core's table of the typed section, exactly
        const RatingTable t = ComputeRatingTable(TypedSection(), 95, 101.2, 0.5);
        QVERIFY(t.ok);
        QCOMPARE(QString::fromStdString(ReadFileBytes(csv.toStdString()).value), QString::fromStdString(RatingCsv(t)));
        QVERIFY(f->ui.fileDialogFilters.last().contains("*.csv"));
        // the clipboard: the grid as tab-separated lines under its headings
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 14);  // 95 … 101, then 101.2
        QCOMPARE(lines[0], QString("水位\t断面流量\t断面平均流速\t过水面积\t左滩流量\t左滩流速\t河槽流量\t河槽流速\t右滩流量\t右滩流速"));
        // By 0.5 the stages run 95, 95.5, 96, so the third data line after the heading is stage
        // 96.
        QCOMPARE(lines[3], SingleStageRow(96).join('\t'));

        // a file that cannot be written: the message, and an old file stays as it was
        f->ui.saveNames.push_back(dir.filePath("no-such-folder/rating.csv"));
        f->ui.saveNames.push_back(csv);
        f->ui.modalScripts.push_back([&](QDialog& dlg) {
            Click(dlg, "btnExportCsv");
            Click(dlg, "btnExportCsv");
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(view->findChild<QPushButton*>("btnRating"), Qt::LeftButton);
        // Only this failure is counted, since the first dialog produced no message.
        QCOMPARE(f->ui.messages.size(), std::size_t(1));
        QVERIFY(f->ui.lastMessage().startsWith("无法写文件:" + dir.filePath("no-such-folder/rating.csv")));
        // the default range by 0.1 m written over the earlier file
        const RatingTable whole = ComputeRatingTable(TypedSection(), 95, 101.2, 0.1);
        QCOMPARE(QString::fromStdString(ReadFileBytes(csv.toStdString()).value),
                 QString::fromStdString(RatingCsv(whole)));
    }

    void entryOnlyForCrossSections() {
        // The cross-section window from init is active, so the entry is enabled. Opening a PLF or
        // DCF window makes that window active and disables it.
        QVERIFY(f->frame()->MenuAction(kCmdRatingTable)->isEnabled());
        f->frame()->MenuAction(kCmdNewPlf)->trigger();
        QVERIFY(!f->frame()->MenuAction(kCmdRatingTable)->isEnabled());
        f->frame()->MenuAction(kCmdNewDcf)->trigger();
        QVERIFY(!f->frame()->MenuAction(kCmdRatingTable)->isEnabled());
    }
};

QTEST_MAIN(RatingDlgTest)
#include "RatingDlgTest.moc"
