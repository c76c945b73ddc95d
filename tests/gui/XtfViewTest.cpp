// The cross-section form driven as a user would: typing the section into the
// grid, computing in both modes, clearing, and opening files into the window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Commands.h"
#include "common/DocumentIo.h"
#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/TextNumber.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/AppFixture.h"
#include "support/UserActions.h"
#include "xtf/CXTFVw.h"
#include "xtf/CrossSection.h"

using namespace hv;
using namespace hv::test;

namespace {
// Holds one grid row as the text a user types: a station and an elevation, kept as strings so they
// go into the cell editor as keystrokes.
struct Point {
    const char* x;
    const char* y;
};
// Seven points whose elevations span 95 (station 50) to 101.2 (station 100); the out-of-range
// stage message later names exactly this [95.000,101.200] range.
const Point kSection[] = {{"0", "101"}, {"20", "99.5"}, {"40", "99"}, {"50", "95"},
                          {"60", "99"}, {"80", "99.6"}, {"100", "101.2"}};
}  // namespace

// Each test slot gets a fresh fixture and a new cross-section window, because QtTest runs init
// before every slot and cleanup after it.
class XtfViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Held by pointer so init and cleanup can build and destroy a whole application state for each
    // test.
    std::unique_ptr<AppFixture> f;
    // Points into the fixture's active window, so cleanup clears it before the fixture is
    // destroyed.
    CXTFVw* view = nullptr;

    // Looks up by object name; findChild gives nullptr when no such edit exists, so a wrong name
    // crashes the test at its first use.
    QLineEdit* Edit(const char* name) { return view->findChild<QLineEdit*>(name); }
    void Type(const char* name, const QString& text) { TypeInto(Edit(name), text); }
    CMSFlexGrid* Grid() { return view->findChild<CMSFlexGrid*>("gridPoints"); }
    void ClickCell(int row, int col) { ClickGridCell(Grid(), row, col); }
    // Sets the roughness, slope and point counts, then fills all seven grid rows through the cell
    // editor. Each Return moves the editor from the station column to the elevation column, and
    // then on to the next row, which is the order the loop depends on.
    void EnterSection() {
        Type("editRoughLeft", "25");
        Type("editRoughChannel", "40");
        Type("editRoughRight", "25");
        Type("editSlope", "0.1");
        Type("editSectionPoints", "7");
        // 断面点数 must be typed before this field, because leaving it is what gives the grid its
        // rows.
        Type("editLeftPoints", "3");  // leaving 断面点数 sizes the grid
        Type("editRightPoints", "3");
        Type("editHorizontalStep", "0.1");
        // Eight rows: one heading row plus the seven section points.
        QCOMPARE(Grid()->Rows(), 8);
        ClickCell(1, 1);
        auto* editor = view->findChild<CellEditor*>("CellEditor");
        for (const Point& p : kSection) {
            QTest::keyClicks(editor, p.x);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, p.y);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // Escape closes the editor still open after the last Return, and moving the focus to a
        // field leaves nothing pending before the check.
        QTest::keyClick(editor, Qt::Key_Escape);
        Edit("editRoughLeft")->setFocus();
        // Row 7, column 2 holds the last point's elevation, so it is filled only if all fourteen
        // entries landed in order.
        QCOMPARE(Grid()->TextMatrix(7, 2), QString("101.2"));
    }
    // What the core computes for the document the form holds, "%.3f".
    QString Expected(const CXTFDoc& input, const char* member) {
        // Works on a copy, so the caller's document is unchanged whatever the core run does with
        // it.
        CXTFDoc d = input;
        const CrossSectionRun run = ComputeCrossSection(d);
        // A refusal becomes text, so a failing QCOMPARE shows the core's message instead of a bare
        // mismatch.
        if (!run.ok) return "refused: " + QString::fromStdString(run.message);
        // Fields are matched by their member-name string, such as "m_dZoneResults[1][1]"; when
        // nothing matches, "?" makes the comparison fail visibly.
        for (const auto& fld : CrossSectionResultFields(d))
            if (fld.member == member) return QString::fromStdString(Fmt3(fld.value));
        return "?";
    }

private slots:
    // Opens the window through the menu command, as a user would, and waits for the frame to be
    // shown so that clicks and focus changes reach its widgets.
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

    // Builds by hand the document the form should pass to the core, then checks that the form
    // shows the core's own results for it.
    void computeWithTheStageGiven() {
        EnterSection();
        Type("editDesignStage", "99.8");
        CXTFDoc expectedInput;
        expectedInput.m_aStations = {0, 20, 40, 50, 60, 80, 100};
        expectedInput.m_aElevations = {101, 99.5, 99, 95, 99, 99.6, 101.2};
        expectedInput.m_nSectionPoints = 7;
        expectedInput.m_nLeftPoints = expectedInput.m_nRightPoints = 3;
        expectedInput.m_dRoughLeft = expectedInput.m_dRoughRight = 25;
        expectedInput.m_dRoughChannel = 40;
        expectedInput.m_dSlope = 0.1;
        expectedInput.m_dHorizontalStep = 0.1;
        // Mode 1 with known value 99.8 matches the form's opening mode, in which the stage is
        // typed and the discharge field is read-only.
        expectedInput.m_nComputeMode = 1;
        expectedInput.m_dKnownValue = 99.8;
        QTest::mouseClick(view->findChild<QPushButton*>("btnCompute"), Qt::LeftButton);
        // A message box here would mean a refusal; its text is printed if one appears.
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        QCOMPARE(Edit("editResDesignStage")->text(), QString("99.800"));
        QCOMPARE(Edit("editResDesignDischarge")->text(), Expected(expectedInput, "m_dDesignDischarge"));
        QCOMPARE(Edit("editResChannelArea")->text(), Expected(expectedInput, "m_dZoneResults[1][1]"));
        QCOMPARE(Edit("editResRightVelocity")->text(), Expected(expectedInput, "m_dZoneResults[2][2]"));
        QVERIFY(Edit("editResLeftSurfaceWidth")->text().toDouble() > 0);
        QVERIFY(view->ResultShown());
        // An exact comparison holds, because the stage was typed rather than computed.
        QCOMPARE(view->ResultStage(), 99.8);
        QVERIFY(view->Document().m_bComputed);

        // out of range: the message names the section's range and the results go
        Type("editDesignStage", "120");
        // 120 lies above the highest elevation, 101.2, so the form refuses the computation and
        // takes down the earlier results.
        QTest::mouseClick(view->findChild<QPushButton*>("btnCompute"), Qt::LeftButton);
        QCOMPARE(f->ui.lastMessage(), QString("设计水位应在[95.000,101.200]范围内!"));
        QVERIFY(Edit("editResDesignDischarge")->text().isEmpty());
        QVERIFY(!view->ResultShown());
    }

    // The mode button swaps which inputs are editable: discharge, vertical step and precision
    // open, and the stage closes.
    void computeWithTheDischargeGiven() {
        EnterSection();
        auto* mode = view->findChild<QPushButton*>("btnMode");
        QVERIFY(Edit("editDesignDischarge")->isReadOnly());
        QTest::mouseClick(mode, Qt::LeftButton);
        QCOMPARE(mode->text(), QString("流量计算水位"));
        QVERIFY(!Edit("editDesignDischarge")->isReadOnly());
        QVERIFY(!Edit("editVerticalStep")->isReadOnly());
        QVERIFY(!Edit("editPrecision")->isReadOnly());
        QVERIFY(Edit("editDesignStage")->isReadOnly());
        Type("editDesignDischarge", "150");
        Type("editVerticalStep", "0.01");
        Type("editPrecision", "0.01");
        QTest::mouseClick(view->findChild<QPushButton*>("btnCompute"), Qt::LeftButton);
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        const double q = Edit("editResDesignDischarge")->text().toDouble();
        // A 1% relative tolerance: a shown discharge of 151.4 passes, while 151.6 fails.
        QVERIFY2(std::abs(q - 150) / 150 < 0.01, qPrintable(Edit("editResDesignDischarge")->text()));
        // The shown stage must be the view's stored result stage, formatted to three decimals like
        // every result field.
        QCOMPARE(Edit("editResDesignStage")->text(), QString::fromStdString(Fmt3(view->ResultStage())));
        QTest::mouseClick(mode, Qt::LeftButton);
        QCOMPARE(mode->text(), QString("水位计算流量"));
    }

    // Runs without EnterSection: four points with one on the left break the rule of at least two
    // left points.
    void pointCountRefusalFocusesItsBoxAndKeepsResults() {
        Type("editSectionPoints", "4");
        Type("editLeftPoints", "1");
        Type("editRightPoints", "2");
        // Put in by hand, so the test can tell whether the refusal wipes results already on
        // screen.
        Edit("editResDesignDischarge")->setText("1.000");  // an earlier result on screen
        f->frame()->MenuAction(kCmdCompute)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("左摊点数应不小于2!\n"));
        QVERIFY(Edit("editLeftPoints")->hasFocus());
        QCOMPARE(Edit("editLeftPoints")->selectedText(), QString("1"));
        QCOMPARE(Edit("editResDesignDischarge")->text(), QString("1.000"));
    }

    // A count of 5 gives six rows (heading plus five); counts of 0 or below leave the grid as it
    // was.
    void sectionPointsResizeTheGridOnlyForPositiveCounts() {
        Type("editSectionPoints", "5");
        Edit("editSlope")->setFocus();
        QCOMPARE(Grid()->Rows(), 6);
        QCOMPARE(Grid()->TextMatrix(5, 0), QString("5"));
        Type("editSectionPoints", "0");
        Edit("editSlope")->setFocus();
        QCOMPARE(Grid()->Rows(), 6);
        // the box takes digits only; a negative count can still arrive from a file
        Type("editSectionPoints", "-1");
        QCOMPARE(Edit("editSectionPoints")->text(), QString("1"));
        // setText skips the digits-only filter that typing goes through, so -1 reaches the field
        // the way a loaded file could bring it.
        Edit("editSectionPoints")->setText("-1");
        Edit("editSectionPoints")->setFocus();
        // Focusing the field and then leaving it fires the same leave handling as after typing.
        Edit("editSlope")->setFocus();
        QCOMPARE(Grid()->Rows(), 6);
    }

    void coordinateModeSetsTheHeadings() {
        auto* combo = view->findChild<QComboBox*>("comboCoordinateMode");
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentText(), QString("桩号、高程模式"));
        QCOMPARE(Grid()->TextMatrix(0, 1), QString("桩号"));
        // Index 1 relabels both columns; index 2 changes only the second, and index 3 pairs 桩号
        // with 高差.
        combo->setCurrentIndex(1);
        QCOMPARE(Grid()->TextMatrix(0, 1), QString("距离"));
        QCOMPARE(Grid()->TextMatrix(0, 2), QString("高差"));
        combo->setCurrentIndex(2);
        QCOMPARE(Grid()->TextMatrix(0, 2), QString("高程"));
        combo->setCurrentIndex(3);
        QCOMPARE(Grid()->TextMatrix(0, 1), QString("桩号"));
        QCOMPARE(Grid()->TextMatrix(0, 2), QString("高差"));
    }

    void drawingOptionsEnableTheirBoxes() {
        auto* grid = view->findChild<QCheckBox*>("checkDrawGrid");
        auto* equal = view->findChild<QCheckBox*>("checkEqualScale");
        QVERIFY(!equal->isEnabled());
        QVERIFY(!Edit("editXSpacing")->isEnabled());
        // Clicks near the left edge, on the box itself, rather than at the widget's centre.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(5, grid->height() / 2));
        QVERIFY(equal->isEnabled());
        QVERIFY(Edit("editYSpacing")->isEnabled());
        QTest::mouseClick(equal, Qt::LeftButton, {}, QPoint(5, equal->height() / 2));
        QVERIFY(!Edit("editYSpacing")->isEnabled());
        QCOMPARE(view->findChild<QLabel*>("labelXSpacing")->text(), QString("XY间距"));
        // drawing with an X spacing of 0 uses and shows 10
        EnterSection();
        Edit("editXSpacing")->setText("0");
        QTest::mouseClick(view->findChild<QPushButton*>("btnDrawSection"), Qt::LeftButton);
        // repaint draws at once, so the drawing that replaces the 0 spacing has already run when
        // the field is read.
        view->findChild<QWidget*>("graphSection")->repaint();
        QCOMPARE(Edit("editXSpacing")->text(), QString("10"));
    }

    void clearAsksAndEmptiesTheForm() {
        EnterSection();
        // With no answer queued, the question gets No, so the grid still has its eight rows
        // afterwards.
        f->frame()->MenuAction(kCmdClear)->trigger();  // answered No
        QCOMPARE(f->ui.questions.last(), QString("此操作将删除文档内的所有数据!\n\t是否继续?"));
        QCOMPARE(Grid()->Rows(), 8);
        f->ui.answers = {true};
        f->frame()->MenuAction(kCmdClear)->trigger();
        QCOMPARE(Grid()->Rows(), 1);
        QCOMPARE(Edit("editRoughLeft")->text(), QString("0.000"));
        QCOMPARE(Edit("editSectionPoints")->text(), QString("0"));
        // -1 is QComboBox's index for no selection: clearing leaves no coordinate mode chosen.
        QCOMPARE(view->findChild<QComboBox*>("comboCoordinateMode")->currentIndex(), -1);
        QVERIFY(!view->Document().m_bComputed);
    }

    void saveReopenAndReport() {
        EnterSection();
        Type("editDesignStage", "99.8");
        // The fixture takes save-dialog names from this list, so no real dialog opens.
        const QString path = dir.filePath("saved.xtf");
        f->ui.saveNames = {path};
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(view->Title(), path);
        QVERIFY(!view->IsModified());

        // report before computing is refused; after computing it is written and shown
        f->frame()->MenuAction(kCmdReport)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("请先计算后输出"));
        f->frame()->MenuAction(kCmdCompute)->trigger();
        const QString report = dir.filePath("r.xtx");
        f->ui.saveNames = {report};
        f->frame()->MenuAction(kCmdReport)->trigger();
        QCOMPARE(f->ui.reportsShown, QStringList{report});
        std::string bytes;
        { auto read = ReadFileBytes(report.toStdString()); QVERIFY(read); bytes = read.value; }
        // The report file is GBK-encoded, so it is decoded before its text is checked.
        const QString text = QString::fromStdString(*Gbk::Decode(bytes));
        QVERIFY(text.startsWith("\t\t\t\t形态法计算结果输出\r\n\r\n文件标识:" + path));
        QVERIFY(text.contains("\t已知参数为:设计水位=99.800"));

        // open the saved file into a cleared window
        f->ui.answers = {true};
        // Clearing first means the reopened values can only have come from the file.
        f->frame()->MenuAction(kCmdClear)->trigger();
        f->ui.openNames = {path};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        QCOMPARE(Grid()->Rows(), 8);
        // The elevation typed as "95" comes back as "95.000" after the round trip through the
        // file.
        QCOMPARE(Grid()->TextMatrix(4, 2), QString("95.000"));
        QCOMPARE(Edit("editDesignStage")->text(), QString("99.800"));
        QVERIFY(Edit("editResDesignDischarge")->text().isEmpty());
        // The file opens into the existing window; no second window appears.
        QCOMPARE(f->windowCount(), 1);
    }

    void openingAForeignFileKeepsTheWindow() {
        EnterSection();
        QFile foreign(dir.filePath("other.xtf"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        CXTFDoc d;
        // A well-formed document whose file identifier differs from the one the form accepts.
        d.m_strFileId = "Hydrovanta_XTF_V1.1";
        foreign.write(QByteArray::fromStdString(DocumentBytes(d)));
        foreign.close();
        QFile damaged(dir.filePath("damaged.xtf"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The length is given explicitly, because the bytes include a zero that would otherwise
        // end the string.
        damaged.write("\x13Hydrovanta_XTF_V1.0\x01\x00", 22);
        damaged.close();
        const QString titleBefore = view->Title();
        // Each open command takes the next name: first the foreign file, then the damaged one,
        // then a path that does not exist.
        f->ui.openNames = {foreign.fileName(), damaged.fileName(), dir.filePath("missing.xtf")};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("无效的文件标志!"));
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        // For the damaged file, the test checks only that some message is shown.
        QVERIFY(!f->ui.lastMessage().isEmpty());
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("打开文件错误!"));
        // After the three failed opens, the grid, the fields, the title and the Untitled path are
        // all left as they were.
        QCOMPARE(Grid()->Rows(), 8);
        QCOMPARE(Edit("editRoughChannel")->text(), QString("40"));
        QCOMPARE(view->Title(), titleBefore);
        QCOMPARE(view->DocumentPath(), QString("Untitled"));
    }

    void aFailedSaveIsReportedAndLeavesTheDocumentUnsaved() {
        EnterSection();
        QTemporaryDir sub;
        const QString path = sub.filePath("gone.xtf");
        f->ui.saveNames = {path};
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QVERIFY(QFile::exists(path));
        // The first save has already given the document its path; that path now points into a
        // folder that is gone.
        sub.remove();  // the folder disappears under the document
        Type("editRoughLeft", "33");
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("无法打开已有文件!"));
        // The failed save leaves the document marked modified.
        QVERIFY(view->IsModified());
        // an untitled save into a folder that is not there
        f->frame()->MenuAction(kCmdNewXtf)->trigger();
        f->ui.saveNames = {dir.filePath("no/such/folder.xtf")};
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("打开文件错误!"));
        // ActiveView is the newly opened window, which stays Untitled after the failed save.
        QCOMPARE(f->frame()->ActiveView()->DocumentPath(), QString("Untitled"));
    }
};

QTEST_MAIN(XtfViewTest)
#include "XtfViewTest.moc"
