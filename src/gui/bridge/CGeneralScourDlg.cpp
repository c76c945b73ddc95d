#include "bridge/CGeneralScourDlg.h"

#include "app/DialogSupport.h"
#include "calc/GeneralScourTool.h"
#include "ui_CGeneralScourDlg.h"

namespace hv {

CGeneralScourDlg::CGeneralScourDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CGeneralScourDlg>()), m_binding(calc::GeneralScourTool()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    StateToggle::Setup(m_ui->toggleCohesive, QStringLiteral("非粘土"), QStringLiteral("粘性土"));

    m_binding.BindNumber("Q2", m_ui->editQ2);
    m_binding.BindNumber("Qc", m_ui->editQc);
    m_binding.BindNumber("Bc", m_ui->editBc);
    m_binding.BindNumber("Bcg", m_ui->editBcg);
    m_binding.BindNumber("Ljc", m_ui->editLjc);
    m_binding.BindNumber("λ", m_ui->editLambda);
    m_binding.BindNumber("vc", m_ui->editvc);
    m_binding.BindNumber("L0c", m_ui->editL0c);
    m_binding.BindNumber("hcm", m_ui->edithcm);
    m_binding.BindNumber("hcq", m_ui->edithcq);
    m_binding.BindNumber("Bz", m_ui->editBz);
    m_binding.BindNumber("Hz", m_ui->editHz);
    m_binding.BindNumber("Q1", m_ui->editQ1);
    m_binding.BindNumber("Ljt", m_ui->editLjt);
    m_binding.BindNumber("htm", m_ui->edithtm);
    m_binding.BindNumber("htq", m_ui->edithtq);
    m_binding.BindNumber("htb", m_ui->edithtb);
    m_binding.BindNumber("vt", m_ui->editvt);
    m_binding.BindNumber("L0t", m_ui->editL0t);
    m_binding.BindChoice("sediment", m_ui->listSediment);
    m_binding.BindChoice("reach", m_ui->listReach);
    m_binding.BindNumber("d", m_ui->editd);
    m_binding.BindNumber("ρ", m_ui->editRho);
    m_binding.BindNumber("IL", m_ui->editIL);
    m_binding.BindToggle("cohesive", m_ui->toggleCohesive);
    m_binding.BindOutput("hpc", m_ui->edithpc);
    m_binding.BindOutput("hpt", m_ui->edithpt);

    connect(m_ui->toggleCohesive, &QPushButton::toggled, this, &CGeneralScourDlg::onCohesiveToggled);
    connect(m_ui->buttonCompute, &QPushButton::clicked, this, &CGeneralScourDlg::compute);
    connect(m_ui->buttonClose, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: non-cohesive bed, medium sand, mountain gorge.
    m_binding.WriteOpeningState();
    onCohesiveToggled(m_ui->toggleCohesive->isChecked());
    // Enter moves to the next field and never presses "计 算".
    InstallEnterMovesFocus(this);
}

CGeneralScourDlg::~CGeneralScourDlg() = default;

void CGeneralScourDlg::compute() { m_binding.Compute(this); }

void CGeneralScourDlg::onCohesiveToggled(bool cohesive) {
    for (QLineEdit* e : {m_ui->editQc, m_ui->editBc, m_ui->editBcg, m_ui->editLambda, m_ui->editBz, m_ui->editHz,
                         m_ui->edithtb})
        e->setReadOnly(cohesive);
    m_ui->editIL->setReadOnly(!cohesive);
    m_ui->edithtq->setReadOnly(!cohesive);
    m_ui->listSediment->setEnabled(!cohesive);
}

}  // namespace hv
