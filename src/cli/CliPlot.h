#pragma once
// compute FILE --plot OUT.{png,svg,pdf}: the document's graph as a figure,
// painted offscreen. The only part of the program that starts Qt, and only
// when --plot is given.
#include <string>

namespace hv::cli {

struct PlotOptions {
    std::string out;           // --plot OUT
    std::string size = "1200x800";  // --plot-size WxH, pixels
};

// Checks the options before anything is computed; prints the reason.
bool CheckPlotOptions(const PlotOptions& p);
// Reads and computes the document at file again and writes its figure.
int WritePlot(const std::string& file, const PlotOptions& p);

}  // namespace hv::cli
