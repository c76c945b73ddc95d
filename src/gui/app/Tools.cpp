// The calculator dialogs behind the 查询 and 工具 commands.
#include "app/Features.h"
#include "app/Commands.h"
#include "base/ToolRegistry.h"
#include "base/UiServices.h"
#include "bridge/CBridgeOpeningDlg.h"
#include "bridge/CChannelRoughnessDlg.h"
#include "bridge/CConstrictionFlowDlg.h"
#include "bridge/CFloodplainRoughnessDlg.h"
#include "bridge/CGeneralScourDlg.h"
#include "bridge/CNonUniformFlowDlg.h"
#include "bridge/CRapidsCriticalFlowDlg.h"
#include "bridge/CRegionalFormulaDlg.h"
#include "culvert/CBoxCulvertDlg.h"

#include <QDialog>

namespace hv {

namespace {
// Constructs the dialog on the stack, runs it modally and destroys it; the
// dialogs take nothing from the active document and give nothing back.
template <class Dlg>
void Open(QWidget*) {
    Dlg dlg(nullptr);
    Ui().RunModal(dlg);
}
}  // namespace

void RegisterAllTools() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTool(kCmdBridgeOpening, Open<CBridgeOpeningDlg>);
    RegisterTool(kCmdGeneralScour, Open<CGeneralScourDlg>);
    RegisterTool(kCmdBoxCulvert, Open<CBoxCulvertDlg>);
    RegisterTool(kCmdChannelRoughness, Open<CChannelRoughnessDlg>);
    RegisterTool(kCmdFloodplainRoughness, Open<CFloodplainRoughnessDlg>);
    RegisterTool(kCmdRegionalFormula, Open<CRegionalFormulaDlg>);
    RegisterTool(kCmdNonUniformFlow, Open<CNonUniformFlowDlg>);
    RegisterTool(kCmdRapidsCriticalFlow, Open<CRapidsCriticalFlowDlg>);
    RegisterTool(kCmdConstrictionFlow, Open<CConstrictionFlowDlg>);
}

}  // namespace hv
