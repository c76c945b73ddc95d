/*
 * Runs the cross-section form: the section-point grid, the roughness and slope fields, and a
 * toggle between discharge from stage and stage from discharge. It also drives the section
 * drawing, the rating-table dialog, the report and the file commands. ViewToDoc reads the form
 * into the document before each computation, drawing, report and rating table. DocToView writes it
 * back after a load or clear. Results are written into the result boxes by ShowResults, while
 * m_bResultShown and m_dResultStage record what the drawing marks. OnSectionPointsChanged and
 * OnCoordinateModeChanged keep the point count, grid rows and column headings in step.
 */
#include "xtf/CXTFVw.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QRegularExpressionValidator>

#include "base/DialogSupport.h"
#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "bridge/RoughnessPick.h"
#include "common/DocumentIo.h"
#include "common/Report.h"
#include "common/TextNumber.h"
#include "drawing/DrawingFill.h"
#include "drawing/ExportDrawing.h"
#include "figures/FigureDocuments.h"
#include "grid/CellEditor.h"
#include "ui_CXTFVw.h"
#include "xtf/CRatingDlg.h"
#include "xtf/CoordinateTransform.h"
#include "xtf/CrossSection.h"
#include "xtf/RatingTable.h"
#include "xtf/XtfReport.h"
#include "xtf/XtfSectionGraph.h"

namespace hv {

namespace {
// Combo order is the coordinate-mode numbering: index 0 to 3 is stored as 1 to 4. kHeadings and
// the report's mode name use the same order.
const char* const kModeItems[] = {"桩号、高程模式", "相对距离、高差模式", "相对距离、高程模式", "桩号、高差模式"};
const char* const kHeadings[][2] = {{"桩号", "高程"}, {"距离", "高差"}, {"距离", "高程"}, {"桩号", "高差"}};
// Captions of the toggle's two states. The report names the compute mode by the button's current
// text.
const QString kStageCaption = QStringLiteral("水位计算流量");
const QString kDischargeCaption = QStringLiteral("流量计算水位");

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

CXTFVw::CXTFVw(QWidget* parent) : CFormView(parent), ui(new Ui::CXTFVw) {
    ui->setupUi(this);
    setObjectName("CXTFVw");
    ShowReadOnlyFieldsGrey(this);
    // Two data columns below text row 0 headings. The headings are set by the coordinate mode.
    ui->gridPoints->SetCols(2);
    ui->gridPoints->SetRows(1);

    // One validator serves the five integer fields. It accepts digits only, so no sign or decimal
    // point can be typed.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (QLineEdit* e : {ui->editSectionPoints, ui->editLeftPoints, ui->editRightPoints, ui->editXSpacing,
                         ui->editYSpacing})
        e->setValidator(digits);

    StateToggle::Setup(ui->btnMode, kStageCaption, kDischargeCaption);
    connect(ui->btnMode, &QPushButton::toggled, this, &CXTFVw::OnModeToggled);

    for (const char* item : kModeItems) ui->comboCoordinateMode->addItem(QString::fromUtf8(item));
    connect(ui->comboCoordinateMode, &QComboBox::currentIndexChanged, this, &CXTFVw::OnCoordinateModeChanged);
    // Adding the first item made index 0 current before this connection existed, so the headings
    // are written here directly.
    OnCoordinateModeChanged(ui->comboCoordinateMode->currentIndex());

    CMSFlexGrid* grid = ui->gridPoints;
    grid->setColumnWidth(0, 90);
    grid->setColumnWidth(1, 90);
    // Both data columns are typed, and Enter moves station then elevation across each row.
    m_cellEditor = new CellEditor(this, grid, {1, 2});
    // A pasted block longer than the grid raises 断面点数.
    m_cellEditor->SetGrowRows([this](int rows) {
        // No upper limit is checked here, so the paste always grows the count;
        // OnSectionPointsChanged stops the grid at 100000 data rows.
        ui->editSectionPoints->setText(QString::number(rows));
        OnSectionPointsChanged();
        return true;
    });

    // The point count is applied on focus loss and by a growing paste; there is no Return handler
    // for it.
    ui->editSectionPoints->installEventFilter(this);

    connect(ui->checkDrawGrid, &QCheckBox::toggled, this, &CXTFVw::UpdateDrawingControls);
    connect(ui->checkEqualScale, &QCheckBox::toggled, this, &CXTFVw::UpdateDrawingControls);
    // The draw button only repaints the section graph.
    connect(ui->btnDrawSection, &QPushButton::clicked, ui->graphSection, qOverload<>(&QWidget::update));
    ui->graphSection->SetFigureSource([this](Figure& f) {
        // FillDrawing reads the form into m_doc, so building the figure also updates the
        // document's inputs.
        if (!FillDrawing(f.section)) return false;
        f.title = SectionTitle(FigureName(), m_bResultShown, m_dResultStage, m_doc.m_dDesignDischarge);
        return true;
    });

    connect(ui->btnCompute, &QPushButton::clicked, this, &CXTFVw::OnCompute);
    connect(ui->btnReport, &QPushButton::clicked, this, &CXTFVw::OnReport);
    connect(ui->btnDwg, &QPushButton::clicked, this, &CXTFVw::OnExportDwg);
    connect(ui->btnRating, &QPushButton::clicked, this, &CXTFVw::OnRatingTable);
    // Roughness look-ups: the query's last value shown goes into the box as 1/n.
    connect(ui->btnQueryRoughLeft, &QPushButton::clicked, this,
            [this] { ui->editRoughLeft->setText(Q(Format("%d", PickFloodplainRoughness(this)))); });
    connect(ui->btnQueryRoughChannel, &QPushButton::clicked, this,
            [this] { ui->editRoughChannel->setText(Q(Format("%d", PickChannelRoughness(this)))); });
    connect(ui->btnQueryRoughRight, &QPushButton::clicked, this,
            [this] { ui->editRoughRight->setText(Q(Format("%d", PickFloodplainRoughness(this)))); });

    // Result boxes take focus only by click, so Tab passes over them.
    for (QLineEdit* e : ResultBoxes()) e->setFocusPolicy(Qt::ClickFocus);
}

CXTFVw::~CXTFVw() = default;

QList<QLineEdit*> CXTFVw::ResultBoxes() const {
    QList<QLineEdit*> boxes = {ui->editResDesignDischarge, ui->editResDesignStage, ui->editResMeanVelocity};
    // Beyond the three totals, boxes are found by the name editRes followed by zone and quantity,
    // e.g. editResChannelMaxDepth. That gives 3 × 6 = 18 boxes, 21 in all.
    for (const char* zone : {"Left", "Channel", "Right"})
        for (const char* q : {"Discharge", "Velocity", "MeanDepth", "MaxDepth", "SurfaceWidth", "Area"})
            boxes << findChild<QLineEdit*>(QStringLiteral("editRes%1%2").arg(zone, q));
    return boxes;
}

// ---- view ↔ document -------------------------------------------------------

void CXTFVw::ViewToDoc(CXTFDoc& d) const {
    d.m_dRoughLeft = FieldValue(ui->editRoughLeft);
    d.m_dRoughChannel = FieldValue(ui->editRoughChannel);
    d.m_dRoughRight = FieldValue(ui->editRoughRight);
    d.m_dSlope = FieldValue(ui->editSlope);
    d.m_nSectionPoints = FieldInt(ui->editSectionPoints);
    d.m_nLeftPoints = FieldInt(ui->editLeftPoints);
    d.m_nRightPoints = FieldInt(ui->editRightPoints);
    d.m_dHorizontalStep = FieldValue(ui->editHorizontalStep);
    d.m_dVerticalStep = FieldValue(ui->editVerticalStep);
    d.m_dPrecision = FieldValue(ui->editPrecision);
    // Checked toggle: the discharge is known (compute mode 0) and read from the discharge field.
    // Unchecked: the stage is known (mode 1).
    if (ui->btnMode->isChecked()) {
        d.m_nComputeMode = 0;
        d.m_dKnownValue = FieldValue(ui->editDesignDischarge);
    } else {
        d.m_nComputeMode = 1;
        d.m_dKnownValue = FieldValue(ui->editDesignStage);
    }
    // Combo index -1, which DocToView and OnClear can leave, stores 0.
    d.m_nCoordinateMode = ui->comboCoordinateMode->currentIndex() + 1;
    d.m_aStations.clear();
    d.m_aElevations.clear();
    // Only rows the grid has: a count typed but not yet applied to the grid is
    // caught by the computation's own check.
    const int rows = std::min(d.m_nSectionPoints, ui->gridPoints->Rows() - 1);
    // Example: 断面点数 8 on a grid of 6 rows reads 5 points. Each row adds one station and one
    // elevation, so the two arrays stay the same length.
    for (int r = 1; r <= rows; ++r) {
        d.m_aStations.push_back(TextToDouble(S(ui->gridPoints->TextMatrix(r, 1))));
        d.m_aElevations.push_back(TextToDouble(S(ui->gridPoints->TextMatrix(r, 2))));
    }
}

// The read-only states and headings are reapplied by calling the handlers directly. setChecked and
// setCurrentIndex emit nothing when the value does not change.
void CXTFVw::DocToView() {
    const CXTFDoc& d = m_doc;
    SetFieldValue(ui->editRoughLeft, d.m_dRoughLeft);
    SetFieldValue(ui->editRoughChannel, d.m_dRoughChannel);
    SetFieldValue(ui->editRoughRight, d.m_dRoughRight);
    SetFieldValue(ui->editSlope, d.m_dSlope);
    ui->editSectionPoints->setText(QString::number(d.m_nSectionPoints));
    ui->editLeftPoints->setText(QString::number(d.m_nLeftPoints));
    ui->editRightPoints->setText(QString::number(d.m_nRightPoints));
    SetFieldValue(ui->editHorizontalStep, d.m_dHorizontalStep);
    SetFieldValue(ui->editVerticalStep, d.m_dVerticalStep);
    SetFieldValue(ui->editPrecision, d.m_dPrecision);
    // Mode 0 puts the known value in the discharge field and any other mode puts it in the stage
    // field; the other field keeps its text.
    if (d.m_nComputeMode == 0) {
        ui->btnMode->setChecked(true);
        SetFieldValue(ui->editDesignDischarge, d.m_dKnownValue);
    } else {
        ui->btnMode->setChecked(false);
        SetFieldValue(ui->editDesignStage, d.m_dKnownValue);
    }
    OnModeToggled(ui->btnMode->isChecked());
    // A coordinate mode outside 1 to 4 selects nothing, and OnCoordinateModeChanged then leaves
    // the headings as they were.
    ui->comboCoordinateMode->setCurrentIndex(d.m_nCoordinateMode >= 1 && d.m_nCoordinateMode <= 4
                                                 ? d.m_nCoordinateMode - 1
                                                 : -1);
    OnCoordinateModeChanged(ui->comboCoordinateMode->currentIndex());
    CMSFlexGrid* grid = ui->gridPoints;
    // Rows come from the point arrays, not from m_nSectionPoints. If the arrays differ in length,
    // only the shorter length is shown.
    const int n = static_cast<int>(std::min(d.m_aStations.size(), d.m_aElevations.size()));
    grid->SetRows(n + 1);
    for (int i = 0; i < n; ++i) {
        grid->SetTextMatrix(i + 1, 0, QString::number(i + 1));
        grid->SetTextMatrix(i + 1, 1, Q(Fmt3(d.m_aStations[i])));
        grid->SetTextMatrix(i + 1, 2, Q(Fmt3(d.m_aElevations[i])));
    }
    ui->editRoughLeft->setFocus();
    ui->graphSection->update();
}

// ---- first display and document-level open ---------------------------------

void CXTFVw::InitialUpdate() {
    // The first mode and an uncomputed state are set before anything is shown. A loaded document
    // then overrides the combo through DocToView, while a new one starts with no points.
    ui->comboCoordinateMode->setCurrentIndex(0);
    m_doc.m_bComputed = 0;
    if (m_doc.m_strFilePath != "Untitled") {
        DocToView();
    } else {
        m_doc.m_aStations.clear();
        m_doc.m_aElevations.clear();
    }
    // No result is marked until a computation succeeds.
    m_bResultShown = false;
    m_dResultStage = 0.0;
    MarkSaved();
}

// ---- form handlers ---------------------------------------------------------

void CXTFVw::OnModeToggled(bool checked) {
    // checked: the discharge is given and the stage sought
    ui->editDesignStage->setReadOnly(checked);
    // Stage from discharge also makes precision and vertical step typed; discharge from stage
    // leaves them read-only.
    ui->editDesignDischarge->setReadOnly(!checked);
    ui->editPrecision->setReadOnly(!checked);
    ui->editVerticalStep->setReadOnly(!checked);
}

void CXTFVw::OnCoordinateModeChanged(int index) {
    // Index -1 (no selection) and anything past the four modes leave the headings as they are.
    if (index < 0 || index > 3) return;
    ui->gridPoints->SetTextMatrix(0, 1, QString::fromUtf8(kHeadings[index][0]));
    ui->gridPoints->SetTextMatrix(0, 2, QString::fromUtf8(kHeadings[index][1]));
}

bool CXTFVw::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches events; the event always goes on to the base view's filter.
    if (watched == ui->editSectionPoints && event->type() == QEvent::FocusOut) OnSectionPointsChanged();
    return CDocumentView::eventFilter(watched, event);
}

void CXTFVw::OnSectionPointsChanged() {
    // A zero, negative or empty count leaves the grid as it is. Otherwise the grid gets n+1 rows
    // (at most 100001) and column 0 is renumbered; data columns are not written.
    const int n = FieldInt(ui->editSectionPoints);
    if (n <= 0) return;
    // The grid holds what a form can show; a larger count is refused by the
    // computation against the points actually entered.
    constexpr int kMaxRows = 100000;
    const int rows = std::min(n, kMaxRows);
    ui->gridPoints->SetRows(rows + 1);
    for (int i = 1; i <= rows; ++i) ui->gridPoints->SetTextMatrix(i, 0, QString::number(i));
}

void CXTFVw::UpdateDrawingControls() {
    // The spacing fields work only with grid lines on. With equal scale, one spacing serves both
    // axes, so Y is disabled and the X label reads XY.
    const bool grid = ui->checkDrawGrid->isChecked();
    const bool equal = ui->checkEqualScale->isChecked();
    ui->checkEqualScale->setEnabled(grid);
    ui->editXSpacing->setEnabled(grid);
    ui->editYSpacing->setEnabled(grid && !equal);
    ui->labelXSpacing->setText(grid && equal ? QStringLiteral("XY间距") : QStringLiteral("X间距 "));
    ui->graphSection->update();
}

bool CXTFVw::FillDrawing(SectionDrawing& d) {
    // Fewer than 3 grid rows means at most one point below the heading row, and nothing is drawn.
    if (ui->gridPoints->Rows() < 3) return false;
    ViewToDoc(m_doc);
    SectionCoordinates absolute = AbsoluteCoordinates(m_doc);
    d.xs = std::move(absolute.xs);
    d.ys = std::move(absolute.ys);
    d.leftPoints = m_doc.m_nLeftPoints;
    d.rightPoints = m_doc.m_nRightPoints;
    d.drawGrid = ui->checkDrawGrid->isChecked();
    d.equalScale = d.drawGrid && ui->checkEqualScale->isChecked();
    if (d.drawGrid) {
        d.xSpacing = FieldInt(ui->editXSpacing);
        // An empty or zero spacing falls back to 10, and 10 is written into the field so the form
        // shows what is used.
        if (d.xSpacing == 0) {
            d.xSpacing = 10;
            ui->editXSpacing->setText("10");
        }
        if (d.equalScale) {
            // Equal scale uses the X spacing for Y and leaves the Y field unread.
            d.ySpacing = d.xSpacing;
        } else {
            d.ySpacing = FieldInt(ui->editYSpacing);
            if (d.ySpacing == 0) {
                d.ySpacing = 10;
                ui->editYSpacing->setText("10");
            }
        }
    }
    // The result state on screen goes with the drawing data: nothing before a successful
    // computation, and after one the stage it left.
    d.resultShown = m_bResultShown;
    d.resultStage = m_dResultStage;
    SetSectionAxisTitles(d, m_doc.m_nCoordinateMode);
    return true;
}

bool CXTFVw::DocumentFigure(Figure& f) {
    m_cellEditor->Commit();
    return ui->graphSection->CurrentFigure(f);
}

// ---- 编辑 commands ---------------------------------------------------------

void CXTFVw::ClearResults() {
    for (QLineEdit* e : ResultBoxes()) e->clear();
    m_bResultShown = false;
    m_dResultStage = 0.0;
}

void CXTFVw::ShowResults() {
    // Each result field is matched to every box whose label (labelRes in place of editRes) shows
    // the same text. A field with no matching label is shown nowhere.
    const auto fields = CrossSectionResultFields(m_doc);
    const QList<QLineEdit*> boxes = ResultBoxes();
    for (const auto& f : fields) {
        // the result fields come labelled as the form labels its boxes
        for (QLineEdit* box : boxes) {
            auto* label = findChild<QLabel*>(box->objectName().replace("editRes", "labelRes"));
            if (label && label->text() == Q(f.label)) box->setText(Q(Fmt3(f.value)));
        }
    }
}

void CXTFVw::OnCompute() {
    // The open cell edit is committed first, so the grid text read by ViewToDoc is current.
    m_cellEditor->Commit();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ViewToDoc(m_doc);
    const CrossSectionRun run = ComputeCrossSection(m_doc);
    QApplication::restoreOverrideCursor();
    // The run decides whether old results are cleared, even when it fails.
    if (run.cleared) ClearResults();
    if (!run.ok) {
        ui->graphSection->update();
        Ui().Message(this, Q(run.message));
        // A failure naming the left, right or section point count focuses and selects that field;
        // other failures leave the focus where it is.
        QLineEdit* focus = run.focus == XtfFocus::LeftPoints    ? ui->editLeftPoints
                           : run.focus == XtfFocus::RightPoints ? ui->editRightPoints
                           : run.focus == XtfFocus::SectionPoints ? ui->editSectionPoints
                                                                  : nullptr;
        if (focus) {
            focus->setFocus();
            focus->selectAll();
        }
        return;
    }
    m_bResultShown = true;
    // The marked stage is the design stage the run left in the document.
    m_dResultStage = m_doc.m_dDesignStage;
    ShowResults();
    ui->graphSection->update();
}

CDocumentView::ReportSetup CXTFVw::ReportSetupNow() const {
    return {m_doc.m_bComputed != 0, QStringLiteral("请先计算后输出"), QStringLiteral("形态法输出文件|*.xtx|所有文件|*.*|"),
            "xtx", QStringLiteral("无法打开指定文件!")};
}

std::string CXTFVw::ReportTextNow() {
    // The report lists the inputs as the form holds them.
    ViewToDoc(m_doc);
    const int mode = m_doc.m_nCoordinateMode;
    // The mode name is taken from kModeItems by coordinate mode 1 to 4, and is empty for any other
    // value.
    return XtfReportText(m_doc, S(ui->btnMode->text()), mode >= 1 && mode <= 4 ? kModeItems[mode - 1] : "",
                         m_doc.m_strFilePath, ReportDate());
}

void CXTFVw::OnReport() {
    m_cellEditor->Commit();
    ReportCommand(ReportSetupNow(), [this] { return ReportTextNow(); });
}

void CXTFVw::PrintCommand(bool preview) {
    m_cellEditor->Commit();
    PrintReportCommand(ReportSetupNow(), [this] { return ReportTextNow(); }, preview);
}

void CXTFVw::OnExportDwg() {
    m_cellEditor->Commit();
    ExportDrawing(this, DrawingKind::Xtf, m_doc.m_bComputed != 0, [this](DrawingData& d) {
        // The drawing shows the section as the form holds it, with the result on screen.
        ViewToDoc(m_doc);
        // The stage passed is the one on screen, which is 0 after a clear or load.
        return FillXtfDrawing(d, m_doc, m_dResultStage);
    });
}

void CXTFVw::OnRatingTable() {
    m_cellEditor->Commit();
    // the section and parameters as 计算 reads them; the document is not changed
    CXTFDoc doc = m_doc;
    ViewToDoc(doc);
    // The default range and a first table are computed before any dialog opens. A bad range or
    // refused table shows its message and no dialog.
    const RatingRange range = DefaultRatingRange(doc);
    RatingTable table;
    if (range.ok) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        table = ComputeRatingTable(doc, range.from, range.to, range.step);
        QApplication::restoreOverrideCursor();
    }
    if (!range.ok || !table.ok) {
        Ui().Message(this, Q(range.ok ? table.message : range.message));
        return;
    }
    // The first table is moved into the dialog, which shows it without computing again.
    CRatingDlg dialog(doc, range, std::move(table), this);
    Ui().RunModal(dialog);
}

void CXTFVw::OnClear() {
    m_cellEditor->Commit();
    if (!Ui().AskYesNo(this, QStringLiteral("此操作将删除文档内的所有数据!\n\t是否继续?"))) return;
    CXTFDoc& d = m_doc;
    // Reset field by field. Compute mode 1 means the stage is known. Coordinate mode -1 selects
    // nothing in the combo, so the grid keeps its old headings.
    d.m_dRoughLeft = d.m_dRoughChannel = d.m_dRoughRight = d.m_dSlope = 0.0;
    d.m_dHorizontalStep = d.m_dVerticalStep = d.m_dPrecision = d.m_dKnownValue = 0.0;
    d.m_nSectionPoints = d.m_nLeftPoints = d.m_nRightPoints = 0;
    d.m_nComputeMode = 1;
    d.m_nCoordinateMode = -1;
    d.m_aStations.clear();
    d.m_aElevations.clear();
    d.m_bComputed = 0;
    // Results are cleared before DocToView, so neither the boxes nor the drawing show an old
    // result.
    ClearResults();
    DocToView();
    ui->gridPoints->ForgetHiddenRows();
}

// ---- file commands into this window -----------------------------------------

QString CXTFVw::OpenFilter() const { return QStringLiteral("形态法数据文件(*.xtf)|*.xtf|"); }

QString CXTFVw::OpenFailureMessage(const LoadResult& r, const QString& path, bool intoWindow) const {
    // Only opens into this window get the form's own wording per status; other opens use the
    // shared load message.
    if (!intoWindow) return Q(LoadFailureMessage(r, S(path)));
    switch (r.status) {
    case LoadStatus::CannotRead: return QStringLiteral("打开文件错误!");
    case LoadStatus::Damaged: return QStringLiteral("文件已损坏或不完整,无法读取!");
    default: return QStringLiteral("无效的文件标志!");
    }
}

void CXTFVw::ShowOpenedDocument() {
    // A loaded document is never shown as computed, and earlier results are cleared before it is
    // shown.
    m_doc.m_bComputed = 0;
    ClearResults();
    DocToView();
    ui->gridPoints->ForgetHiddenRows();
}

void CXTFVw::CommitCellEdit() { m_cellEditor->Commit(); }

CDocumentView::SaveSetup CXTFVw::FileSetup() const {
    return {QStringLiteral("形态法数据文件(*.xtf)|*.xtf|所有文件|*.*|"), "xtf", QStringLiteral("无法打开已有文件!"),
            QStringLiteral("打开文件错误!"), QStringLiteral("无法保存文件 %1:\n%2")};
}

}  // namespace hv
