#pragma once
#include "calc/CalcTool.h"

namespace hv::calc {
// "河槽糙率系数1/n查询" and "河滩糙率系数查询": cascades of lists giving 1/n.
const CalcTool& ChannelRoughnessTool();
const CalcTool& FloodplainRoughnessTool();
}  // namespace hv::calc
