// The desktop program as a daily tool: child windows placed inside the
// visible area, tile and cascade that leave the main window's size alone,
// the caption and the modified marker, the window list, saved files in the
// recent list, and the grids driven from the keyboard and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "app/Commands.h"
#include "common/DocumentIo.h"
#include "frequency/CPLFDoc.h"
#include "frequency/CPLFVw.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/AppFixture.h"
#include "support/UserActions.h"
#include "survey/CDCFVw.h"
#include "xtf/CXTFVw.h"

using namespace hv;
using namespace hv::test;

namespace {

CMSFlexGrid* Grid(QWidget* view, const char* name) { return view->findChild<CMSFlexGrid*>(name); }
QLineEdit* Edit(QWidget* view, const char* name) { return view->findChild<QLineEdit*>(name); }
CellEditor* Editor(QWidget* view) { return view->findChild<CellEditor*>("CellEditor"); }

// Types a count into its box and leaves the box as a user does (Tab).
void SetCount(QWidget* view, const char* name, const QString& n) {
    QLineEdit* e = Edit(view, name);
    TypeInto(e, n);
    QTest::keyClick(e, Qt::Key_Tab);
}

// The data texts of a grid, row by row ("a|b").
QStringList Cells(CMSFlexGrid* g) {
    QStringList rows;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
        rows << cells.join('|');
    }
    return rows;
}

// Keys go where the user's keyboard sends them: the focused widget.
void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(key), mods);
}
void Keys(const QString& text) {
    for (QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClicks(w, QString(c));
    }
}

}  // namespace

// The main window shown and active, so that the keyboard goes where the user
// sends it.
void Activate(AppFixture& f) {
    f.frame()->show();
    QApplication::setActiveWindow(f.frame());
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
}

class DesktopHandlingTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The main window on a small screen, shown as a user has it.
    void SmallFrame(AppFixture& f, QSize size) {
        f.frame()->resize(size);
        Activate(f);
    }

private slots:
    void childWindowsInsideTheAreaAndTileKeepsTheMainWindowsSize() {
        AppFixture f;
        SmallFrame(f, QSize(1100, 720));
        const QSize frameSize = f.frame()->size();
        QMdiArea* mdi = f.frame()->MdiArea();
        f.frame()->MenuAction(kCmdNewDcf)->trigger();
        f.frame()->MenuAction(kCmdNewPlf)->trigger();
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        const QRect area = mdi->viewport()->rect();
        for (QMdiSubWindow* w : mdi->subWindowList()) {
            QVERIFY(w->x() >= 0 && w->y() >= 0);
            // wholly inside where it fits, else at the left (top) edge
            if (w->width() <= area.width()) QVERIFY2(w->geometry().right() <= area.right(), qPrintable(w->windowTitle()));
            else QCOMPARE(w->x(), 0);
            if (w->height() <= area.height()) QVERIFY(w->geometry().bottom() <= area.bottom());
            else QCOMPARE(w->y(), 0);
        }
        // the second window steps off the first rather than covering it
        QVERIFY(mdi->subWindowList()[1]->pos() != mdi->subWindowList()[0]->pos());
        QCOMPARE(f.frame()->size(), frameSize);

        for (int id : {kCmdWindowTile, kCmdWindowCascade, kCmdWindowTile}) {
            f.frame()->MenuAction(id)->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(f.frame()->size(), frameSize);
            QVERIFY(f.frame()->minimumSizeHint().width() <= frameSize.width());
            QVERIFY(f.frame()->minimumSizeHint().height() <= frameSize.height());
        }
        // cascaded: every title bar shows, the active window on top
        f.frame()->MenuAction(kCmdWindowCascade)->trigger();
        QSet<int> tops;
        for (QMdiSubWindow* w : mdi->subWindowList()) tops.insert(w->y());
        QCOMPARE(tops.size(), mdi->subWindowList().size());
        f.frame()->MenuAction(kCmdWindowTile)->trigger();
        // tiled: the active window leads at the top left, no two windows
        // overlap, and the windows that do not fit are reached with the scroll bars
        QCOMPARE(mdi->activeSubWindow()->pos(), QPoint(0, 0));
        const QList<QMdiSubWindow*> windows = mdi->subWindowList();
        for (int i = 0; i < windows.size(); ++i)
            for (int j = i + 1; j < windows.size(); ++j)
                QVERIFY(!windows[i]->geometry().intersects(windows[j]->geometry()));
        QTRY_VERIFY(mdi->verticalScrollBar()->maximum() > 0);
        QVERIFY(mdi->verticalScrollBar()->isVisible());
    }

    void captionMarkerWindowListAndRecentFiles() {
        AppFixture f;
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        auto* xtf = f.active<CXTFVw>();
        f.frame()->MenuAction(kCmdNewPlf)->trigger();
        auto* plf = f.active<CPLFVw>();
        QCOMPARE(f.frame()->windowTitle(), QString("Hydrovanta - [PLF1]"));

        // an edit marks the window and the caption; saving clears the mark
        // and puts the file at the top of the recent list
        TypeInto(Edit(plf, "editCsCv"), "2.5");
        QMdiSubWindow* plfWindow = f.frame()->MdiArea()->activeSubWindow();
        QTRY_VERIFY(plfWindow->isWindowModified());
        QCOMPARE(f.frame()->windowTitle(), QString("Hydrovanta - [PLF1 *]"));
        const QString path = dir.filePath("saved.plf");
        f.ui.saveNames = {path};
        f.frame()->MenuAction(kCmdFileSave)->trigger();
        QVERIFY2(f.ui.messages.empty(), qPrintable(f.ui.lastMessage()));
        QTRY_VERIFY(!plfWindow->isWindowModified());
        QCOMPARE(f.frame()->windowTitle(), QString("Hydrovanta - [%1]").arg(path));
        QCOMPARE(f.frame()->RecentFiles().value(0), path);
        // 另存为 too
        const QString other = dir.filePath("other.plf");
        f.ui.saveNames = {other};
        f.frame()->MenuAction(kCmdFileSaveAs)->trigger();
        QCOMPARE(f.frame()->RecentFiles().mid(0, 2), (QStringList{other, path}));

        // 窗口 lists the open windows with their digits; choosing one activates it
        QMenu* window = nullptr;
        for (QAction* a : f.frame()->menuBar()->actions())
            if (a->text() == "窗口(&W)") window = a->menu();
        QVERIFY(window);
        QStringList entries;
        QAction* first = nullptr;
        for (QAction* a : window->actions()) {
            if (a->isSeparator()) continue;
            entries << a->text();
            if (a->text().startsWith("&1 ")) first = a;
        }
        QCOMPARE(entries, (QStringList{"层叠(&C)", "平铺(&T)", "排列图标(&A)", "&1 XTF1", "&2 " + other}));
        QVERIFY(first);
        first->trigger();
        QCOMPARE(f.frame()->ActiveView(), xtf);
        QCOMPARE(f.frame()->windowTitle(), QString("Hydrovanta - [XTF1]"));
    }

    // Each toolbar button and each 查询/工具 entry shows a picture of its own
    // job, drawn afresh at the size asked (16 on the toolbar, larger elsewhere).
    void everyCommandHasAPictureAtAnySize() {
        AppFixture f;
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        const auto picture = [](QAction* a, int size) {
            const QImage img = a->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            int opaque = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) > 0;
            return std::pair{img, opaque};
        };
        QList<QAction*> actions;
        for (QAction* a : f.frame()->findChild<QToolBar*>("toolBar")->actions())
            if (!a->isSeparator()) actions << a;
        QCOMPARE(actions.size(), 14);
        QSet<QByteArray> distinct;
        for (QAction* a : actions) {
            const auto [small, opaque] = picture(a, 16);
            distinct.insert(QByteArray(reinterpret_cast<const char*>(small.constBits()), small.sizeInBytes()));
        }
        QCOMPARE(distinct.size(), actions.size());  // no two tools look alike
        for (int id : QueryCommands()) actions << f.frame()->MenuAction(id);
        for (int id : ToolCommands()) actions << f.frame()->MenuAction(id);
        for (QAction* a : actions)
            for (int size : {16, 48}) {
                const auto [img, opaque] = picture(a, size);
                QCOMPARE(img.size(), QSize(size, size));
                QVERIFY2(opaque > size * size / 8, qPrintable(a->text()));
            }
    }

    // Tab into the grid and type; Tab and Enter move; Escape cancels; the
    // arrows move; Delete empties.
    void gridDrivenFromTheKeyboard() {
        AppFixture f;
        Activate(f);
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        auto* view = f.active<CXTFVw>();
        CMSFlexGrid* grid = Grid(view, "gridPoints");
        SetCount(view, "editSectionPoints", "3");
        QCOMPARE(grid->Rows(), 4);
        grid->setFocus(Qt::TabFocusReason);
        Keys("12.5");
        QVERIFY(Editor(view)->isVisible());
        QCOMPARE(Editor(view)->text(), QString("12.5"));
        Key(Qt::Key_Tab);  // into 高程 of the same row
        QCOMPARE(grid->TextMatrix(1, 1), QString("12.5"));
        QCOMPARE(Editor(view)->EditCol(), 2);
        Keys("100");
        Key(Qt::Key_Return);  // on to the next row
        QCOMPARE(grid->TextMatrix(1, 2), QString("100"));
        QCOMPARE(Editor(view)->EditRow(), 2);
        Keys("99");
        Key(Qt::Key_Escape);  // nothing written, the grid keeps the keyboard
        QVERIFY(!Editor(view)->isVisible());
        QCOMPARE(grid->TextMatrix(2, 1), QString());
        QVERIFY(grid->hasFocus());
        Key(Qt::Key_Up);
        Key(Qt::Key_Right);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
        Key(Qt::Key_Delete);
        QCOMPARE(grid->TextMatrix(1, 2), QString());
        QCOMPARE(grid->TextMatrix(1, 1), QString("12.5"));
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        Keys("7");
        Key(Qt::Key_Down);  // commits and moves down
        QCOMPARE(grid->TextMatrix(1, 1), QString("7"));
        QCOMPARE(Editor(view)->EditRow(), 2);
        QCOMPARE(Editor(view)->EditCol(), 1);
        // past the last cell Tab leaves the grid
        Key(Qt::Key_Escape);
        grid->SetCurrentCell(3, 2);
        Key(Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
        QVERIFY(!Editor(view)->isVisible());
        // the arrows scroll the grid to the current cell
        SetCount(view, "editSectionPoints", "40");
        grid->setFocus();
        grid->SetCurrentCell(1, 1);
        for (int i = 0; i < 35; ++i) Key(Qt::Key_Down);
        QCOMPARE(grid->Row(), 36);
        QVERIFY(grid->RowIsVisible(36));
        Keys("5");
        QCOMPARE(Editor(view)->EditRow(), 36);
        QVERIFY(grid->rect().contains(grid->mapFrom(view, Editor(view)->geometry().center())));
    }

    // A 3×2 block from a spreadsheet grows the count; a block with a word in
    // it is refused whole, with the row and column named.
    void pasteBlocksIntoTheGrid() {
        AppFixture f;
        Activate(f);
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        auto* view = f.active<CXTFVw>();
        CMSFlexGrid* grid = Grid(view, "gridPoints");
        SetCount(view, "editSectionPoints", "2");
        grid->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Down);  // from row 2
        QCOMPARE(grid->Row(), 2);
        QApplication::clipboard()->setText("0\t101.5\r\n12.5\t98\r\n30\t101.2\r\n");
        Key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(f.ui.messages.empty(), qPrintable(f.ui.lastMessage()));
        QCOMPARE(Edit(view, "editSectionPoints")->text(), QString("4"));
        QCOMPARE(Cells(grid), (QStringList{"|", "0|101.5", "12.5|98", "30|101.2"}));
        QCOMPARE(grid->TextMatrix(4, 0), QString("4"));

        const QStringList before = Cells(grid);
        struct Bad {
            const char* block;
            int row, col;  // where the paste starts
            const char* message;
        } cases[] = {
            {"1\t2\n3\tabc\n", 1, 1, "第2行“高程”列的“abc”不是数字,未粘贴任何数据。"},
            {"5\n1,5\n", 3, 2, "第4行“高程”列的“1,5”不是数字,未粘贴任何数据。"},
            {"1\t2\n", 1, 2, "粘贴的数据有2列,从当前列起表格只能填入1列,未粘贴。"},
        };
        for (const Bad& b : cases) {
            f.ui.messages.clear();
            grid->SetCurrentCell(b.row, b.col);
            QApplication::clipboard()->setText(QString::fromUtf8(b.block));
            grid->setFocus();
            Key(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(f.ui.messageTexts(), QStringList{QString::fromUtf8(b.message)});
            QCOMPARE(Cells(grid), before);
            QCOMPARE(Edit(view, "editSectionPoints")->text(), QString("4"));
        }

        // the grid's context menu pastes too
        QApplication::clipboard()->setText("40\t102\n");
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text() == "粘贴(&P)") a->trigger();
            menu->close();
        });
        const QPoint cell = grid->visualRect(grid->model()->index(3, 0)).center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cell, grid->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(grid->viewport(), &menuEvent);
        QCOMPARE(Cells(grid).last(), QString("40|102"));
        QApplication::setActiveWindow(f.frame());
        grid->setFocus();
        // with cells selected (Shift+arrows) the block goes to their top left
        grid->SetCurrentCell(2, 1);
        Key(Qt::Key_Down, Qt::ShiftModifier);
        Key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(grid->Row(), 3);
        QApplication::clipboard()->setText("1\t2\n");
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cells(grid).mid(1, 2), (QStringList{"1|2", "12.5|98"}));

        // inside an open cell a block goes to the grid too, a single value to the box
        grid->SetCurrentCell(1, 1);
        Key(Qt::Key_Return);
        QApplication::clipboard()->setText("-3");
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Editor(view)->text(), QString("-3"));
        QApplication::clipboard()->setText("-5\t99.5\n");
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cells(grid).first(), QString("-5|99.5"));
        QVERIFY(!Editor(view)->isVisible());
    }

    // Ctrl+C copies the selected cells, of a result grid as of an input grid.
    void copySelectedCells() {
        CPLFDoc d;
        d.m_nFloods = 5;
        d.m_dCsCvInput = 2;
        d.m_aYears = {1998, 1999, 2000, 2001, 2002};
        d.m_aFlows = {820, 2150, 630, 1460, 1040};
        const QString file = dir.filePath("copy.plf");
        QVERIFY(!SaveDocument(file.toStdString(), d));
        AppFixture f;
        Activate(f);
        f.app->OpenByExtension(file);
        auto* view = f.active<CPLFVw>();
        QVERIFY(view);
        f.frame()->MenuAction(kCmdCompute)->trigger();
        CMSFlexGrid* theory = Grid(view, "gridTheory");
        QVERIFY(theory->Rows() > 3);
        theory->setFocus();
        theory->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 theory->TextMatrix(2, 1) + "\t" + theory->TextMatrix(2, 2) + "\n" + theory->TextMatrix(3, 1) + "\t" +
                     theory->TextMatrix(3, 2) + "\n");

        CMSFlexGrid* floods = Grid(view, "gridFloods");
        floods->setFocus();
        floods->clearSelection();
        floods->setRangeSelected(QTableWidgetSelectionRange(3, 1, 4, 1), true);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("1460.000\n1040.000\n"));
    }

    // Lowering a count hides rows; raising it again brings their values back
    // while the window is open.
    void countLoweredThenRaisedKeepsTheValues_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("countBox");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("block");
        QTest::newRow("XTF 断面点数") << int(kCmdNewXtf) << "editSectionPoints" << "gridPoints"
                                  << "0\t10\n5\t8\n10\t7\n15\t8\n20\t10\n";
        QTest::newRow("PLF 实测洪水个数") << int(kCmdNewPlf) << "editFloodCount" << "gridFloods"
                                     << "1998\t820\n1999\t2150\n2000\t630\n2001\t1460\n2002\t1040\n";
        QTest::newRow("DCF 计算频率个数") << int(kCmdNewDcf) << "editFreqCount" << "gridFreq" << "1\n2\n5\n10\n20\n";
    }
    void countLoweredThenRaisedKeepsTheValues() {
        QFETCH(int, kind);
        QFETCH(QString, countBox);
        QFETCH(QString, gridName);
        QFETCH(QString, block);
        AppFixture f;
        Activate(f);
        f.frame()->MenuAction(kind)->trigger();
        QWidget* view = f.frame()->ActiveView();
        CMSFlexGrid* grid = Grid(view, qPrintable(gridName));
        const QByteArray box = countBox.toLatin1();
        SetCount(view, box, "5");
        grid->SetCurrentCell(1, 1);
        QVERIFY(grid->isVisible());
        QVERIFY(Editor(view)->PasteBlock(block));
        const QStringList typed = Cells(grid);
        SetCount(view, box, "4");  // the PLF needs more than three floods
        QCOMPARE(grid->Rows(), 5);
        SetCount(view, box, "7");
        QCOMPARE(Cells(grid).mid(0, 5), typed);
        QCOMPARE(Cells(grid).mid(5), QStringList(2, "|"));
        QVERIFY2(f.ui.messages.empty(), qPrintable(f.ui.lastMessage()));
    }
};

QTEST_MAIN(DesktopHandlingTest)
#include "DesktopHandlingTest.moc"
