#pragma once
// Tick values and their labels for the graphs' axes: nice steps (1, 2, 5 × 10^k)
// on linear axes, the customary frequency labels on the probability axis, as
// many as fit the axis length without two labels touching.
#include <functional>
#include <string>
#include <vector>

namespace hv::plot {

struct Tick {
    double value;       // in the axis' own unit (metres, m³/s, percent)
    double position;    // along the axis, in the caller's units from its start (probability axis only)
    std::string label;  // as drawn
};

// Extent of a label along the axis (its width on a horizontal axis, its
// height on a vertical one), in the units of the axis length.
using LabelExtent = std::function<double(const std::string&)>;

// The nice step (1, 2 or 5 × 10^k) not smaller than span / intervals; 0 when
// span or intervals give none.
double NiceStep(double span, int intervals);

// Label of a tick value on an axis stepping by step: as many decimals as the
// step needs, never "-0".
std::string TickLabel(double value, double step);

// Every multiple of step within [lo, hi] (a tolerance of a millionth of the
// step at the ends), labelled; empty for an invalid range or step, or when
// there would be more than 1000.
std::vector<Tick> LinearTicks(double lo, double hi, double step);

// The finest nice ticks over [lo, hi] on an axis of the given length whose
// labels, at their extent plus gap, do not overlap their neighbours. A range
// of no width gives the one tick at lo; an axis too short for two labels gives
// the single label that fits, or none.
std::vector<Tick> FitLinearTicks(double lo, double hi, double length, const LabelExtent& extent, double gap);

// Frequency labels (percent) on a normal-probability axis of the given length,
// at the grid-line positions: the most read frequencies first (50, 1, 99, 10,
// 90, 0.1, 99.9, …), each kept only where its label, centred on its line,
// stays gap clear of those already kept. Sorted by frequency.
std::vector<Tick> FitProbabilityTicks(double length, const LabelExtent& extent, double gap);

}  // namespace hv::plot
