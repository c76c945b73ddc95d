// The calculator tools known to the command line. A new tool adds its
// description here.
#include "calc/BoxCulvertTool.h"
#include "calc/BridgeOpeningTool.h"
#include "calc/CalcTool.h"
#include "calc/ConstrictionFlowTool.h"
#include "calc/GeneralScourTool.h"
#include "calc/NonUniformFlowTool.h"
#include "calc/RapidsCriticalFlowTool.h"
#include "calc/RegionalFormulaTool.h"
#include "calc/RoughnessTool.h"

namespace hv::calc {

const std::vector<const CalcTool*>& AllCalcTools() {
    static const std::vector<const CalcTool*> tools = {
        &BoxCulvertTool(),
        &ChannelRoughnessTool(),
        &FloodplainRoughnessTool(),
        &NonUniformFlowTool(),
        &RapidsCriticalFlowTool(),
        &ConstrictionFlowTool(),
        &BridgeOpeningTool(),
        &GeneralScourTool(),
        &RegionalFormulaTool(),
    };
    return tools;
}

}  // namespace hv::calc
