#pragma once
// The --datpak step of compute: the drawing data of the computed document with
// the parameter dialog's defaults, --title overrides and, for a cross-section,
// --scale-mode/--hscale/--vscale.
#include <functional>
#include <string>

#include "Cli.h"
#include "drawing/DrawingData.h"

namespace hv::cli {

// Checks the drawing options before any work is done: every --title is a known
// label with text GBK can carry, the scale options belong to a cross-section
// and --hscale/--vscale to --scale-mode 1 with positive values, and all of them
// go with --datpak. Prints the reason; false means bad usage.
bool CheckDatpakOptions(const ComputeOptions& o, DrawingKind kind);

// Writes o.datpak from the kind's fill. kOk, or kRefused with the message on
// stderr (no result, more entries than the record carries, or a failed write).
int WriteDatpak(const ComputeOptions& o, DrawingKind kind,
                const std::function<Refusal(DrawingData&)>& fill);

}  // namespace hv::cli
