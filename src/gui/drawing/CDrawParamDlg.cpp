/*
 * Collects a drawing's title-block texts and, for cross-sections only, a scale mode with
 * horizontal and vertical scales. The radio group drives OnScaleMode, which sets how the two scale
 * boxes behave. accept gathers everything into a DrawingParams, lets CheckDrawingParams refuse it
 * and keeps it for Params only when accepted.
 */
#include "drawing/CDrawParamDlg.h"

#include <QButtonGroup>
#include <QStyle>

#include "base/DialogSupport.h"
#include "base/UiServices.h"
#include "common/TextNumber.h"
#include "drawing/GbkLengthValidator.h"
#include "ui_CDrawParamDlg.h"

namespace hv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The scales the default mode writes into the two boxes, horizontal then vertical.
const QString kDefaultH = QStringLiteral("1000");
const QString kDefaultV = QStringLiteral("200");
}  // namespace

CDrawParamDlg::CDrawParamDlg(DrawingKind kind, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<::Ui::CDrawParamDlg>()),
      m_kind(kind),
      m_scaleActive(kind == DrawingKind::Xtf) {
    m_ui->setupUi(this);

    const auto edits = TitleEdits();
    for (int i = 0; i < kDrawingTitleCount; ++i) {
        const DrawingTitleField& f = DrawingTitleFields()[i];
        // room for the text and its terminator
        edits[i]->setValidator(new GbkLengthValidator(static_cast<int>(f.size) - 1, edits[i]));
        edits[i]->setText(QString::fromUtf8(f.defaultText));
    }

    // The button ids are the mode values themselves, so idClicked passes the mode straight to
    // OnScaleMode.
    auto* group = new QButtonGroup(this);
    group->addButton(m_ui->radioScaleDefault, kScaleDefault);
    group->addButton(m_ui->radioScaleCustom, kScaleCustom);
    group->addButton(m_ui->radioScaleAuto, kScaleAuto);
    connect(group, &QButtonGroup::idClicked, this, &CDrawParamDlg::OnScaleMode);

    if (m_scaleActive) {
        m_ui->radioScaleDefault->setChecked(true);
        // setChecked does not emit clicked, so the default mode's boxes and values are set by
        // calling OnScaleMode directly.
        OnScaleMode(kScaleDefault);
    } else {
        // Scale fields of the parameters stay at their DrawingParams defaults for these kinds,
        // since accept reads them only when the group is active.
        for (QWidget* w : std::initializer_list<QWidget*>{m_ui->radioScaleDefault, m_ui->radioScaleCustom,
                                                          m_ui->radioScaleAuto, m_ui->editHScale, m_ui->editVScale})
            w->setEnabled(false);
    }

    connect(m_ui->btnOk, &QPushButton::clicked, this, &CDrawParamDlg::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &CDrawParamDlg::reject);
    InstallEnterMovesFocus(this);
}

CDrawParamDlg::~CDrawParamDlg() = default;

std::array<QLineEdit*, kDrawingTitleCount> CDrawParamDlg::TitleEdits() const {
    return {m_ui->editProjectName, m_ui->editDrawingTitle, m_ui->editDesigner,     m_ui->editChecker,
            m_ui->editReviewer,    m_ui->editDrawingNumber, m_ui->editDate};
}

// With no radio button checked, the mode counts as default.
int CDrawParamDlg::CheckedScaleMode() const {
    if (m_ui->radioScaleCustom->isChecked()) return kScaleCustom;
    if (m_ui->radioScaleAuto->isChecked()) return kScaleAuto;
    return kScaleDefault;
}

// Default mode shows the fixed scales read-only, custom mode makes the boxes editable and keeps
// their current text, and auto mode disables and empties both.
void CDrawParamDlg::OnScaleMode(int mode) {
    for (QLineEdit* e : {m_ui->editHScale, m_ui->editVScale}) {
        e->setEnabled(mode != kScaleAuto);
        e->setReadOnly(mode != kScaleCustom);
        // A form's style may grey read-only boxes; it is looked at again so
        // that an editable box looks editable.
        e->style()->unpolish(e);
        e->style()->polish(e);
        e->update();
    }
    if (mode == kScaleDefault) {
        m_ui->editHScale->setText(kDefaultH);
        m_ui->editVScale->setText(kDefaultV);
    } else if (mode == kScaleAuto) {
        m_ui->editHScale->clear();
        m_ui->editVScale->clear();
    }
}

void CDrawParamDlg::accept() {
    DrawingParams p;
    const auto edits = TitleEdits();
    for (int i = 0; i < kDrawingTitleCount; ++i) p.titles[i] = edits[i]->text().toStdString();
    // Outside cross-sections the scale mode and scales are left as DrawingParams sets them.
    if (m_scaleActive) {
        p.scaleMode = CheckedScaleMode();
        p.hscale = FieldValue(m_ui->editHScale);
        p.vscale = FieldValue(m_ui->editVScale);
    }
    // A non-empty Refusal carries the message; the dialog stays open and the last accepted
    // parameters are kept.
    if (const Refusal err = CheckDrawingParams(p, m_kind)) {
        Ui().Message(this, Q(*err));
        return;
    }
    // Params changes only here, so a cancelled dialog leaves it as it was.
    m_params = p;
    QDialog::accept();
}

}  // namespace hv
