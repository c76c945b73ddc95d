// The calculator dialogs behind the 查询 and 工具 commands.
#include "app/Features.h"
#include "app/Commands.h"
#include "base/ToolRegistry.h"
#include "base/UiServices.h"
#include "bridge/CBridgeOpeningDlg.h"
#include "bridge/CChannelRoughnessDlg.h"
#include "bridge/CConstrictionFlowDlg.h"
#include "bridge/CDeckElevationDlg.h"
#include "bridge/CFloodplainRoughnessDlg.h"
#include "bridge/CGeneralScourDlg.h"
#include "bridge/CLocalScourDlg.h"
#include "bridge/CNonUniformFlowDlg.h"
#include "bridge/CRapidsCriticalFlowDlg.h"
#include "bridge/CRegionalFormulaDlg.h"
#include "bridge/CSmallBridgeDlg.h"
#include "culvert/CArchCulvertDlg.h"
#include "culvert/CBoxCulvertDlg.h"
#include "culvert/CCulvertTableDlg.h"
#include "culvert/CPipeCulvertDlg.h"
#include "culvert/CSiphonCulvertDlg.h"

#include <QDialog>

namespace hv {

namespace {
// Constructs the dialog on the stack, runs it modally and destroys it; the
// dialogs take nothing from the active document and give nothing back.
template <class Dlg>
void Open(QWidget*) {
    // The dialog gets no parent; the QWidget* argument is not used. It lives on this stack frame
    // and is destroyed as soon as the modal run returns.
    Dlg dlg(nullptr);
    Ui().RunModal(dlg);
}
}  // namespace

void RegisterAllTools() {
    // A static flag turns every call after the first into a no-op, so no command is registered
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    // Nineteen registrations: the twelve 工具 commands first, then the seven 查询 commands; each
    // registers its own instantiation of Open for that dialog type.
    RegisterTool(kCmdNonUniformFlow, Open<CNonUniformFlowDlg>);
    RegisterTool(kCmdRapidsCriticalFlow, Open<CRapidsCriticalFlowDlg>);
    RegisterTool(kCmdConstrictionFlow, Open<CConstrictionFlowDlg>);
    RegisterTool(kCmdBridgeOpening, Open<CBridgeOpeningDlg>);
    RegisterTool(kCmdSmallBridge, Open<CSmallBridgeDlg>);
    RegisterTool(kCmdDeckElevation, Open<CDeckElevationDlg>);
    RegisterTool(kCmdGeneralScour, Open<CGeneralScourDlg>);
    RegisterTool(kCmdLocalScour, Open<CLocalScourDlg>);
    RegisterTool(kCmdBoxCulvert, Open<CBoxCulvertDlg>);
    RegisterTool(kCmdArchCulvert, Open<CArchCulvertDlg>);
    RegisterTool(kCmdPipeCulvert, Open<CPipeCulvertDlg>);
    RegisterTool(kCmdSiphonCulvert, Open<CSiphonCulvertDlg>);
    RegisterTool(kCmdStoneSlabTable, Open<CStoneSlabTableDlg>);
    RegisterTool(kCmdSlabCulvertTable, Open<CSlabCulvertTableDlg>);
    RegisterTool(kCmdBoxCulvertTable, Open<CBoxCulvertTableDlg>);
    RegisterTool(kCmdPipeCulvertTable, Open<CPipeCulvertTableDlg>);
    RegisterTool(kCmdChannelRoughness, Open<CChannelRoughnessDlg>);
    RegisterTool(kCmdFloodplainRoughness, Open<CFloodplainRoughnessDlg>);
    RegisterTool(kCmdRegionalFormula, Open<CRegionalFormulaDlg>);
}

}  // namespace hv
