#include "bridge/CDeckElevationDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/DeckElevationTool.h"
#include "ui_CDeckElevationDlg.h"

namespace hv {

CDeckElevationDlg::CDeckElevationDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CDeckElevationDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::DeckElevationTool(), this);
    // Enter moves to the next field and never presses "计 算".
    InstallEnterMovesFocus(this);
}

CDeckElevationDlg::~CDeckElevationDlg() = default;

}  // namespace hv
