/*
 * Builds the steady non-uniform flow dialog from its form, greys its read-only fields and creates
 * its calculator binding with the dialog as parent.
 */
#include "bridge/CNonUniformFlowDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/NonUniformFlowTool.h"
#include "ui_CNonUniformFlowDlg.h"

namespace hv {

CNonUniformFlowDlg::CNonUniformFlowDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CNonUniformFlowDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::NonUniformFlowTool(), this);
}

CNonUniformFlowDlg::~CNonUniformFlowDlg() = default;

}  // namespace hv
