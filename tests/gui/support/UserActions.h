#pragma once
// What a user does with the mouse and keyboard, for the form tests.
#include <QLineEdit>
#include <QtTest>

#include "grid/CMSFlexGrid.h"

namespace hv::test {

// Clicks into an edit box, selects and deletes its text, and types.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Clicks a data cell of a grid (row and column from 1), scrolled into view.
inline void ClickGridCell(CMSFlexGrid* grid, int row, int col) {
    QVERIFY(grid);
    if (!grid->RowIsVisible(row)) grid->SetTopRow(row);
    const QRect r = grid->visualRect(grid->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace hv::test
