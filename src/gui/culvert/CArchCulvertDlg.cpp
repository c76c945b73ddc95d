/*
 * Builds the arch culvert dialog from its form, greys its read-only fields and creates its
 * calculator binding with the dialog as parent.
 */
#include "culvert/CArchCulvertDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/ArchCulvertTool.h"
#include "ui_CArchCulvertDlg.h"

namespace hv {

CArchCulvertDlg::CArchCulvertDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CArchCulvertDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::ArchCulvertTool(), this);
}

CArchCulvertDlg::~CArchCulvertDlg() = default;

}  // namespace hv
