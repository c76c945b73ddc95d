/*
 * Builds the rating-table dialog in code: stage-range fields and buttons in one row, with the grid
 * and curve side by side below. The dialog holds its own copy of the form's document, the default
 * range and the current table. Compute replaces the table from the fields. ShowTable redraws the
 * grid and curve from the table and enables copy and export only for a good table. Copy takes the
 * grid text, while CSV export takes the table itself.
 */
#include "xtf/CRatingDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogSupport.h"
#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "common/FileIo.h"
#include "common/TextNumber.h"
#include "grid/CMSFlexGrid.h"
#include "xtf/RatingCurveGraph.h"

namespace hv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CRatingDlg::CRatingDlg(const CXTFDoc& doc, const RatingRange& range, RatingTable table, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_range(range), m_table(std::move(table)) {
    setObjectName("CRatingDlg");
    setWindowTitle(QStringLiteral("水位流量关系"));

    auto* fields = new QGroupBox(QStringLiteral("水位范围"), this);
    auto* fl = new QHBoxLayout(fields);
    // Each field is a label plus a 90-pixel edit showing its value through SetFieldValue, added
    // left to right in call order.
    auto field = [&](const QString& label, const char* name, double value) {
        fl->addWidget(new QLabel(label, fields));
        auto* e = new QLineEdit(fields);
        e->setObjectName(name);
        e->setFixedWidth(90);
        SetFieldValue(e, value);
        fl->addWidget(e);
        return e;
    };
    m_from = field(QStringLiteral("起始水位"), "editFrom", range.from);
    m_to = field(QStringLiteral("终止水位"), "editTo", range.to);
    m_step = field(QStringLiteral("水位步距"), "editStep", range.step);
    fl->addWidget(new QLabel(QStringLiteral("m"), fields));
    fl->addStretch(1);

    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, fields);
        b->setObjectName(name);
        b->setAutoDefault(false);
        fl->addWidget(b);
        return b;
    };
    QPushButton* compute = button(QStringLiteral("计 算"), "btnCompute");
    // Compute is the default button, so Return in a range field recomputes. The other buttons have
    // auto-default off, so focusing one does not take Return from it.
    compute->setDefault(true);
    m_copy = button(QStringLiteral("复制表格"), "btnCopy");
    m_export = button(QStringLiteral("导出CSV..."), "btnExportCsv");
    QPushButton* close = button(QStringLiteral("关 闭"), "btnClose");

    m_grid = new CMSFlexGrid(this);
    m_grid->setObjectName("gridRating");
    // Title c goes to text column c+1 and text column 0 holds the row number, while the 72-pixel
    // widths are set on view columns 0 and up.
    const std::vector<std::string> titles = RatingColumnTitles();
    m_grid->SetCols(static_cast<int>(titles.size()));
    m_grid->SetRows(1);
    for (std::size_t c = 0; c < titles.size(); ++c) {
        m_grid->SetTextMatrix(0, static_cast<int>(c) + 1, Q(titles[c]));
        m_grid->setColumnWidth(static_cast<int>(c), 72);
    }
    m_grid->SetTextMatrix(0, 0, QStringLiteral("序号"));
    m_grid->setMinimumWidth(560);

    m_graph = new RatingCurveGraph(this);
    m_graph->setMinimumSize(300, 300);

    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 5);
    body->addWidget(m_graph, 3);
    auto* note = new QLabel(QStringLiteral("各水位按“水位计算流量”的方法计算,水位范围为断面最低点至最高点;单位 m、m³/s、m/s、m²。"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fields);
    layout->addLayout(body, 1);
    layout->addWidget(note);
    resize(1260, 600);

    connect(compute, &QPushButton::clicked, this, [this] { Compute(); });
    connect(m_copy, &QPushButton::clicked, this, &CRatingDlg::OnCopy);
    connect(m_export, &QPushButton::clicked, this, &CRatingDlg::OnExportCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The table passed in is shown at once, so the dialog opens with the grid and curve already
    // filled.
    ShowTable();
}

double CRatingDlg::FieldOrDefault(const QLineEdit* edit, double exact) const {
    // Example: a field still showing exactly Fmt3(from) returns range.from unrounded. Any other
    // text, including the same value typed differently, is parsed with FieldValue.
    if (edit->text() == Q(Fmt3(exact))) return exact;
    return FieldValue(edit);
}

bool CRatingDlg::Compute() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The step field is always parsed; only the two ends can stand for their exact defaults.
    m_table = ComputeRatingTable(m_doc, FieldOrDefault(m_from, m_range.from), FieldOrDefault(m_to, m_range.to),
                                 FieldValue(m_step));
    // The wait cursor is restored before any message, so the message box never shows it.
    QApplication::restoreOverrideCursor();
    // ShowTable also runs for a refused table, so the grid and curve follow it and copy and export
    // turn off.
    ShowTable();
    if (!m_table.ok) {
        Ui().Message(this, Q(m_table.message));
        return false;
    }
    return true;
}

void CRatingDlg::ShowTable() {
    const int rows = static_cast<int>(m_table.rows.size());
    // Grid rows are the table rows plus the heading row. View item (r, c) is text cell (r+1, c+1),
    // which is how the right alignment reaches the number just written.
    m_grid->SetRows(rows + 1);
    for (int r = 0; r < rows; ++r) {
        m_grid->SetTextMatrix(r + 1, 0, QString::number(r + 1));
        const std::vector<double> values = RatingRowValues(m_table.rows[static_cast<std::size_t>(r)]);
        for (std::size_t c = 0; c < values.size(); ++c) {
            m_grid->SetTextMatrix(r + 1, static_cast<int>(c) + 1, Q(Fmt3(values[c])));
            if (QTableWidgetItem* it = m_grid->item(r, static_cast<int>(c)))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The curve gets the same rows as the grid.
    m_graph->SetRows(m_table.rows);
    m_copy->setEnabled(m_table.ok);
    m_export->setEnabled(m_table.ok);
}

void CRatingDlg::OnCopy() {
    // tab-separated, as spreadsheets paste it
    QString text;
    // Every grid row is copied, heading included. Cells are joined by tabs and each row ends with
    // a newline; text column 0 (the row numbers) is left out.
    for (int r = 0; r < m_grid->Rows(); ++r) {
        for (int c = 1; c < m_grid->Cols(); ++c) text += (c > 1 ? "\t" : "") + m_grid->TextMatrix(r, c);
        text += '\n';
    }
    QApplication::clipboard()->setText(text);
}

void CRatingDlg::OnExportCsv() {
    // Nothing is written without a good table.
    if (!m_table.ok) return;
    const QString path = Ui().SaveFileName(this, QStringLiteral("导出水位流量关系"),
                                           DialogFolder(Q(m_doc.m_strFilePath)),
                                           QStringLiteral("CSV文件|*.csv|所有文件|*.*|"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    RememberDialogFolder(path);
    // The Refusal tests true when the write failed and holds the reason, which is shown after the
    // path.
    if (const Refusal error = WriteFileAtomic(path.toStdString(), RatingCsv(m_table)))
        Ui().Message(this, QStringLiteral("无法写文件:") + path + " (" + Q(*error) + ")");
}

}  // namespace hv
