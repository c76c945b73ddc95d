/*
 * Builds the pipe-culvert dialog from its form, greys its read-only fields and binds it to the
 * pipe-culvert tool through a CalculatorBinding created with the dialog as parent.
 */
#include "culvert/CPipeCulvertDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/PipeCulvertTool.h"
#include "ui_CPipeCulvertDlg.h"

namespace hv {

CPipeCulvertDlg::CPipeCulvertDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CPipeCulvertDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::PipeCulvertTool(), this);
}

CPipeCulvertDlg::~CPipeCulvertDlg() = default;

}  // namespace hv
