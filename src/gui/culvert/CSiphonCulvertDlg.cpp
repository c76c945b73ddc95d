#include "culvert/CSiphonCulvertDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "base/UiServices.h"
#include "calc/SiphonCulvertTool.h"
#include "common/TextNumber.h"
#include "culvert/SiphonBends.h"
#include "grid/CellEditor.h"
#include "grid/CMSFlexGrid.h"
#include "ui_CSiphonCulvertDlg.h"

namespace hv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Grid columns after the row number.
constexpr int kTypeColumn = 1;
constexpr int kAngleColumn = 2;
constexpr int kRadiusColumn = 3;
}  // namespace

CSiphonCulvertDlg::CSiphonCulvertDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CSiphonCulvertDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);

    CMSFlexGrid* grid = m_ui->gridBends;
    grid->SetCols(3);
    grid->SetRows(1);
    grid->SetTextMatrix(0, 0, QStringLiteral("序号"));
    grid->SetTextMatrix(0, kTypeColumn, QStringLiteral("类  型"));
    grid->SetTextMatrix(0, kAngleColumn, QStringLiteral("转  角"));
    grid->SetTextMatrix(0, kRadiusColumn, QStringLiteral("半  径"));
    for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, 80);

    // Angle and radius are typed in place; a radius belongs to a gentle bend only.
    m_cellEditor = new CellEditor(this, grid, {kAngleColumn, kRadiusColumn});
    m_cellEditor->SetCellFilter([grid](int row, int col) {
        return col != kRadiusColumn || grid->TextMatrix(row, kTypeColumn) == QString::fromUtf8(kSiphonGentleBend);
    });
    m_cellEditor->SetClickGoesOn(true);
    connect(grid, &CMSFlexGrid::Click, this, &CSiphonCulvertDlg::OnBendCellClicked);

    const calc::CalcTool& tool = calc::SiphonCulvertTool();
    m_binding = new CalculatorBinding(tool, this);
    m_binding->SetTextSource("bends", [this] { return BendsText(); }, grid);

    // Opening rows: the description's bends in a grid of "转弯个数" rows.
    ApplyBendCount();
    const SiphonBendRows rows = ParseSiphonBendRows(tool.FindInput("bends")->m_strDefault);
    for (int r = 0; r < static_cast<int>(rows.m_aRows.size()) && r + 1 < grid->Rows(); ++r) {
        grid->SetTextMatrix(r + 1, kTypeColumn, Q(rows.m_aRows[r].m_strType));
        grid->SetTextMatrix(r + 1, kAngleColumn, Q(rows.m_aRows[r].m_strAngle));
        grid->SetTextMatrix(r + 1, kRadiusColumn, Q(rows.m_aRows[r].m_strRadius));
    }
    connect(m_ui->editN, &QLineEdit::editingFinished, this, &CSiphonCulvertDlg::ApplyBendCount);
}

CSiphonCulvertDlg::~CSiphonCulvertDlg() = default;

CMSFlexGrid* CSiphonCulvertDlg::BendsGrid() const { return m_ui->gridBends; }

void CSiphonCulvertDlg::ApplyBendCount() {
    CMSFlexGrid* grid = m_ui->gridBends;
    const int count = FieldInt(m_ui->editN);
    if (count > kSiphonMaxBends) {
        // No grid of that size: the field goes back to the rows there are.
        Ui().Message(this, QString::fromUtf8(kSiphonTooManyBends));
        m_ui->editN->setText(Q(Format("%d", grid->Rows() - 1)));
        return;
    }
    // Rows that stay keep their cells; new rows come empty.
    grid->SetRows(count > 0 ? count + 1 : 1);
    for (int r = 1; r < grid->Rows(); ++r) grid->SetTextMatrix(r, 0, Q(Format("%d", r)));
}

void CSiphonCulvertDlg::OnBendCellClicked() {
    CMSFlexGrid* grid = m_ui->gridBends;
    const int row = grid->Row();
    if (row <= 0 || grid->Col() != kTypeColumn) return;
    // A sharp bend becomes gentle; a gentle or untyped one sharp. The radius
    // of the old type does not carry over.
    const bool sharp = grid->TextMatrix(row, kTypeColumn) == QString::fromUtf8(kSiphonSharpBend);
    grid->SetTextMatrix(row, kTypeColumn, QString::fromUtf8(sharp ? kSiphonGentleBend : kSiphonSharpBend));
    grid->SetTextMatrix(row, kRadiusColumn, QString());
}

std::string CSiphonCulvertDlg::BendsText() const {
    const CMSFlexGrid* grid = m_ui->gridBends;
    std::vector<SiphonBendCells> rows;
    for (int r = 1; r < grid->Rows(); ++r)
        rows.push_back({grid->TextMatrix(r, kTypeColumn).toStdString(), grid->TextMatrix(r, kAngleColumn).toStdString(),
                        grid->TextMatrix(r, kRadiusColumn).toStdString()});
    return SiphonBendsText(rows);
}

}  // namespace hv
