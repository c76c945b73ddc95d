/*
 * Adapts QTableWidget to one-based addressing in which row 0 and column 0 are the headings: data
 * cell (r, c) maps to item(r-1, c-1), row 0 to the horizontal header items, column 0 to the
 * vertical header items, and cell (0, 0) to a corner text that an event filter paints over the
 * table's corner button. The current cell is kept in m_row/m_col, updated from clicks and
 * current-cell changes and read by CellRect, SelectedText and the editing code. SetRows can stash
 * the texts of rows it cuts off and restore them when those rows return. Copy is built in, while
 * paste and Delete go through handlers set by SetEditHandlers.
 */
#include "grid/CMSFlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace hv {

CMSFlexGrid::CMSFlexGrid(QWidget* parent) : QTableWidget(parent) {
    // The table's own item editors never open, so cell texts change only through SetTextMatrix.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A block of cells can be selected and copied; the current cell follows
    // clicks and the arrow keys.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab leaves a read-only grid; an edited one moves between its cells
    // through its cell editor.
    setTabKeyNavigation(false);
    // With per-item scrolling the vertical scroll value is the index of the top row, which TopRow
    // and SetTopRow depend on; rows keep a fixed height of one text line plus 6 pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Qt's zero-based indices become the grid's one-based ones, so a click on the first data cell
    // gives Row 1, Col 1; listeners of Click read Row and Col.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        m_row = r + 1;
        m_col = c + 1;
        emit Click();
    });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        // Qt reports -1 when there is no current cell; that case is skipped so m_row/m_col keep
        // the last real cell.
        if (r < 0 || c < 0) return;
        m_row = r + 1;
        m_col = c + 1;
    });
    // The first direct button child is taken as the corner button, and the filter paints the
    // corner text on it.
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner) m_corner->installEventFilter(this);
}

void CMSFlexGrid::SetCols(int cols) {
    // Each column gets an empty header item if it has none, so the heading shows blank text rather
    // than the model's default section number.
    setColumnCount(cols);
    for (int c = 0; c < cols; ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

// rows counts the heading row: SetRows(11) gives 10 data rows, and 0 or 1 gives none.
void CMSFlexGrid::SetRows(int rows) {
    const int old = rowCount();
    const int now = std::max(rows - 1, 0);
    // Each table row being cut off is saved under its one-based number if any cell has text,
    // otherwise an older saved entry for it is dropped; cutting 10 data rows to 8 saves table rows
    // 8 and 9 as keys 9 and 10.
    if (m_keepHidden)
        for (int r = now; r < old; ++r) {
            QStringList texts;
            bool any = false;
            for (int c = 0; c < columnCount(); ++c) {
                const QTableWidgetItem* it = item(r, c);
                texts << (it ? it->text() : QString());
                any = any || !texts.back().isEmpty();
            }
            if (any) m_hidden[r + 1] = texts;
            else m_hidden.erase(r + 1);
        }
    setRowCount(now);
    // Only newly added rows get a blank row heading and their saved texts back; the entry is
    // erased once restored, and empty saved texts create no item.
    for (int r = old; r < rowCount(); ++r) {
        if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
        if (auto kept = m_hidden.find(r + 1); kept != m_hidden.end()) {
            for (int c = 0; c < kept->second.size() && c < columnCount(); ++c)
                if (!kept->second[c].isEmpty()) SetTextMatrix(r + 1, c + 1, kept->second[c]);
            m_hidden.erase(kept);
        }
    }
    // Keeps the current row inside the new count; with no data rows left it becomes 0, meaning no
    // current data row. The column is left as it was.
    if (m_row >= Rows()) m_row = Rows() - 1;
}

void CMSFlexGrid::SetTopRow(int row) {
    // Rows outside 1..rowCount() are ignored; SetTopRow(5) sets the scroll value to 4.
    if (row >= 1 && row <= rowCount()) verticalScrollBar()->setValue(row - 1);
}

int CMSFlexGrid::TopRow() const { return verticalScrollBar()->value() + 1; }

QString CMSFlexGrid::TextMatrix(int row, int col) const {
    // Cells without an item, including the heading cells, read as an empty string.
    if (row == 0 && col == 0) return m_cornerText;
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col - 1);
        return h ? h->text() : QString();
    }
    if (col == 0) {
        const QTableWidgetItem* h = verticalHeaderItem(row - 1);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void CMSFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    // Writes outside the grid are ignored. Heading cells get a new item on each write; a data item
    // is created right-aligned on first write, and later writes change only its text.
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
    if (row == 0 && col == 0) {
        m_cornerText = text;
        if (m_corner) m_corner->update();
        return;
    }
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
        return;
    }
    if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row - 1, col - 1, it);
    }
    it->setText(text);
}

bool CMSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
    // Drawn only where the row-number column has room for the whole heading.
    if (watched == m_corner && event->type() == QEvent::Paint && !m_cornerText.isEmpty() &&
        m_corner->fontMetrics().horizontalAdvance(m_cornerText) + 4 <= m_corner->width()) {
        // The corner is drawn in the style's header look as a single section, and returning true
        // replaces the button's own painting; with no text, or too little width, the button paints
        // itself as usual.
        QStyleOptionHeader opt;
        opt.initFrom(m_corner);
        opt.rect = m_corner->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.text = m_cornerText;
        opt.textAlignment = Qt::AlignCenter;
        QPainter painter(m_corner);
        m_corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, m_corner);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

QRect CMSFlexGrid::CellRect() const {
    // With no current cell the rectangle is empty; visualRect is in viewport coordinates and is
    // mapped to the grid's own so an overlay can be placed on the cell.
    if (m_row < 1 || m_col < 1) return {};
    const QRect r = visualRect(model()->index(m_row - 1, m_col - 1));
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

// Only a row that lies wholly inside the viewport counts as visible; a row cut off at the bottom
// edge returns false.
bool CMSFlexGrid::RowIsVisible(int row) const {
    if (row < 1 || row > rowCount()) return false;
    const QRect r = visualRect(model()->index(row - 1, 0));
    return r.isValid() && r.top() >= 0 && r.bottom() < viewport()->height();
}

void CMSFlexGrid::SetCurrentCell(int row, int col) {
    // Headings and cells outside the grid are ignored. ClearAndSelect replaces any selection with
    // this one cell, and the current-cell signal it raises sets m_row/m_col to the same values.
    if (row < 1 || col < 1 || row >= Rows() || col >= Cols()) return;
    m_row = row;
    m_col = col;
    const QModelIndex index = model()->index(row - 1, col - 1);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

// With a selection the bounding rectangle of all ranges is taken; without one the current cell is
// used, so with no current cell (row 0) the range check below returns an empty string.
QString CMSFlexGrid::SelectedText() const {
    int top = m_row, bottom = m_row, left = m_col, right = m_col;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) {
        top = ranges.first().topRow() + 1;
        bottom = ranges.first().bottomRow() + 1;
        left = ranges.first().leftColumn() + 1;
        right = ranges.first().rightColumn() + 1;
        for (const QTableWidgetSelectionRange& r : ranges) {
            top = std::min(top, r.topRow() + 1);
            bottom = std::max(bottom, r.bottomRow() + 1);
            left = std::min(left, r.leftColumn() + 1);
            right = std::max(right, r.rightColumn() + 1);
        }
    }
    if (top < 1 || left < 1 || bottom >= Rows() || right >= Cols()) return {};
    // Rows 2 to 3 by columns 1 to 2 give two lines of two tab-separated texts, each line ending in
    // a newline as a spreadsheet copy does.
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) cells << TextMatrix(r, c);
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

void CMSFlexGrid::CopySelection() {
    const QString text = SelectedText();
    // An empty result leaves the clipboard as it was.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void CMSFlexGrid::keyPressEvent(QKeyEvent* event) {
    // Copy is always taken here; paste and Delete are taken only when a handler is set, and every
    // other key gets the table's default handling.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::Paste) && m_paste) {
        m_paste(QApplication::clipboard()->text());
        return;
    }
    // Delete with any modifier held falls through to the table.
    if ((event->key() == Qt::Key_Delete) && event->modifiers() == Qt::NoModifier && m_clear) {
        m_clear();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CMSFlexGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The cell under the pointer becomes current unless it is in the selection.
    const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (at.isValid() && !selectionModel()->isSelected(at)) SetCurrentCell(at.row() + 1, at.column() + 1);
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("复制(&C)"), this, &CMSFlexGrid::CopySelection);
    copy->setShortcut(QKeySequence::Copy);
    // Copy is offered but disabled while the grid has no data rows; paste is enabled only when the
    // clipboard holds text.
    copy->setEnabled(Rows() > 1);
    if (m_paste) {
        QAction* paste = menu.addAction(QStringLiteral("粘贴(&P)"), this,
                                        [this] { m_paste(QApplication::clipboard()->text()); });
        paste->setShortcut(QKeySequence::Paste);
        paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    }
    if (m_clear) {
        QAction* clear = menu.addAction(QStringLiteral("清除内容(&D)"), this, [this] { m_clear(); });
        clear->setShortcut(QKeySequence::Delete);
        clear->setEnabled(Rows() > 1);
    }
    menu.exec(event->globalPos());
}

}  // namespace hv
