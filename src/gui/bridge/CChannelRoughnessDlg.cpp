/*
 * Sets up the main-channel roughness query. It sizes its three lists to their entries, closes on
 * the OK button, and computes on every change, storing each value shown while a pick is active.
 */
#include "bridge/CChannelRoughnessDlg.h"

#include <QPushButton>

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "bridge/Roughness.h"
#include "bridge/RoughnessPick.h"
#include "calc/RoughnessTool.h"
#include "ui_CChannelRoughnessDlg.h"

namespace hv {

CChannelRoughnessDlg::CChannelRoughnessDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CChannelRoughnessDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    // The reach and bed lists show three rows each; the bank list shows two.
    for (QListWidget* l : {m_ui->listReach, m_ui->listBed}) FitList(l, 3, ChannelRoughness());
    FitList(m_ui->listBank, 2, ChannelRoughness());
    connect(m_ui->buttonOK, &QPushButton::clicked, this, &QDialog::accept);
    m_binding = new CalculatorBinding(calc::ChannelRoughnessTool(), this);
    KeepPickedRoughness(*m_binding);
    m_binding->ComputeOnEveryChange();
}

CChannelRoughnessDlg::~CChannelRoughnessDlg() = default;

}  // namespace hv
