/*
 * Runs the flood-survey form. The constructor wires up the three calculation-type radios, the
 * frequency-count field, the frequency grid with its cell editor, and the curve. Each command
 * moves the form into the document (ViewToDoc), does its work, and copies the document back onto
 * the form (DocToView). The checked type decides which fields are typed and which show results, so
 * ApplyModeStates must follow every change of the checked radio. OnFreqCountChanged keeps the
 * frequency count and the grid's row count in step. The compute, report, print, drawing, figure
 * and clear handlers each commit an open cell edit first, so the grid text they rely on is
 * current.
 */
#include "survey/CDCFVw.h"

#include <algorithm>

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpressionValidator>

#include "base/DialogSupport.h"
#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "common/DocumentIo.h"
#include "common/Report.h"
#include "common/TextNumber.h"
#include "drawing/DrawingFill.h"
#include "drawing/ExportDrawing.h"
#include "grid/CellEditor.h"
#include "survey/DcfComputation.h"
#include "figures/FigureDocuments.h"
#include "survey/DcfFrequencyGraph.h"
#include "survey/DcfReport.h"
#include "ui_CDCFVw.h"

namespace hv {

namespace {

// The six fixed frequency triples of calculation type 1. The selected combo index plus one is
// stored as m_nCombination, so this order is the stored numbering: index 0 is 1 and index 5 is 6.
const char* const kCombinationItems[] = {"P1-2-3=1-50-99%",  "P1-2-3=3-50-97%", "P1-2-3=5-50-95%",
                                         "P1-2-3=10-50-90%", "P1-2-3=2-20-70%", "P1-2-3=2-30-80%"};
// File filters are description and pattern pairs, each part ended by '|'.
const QString kDataFilter = QStringLiteral("调查法数据文件(*.dcf)|*.dcf|");
const QString kReportFilter = QStringLiteral("调查法输出文件(*.dcx)|*.dcx|所有文件|*.*|");
const QString kClearQuestion = QStringLiteral("此操作将删除所有文档内部数据!\n\t是否继续?");

// Q and S convert between QString and the std::string used by the document, computation and report
// code, through QString's UTF-8 conversions.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A field the calculation type does not take is read-only (and shaded).
void SetTyping(QLineEdit* e, bool typing) { e->setReadOnly(!typing); }
// S is the reverse of Q. It reads grid text for TextToDouble and passes a path to
// LoadFailureMessage.
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

CDCFVw::CDCFVw(QWidget* parent) : CFormView(parent), ui(new Ui::CDCFVw) {
    ui->setupUi(this);
    setObjectName("CDCFVw");
    ShowReadOnlyFieldsGrey(this);

    // Items go in kCombinationItems order, which the index-to-number mapping in ViewToDoc and
    // DocToView relies on.
    for (const char* item : kCombinationItems) ui->comboCombination->addItem(QString::fromUtf8(item));
    // Only the selected item counts; nothing typed is read.
    ui->comboCombination->setEditable(false);

    // The clicked signal fires on user activation, not on setChecked. So DocToView, InitialUpdate
    // and OnClear call ApplyModeStates themselves after checking a radio in code.
    connect(ui->radioMode1, &QRadioButton::clicked, this, [this] { ApplyModeStates(1); });
    connect(ui->radioMode2, &QRadioButton::clicked, this, [this] { ApplyModeStates(2); });
    connect(ui->radioMode3, &QRadioButton::clicked, this, [this] { ApplyModeStates(3); });

    // Digits only; four of them keep the grid to a size a form can show.
    ui->editFreqCount->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
    // eventFilter applies the count when this field loses focus, so leaving it by Tab or mouse
    // resizes the grid just as Return does.
    ui->editFreqCount->installEventFilter(this);
    connect(ui->editFreqCount, &QLineEdit::returnPressed, this, &CDCFVw::OnFreqCountChanged);

    CMSFlexGrid* grid = ui->gridFreq;
    // Text row 0 and column 0 are headings. Column 1 holds the typed frequency, column 2 the
    // computed discharge, and data rows start at 1. SetRows(1) leaves only the heading row.
    grid->SetCols(2);
    grid->SetRows(1);
    grid->SetTextMatrix(0, 0, QStringLiteral("序号"));
    grid->SetTextMatrix(0, 1, QStringLiteral("计算频率(%)"));
    grid->SetTextMatrix(0, 2, QStringLiteral(" 计算流量(m^3/s)"));
    grid->setColumnWidth(0, 100);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The vertical header is made wide enough for the 序号 heading plus a small margin.
    grid->verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("序号")) + 8);
    // Only the requested frequency is typed; the discharge is a result.
    m_cellEditor = new CellEditor(this, grid, {1});
    // A pasted column longer than the grid raises the frequency count.
    m_cellEditor->SetGrowRows([this](int rows) {
        // rows counts data rows. Above kMaxFreqCount (10000) the paste is refused with a message
        // and false is returned to the editor. Otherwise the count field is set and applied as a
        // typed count would be. Example: a 12-line paste sets the field to 12 and gives the grid
        // 13 rows.
        if (rows > kMaxFreqCount) {
            Ui().Message(this, QStringLiteral("计算频率个数最多为%1个!").arg(kMaxFreqCount));
            return false;
        }
        ui->editFreqCount->setText(QString::number(rows));
        OnFreqCountChanged();
        return true;
    });
    // A click on the grid leaves the focus where it was (the open cell editor
    // must keep it), so a count just typed is applied here as its focus loss
    // would, before the click finds its cell.
    grid->viewport()->installEventFilter(this);

    // The figure is built only from a computed document; before any computation the source returns
    // false and fills nothing.
    ui->graphCurve->SetFigureSource([this](Figure& f) {
        if (!m_doc.m_bComputed) return false;
        f = SurveyFigure(m_doc, FigureName());
        return true;
    });

    connect(ui->btnCompute, &QPushButton::clicked, this, &CDCFVw::OnCompute);
    connect(ui->btnReport, &QPushButton::clicked, this, &CDCFVw::OnReport);
    connect(ui->btnDwg, &QPushButton::clicked, this, &CDCFVw::OnExportDwg);
}

CDCFVw::~CDCFVw() = default;

// Every parameter field of all three types, so OnClear can empty them all at once.
QList<QLineEdit*> CDCFVw::ParameterEdits() const {
    return {ui->editQ1, ui->editQ2, ui->editQ3, ui->editCsCv, ui->editKnownP,
            ui->editKnownQp, ui->editCs, ui->editCv, ui->editMean};
}

// ---- calculation type ----------------------------------------------------------

int CDCFVw::CheckedMode() const {
    if (ui->radioMode1->isChecked()) return 1;
    if (ui->radioMode2->isChecked()) return 2;
    return 3;
}

void CDCFVw::ApplyModeStates(int mode) {
    // Each type takes some values as given; the others show results or old values.
    const bool m1 = mode == 1, m2 = mode == 2, m3 = mode == 3;
    // Example: mode 2 makes the known P, known Qp, Cs and Cv fields typed, while Q1 to Q3, Cs/Cv
    // and the mean become read-only. Mode 0 makes every field read-only and disables the
    // combination box.
    for (QLineEdit* e : {ui->editQ1, ui->editQ2, ui->editQ3, ui->editCsCv}) SetTyping(e, m1);
    for (QLineEdit* e : {ui->editKnownP, ui->editKnownQp}) SetTyping(e, m2);
    for (QLineEdit* e : {ui->editCs, ui->editCv}) SetTyping(e, m2 || m3);
    SetTyping(ui->editMean, m3);
    ui->comboCombination->setEnabled(m1);
}

// ---- view ↔ document -----------------------------------------------------------

void CDCFVw::ViewToDoc(CDCFDoc& d) const {
    // Only the inputs of the checked type are read; the document's values for the other types stay
    // as they were.
    d.m_nMode = CheckedMode();
    switch (d.m_nMode) {
    case 1:
        // Combo index 0 to 5 becomes 1 to 6. Index -1, which DocToView sets for an out-of-range
        // number, stores 0.
        d.m_nCombination = ui->comboCombination->currentIndex() + 1;
        d.m_dQ1 = FieldValue(ui->editQ1);
        d.m_dQ2 = FieldValue(ui->editQ2);
        d.m_dQ3 = FieldValue(ui->editQ3);
        d.m_dCsCv = FieldValue(ui->editCsCv);
        break;
    case 2:
        d.m_dKnownP = FieldValue(ui->editKnownP);
        d.m_dKnownQp = FieldValue(ui->editKnownQp);
        d.m_dCs = FieldValue(ui->editCs);
        d.m_dCv = FieldValue(ui->editCv);
        break;
    default:
        d.m_dMean = FieldValue(ui->editMean);
        d.m_dCs = FieldValue(ui->editCs);
        d.m_dCv = FieldValue(ui->editCv);
        break;
    }
    // The count is taken from the field as typed, even when it has not yet been applied to the
    // grid.
    d.m_nFreqCount = FieldInt(ui->editFreqCount);
    d.m_aFreq.clear();
    d.m_aFreqFlows.clear();
    // Only rows the grid has: a count typed but not yet applied to the grid
    // is caught by the computation's own check.
    const int rows = std::clamp(d.m_nFreqCount, 0, ui->gridFreq->Rows() - 1);
    // Example: a count of 5 on a grid of 4 rows (3 data rows) reads 3 frequencies, and a count of
    // -2 reads none.
    for (int r = 1; r <= rows; ++r) d.m_aFreq.push_back(TextToDouble(S(ui->gridFreq->TextMatrix(r, 1))));
    // Discharges are read back only for a document already marked computed; otherwise the flow
    // array stays empty.
    if (d.m_bComputed)
        for (int r = 1; r <= rows; ++r) d.m_aFreqFlows.push_back(TextToDouble(S(ui->gridFreq->TextMatrix(r, 2))));
}

// replacing means the whole document is new, so a zero count also empties the grid. After a
// computation (replacing false), a zero count leaves the grid's rows as they are.
void CDCFVw::DocToView(bool replacing) {
    const CDCFDoc& d = m_doc;
    const bool computed = d.m_bComputed != 0;
    QRadioButton* radio = d.m_nMode == 1   ? ui->radioMode1
                          : d.m_nMode == 2 ? ui->radioMode2
                          : d.m_nMode == 3 ? ui->radioMode3
                                           : nullptr;
    if (radio) {
        radio->setChecked(true);
        radio->setFocus();
        ApplyModeStates(d.m_nMode);
    } else {
        // A type this program does not know: no type is checked, and the
        // computation says so.
        for (QRadioButton* r : {ui->radioMode1, ui->radioMode2, ui->radioMode3}) {
            // An auto-exclusive radio cannot be unchecked while it is the checked one. Exclusivity
            // is therefore turned off while each radio is cleared, then restored.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
        // Mode 0 matches no type, so every parameter field becomes read-only and the combination
        // box is disabled.
        ApplyModeStates(0);
    }
    // A result the document does not hold is not left on display.
    auto result = [computed](QLineEdit* e, double v) {
        if (computed) SetFieldValue(e, v);
        else e->clear();
    };
    // Results by type: type 1 shows Cs, Cv and the mean; type 2 shows the mean and Cs/Cv; type 3
    // shows Cs/Cv only. Before a computation the result lambda empties these fields instead of
    // showing old numbers.
    switch (d.m_nMode) {
    case 1:
        // A combination number outside 1 to 6 selects nothing (-1).
        ui->comboCombination->setCurrentIndex(d.m_nCombination >= 1 && d.m_nCombination <= 6 ? d.m_nCombination - 1
                                                                                              : -1);
        SetFieldValue(ui->editQ1, d.m_dQ1);
        SetFieldValue(ui->editQ2, d.m_dQ2);
        SetFieldValue(ui->editQ3, d.m_dQ3);
        SetFieldValue(ui->editCsCv, d.m_dCsCv);
        result(ui->editCs, d.m_dCs);
        result(ui->editCv, d.m_dCv);
        result(ui->editMean, d.m_dMean);
        break;
    case 2:
        SetFieldValue(ui->editKnownP, d.m_dKnownP);
        SetFieldValue(ui->editKnownQp, d.m_dKnownQp);
        SetFieldValue(ui->editCs, d.m_dCs);
        SetFieldValue(ui->editCv, d.m_dCv);
        result(ui->editMean, d.m_dMean);
        result(ui->editCsCv, d.m_dCsCv);
        break;
    case 3:
        SetFieldValue(ui->editMean, d.m_dMean);
        SetFieldValue(ui->editCv, d.m_dCv);
        SetFieldValue(ui->editCs, d.m_dCs);
        result(ui->editCsCv, d.m_dCsCv);
        break;
    default:
        break;
    }

    ui->editFreqCount->setText(QString::number(d.m_nFreqCount));
    CMSFlexGrid* grid = ui->gridFreq;
    if (d.m_nFreqCount > 0) {
        // At most kMaxFreqCount rows are shown, whatever the stored count. Cells beyond the stored
        // arrays stay blank. Example: count 4 with 3 stored frequencies fills rows 1 to 3 of
        // column 1 and leaves row 4 blank; column 2 stays blank unless the document is computed.
        const int rows = std::min(d.m_nFreqCount, kMaxFreqCount);
        grid->SetRows(rows + 1);
        for (int i = 1; i <= rows; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            grid->SetTextMatrix(i, 0, QString::number(i));
            grid->SetTextMatrix(i, 1, k < d.m_aFreq.size() ? Q(Fmt3(d.m_aFreq[k])) : QString());
            grid->SetTextMatrix(i, 2, computed && k < d.m_aFreqFlows.size() ? Q(Fmt3(d.m_aFreqFlows[k])) : QString());
        }
    } else if (replacing) {
        grid->SetRows(1);
    }
    // Both the form and the curve are repainted, so the curve follows the document just shown.
    update();
    ui->graphCurve->update();
}

// ---- first display and document-level open -------------------------------------

void CDCFVw::InitialUpdate() {
    // A document with a file path other than "Untitled" was loaded, so its values are shown and
    // its path becomes the title. A new one starts as type 1 with the first combination.
    if (m_doc.m_strFilePath != "Untitled") {
        DocToView(true);
        SetTitle(DocumentPath());
    } else {
        ui->radioMode1->setChecked(true);
        ui->comboCombination->setCurrentIndex(0);
        ApplyModeStates(1);
    }
    MarkSaved();
}

// ---- form handlers ---------------------------------------------------------------

bool CDCFVw::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches events: it always passes the event on to the base view's filter.
    if (watched == ui->editFreqCount && event->type() == QEvent::FocusOut) OnFreqCountChanged();
    // This fires only while the count field has the focus, so ordinary clicks in the grid never
    // touch the row count.
    if (watched == ui->gridFreq->viewport() && event->type() == QEvent::MouseButtonPress &&
        ui->editFreqCount->hasFocus())
        OnFreqCountChanged();
    return CDocumentView::eventFilter(watched, event);
}

void CDCFVw::OnFreqCountChanged() {
    // Counts above kMaxFreqCount are cut to it. A zero, negative or empty count leaves only the
    // heading row. Only column 0 is written, with numbers 1 to n. Example: count 3 gives 4 grid
    // rows numbered 1 to 3.
    const int n = std::min(FieldInt(ui->editFreqCount), kMaxFreqCount);
    CMSFlexGrid* grid = ui->gridFreq;
    if (n <= 0) {
        grid->SetRows(1);
        return;
    }
    grid->SetRows(n + 1);
    for (int i = 1; i <= n; ++i) grid->SetTextMatrix(i, 0, QString::number(i));
}

// ---- 编辑 commands -----------------------------------------------------------------

void CDCFVw::OnCompute() {
    // The open cell edit is committed before the form is read, so a frequency still being typed
    // goes into the computation.
    m_cellEditor->Commit();
    ViewToDoc(m_doc);
    const DcfResult r = RunDcfComputation(m_doc);
    // On failure the message is shown and the form stays as typed; results reach the form only
    // after success, through DocToView(false).
    if (!r.ok()) {
        Ui().Message(this, Q(r.error));
        return;
    }
    DocToView(false);
    // A warning does not stop the result. It is shown after the form has been updated.
    if (!r.warning.empty()) Ui().Message(this, Q(r.warning), QString(), UiServices::Icon::Warning);
}

void CDCFVw::OnExportDwg() {
    m_cellEditor->Commit();
    // The computed flag and a filler reading m_doc go to ExportDrawing. The form is not read again
    // first, so the drawing uses the document as last computed or loaded.
    ExportDrawing(this, DrawingKind::Dcf, m_doc.m_bComputed != 0, [this](DrawingData& d) { return FillDcfDrawing(d, m_doc); });
}

CDocumentView::ReportSetup CDCFVw::ReportSetupNow() const {
    // Report and print both use this setup: the computed flag with its prompt to compute first,
    // the .dcx filter and extension, and the text shown when the output file cannot be opened.
    return {m_doc.m_bComputed != 0, QStringLiteral("请先执行计算!"), kReportFilter, "dcx",
            QStringLiteral("无法打开指定文件输出!")};
}

void CDCFVw::OnReport() {
    m_cellEditor->Commit();
    // The report text is built only when ReportCommand calls the lambda, from the document and the
    // report date.
    ReportCommand(ReportSetupNow(), [this] { return DcfReportText(m_doc, ReportDate()); });
}

void CDCFVw::PrintCommand(bool preview) {
    m_cellEditor->Commit();
    PrintReportCommand(ReportSetupNow(), [this] { return DcfReportText(m_doc, ReportDate()); }, preview);
}

bool CDCFVw::DocumentFigure(Figure& f) {
    m_cellEditor->Commit();
    return ui->graphCurve->CurrentFigure(f);
}

void CDCFVw::OnClear() {
    m_cellEditor->Commit();
    // A No answer leaves the document and form untouched, although the open cell edit has already
    // been committed.
    if (!Ui().AskYesNo(this, kClearQuestion)) return;
    m_doc.DeleteContents();
    // After the document is emptied, the form is reset by hand to a fresh type-1 state rather than
    // through DocToView.
    ui->radioMode1->setChecked(true);
    ui->comboCombination->setEnabled(true);
    ui->comboCombination->setCurrentIndex(0);
    ApplyModeStates(1);
    ui->radioMode1->setFocus();
    for (QLineEdit* e : ParameterEdits()) e->clear();
    ui->editFreqCount->setText(QStringLiteral("0"));
    ui->gridFreq->SetRows(1);
    ui->gridFreq->ForgetHiddenRows();
    update();
    ui->graphCurve->update();
}

// ---- file commands into this window ----------------------------------------------

QString CDCFVw::OpenFilter() const { return kDataFilter; }

// A read failure and a wrong file identifier get this form's own wording. Every other status uses
// the shared load message. The into-window flag is not used.
QString CDCFVw::OpenFailureMessage(const LoadResult& r, const QString& path, bool) const {
    switch (r.status) {
    case LoadStatus::CannotRead: return QStringLiteral("无法打开文件:") + path;
    case LoadStatus::WrongId: return QStringLiteral("无效的文件标识符!");
    default: return Q(LoadFailureMessage(r, S(path)));
    }
}

void CDCFVw::ShowOpenedDocument() {
    // An opened document replaces the whole form, so replacing is true and a zero count empties
    // the grid.
    DocToView(true);
    ui->gridFreq->ForgetHiddenRows();
}

void CDCFVw::CommitCellEdit() { m_cellEditor->Commit(); }

// The .dcf filter and extension, then the three file error texts; the last two are the same write
// error.
CDocumentView::SaveSetup CDCFVw::FileSetup() const {
    return {kDataFilter, "dcf", QStringLiteral("无法打开现有文件:%1"), QStringLiteral("无法写文件:%1"),
            QStringLiteral("无法写文件:%1")};
}

}  // namespace hv
