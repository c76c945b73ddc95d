#pragma once
// A text grid with one fixed heading row and one fixed row-number column,
// addressed as rows and columns from 0 like the forms expect: row 0 holds the
// headings, column 0 the row numbers, data starts at (1, 1). The heading of
// the row-number column (cell 0, 0) is shown in the grid's corner.
#include <functional>
#include <map>

#include <QStringList>
#include <QTableWidget>

namespace hv {

class CMSFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit CMSFlexGrid(QWidget* parent = nullptr);
    // Sets the number of data columns (besides the row-number column).
    void SetCols(int cols);
    int Cols() const { return columnCount() + 1; }

    // Number of rows including the heading row.
    int Rows() const { return rowCount() + 1; }
    void SetRows(int rows);
    int Row() const { return m_row; }
    void SetRow(int row) { m_row = row; }
    int Col() const { return m_col; }
    void SetCol(int col) { m_col = col; }
    // Scrolls so that row is the first visible one.
    void SetTopRow(int row);
    int TopRow() const;

    QString Text() const { return TextMatrix(m_row, m_col); }
    void SetText(const QString& text) { SetTextMatrix(m_row, m_col, text); }
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // Rectangle of the current cell in the grid's own coordinates.
    QRect CellRect() const;
    bool RowIsVisible(int row) const;

    // Makes (row, col) the current cell the user sees, scrolled into view.
    void SetCurrentCell(int row, int col);

    // Rows cut off by a smaller count keep their texts while the grid lives,
    // and come back when the count grows again over them.
    void SetKeepHiddenRows(bool keep) { m_keepHidden = keep; }
    // A new document: what the cut-off rows held no longer belongs to it.
    void ForgetHiddenRows() { m_hidden.clear(); }

    // The selected cells (else the current one) as tab-separated rows.
    QString SelectedText() const;
    // Copies SelectedText() to the clipboard.
    void CopySelection();
    // Where the grid takes typed data: the paste and clear of its context
    // menu and keys. Without them the grid is read-only (copy only).
    void SetEditHandlers(std::function<void(const QString&)> paste, std::function<void()> clear) {
        m_paste = std::move(paste);
        m_clear = std::move(clear);
    }

signals:
    // A data cell was clicked; Row and Col name it.
    void Click();

protected:
    // Paints the corner text (row 0, column 0) on the corner above the row
    // numbers, where the row-number column is wide enough for it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_row = 0;
    int m_col = 0;
    QString m_cornerText;
    QWidget* m_corner = nullptr;  // the corner button the view draws
    bool m_keepHidden = false;
    std::map<int, QStringList> m_hidden;  // row (from 1) → its data texts, for rows cut off
    std::function<void(const QString&)> m_paste;
    std::function<void()> m_clear;
};

}  // namespace hv
