// The calculator tools known to the command line. A new tool adds its
// description here.
#include "calc/ArchCulvertTool.h"
#include "calc/BoxCulvertTool.h"
#include "calc/BridgeOpeningTool.h"
#include "calc/CalcTool.h"
#include "calc/ConstrictionFlowTool.h"
#include "calc/DeckElevationTool.h"
#include "calc/GeneralScourTool.h"
#include "calc/LocalScourTool.h"
#include "calc/NonUniformFlowTool.h"
#include "calc/PipeCulvertTool.h"
#include "calc/RapidsCriticalFlowTool.h"
#include "calc/RegionalFormulaTool.h"
#include "calc/RoughnessTool.h"
#include "calc/SiphonCulvertTool.h"
#include "calc/SmallBridgeTool.h"

namespace hv::calc {

// The vector is built once, on first use, from each tool's own static description; FindCalcTool
// walks it in this order.
const std::vector<const CalcTool*>& AllCalcTools() {
    static const std::vector<const CalcTool*> tools = {
        &BoxCulvertTool(),
        &ArchCulvertTool(),
        &PipeCulvertTool(),
        &SiphonCulvertTool(),
        &ChannelRoughnessTool(),
        &FloodplainRoughnessTool(),
        &NonUniformFlowTool(),
        &RapidsCriticalFlowTool(),
        &ConstrictionFlowTool(),
        &BridgeOpeningTool(),
        &SmallBridgeTool(),
        &DeckElevationTool(),
        &GeneralScourTool(),
        &LocalScourTool(),
        &RegionalFormulaTool(),
    };
    // The pointers stay valid because each points to a function-local static.
    return tools;
}

}  // namespace hv::calc
