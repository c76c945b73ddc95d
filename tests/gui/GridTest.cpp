// In-place editing of the point grids, driven as a user would.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"

using namespace hv;

// Builds a small grid with three data rows and an attached cell editor on a fresh form for each
// test, then drives them with real mouse and key events.
class GridTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;
    CMSFlexGrid* grid = nullptr;
    CellEditor* editor = nullptr;
    // A second focus target outside the grid, used to take focus away from the editor.
    QLineEdit* other = nullptr;

    // Takes grid coordinates in which row 0 and column 0 are the headings, so it shifts by one
    // into model indexes. For example, ClickCell(2, 1) clicks model index (1, 0), which holds
    // "x2".
    void ClickCell(int row, int col) {
        const QRect r = grid->visualRect(grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init() {
        form = new QWidget;
        form->resize(400, 260);
        grid = new CMSFlexGrid(form);
        grid->setGeometry(10, 10, 300, 150);
        // Data go in rows 1 to 3 and columns 1 to 2; column 0 of each row holds the row number.
        grid->SetCols(2);
        grid->SetRows(4);
        for (int r = 1; r <= 3; ++r) {
            grid->SetTextMatrix(r, 0, QString::number(r));
            grid->SetTextMatrix(r, 1, QString("x%1").arg(r));
            grid->SetTextMatrix(r, 2, QString("y%1").arg(r));
        }
        // The editor is given columns 1 and 2, and Enter steps through them left to right, then
        // moves down a row.
        editor = new CellEditor(form, grid, {1, 2});
        other = new QLineEdit(form);
        other->setGeometry(10, 200, 100, 24);
        form->show();
        // The window has to be exposed before visualRect and the clicks reflect the real on-screen
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // The grid, the editor and the other field are children of the form, so deleting the form
    // removes all of them.
    void cleanup() { delete form; }

    void clickOpensEditorOverTheCellWithItsTextSelected() {
        ClickCell(2, 1);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QString("x2"));
        QCOMPARE(editor->selectedText(), QString("x2"));
        QVERIFY(editor->hasFocus());
        // the editor lies over the cell
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        // The editor is a child of the form, not of the grid, so the cell rectangle is mapped from
        // the viewport into form coordinates before the two are compared.
        const QPoint cellInForm = grid->viewport()->mapTo(form, cell.topLeft());
        QCOMPARE(editor->geometry().topLeft(), cellInForm);
        QCOMPARE(editor->width(), cell.width());
    }

    // Enter commits the typed text and moves right, then down to the next row; from the last cell
    // it wraps to row 1, column 1, and the grid's current cell follows.
    void typingAndEnterMovesInReadingOrderAndWraps() {
        ClickCell(1, 1);
        QTest::keyClicks(editor, "10.5");
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid->TextMatrix(1, 1), QString("10.5"));
        QCOMPARE(editor->EditRow(), 1);
        QCOMPARE(editor->EditCol(), 2);
        QTest::keyClicks(editor, "99");
        QTest::keyClick(editor, Qt::Key_Enter);  // keypad Enter too
        QCOMPARE(grid->TextMatrix(1, 2), QString("99"));
        QCOMPARE(editor->EditRow(), 2);
        QCOMPARE(editor->EditCol(), 1);
        // from row 3, column 2 back to row 1, column 1
        ClickCell(3, 2);  // commits row 2 col 1 and closes
        QVERIFY(!editor->isVisible());
        ClickCell(3, 2);
        QVERIFY(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->EditRow(), 1);
        QCOMPARE(editor->EditCol(), 1);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 1);
    }

    // The clicked cell keeps its old text, which proves that no second editor was opened there.
    void clickWhileOpenCommitsAndClosesWithoutOpeningAnother() {
        ClickCell(1, 2);
        QTest::keyClicks(editor, "7");
        ClickCell(3, 1);
        QVERIFY(!editor->isVisible());
        QCOMPARE(grid->TextMatrix(1, 2), QString("7"));
        QCOMPARE(grid->TextMatrix(3, 1), QString("x3"));
    }

    // The heading over the row numbers is drawn on the corner where the
    // row-number column has room for it, and only there.
    void cornerHeadingIsShownWhereItFits() {
        // The corner button is the grid's only direct QAbstractButton child.
        auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner);
        const QImage blank = corner->grab().toImage();
        grid->SetTextMatrix(0, 0, "分区编号");
        QCOMPARE(grid->TextMatrix(0, 0), QString("分区编号"));
        // While the corner is narrower than the heading text, its picture must equal the blank
        // one, so the heading is neither drawn nor clipped.
        QVERIFY(corner->width() < grid->fontMetrics().horizontalAdvance("分区编号"));
        QCOMPARE(corner->grab().toImage(), blank);  // no room: not drawn, not clipped
        // Widening the row-number header widens the corner; QTRY_VERIFY keeps processing events
        // until the layout has caught up.
        grid->verticalHeader()->setMinimumWidth(grid->fontMetrics().horizontalAdvance("分区编号") + 12);
        QTRY_VERIFY(corner->width() > grid->fontMetrics().horizontalAdvance("分区编号"));
        const QImage shown = corner->grab().toImage();
        // Another heading of the same width looks different: the text is drawn.
        grid->SetTextMatrix(0, 0, "一二三四");
        QVERIFY(corner->grab().toImage() != shown);
    }

    // Clicks on the column headings or the row numbers must leave the editor closed.
    void headingsAndRowNumbersOpenNoEditor() {
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QTest::mouseClick(grid->verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!editor->isVisible());
    }

    // Moving focus elsewhere commits the typed text into the cell, closes the editor and empties
    // its text.
    void focusLossCommits() {
        ClickCell(2, 2);
        QTest::keyClicks(editor, "abc");
        other->setFocus();
        QVERIFY(!editor->isVisible());
        QCOMPARE(grid->TextMatrix(2, 2), QString("abc"));
        QVERIFY(editor->text().isEmpty());
    }

    void enterToAHiddenRowScrollsFirst() {
        // This gives 40 data rows, more than the 150-pixel grid can show, so row 30 starts out of
        // view.
        grid->SetRows(41);
        for (int r = 1; r <= 40; ++r) grid->SetTextMatrix(r, 1, QString::number(r));
        QVERIFY(!grid->RowIsVisible(30));
        grid->SetRow(29);
        grid->SetCol(2);
        grid->SetTopRow(29 - 2);
        QVERIFY(grid->RowIsVisible(29));
        // open on the last visible row, then Enter into the row below it
        int last = 29;
        while (grid->RowIsVisible(last + 1)) ++last;
        grid->SetRow(last);
        grid->SetCol(2);
        editor->ShowAtCurrentCell();
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->EditRow(), last + 1);
        QVERIFY(grid->RowIsVisible(last + 1));
        // The grid scrolls so that the new row becomes the top row, and the editor is moved onto
        // it; CellRect is mapped from the grid itself rather than from its viewport.
        QCOMPARE(grid->TopRow(), last + 1);
        const QRect cell = grid->CellRect();
        QCOMPARE(editor->geometry().topLeft(), grid->mapTo(form, cell.topLeft()));
    }
};

QTEST_MAIN(GridTest)
#include "GridTest.moc"
