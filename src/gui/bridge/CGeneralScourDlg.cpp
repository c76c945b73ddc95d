#include "bridge/CGeneralScourDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/GeneralScourTool.h"
#include "ui_CGeneralScourDlg.h"

namespace hv {

CGeneralScourDlg::CGeneralScourDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CGeneralScourDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::GeneralScourTool(), this);
    // Enter moves to the next field and never presses "计 算".
    InstallEnterMovesFocus(this);
}

CGeneralScourDlg::~CGeneralScourDlg() = default;

}  // namespace hv
