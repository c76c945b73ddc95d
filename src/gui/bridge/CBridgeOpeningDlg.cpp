/*
 * Builds the bridge opening-length dialog from its form, greys its read-only fields and creates
 * its calculator binding with the dialog as parent.
 */
#include "bridge/CBridgeOpeningDlg.h"

#include "base/CalculatorBinding.h"
#include "base/DialogSupport.h"
#include "calc/BridgeOpeningTool.h"
#include "ui_CBridgeOpeningDlg.h"

namespace hv {

CBridgeOpeningDlg::CBridgeOpeningDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CBridgeOpeningDlg>()) {
    m_ui->setupUi(this);
    ShowReadOnlyFieldsGrey(this);
    m_binding = new CalculatorBinding(calc::BridgeOpeningTool(), this);
}

CBridgeOpeningDlg::~CBridgeOpeningDlg() = default;

}  // namespace hv
