#include "bridge/CBridgeOpeningDlg.h"

#include "app/DialogSupport.h"

#include <QButtonGroup>

#include "bridge/BridgeOpening.h"
#include "calc/BridgeOpeningTool.h"
#include "ui_CBridgeOpeningDlg.h"

namespace hv {

CBridgeOpeningDlg::CBridgeOpeningDlg(QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<::Ui::CBridgeOpeningDlg>()),
      m_reachGroup(new QButtonGroup(this)),
      m_binding(calc::BridgeOpeningTool()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    const QList<QAbstractButton*> options = {m_ui->radioType0, m_ui->radioType1, m_ui->radioType2,
                                             m_ui->radioType3, m_ui->radioType4, m_ui->radioType5};
    for (int k = 0; k < options.size(); ++k) m_reachGroup->addButton(options[k], k + 1);  // id = reach type

    m_binding.BindChoice("type", options);
    m_binding.BindToggle("separable", m_ui->checkSeparable);
    m_binding.BindToggle("wide", m_ui->checkWide);
    m_binding.BindNumber("Qp", m_ui->editQp);
    m_binding.BindNumber("Qc", m_ui->editQc);
    m_binding.BindNumber("Qt", m_ui->editQt);
    m_binding.BindNumber("qc", m_ui->editqc);
    m_binding.BindNumber("Bc", m_ui->editBc);
    m_binding.BindNumber("hc", m_ui->edithc);
    m_binding.BindNumber("I", m_ui->editI);
    m_binding.BindNumber("d", m_ui->editd);
    m_binding.BindOutput("Lj", m_ui->editLj);

    connect(m_reachGroup, &QButtonGroup::idToggled, this, &CBridgeOpeningDlg::onReachTypeToggled);
    connect(m_ui->checkSeparable, &QCheckBox::toggled, this, &CBridgeOpeningDlg::onSeparableToggled);
    connect(m_ui->buttonCompute, &QPushButton::clicked, this, &CBridgeOpeningDlg::compute);
    connect(m_ui->buttonClose, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: sub-stable reach, floodplain and channel separable, no wide bed.
    m_binding.WriteOpeningState();
    ApplyFieldStates();
}

CBridgeOpeningDlg::~CBridgeOpeningDlg() = default;

void CBridgeOpeningDlg::compute() { m_binding.Compute(this); }

void CBridgeOpeningDlg::onReachTypeToggled(int, bool checked) {
    if (checked) ApplyFieldStates();
}

void CBridgeOpeningDlg::onSeparableToggled(bool) { ApplyFieldStates(); }

void CBridgeOpeningDlg::ApplyFieldStates() {
    const int type = m_reachGroup->checkedId();
    const bool unstable = type == kShiftingReach || type == kWanderingReach;
    const bool separable = m_ui->checkSeparable->isChecked();
    // Which of Qc, Qt, qc, Bc, hc, I, d the formula of the reach reads.
    bool Qc = false, Qt = false, qc = false, Bc = false, hc = false, I = false, d = false;
    switch (type) {
    case kStableReach:
    case kSubStableReach: qc = Bc = hc = true; break;
    case kWideFloodplainReach: Qc = Qt = qc = true; break;
    case kShiftingReach:
    case kWanderingReach:
        if (separable) Qc = Bc = hc = true;
        else I = d = true;
        break;
    case kAlluvialFanReach: I = true; break;
    default: break;
    }
    m_ui->editQp->setReadOnly(false);
    m_ui->editQc->setReadOnly(!Qc);
    m_ui->editQt->setReadOnly(!Qt);
    m_ui->editqc->setReadOnly(!qc);
    m_ui->editBc->setReadOnly(!Bc);
    m_ui->edithc->setReadOnly(!hc);
    m_ui->editI->setReadOnly(!I);
    m_ui->editd->setReadOnly(!d);
    // Disabling a box keeps its state.
    m_ui->checkSeparable->setEnabled(unstable);
    m_ui->checkWide->setEnabled(unstable && !separable);
}

}  // namespace hv
