#include "culvert/CBoxCulvertDlg.h"

#include "app/DialogSupport.h"
#include "calc/BoxCulvertTool.h"
#include "culvert/CulvertFlowType.h"
#include "ui_CBoxCulvertDlg.h"

namespace hv {

CBoxCulvertDlg::CBoxCulvertDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CBoxCulvertDlg>()), m_binding(calc::BoxCulvertTool()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    for (QPushButton* t : {m_ui->toggleB, m_ui->togglei, m_ui->toggleHd})
        StateToggle::Setup(t, QStringLiteral("反算"), QStringLiteral("自定"));

    m_binding.BindNumber("Q", m_ui->editQ);
    m_binding.BindNumber("H", m_ui->editH);
    m_binding.BindNumber("v", m_ui->editv);
    m_binding.BindNumber("L", m_ui->editL);
    m_binding.BindNumber("B", m_ui->editB);
    m_binding.BindNumber("i", m_ui->editi);
    m_binding.BindNumber("Hd", m_ui->editHd);
    m_binding.BindChoice("type", m_ui->comboType);
    m_binding.BindToggle("raised", m_ui->checkRaised);
    m_binding.BindToggle("B_user", m_ui->toggleB);
    m_binding.BindToggle("i_user", m_ui->togglei);
    m_binding.BindToggle("Hd_user", m_ui->toggleHd);
    m_binding.BindOutput("H", m_ui->editH);
    m_binding.BindOutput("i", m_ui->editi);
    m_binding.BindOutput("Hd", m_ui->editHd);
    m_binding.BindOutput("B", m_ui->editB);
    m_binding.BindOutput("hk", m_ui->edithk);
    m_binding.BindOutput("vk", m_ui->editvk);
    m_binding.BindOutput("ik", m_ui->editik);
    m_binding.BindOutput("hc", m_ui->edithc);
    m_binding.BindOutput("vc", m_ui->editvc);
    m_binding.BindOutput("imax", m_ui->editimax);
    m_binding.BindOutput("ho", m_ui->editho);
    m_binding.BindOutput("vo", m_ui->editvo);

    connect(m_ui->comboType, &QComboBox::currentIndexChanged, this, &CBoxCulvertDlg::onFlowTypeChanged);
    connect(m_ui->toggleB, &QPushButton::toggled, this, &CBoxCulvertDlg::onSpanToggled);
    connect(m_ui->togglei, &QPushButton::toggled, this, &CBoxCulvertDlg::onSlopeToggled);
    connect(m_ui->toggleHd, &QPushButton::toggled, this, &CBoxCulvertDlg::onHeightToggled);
    connect(m_ui->buttonCompute, &QPushButton::clicked, this, &CBoxCulvertDlg::compute);
    connect(m_ui->buttonClose, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: free-surface flow, raised inlet, span, slope and height computed.
    m_binding.WriteOpeningState();
    onFlowTypeChanged(m_ui->comboType->currentIndex());
    onHeightToggled(m_ui->toggleHd->isChecked());
}

CBoxCulvertDlg::~CBoxCulvertDlg() = default;

void CBoxCulvertDlg::compute() { m_binding.Compute(this); }

void CBoxCulvertDlg::onFlowTypeChanged(int flowType) {
    const bool pressure = flowType == kPressureFlow;
    for (QPushButton* t : {m_ui->toggleB, m_ui->togglei}) {
        t->setChecked(pressure);
        t->setEnabled(!pressure);
    }
    m_ui->editB->setReadOnly(!pressure);
    m_ui->editi->setReadOnly(!pressure);
    m_ui->editL->setReadOnly(!pressure);
}

void CBoxCulvertDlg::onSpanToggled(bool given) { m_ui->editB->setReadOnly(!given); }
void CBoxCulvertDlg::onSlopeToggled(bool given) { m_ui->editi->setReadOnly(!given); }
void CBoxCulvertDlg::onHeightToggled(bool given) { m_ui->editHd->setReadOnly(!given); }

}  // namespace hv
