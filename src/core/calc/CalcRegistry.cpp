// The calculator tools known to the command line. A new tool adds its
// description here.
#include "calc/ArchCulvertTool.h"
#include "calc/BoxCulvertTool.h"
#include "calc/BridgeOpeningTool.h"
#include "calc/CalcTool.h"
#include "calc/GeneralScourTool.h"
#include "calc/PipeCulvertTool.h"
#include "calc/SiphonCulvertTool.h"

namespace hv::calc {

const std::vector<const CalcTool*>& AllCalcTools() {
    static const std::vector<const CalcTool*> tools = {
        &BoxCulvertTool(),
        &ArchCulvertTool(),
        &PipeCulvertTool(),
        &SiphonCulvertTool(),
        &BridgeOpeningTool(),
        &GeneralScourTool(),
    };
    return tools;
}

}  // namespace hv::calc
