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

    // Grid click: commits and closes an open editor, or opens it over the current cell.
    void OnGridClick();
    // Writes the text into its cell and hides the editor.
    void Commit();
    // Moves to the next editable cell in reading order and opens the editor there.
    void EnterKey();
    // Places the editor over the grid's current cell, shows it and selects its text.
    void ShowAtCurrentCell();

    int EditRow() const { return m_row; }
    int EditCol() const { return m_col; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Editable(int row, int col) const;
    CMSFlexGrid* m_grid;     // cleared when the grid goes
    QObject* m_viewport;
    bool m_eatRelease = false;  // the release of a press that closed the editor
    std::vector<int> m_columns;
    std::function<bool(int, int)> m_filter;
    bool m_clickGoesOn = false;
    int m_row = 0;
    int m_col = 0;
};

}  // namespace hv
