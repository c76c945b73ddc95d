#pragma once
// In-place editing of a CMSFlexGrid: a single-line edit box on the form is
// moved over the clicked cell, and its text is written back into the cell.
#include <functional>
#include <vector>

#include <QLineEdit>

namespace hv {

class CMSFlexGrid;

class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    // form: the editor's parent (the form, not the grid). editableColumns: the
    // data columns that can be edited, in Enter order (e.g. {1, 2}).
    CellEditor(QWidget* form, CMSFlexGrid* grid, std::vector<int> editableColumns);

    // A further condition on the cells of the editable columns (e.g. a column
    // that is edited only on some rows); clicks and Enter pass over the others.
    void SetCellFilter(std::function<bool(int row, int col)> editable) { m_filter = std::move(editable); }
    // A click on the grid while the editor is open commits it and then goes on
    // to the clicked cell (which may open the editor there), as when the grid
    // takes the focus; by default such a click only commits and closes.
    void SetClickGoesOn(bool on) { m_clickGoesOn = on; }
    // How a paste longer than the grid gets its rows: the form raises its
    // count field to rows (data rows) and sizes the grid. False when the form
    // refused (it has said why).
    void SetGrowRows(std::function<bool(int rows)> grow) { m_grow = std::move(grow); }

    // Grid click: commits and closes an open editor, or opens it over the current cell.
    void OnGridClick();
    // Writes the text into its cell and hides the editor.
    void Commit();
    // Moves to the next editable cell in reading order and opens the editor there.
    void EnterKey();
    // Places the editor over the grid's current cell, shows it and selects its text.
    void ShowAtCurrentCell();
    // Closes the editor and leaves the cell as it was.
    void Cancel();
    // Pastes a tab-separated block (rows by line) from the top left of the
    // selected cells (else from the current cell). A
    // block that does not fit the editable columns, or holds a cell that is
    // not a number, is refused with a message and nothing is pasted. True
    // when pasted.
    bool PasteBlock(const QString& text);
    // Empties the selected cells (else the current one) of the editable columns.
    void ClearSelection();

    int EditRow() const { return m_row; }
    int EditCol() const { return m_col; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Editable(int row, int col) const;
    // The grid's key handling while the editor is closed.
    bool GridKey(QKeyEvent* key);
    // The next (forward) or previous editable cell in reading order from
    // (row, col); false past the last (first) one.
    bool Step(int& row, int& col, bool forward) const;
    // Commits and moves the editor to (row, col), scrolled into view.
    void MoveEditorTo(int row, int col);
    void Refuse(const QString& text);
    CMSFlexGrid* m_grid;     // cleared when the grid goes
    QObject* m_viewport;
    bool m_eatRelease = false;  // the release of a press that closed the editor
    std::vector<int> m_columns;
    std::function<bool(int, int)> m_filter;
    bool m_clickGoesOn = false;
    std::function<bool(int)> m_grow;
    int m_row = 0;
    int m_col = 0;
};

}  // namespace hv
