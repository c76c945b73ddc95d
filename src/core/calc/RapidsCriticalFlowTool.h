/*
 * Declares the accessor for the single static rapids critical-flow calculator.
 */
#pragma once
#include "calc/CalcTool.h"

namespace hv::calc {
const CalcTool& RapidsCriticalFlowTool();
}
