/*
 * Shows one constant culvert capacity table, chosen by its kind, as a read-only grid with its
 * title and note, sized so every column fits its text.
 */
#include "culvert/CCulvertTableDlg.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

#include "grid/CMSFlexGrid.h"
#include "ui_CCulvertTableDlg.h"

namespace hv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CCulvertTableDlg::CCulvertTableDlg(CulvertTableKind kind, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CCulvertTableDlg>()) {
    m_ui->setupUi(this);
    const CulvertTable& table = GetCulvertTable(kind);
    setWindowTitle(QString::fromUtf8(table.m_szTitle));
    m_ui->labelNote->setText(QString::fromUtf8(table.m_szNote));

    CMSFlexGrid* grid = m_ui->gridTable;
    const std::vector<std::string> headers = table.ColumnHeaders();
    // SetCols counts the columns after column 0, so five headers give SetCols(4) and columns 0 to
    // 4, with the first header over the row numbers.
    grid->SetCols(static_cast<int>(headers.size()) - 1);
    // Row 0 holds the headers, so table row k goes to grid row k + 1.
    grid->SetRows(table.RowCount() + 1);
    for (int c = 0; c < static_cast<int>(headers.size()); ++c) grid->SetTextMatrix(0, c, Q(headers[c]));
    for (int k = 0; k < table.RowCount(); ++k) {
        const std::vector<std::string> cells = table.RowTexts(k);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) grid->SetTextMatrix(k + 1, c, Q(cells[c]));
    }
    // Each column as wide as its widest text, with a margin; the grid wide
    // enough for every column where the screen allows.
    grid->resizeColumnsToContents();
    const QHeaderView* numbers = grid->verticalHeader();
    // The start width is the row-number header, the vertical scroll bar, both frame edges and 4
    // pixels; each column then adds its content width plus 12.
    int width = std::max(numbers->sizeHint().width(), numbers->minimumWidth()) +
                grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth() + 4;
    for (int c = 0; c < grid->columnCount(); ++c) {
        grid->setColumnWidth(c, grid->columnWidth(c) + 12);
        width += grid->columnWidth(c);
    }
    // Capped at 1200 pixels: columns of 300 pixels each total 1200 after four, and wider tables
    // scroll instead.
    grid->setMinimumWidth(std::min(width, 1200));

    connect(m_ui->buttonClose, &QPushButton::clicked, this, &QDialog::accept);
}

CCulvertTableDlg::~CCulvertTableDlg() = default;

CMSFlexGrid* CCulvertTableDlg::Grid() const { return m_ui->gridTable; }

}  // namespace hv
