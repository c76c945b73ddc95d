/*
 * Builds the box-culvert dialog from its form, greys its read-only fields and binds it to the
 * box-culvert tool through a CalculatorBinding created with the dialog as parent.
 */
#include "culvert/CBoxCulvertDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/BoxCulvertTool.h"
#include "ui_CBoxCulvertDlg.h"

namespace hv {

CBoxCulvertDlg::CBoxCulvertDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CBoxCulvertDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::BoxCulvertTool(), this);
}

CBoxCulvertDlg::~CBoxCulvertDlg() = default;

}  // namespace hv
