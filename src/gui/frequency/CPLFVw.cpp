#include "frequency/CPLFVw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QFocusEvent>
#include <QCheckBox>
#include <QHeaderView>
#include <QRegularExpressionValidator>

#include "base/DialogSupport.h"
#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "bridge/CRegionalFormulaDlg.h"
#include "common/DocumentIo.h"
#include "common/Report.h"
#include "common/TextNumber.h"
#include "drawing/DrawingFill.h"
#include "drawing/ExportDrawing.h"
#include "frequency/PlfAutoFit.h"
#include "frequency/PlfComputation.h"
#include "frequency/PlfExtraordinary.h"
#include "figures/FigureDocuments.h"
#include "frequency/PlfCurveGraph.h"
#include "frequency/PlfReport.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "ui_CPLFVw.h"

namespace hv {

namespace {

const QString kDataFilter = QStringLiteral("频率法数据文件(*.plf)|*.plf|");
const QString kReportFilter = QStringLiteral("频率法输出文件(*.plx)|*.plx|所有文件|*.*|");
const QString kClearQuestion = QStringLiteral("此操作将删除所有文档内部数据!\n\t是否继续?");

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

void SetHeadings(CMSFlexGrid* grid, const char* c0, const char* c1, const char* c2) {
    grid->SetCols(2);
    grid->SetRows(1);
    grid->SetTextMatrix(0, 0, QString::fromUtf8(c0));
    grid->SetTextMatrix(0, 1, QString::fromUtf8(c1));
    grid->SetTextMatrix(0, 2, QString::fromUtf8(c2));
}

// The year is the whole part of the number typed, truncated towards zero.
std::int32_t YearOf(const QString& text) {
    const double v = TextToDouble(S(text));
    if (!std::isfinite(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), lo, hi));
}

// One result grid: row i holds i, the design frequency and the discharge.
void FillCurveGrid(CMSFlexGrid* grid, const std::vector<double>& freq, const std::vector<double>& flows) {
    const int rows = static_cast<int>(std::min(freq.size(), flows.size()));
    grid->SetRows(rows + 1);
    for (int i = 1; i <= rows; ++i) {
        grid->SetTextMatrix(i, 0, QString::number(i));
        grid->SetTextMatrix(i, 1, Q(Fmt3(freq[i - 1])));
        grid->SetTextMatrix(i, 2, Q(Fmt3(flows[i - 1])));
    }
}

}  // namespace

CPLFVw::CPLFVw(QWidget* parent) : CFormView(parent), ui(new Ui::CPLFVw) {
    ui->setupUi(this);
    setObjectName("CPLFVw");
    ShowReadOnlyFieldsGrey(this);

    // Digits only; four of them keep the grid to a size a form can show.
    ui->editFloodCount->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
    ui->editFloodCount->installEventFilter(this);
    connect(ui->editFloodCount, &QLineEdit::returnPressed, this, [this] { OnFloodCountChanged(false); });

    SetHeadings(ui->gridFloods, "编号", "年份   ", "  流量(m^3/s)");
    ui->gridFloods->setColumnWidth(0, 70);
    ui->gridFloods->horizontalHeader()->setStretchLastSection(true);
    // The year and the discharge are typed, in this order.
    m_cellEditor = new CellEditor(this, ui->gridFloods, {1, 2});
    // A pasted block longer than the grid raises 实测洪水个数.
    m_cellEditor->SetGrowRows([this](int rows) {
        if (rows > kMaxFloods) {
            Ui().Message(this, QStringLiteral("实测洪水个数最多为%1个!").arg(kMaxFloods));
            return false;
        }
        ui->editFloodCount->setText(QString::number(rows));
        OnFloodCountChanged(false);
        return true;
    });
    // A click on the grid leaves the focus where it was (the open cell editor
    // must keep it), so a count just typed is applied here as its focus loss
    // would, before the click finds its cell.
    ui->gridFloods->viewport()->installEventFilter(this);

    SetHeadings(ui->gridTheory, "序号", "理论频率(%)  ", "   设计流量(m^3)");
    SetHeadings(ui->gridFit, "序号", "适线频率(%)  ", "   设计流量(m^3)");
    for (CMSFlexGrid* g : {ui->gridTheory, ui->gridFit}) {
        g->setColumnWidth(0, 95);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    for (QLineEdit* e : ResultEdits()) e->setFocusPolicy(Qt::ClickFocus);

    ui->graphCurves->SetFigureSource([this](Figure& f) {
        if (!m_doc.m_bComputed) return false;
        f = FrequencyFigure(m_doc, FigureName());
        return true;
    });

    connect(ui->btnRedraw, &QPushButton::clicked, ui->graphCurves, qOverload<>(&QWidget::update));
    connect(ui->btnCompute, &QPushButton::clicked, this, &CPLFVw::OnCompute);
    connect(ui->btnReport, &QPushButton::clicked, this, &CPLFVw::OnReport);
    connect(ui->btnDwg, &QPushButton::clicked, this, &CPLFVw::OnExportDwg);
    // The Cs/Cv of the zone picked in the regional table; 0.000 when none was.
    connect(ui->btnLookupCsCv, &QPushButton::clicked, this, [this] { SetFieldValue(ui->editCsCv, PickCsCv(this)); });

    // Extraordinary floods: N, their number (which sizes their grid) and
    // their years and discharges, typed as in the flood grid.
    ui->editSurveyYears->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), this));
    ui->editExtraCount->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this));
    connect(ui->editExtraCount, &QLineEdit::editingFinished, this, &CPLFVw::OnExtraCountChanged);
    SetHeadings(ui->gridExtra, "编号", "年份", "流量(m^3/s)");
    ui->gridExtra->setColumnWidth(0, 40);
    ui->gridExtra->horizontalHeader()->setStretchLastSection(true);
    m_extraEditor = new CellEditor(this, ui->gridExtra, {1, 2});
    m_extraEditor->setObjectName("CellEditorExtra");

    // Automatic fit: the bounds are read only while their box is ticked.
    connect(ui->btnAutoFit, &QPushButton::clicked, this, &CPLFVw::OnAutoFit);
    auto boundsEnabled = [this](bool on) {
        ui->editCsCvMin->setEnabled(on);
        ui->editCsCvMax->setEnabled(on);
    };
    connect(ui->checkBoundCsCv, &QCheckBox::toggled, this, boundsEnabled);
    boundsEnabled(false);
    ui->editSumSquares->setFocusPolicy(Qt::ClickFocus);
}

CPLFVw::~CPLFVw() = default;

QList<QLineEdit*> CPLFVw::ResultEdits() const {
    return {ui->editTheoryMean, ui->editTheoryCsCv, ui->editTheoryCv, ui->editTheoryCs,
            ui->editFitMean,    ui->editFitCsCv,    ui->editFitCv,    ui->editFitCs};
}

// ---- view ↔ document -----------------------------------------------------------

void CPLFVw::ViewToDoc(CPLFDoc& d) const {
    d.m_nFloods = FieldInt(ui->editFloodCount);
    d.m_dCsCvInput = FieldValue(ui->editCsCv);
    d.m_aYears.clear();
    d.m_aFlows.clear();
    // Only rows the grid has: a count typed but not yet applied to the grid
    // is caught by the computation's own check.
    const int rows = std::clamp(d.m_nFloods, 0, ui->gridFloods->Rows() - 1);
    for (int r = 1; r <= rows; ++r) {
        d.m_aYears.push_back(YearOf(ui->gridFloods->TextMatrix(r, 1)));
        d.m_aFlows.push_back(TextToDouble(S(ui->gridFloods->TextMatrix(r, 2))));
    }
    d.m_nSurveyYears = FieldInt(ui->editSurveyYears);
    d.m_aExtraYears.clear();
    d.m_aExtraFlows.clear();
    const int extra = std::clamp(FieldInt(ui->editExtraCount), 0, ui->gridExtra->Rows() - 1);
    for (int r = 1; r <= extra; ++r) {
        d.m_aExtraYears.push_back(YearOf(ui->gridExtra->TextMatrix(r, 1)));
        d.m_aExtraFlows.push_back(TextToDouble(S(ui->gridExtra->TextMatrix(r, 2))));
    }
}

void CPLFVw::OnExtraCountChanged() {
    const int rows = std::clamp(FieldInt(ui->editExtraCount), 0, kMaxExtraFloods);
    ui->gridExtra->SetRows(rows + 1);
    for (int i = 1; i <= rows; ++i) ui->gridExtra->SetTextMatrix(i, 0, QString::number(i));
}

void CPLFVw::DocToView() {
    const CPLFDoc& d = m_doc;
    ui->editFloodCount->setText(QString::number(d.m_nFloods));
    SetFieldValue(ui->editCsCv, d.m_dCsCvInput);
    CMSFlexGrid* grid = ui->gridFloods;
    const int n = std::clamp(d.m_nFloods, 0, kMaxFloods);
    grid->SetRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        grid->SetTextMatrix(i, 0, QString::number(i));
        grid->SetTextMatrix(i, 1, k < d.m_aYears.size() ? QString::number(d.m_aYears[k]) : QString());
        grid->SetTextMatrix(i, 2, k < d.m_aFlows.size() ? Q(Fmt3(d.m_aFlows[k])) : QString());
    }
    // An empty N and count for a document without extraordinary floods.
    const int extra = static_cast<int>(std::min(d.m_aExtraYears.size(), d.m_aExtraFlows.size()));
    ui->editSurveyYears->setText(d.m_nSurveyYears != 0 ? QString::number(d.m_nSurveyYears) : QString());
    ui->editExtraCount->setText(extra != 0 ? QString::number(extra) : QString());
    ui->gridExtra->SetRows(std::min(extra, kMaxExtraFloods) + 1);
    for (int i = 1; i <= std::min(extra, kMaxExtraFloods); ++i) {
        ui->gridExtra->SetTextMatrix(i, 0, QString::number(i));
        ui->gridExtra->SetTextMatrix(i, 1, QString::number(d.m_aExtraYears[i - 1]));
        ui->gridExtra->SetTextMatrix(i, 2, Q(Fmt3(d.m_aExtraFlows[i - 1])));
    }
    FillResults();
    ui->graphCurves->update();
}

void CPLFVw::FillResults() {
    const CPLFDoc& d = m_doc;
    ui->graphCurves->update();  // the extraordinary floods are drawn from the document
    if (!d.m_bComputed) {
        for (QLineEdit* e : ResultEdits()) e->clear();
        ui->editSumSquares->clear();
        ui->gridTheory->SetRows(1);
        ui->gridFit->SetRows(1);
        return;
    }
    SetFieldValue(ui->editTheoryMean, d.m_dMean);
    SetFieldValue(ui->editTheoryCsCv, d.m_dCsCvTheory);
    SetFieldValue(ui->editTheoryCv, d.m_dCvTheory);
    SetFieldValue(ui->editTheoryCs, d.m_dCsTheory);
    FillCurveGrid(ui->gridTheory, d.m_aDesignFreq, d.m_aTheoryFlows);
    SetFieldValue(ui->editFitMean, d.m_dFitMean);
    SetFieldValue(ui->editFitCsCv, d.m_dFitCsCv);
    SetFieldValue(ui->editFitCv, d.m_dFitCv);
    SetFieldValue(ui->editFitCs, d.m_dFitCs);
    FillCurveGrid(ui->gridFit, d.m_aDesignFreq, d.m_aFitFlows);
    // How far the fitted curve, manual or automatic, lies from the empirical points.
    const double ss = PlfFitSumOfSquares(d);
    if (std::isfinite(ss)) SetFieldValue(ui->editSumSquares, ss);
    else ui->editSumSquares->clear();
}

// ---- first display and document-level open -------------------------------------

void CPLFVw::InitialUpdate() {
    if (m_doc.m_strFilePath != "Untitled") {
        DocToView();
        SetTitle(DocumentPath());
    }
    MarkSaved();
}

// ---- form handlers ---------------------------------------------------------------

bool CPLFVw::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->editFloodCount && event->type() == QEvent::FocusOut) {
        // Not when a menu pops up, the program loses the screen to another
        // one, or the window is going away.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible())
            OnFloodCountChanged(true);
    }
    if (watched == ui->gridFloods->viewport() && event->type() == QEvent::MouseButtonPress &&
        ui->editFloodCount->hasFocus())
        OnFloodCountChanged(true);
    return CDocumentView::eventFilter(watched, event);
}

void CPLFVw::OnFloodCountChanged(bool amidFocusChange) {
    const int n = FieldInt(ui->editFloodCount);
    CMSFlexGrid* grid = ui->gridFloods;
    if (n <= 3) {
        grid->SetRows(1);
        // A message box opened while the focus is moving, or while the click
        // that moves it is being delivered, would take that click's place;
        // it follows as soon as the click has been handled.
        if (amidFocusChange)
            QMetaObject::invokeMethod(
                this, [this] { Ui().Message(this, QString::fromUtf8(kPlfTooFewFloods)); }, Qt::QueuedConnection);
        else
            Ui().Message(this, QString::fromUtf8(kPlfTooFewFloods));
        return;
    }
    const int rows = std::min(n, kMaxFloods);
    grid->SetRows(rows + 1);
    for (int i = 1; i <= rows; ++i) grid->SetTextMatrix(i, 0, QString::number(i));
}

// What the user has typed but not yet handed over: the open cell, and a
// count still in its box, applied as leaving the box would.
void CPLFVw::CommitEdits() {
    m_cellEditor->Commit();
    m_extraEditor->Commit();
    if (ui->editExtraCount->hasFocus()) OnExtraCountChanged();
    if (ui->editFloodCount->hasFocus()) OnFloodCountChanged(false);
}

// ---- 编辑 commands -----------------------------------------------------------------

void CPLFVw::OnCompute() {
    CommitEdits();
    ViewToDoc(m_doc);
    const PlfResult r = RunPlfComputation(m_doc);
    // Too few floods: the count box has already said so.
    if (r.status == PlfStatus::TooFewFloods) return;
    if (!r.ok()) {
        Ui().Message(this, Q(r.message));
        return;
    }
    DocToView();
}

// 自动适线: the computation with the fitted curve found by least squares in
// place of the manual one; the fitted Cs/Cv goes into the Cs/Cv field.
void CPLFVw::OnAutoFit() {
    CommitEdits();
    ViewToDoc(m_doc);
    PlfFitOptions o;
    o.fixMean = ui->checkFixMean->isChecked();
    o.boundCsCv = ui->checkBoundCsCv->isChecked();
    o.csCvMin = FieldValue(ui->editCsCvMin);
    o.csCvMax = FieldValue(ui->editCsCvMax);
    const PlfAutoFitResult r = RunPlfAutoFit(m_doc, o);
    if (r.computation.status == PlfStatus::TooFewFloods) return;
    if (!r.ok()) {
        Ui().Message(this, Q(r.message()));
        return;
    }
    DocToView();
    if (r.AtTableLimit()) Ui().Message(this, Q(kFitAtTableLimit));
}

void CPLFVw::OnExportDwg() {
    CommitCellEdit();
    ExportDrawing(this, DrawingKind::Plf, m_doc.m_bComputed != 0, [this](DrawingData& d) { return FillPlfDrawing(d, m_doc); });
}

CDocumentView::ReportSetup CPLFVw::ReportSetupNow() const {
    return {m_doc.m_bComputed != 0, QStringLiteral("请先执行计算!"), kReportFilter, "plx",
            QStringLiteral("无法打开指定文件输出!")};
}

void CPLFVw::OnReport() {
    CommitCellEdit();
    ReportCommand(ReportSetupNow(), [this] { return PlfReportText(m_doc, ReportDate()); });
}

void CPLFVw::PrintCommand(bool preview) {
    CommitCellEdit();
    PrintReportCommand(ReportSetupNow(), [this] { return PlfReportText(m_doc, ReportDate()); }, preview);
}

bool CPLFVw::DocumentFigure(Figure& f) {
    CommitCellEdit();
    return ui->graphCurves->CurrentFigure(f);
}

void CPLFVw::OnClear() {
    CommitCellEdit();
    if (!Ui().AskYesNo(this, kClearQuestion)) return;
    m_doc.DeleteContents();
    DocToView();
    ui->gridFloods->ForgetHiddenRows();
}

// ---- file commands into this window ----------------------------------------------

QString CPLFVw::OpenFilter() const { return kDataFilter; }

QString CPLFVw::OpenFailureMessage(const LoadResult& r, const QString& path, bool) const {
    return Q(PlfOpenFailureMessage(r, S(path)));
}

void CPLFVw::ShowOpenedDocument() {
    DocToView();
    ui->gridFloods->ForgetHiddenRows();
}

void CPLFVw::CommitCellEdit() {
    m_cellEditor->Commit();
    m_extraEditor->Commit();
}

CDocumentView::SaveSetup CPLFVw::FileSetup() const {
    return {kDataFilter, "plf", QStringLiteral("无法打开现有文件:%1"), QStringLiteral("无法写文件:%1"),
            QStringLiteral("无法写文件:%1")};
}

}  // namespace hv
