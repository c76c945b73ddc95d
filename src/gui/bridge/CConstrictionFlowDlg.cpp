#include "bridge/CConstrictionFlowDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/ConstrictionFlowTool.h"
#include "ui_CConstrictionFlowDlg.h"

namespace hv {

CConstrictionFlowDlg::CConstrictionFlowDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CConstrictionFlowDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::ConstrictionFlowTool(), this);
    // Enter moves to the next field and never presses "计 算". "计算书" stays
    // disabled: this calculator writes no report.
    InstallEnterMovesFocus(this);
}

CConstrictionFlowDlg::~CConstrictionFlowDlg() = default;

}  // namespace hv
