/*
 * Floats a line edit over one cell of a CMSFlexGrid to edit it, limited to a list of one-based
 * editable columns and an optional per-cell filter. It listens to the grid's Click signal and
 * filters the grid's and its viewport's events: typing, Enter, F2 or Backspace on the grid opens
 * it at the current cell, a mouse press while it is open commits it, and Tab moves through
 * editable cells. Text goes back to the grid through SetTextMatrix on commit, Enter, focus loss or
 * a move, while Escape drops it. It also becomes the grid's paste and clear handler, checking a
 * pasted block before writing any cell.
 */
#include "grid/CellEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include "base/UiServices.h"
#include "grid/CMSFlexGrid.h"

namespace hv {

// The editor is a child of the form, not the grid, and is positioned over the cell by mapping the
// cell rectangle into the form.
CellEditor::CellEditor(QWidget* form, CMSFlexGrid* grid, std::vector<int> editableColumns)
    : QLineEdit(form), m_grid(grid), m_columns(std::move(editableColumns)) {
    setObjectName("CellEditor");
    hide();
    connect(grid, &CMSFlexGrid::Click, this, &CellEditor::OnGridClick);
    // A press on the grid while the editor is open only commits and closes it.
    // A click on the grid must not take the focus from an open editor: the
    // click itself commits and closes it.
    grid->setFocusPolicy(Qt::TabFocus);
    m_viewport = grid->viewport();
    m_viewport->installEventFilter(this);
    // The keyboard: typing starts an edit of the current cell, Tab and the
    // arrows move, Delete empties, Ctrl+V pastes a block.
    grid->installEventFilter(this);
    // Texts typed into rows that a smaller count cuts off come back when the count grows again.
    grid->SetKeepHiddenRows(true);
    grid->SetEditHandlers([this](const QString& text) { PasteBlock(text); }, [this] { ClearSelection(); });
    // Once the grid is gone, the methods that test m_grid do nothing.
    connect(grid, &QObject::destroyed, this, [this] {
        m_grid = nullptr;
        m_viewport = nullptr;
    });
}

bool CellEditor::Editable(int row, int col) const {
    // A cell is editable only in a data row of the grid, in a listed column, and where the filter,
    // if set, agrees.
    return m_grid && row >= 1 && row < m_grid->Rows() &&
           std::find(m_columns.begin(), m_columns.end(), col) != m_columns.end() && (!m_filter || m_filter(row, col));
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    // While the editor is open a press is swallowed and commits it, and the release is swallowed
    // too, so the click neither changes the selection nor reopens the editor; with m_clickGoesOn
    // the press reaches the grid, whose Click handler commits and reopens at the clicked cell.
    if (m_grid && watched == m_viewport && isVisible() && !m_clickGoesOn &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        Commit();
        m_eatRelease = true;
        return true;
    }
    if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease && m_eatRelease) {
        m_eatRelease = false;
        return true;
    }
    // Dragging over cells selects them; the grid takes the keyboard so that
    // the block can be copied or emptied.
    if (m_grid && watched == m_viewport && event->type() == QEvent::MouseMove && !isVisible() &&
        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) && !m_grid->hasFocus())
        m_grid->setFocus(Qt::MouseFocusReason);
    if (m_grid && watched == m_grid) {
        // Entering the grid with no current cell makes row 1's first editable column current, so
        // the keyboard has a cell to start from.
        if (event->type() == QEvent::FocusIn && m_grid->Rows() > 1 && !m_columns.empty() &&
            !m_grid->currentIndex().isValid())
            m_grid->SetCurrentCell(1, m_columns.front());
        if (event->type() == QEvent::KeyPress && GridKey(static_cast<QKeyEvent*>(event))) return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

// Returns true when the key was used here and must not reach the grid.
bool CellEditor::GridKey(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    int row = m_grid->Row();
    int col = m_grid->Col();
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Past the last (first) cell the key leaves the grid as usual.
        if (row < 1 || col < 1) {
            row = 1;
            col = m_columns.empty() ? 1 : m_columns.front();
            if (!Editable(row, col)) return false;
        } else if (!Step(row, col, key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier))) {
            return false;
        }
        m_grid->SetCurrentCell(row, col);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        // Enter and F2 open the editor on the cell's text with the cursor at its end, so the text
        // is extended, not replaced.
        if (!Editable(row, col)) return false;
        ShowAtCurrentCell();
        deselect();
        end(false);
        return true;
    case Qt::Key_Backspace:
        // Backspace opens the editor empty; on a cell that cannot be edited it is swallowed so the
        // grid does nothing with it.
        if (!Editable(row, col)) return true;
        ShowAtCurrentCell();
        clear();
        return true;
    default: break;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Typing replaces the current cell's text, as in a spreadsheet.
        if (Editable(row, col)) {
            ShowAtCurrentCell();
            setText(text);
        }
        return true;
    }
    return false;
}

// Walks the editable columns in reading order, wrapping to the next or previous row, and stops at
// the first or last data row instead of wrapping around the grid. With columns {1, 3}, forward
// from (2, 3) gives (3, 1), and backward from (1, 1) reaches row 0 and returns false; the loop is
// bounded by the number of editable cells.
bool CellEditor::Step(int& row, int& col, bool forward) const {
    if (!m_grid || m_columns.empty()) return false;
    int r = row, c = col;
    const int cells = (m_grid->Rows() - 1) * static_cast<int>(m_columns.size());
    for (int n = 0; n < cells; ++n) {
        auto it = std::find(m_columns.begin(), m_columns.end(), c);
        if (forward) {
            // A column not in the list counts as the last one, so forward goes to the next row's
            // first editable column.
            if (it == m_columns.end() || std::next(it) == m_columns.end()) {
                c = m_columns.front();
                ++r;
            } else {
                c = *std::next(it);
            }
        } else {
            if (it == m_columns.end() || it == m_columns.begin()) {
                c = m_columns.back();
                --r;
            } else {
                c = *std::prev(it);
            }
        }
        if (r < 1 || r >= m_grid->Rows()) return false;
        if (Editable(r, c)) {
            row = r;
            col = c;
            return true;
        }
    }
    return false;
}

void CellEditor::OnGridClick() {
    // Clicks on headings are ignored; an open editor is committed first, and without m_clickGoesOn
    // the click only closes it.
    if (!m_grid || m_grid->Row() <= 0 || m_grid->Col() <= 0) return;
    if (isVisible()) {
        Commit();
        if (!m_clickGoesOn) return;
    }
    if (!Editable(m_grid->Row(), m_grid->Col())) return;
    ShowAtCurrentCell();
}

void CellEditor::ShowAtCurrentCell() {
    if (!m_grid) return;
    m_row = m_grid->Row();
    m_col = m_grid->Col();
    // The cell the editor covers is the current one the grid shows.
    m_grid->SetCurrentCell(m_row, m_col);
    const QRect cell = m_grid->CellRect();
    const QPoint topLeft = m_grid->mapTo(parentWidget(), cell.topLeft());
    setGeometry(QRect(topLeft, cell.size()));
    setText(m_grid->TextMatrix(m_row, m_col));
    show();
    raise();
    setFocus(Qt::MouseFocusReason);
    // All text is selected so that typing replaces the cell's value.
    selectAll();
}

void CellEditor::Commit() {
    // A hidden editor writes nothing, so a second call after a commit changes no cell.
    if (!isVisible()) return;
    if (m_grid) m_grid->SetTextMatrix(m_row, m_col, text());
    hide();  // the focus-out that hiding causes finds the editor hidden and writes nothing
    clear();
}

void CellEditor::Cancel() {
    if (!isVisible()) return;
    hide();
    clear();
    if (m_grid) m_grid->setFocus(Qt::OtherFocusReason);
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    // Losing focus to another widget keeps what was typed instead of dropping it.
    QLineEdit::focusOutEvent(event);
    if (isVisible()) {
        if (m_grid) m_grid->SetTextMatrix(m_row, m_col, text());
        hide();
        clear();
    }
}

// Unlike Step, the walk wraps from the last data row back to row 1: with 3 data rows and columns
// {2}, Enter in (3, 2) opens (1, 2).
void CellEditor::EnterKey() {
    if (!m_grid || m_columns.empty()) return;
    m_grid->SetTextMatrix(m_row, m_col, text());
    hide();
    clear();
    // With no data rows nothing follows the write.
    if (m_grid->Rows() < 2) return;
    int row = m_row;
    int col = m_col;
    // The next editable cell in reading order, past cells the filter refuses.
    const int cells = (m_grid->Rows() - 1) * static_cast<int>(m_columns.size());
    for (int n = 0; n < cells; ++n) {
        auto it = std::find(m_columns.begin(), m_columns.end(), col);
        if (it == m_columns.end() || std::next(it) == m_columns.end()) {
            col = m_columns.front();
            row = row + 1 >= m_grid->Rows() ? 1 : row + 1;
        } else {
            col = *std::next(it);
        }
        if (Editable(row, col)) break;
    }
    // If the filter refuses every cell, the editor stays closed after the write.
    if (!Editable(row, col)) return;
    m_grid->SetRow(row);
    m_grid->SetCol(col);
    // The grid scrolls only when the next row is not fully in view.
    if (!m_grid->RowIsVisible(row)) m_grid->SetTopRow(row);
    ShowAtCurrentCell();
}

void CellEditor::MoveEditorTo(int row, int col) {
    // Both callers test m_grid before calling, which this method relies on.
    Commit();
    m_grid->SetRow(row);
    m_grid->SetCol(col);
    if (!m_grid->RowIsVisible(row)) m_grid->SetTopRow(row);
    ShowAtCurrentCell();
}

bool CellEditor::event(QEvent* e) {
    // Tab and Shift+Tab move to the next (previous) cell instead of leaving
    // the grid; past the last (first) cell the edit is committed and the
    // focus goes on from the grid.
    if (e->type() == QEvent::KeyPress && m_grid) {
        auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            int row = m_row, col = m_col;
            if (Step(row, col, forward)) {
                MoveEditorTo(row, col);
            } else {
                Commit();
                // Searches the focus chain from the grid for the next visible, enabled widget that
                // takes Tab focus, skipping the editor itself; if the search comes back to the
                // grid, the grid gets the focus.
                QWidget* w = m_grid;
                do w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
                while (w && w != m_grid &&
                       !((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w != this));
                if (w) w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: EnterKey(); return;
    case Qt::Key_Escape: Cancel(); return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down without modifiers move the editor within its column only to an editable
        // cell; otherwise the editor stays and the key is used up.
        if (m_grid && !(event->modifiers() & ~Qt::KeypadModifier)) {
            const int row = m_row + (event->key() == Qt::Key_Down ? 1 : -1);
            if (Editable(row, m_col)) MoveEditorTo(row, m_col);
            return;
        }
        break;
    default: break;
    }
    if (event->matches(QKeySequence::Paste) && m_grid) {
        // A block of cells goes into the grid; a single value into the box.
        QString clip = QGuiApplication::clipboard()->text();
        while (clip.endsWith('\n') || clip.endsWith('\r')) clip.chop(1);
        if (clip.contains('\t') || clip.contains('\n')) {
            Commit();
            PasteBlock(QGuiApplication::clipboard()->text());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CellEditor::Refuse(const QString& text) { Ui().Message(parentWidget(), text); }

// All checks (width, numbers, row room, editability) run before any cell is written, so a refused
// paste changes nothing; true means the block was written.
bool CellEditor::PasteBlock(const QString& text) {
    if (!m_grid || m_columns.empty()) return false;
    Commit();
    QString t = text;
    // CRLF and lone CR become LF and trailing empty lines are dropped, so "1\t2\r\n3\t4\r\n" is a
    // 2 by 2 block.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    while (t.endsWith('\n')) t.chop(1);
    if (t.isEmpty()) return false;
    QList<QStringList> block;
    qsizetype width = 0;
    for (const QString& line : t.split('\n')) {
        block << line.split('\t');
        width = std::max(width, block.back().size());
    }
    // From the top left of the selected cells, else from the current cell.
    int row = m_grid->Row() >= 1 ? m_grid->Row() : 1;
    int col = m_grid->Col();
    if (const QList<QTableWidgetSelectionRange> ranges = m_grid->selectedRanges(); !ranges.isEmpty()) {
        row = ranges.first().topRow() + 1;
        col = ranges.first().leftColumn() + 1;
        for (const QTableWidgetSelectionRange& r : ranges) {
            row = std::min(row, r.topRow() + 1);
            col = std::min(col, r.leftColumn() + 1);
        }
    }
    // A start column that is not editable falls back to the first editable column. Block columns
    // fill consecutive entries of the editable list, so with columns {1, 3, 4} and a start at 3
    // there is room for 2, and a 3-wide block is refused.
    auto first = std::find(m_columns.begin(), m_columns.end(), col);
    if (first == m_columns.end()) first = m_columns.begin();
    const qsizetype room = m_columns.end() - first;
    if (width > room) {
        Refuse(QStringLiteral("粘贴的数据有%1列,从当前列起表格只能填入%2列,未粘贴。").arg(width).arg(room));
        return false;
    }
    // Messages name a column by its heading, else by its number.
    auto heading = [this](int col) {
        const QString h = m_grid->TextMatrix(0, col).simplified();
        return h.isEmpty() ? QStringLiteral("第%1").arg(col) : h;
    };
    // Numbers as a spreadsheet or a text editor writes them; an empty cell empties.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    for (qsizetype i = 0; i < block.size(); ++i)
        for (qsizetype j = 0; j < width; ++j) {
            // value(j) gives an empty string past the end of a short line, so ragged lines count
            // as empty cells.
            const QString cell = block[i].value(j).trimmed();
            if (!cell.isEmpty() && !number.match(cell).hasMatch()) {
                Refuse(QStringLiteral("第%1行“%2”列的“%3”不是数字,未粘贴任何数据。")
                           .arg(row + i)
                           .arg(heading(first[j]))
                           .arg(cell));
                return false;
            }
        }
    const int last = row + static_cast<int>(block.size()) - 1;
    // The grow callback is asked to provide rows up to last, and the row count is checked again
    // since it may not have grown far enough.
    if (last >= m_grid->Rows()) {
        if (!m_grow) {
            Refuse(QStringLiteral("表格只有%1行,放不下从第%2行起的%3行数据,未粘贴。")
                       .arg(m_grid->Rows() - 1)
                       .arg(row)
                       .arg(block.size()));
            return false;
        }
        if (!m_grow(last)) return false;
        if (last >= m_grid->Rows()) return false;
    }
    for (qsizetype i = 0; i < block.size(); ++i)
        for (qsizetype j = 0; j < width; ++j)
            if (!block[i].value(j).trimmed().isEmpty() && !Editable(row + static_cast<int>(i), first[j])) {
                Refuse(QStringLiteral("第%1行“%2”列不能填写,未粘贴任何数据。").arg(row + i).arg(heading(first[j])));
                return false;
            }
    for (qsizetype i = 0; i < block.size(); ++i)
        for (qsizetype j = 0; j < width; ++j)
            m_grid->SetTextMatrix(row + static_cast<int>(i), first[j], block[i].value(j).trimmed());
    // The pasted block ends up selected, with its top-left cell current.
    m_grid->SetCurrentCell(row, first[0]);
    m_grid->setRangeSelected(QTableWidgetSelectionRange(row - 1, first[0] - 1, last - 1, first[width - 1] - 1), true);
    return true;
}

// Empties the selected cells, or the current one when nothing is selected; cells that cannot be
// edited keep their text.
void CellEditor::ClearSelection() {
    if (!m_grid) return;
    Commit();
    QModelIndexList cells = m_grid->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && m_grid->currentIndex().isValid()) cells << m_grid->currentIndex();
    for (const QModelIndex& i : cells)
        if (Editable(i.row() + 1, i.column() + 1)) m_grid->SetTextMatrix(i.row() + 1, i.column() + 1, QString());
}

}  // namespace hv
