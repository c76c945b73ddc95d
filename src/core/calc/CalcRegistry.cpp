// The calculator tools known to the command line. A new tool adds its
// description here.
#include "calc/BoxCulvertTool.h"
#include "calc/BridgeOpeningTool.h"
#include "calc/CalcTool.h"
#include "calc/GeneralScourTool.h"

namespace hv::calc {

const std::vector<const CalcTool*>& AllCalcTools() {
    static const std::vector<const CalcTool*> tools = {
        &BoxCulvertTool(),
        &BridgeOpeningTool(),
        &GeneralScourTool(),
    };
    return tools;
}

}  // namespace hv::calc
