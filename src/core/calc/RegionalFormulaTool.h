#pragma once
#include "calc/CalcTool.h"

namespace hv::calc {
// "流量系数及常用流量查询": discharges of a catchment from its zone's formulas.
const CalcTool& RegionalFormulaTool();
}
