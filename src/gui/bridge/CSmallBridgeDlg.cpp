#include "bridge/CSmallBridgeDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/SmallBridgeTool.h"
#include "ui_CSmallBridgeDlg.h"

namespace hv {

CSmallBridgeDlg::CSmallBridgeDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CSmallBridgeDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::SmallBridgeTool(), this);
    // Enter moves to the next field and never presses "计 算".
    InstallEnterMovesFocus(this);
}

CSmallBridgeDlg::~CSmallBridgeDlg() = default;

}  // namespace hv
