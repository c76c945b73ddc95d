/*
 * Runs the regional-formula zone table. The grid is filled once from the zone data. A click, a
 * keyboard move or a double click sets the grid's current cell and has the binding compute. In
 * pick mode, switched on by PickCsCv through a shared record, each computation also stores the
 * zone's Cs/Cv, and a double click closes the dialog.
 */
#include "bridge/CRegionalFormulaDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "base/UiServices.h"
#include "bridge/RegionalFormula.h"
#include "calc/RegionalFormulaTool.h"
#include "ui_CRegionalFormulaDlg.h"

namespace hv {

// This is one instance for the whole run, written by PickCsCv and OnZone.
CsCvPick& SharedCsCvPick() {
    static CsCvPick pick;
    return pick;
}

double PickCsCv(QWidget* parent) {
    CsCvPick& pick = SharedCsCvPick();
    pick.m_bActive = true;
    pick.m_dValue = 0.0;
    {
        // The dialog lives only in this block, so it is destroyed before the stored value is read.
        CRegionalFormulaDlg dlg(parent);
        Ui().RunModal(dlg);
    }
    const double value = pick.m_dValue;
    // Resetting to defaults means a later ordinary run of the dialog stores nothing and does not
    // close on a double click.
    pick = CsCvPick{};
    return value;
}

CRegionalFormulaDlg::CRegionalFormulaDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CRegionalFormulaDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    FillGrid();
    connect(m_ui->buttonOK, &QPushButton::clicked, this, &QDialog::accept);
    m_binding = new CalculatorBinding(calc::RegionalFormulaTool(), this);

    CMSFlexGrid* grid = m_ui->gridZone;
    // A click, a move of the current cell by the keyboard and a double click
    // all compute for the zone; a double click in pick mode also closes.
    connect(grid, &CMSFlexGrid::Click, this, [this, grid] { OnZone(grid->Row() - 1, grid->Col() - 1); });
    // A cleared current cell reports row -1 and is ignored.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0) OnZone(row, column);
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        OnZone(row, column);
        // Outside pick mode a double click only computes.
        if (SharedCsCvPick().m_bActive) accept();
    });
    connect(m_ui->checkArea, &QCheckBox::toggled, this, &CRegionalFormulaDlg::OnAreaToggled);
}

CRegionalFormulaDlg::~CRegionalFormulaDlg() = default;

void CRegionalFormulaDlg::FillGrid() {
    CMSFlexGrid* grid = m_ui->gridZone;
    const std::vector<std::string> titles = RegionalZoneColumnTitles();
    grid->SetCols(static_cast<int>(titles.size()) - 1);
    // One heading row sits above the zones, so zone z is on grid row z + 1.
    grid->SetRows(kRegionalZoneCount + 1);
    for (int col = 0; col < static_cast<int>(titles.size()); ++col)
        grid->SetTextMatrix(0, col, QString::fromStdString(titles[static_cast<std::size_t>(col)]));
    for (int zone = 0; zone < kRegionalZoneCount; ++zone)
        for (int col = 0; col < static_cast<int>(titles.size()); ++col)
            grid->SetTextMatrix(zone + 1, col, QString::fromStdString(RegionalZoneCellText(zone, col)));
    // The zone clicked shows as a highlighted row; the row headings (the zone
    // numbers) are not to be clicked.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setSectionsClickable(false);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->verticalHeader()->setMinimumWidth(grid->fontMetrics().horizontalAdvance(grid->TextMatrix(0, 0)) + 12);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QTableWidgetItem* name = grid->item(row, 0)) name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every column as wide as its widest text, the figures alike; the grid as
    // wide as its columns and some twenty rows high.
    grid->resizeColumnsToContents();
    // Columns 1 onwards share one width: the widest of them plus 8. Widths of 40 and 52 give 60
    // for both.
    int figures = 0;
    for (int col = 1; col < grid->columnCount(); ++col) figures = std::max(figures, grid->columnWidth(col) + 8);
    for (int col = 1; col < grid->columnCount(); ++col) grid->setColumnWidth(col, figures);
    const int rowNumbers = std::max(grid->verticalHeader()->sizeHint().width(), grid->verticalHeader()->minimumWidth());
    // The width covers the row numbers, every column, a vertical scroll bar, both frames and 4
    // spare pixels; the height fits twenty default rows.
    grid->setMinimumSize(rowNumbers + grid->horizontalHeader()->length() + grid->verticalScrollBar()->sizeHint().width() +
                             2 * grid->frameWidth() + 4,
                         20 * grid->verticalHeader()->defaultSectionSize());
}

void CRegionalFormulaDlg::OnZone(int row, int column) {
    CMSFlexGrid* grid = m_ui->gridZone;
    // The handlers pass data positions counted from 0, while the grid counts its heading row and
    // column, so data cell (0, 0) becomes grid cell (1, 1).
    grid->SetRow(row + 1);
    grid->SetCol(column + 1);
    m_binding->Compute();
    // The value is read back from the grid's current cell after Compute, and stored only while a
    // pick is active.
    if (SharedCsCvPick().m_bActive) SharedCsCvPick().m_dValue = PickedCsCv(grid->Row(), grid->Col());
}

void CRegionalFormulaDlg::OnAreaToggled(bool checked) {
    // Ticking the box puts the cursor in the area field with its text selected, ready to be typed
    // over.
    if (checked) {
        m_ui->editF->setFocus();
        m_ui->editF->selectAll();
        return;
    }
    // Without an area there are no discharges.
    for (QLineEdit* e : {m_ui->editQ, m_ui->editQ1, m_ui->editQ2}) e->clear();
}

}  // namespace hv
