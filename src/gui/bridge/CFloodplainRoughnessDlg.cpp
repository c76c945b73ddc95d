/*
 * Sets up the floodplain roughness query. It sizes its vegetation and plan-form lists to their
 * entries, closes on the OK button, and computes on every change, storing each value shown while a
 * pick is active.
 */
#include "bridge/CFloodplainRoughnessDlg.h"

#include <QPushButton>

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "bridge/Roughness.h"
#include "bridge/RoughnessPick.h"
#include "calc/RoughnessTool.h"
#include "ui_CFloodplainRoughnessDlg.h"

namespace hv {

CFloodplainRoughnessDlg::CFloodplainRoughnessDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CFloodplainRoughnessDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    // The vegetation list shows three rows and the plan-form list two.
    FitList(m_ui->listVegetation, 3, FloodplainRoughness());
    FitList(m_ui->listPlan, 2, FloodplainRoughness());
    connect(m_ui->buttonOK, &QPushButton::clicked, this, &QDialog::accept);
    m_binding = new CalculatorBinding(calc::FloodplainRoughnessTool(), this);
    KeepPickedRoughness(*m_binding);
    m_binding->ComputeOnEveryChange();
}

CFloodplainRoughnessDlg::~CFloodplainRoughnessDlg() = default;

}  // namespace hv
