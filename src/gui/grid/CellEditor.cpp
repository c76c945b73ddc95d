#include "grid/CellEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "grid/CMSFlexGrid.h"

namespace hv {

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
    connect(grid, &QObject::destroyed, this, [this] {
        m_grid = nullptr;
        m_viewport = nullptr;
    });
}

bool CellEditor::Editable(int row, int col) const {
    return std::find(m_columns.begin(), m_columns.end(), col) != m_columns.end() && (!m_filter || m_filter(row, col));
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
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
    return QLineEdit::eventFilter(watched, event);
}

void CellEditor::OnGridClick() {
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
    const QRect cell = m_grid->CellRect();
    const QPoint topLeft = m_grid->mapTo(parentWidget(), cell.topLeft());
    setGeometry(QRect(topLeft, cell.size()));
    setText(m_grid->TextMatrix(m_row, m_col));
    show();
    raise();
    setFocus(Qt::MouseFocusReason);
    selectAll();
}

void CellEditor::Commit() {
    if (!isVisible()) return;
    if (m_grid) m_grid->SetTextMatrix(m_row, m_col, text());
    hide();  // the focus-out that hiding causes finds the editor hidden and writes nothing
    clear();
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isVisible()) {
        if (m_grid) m_grid->SetTextMatrix(m_row, m_col, text());
        hide();
        clear();
    }
}

void CellEditor::EnterKey() {
    if (!m_grid || m_columns.empty()) return;
    m_grid->SetTextMatrix(m_row, m_col, text());
    hide();
    clear();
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
    if (!Editable(row, col)) return;
    m_grid->SetRow(row);
    m_grid->SetCol(col);
    if (!m_grid->RowIsVisible(row)) m_grid->SetTopRow(row);
    ShowAtCurrentCell();
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EnterKey();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace hv
