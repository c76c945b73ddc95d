#include "bridge/CRapidsCriticalFlowDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/RapidsCriticalFlowTool.h"
#include "ui_CRapidsCriticalFlowDlg.h"

namespace hv {

CRapidsCriticalFlowDlg::CRapidsCriticalFlowDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CRapidsCriticalFlowDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::RapidsCriticalFlowTool(), this);
    // Enter moves to the next field and never presses "计 算".
    InstallEnterMovesFocus(this);
}

CRapidsCriticalFlowDlg::~CRapidsCriticalFlowDlg() = default;

}  // namespace hv
