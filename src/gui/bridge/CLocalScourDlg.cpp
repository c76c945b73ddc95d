#include "bridge/CLocalScourDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/LocalScourTool.h"
#include "ui_CLocalScourDlg.h"

namespace hv {

CLocalScourDlg::CLocalScourDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CLocalScourDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::LocalScourTool(), this);
    // Enter moves to the next field and never presses "计 算".
    InstallEnterMovesFocus(this);
}

CLocalScourDlg::~CLocalScourDlg() = default;

}  // namespace hv
