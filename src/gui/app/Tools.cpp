// The calculator dialogs behind the 查询 and 工具 commands.
#include "app/Features.h"
#include "app/Commands.h"
#include "base/ToolRegistry.h"
#include "base/UiServices.h"
#include "bridge/CBridgeOpeningDlg.h"
#include "bridge/CGeneralScourDlg.h"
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
    RegisterTool(kCmdArchCulvert, Open<CArchCulvertDlg>);
    RegisterTool(kCmdPipeCulvert, Open<CPipeCulvertDlg>);
    RegisterTool(kCmdSiphonCulvert, Open<CSiphonCulvertDlg>);
    RegisterTool(kCmdStoneSlabTable, Open<CStoneSlabTableDlg>);
    RegisterTool(kCmdSlabCulvertTable, Open<CSlabCulvertTableDlg>);
    RegisterTool(kCmdBoxCulvertTable, Open<CBoxCulvertTableDlg>);
    RegisterTool(kCmdPipeCulvertTable, Open<CPipeCulvertTableDlg>);
}

}  // namespace hv
