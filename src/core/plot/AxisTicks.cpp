/*
 * Chooses axis ticks for the graphs. NiceStep rounds a raw interval up to 1, 2 or 5 × 10^k, and
 * LinearTicks lays out the multiples of a step with TickLabel text. FitLinearTicks widens the step
 * until labels, measured by the caller's extent function, no longer crowd each other.
 * FitProbabilityTicks walks a fixed preference list instead, keeping each frequency whose label,
 * centred on its grid line, clears those already placed.
 */
#include "plot/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frequency/PearsonIII.h"

namespace hv::plot {

namespace {
// Grid positions are scaled by length / kAxisLength, so the whole axis maps onto the caller's
// length.
constexpr double kAxisLength = 7.44;  // ProbabilityAxis(99.99)
// Caps LinearTicks, so a tiny step over a wide range cannot build a huge vector.
constexpr std::size_t kMaxTicks = 1000;

// Grid frequencies in the order an engineer looks for them.
constexpr double kProbabilityPreference[] = {50, 1,  99, 10,  90, 0.1, 99.9, 20, 80, 5,  95, 0.01, 99.99, 30, 70,
                                             2,  98, 40, 60, 0.5, 15, 85,   0.2, 3, 97, 4,  96,   8,     92};

// %g drops trailing zeros, so 50 prints as 50 and 0.01 stays 0.01.
std::string FrequencyLabel(double p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", p);
    return buf;
}
}  // namespace

double NiceStep(double span, int intervals) {
    if (!(span > 0) || !std::isfinite(span) || intervals < 1) return 0.0;
    const double raw = span / intervals;
    // Example: span 37 over 10 intervals gives raw 3.7 and decade 1, and the loop returns 5.
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= raw * (1 - 1e-12)) return m * decade;
    return 10.0 * decade;
}

std::string TickLabel(double value, double step) {
    int decimals = 0;
    // Decimals follow the step's leading digit: step 0.05 gives 2, step 5 gives 0, and step 50
    // gives −1, clamped to 0.
    if (step > 0 && std::isfinite(step)) decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 12);
    if (std::fabs(value) < step * 1e-6) value = 0.0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::vector<Tick> LinearTicks(double lo, double hi, double step) {
    std::vector<Tick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(step > 0) || !std::isfinite(step) || hi < lo) return ticks;
    const double tol = step * 1e-6;
    // Ticks come from integer indices times step rather than repeated addition, so no drift
    // accumulates. Example: lo 0.3, hi 2.1, step 0.5 gives k 1..4, ticks 0.5 to 2.0.
    const double first = std::ceil((lo - tol) / step), last = std::floor((hi + tol) / step);
    if (!(last - first < kMaxTicks)) return ticks;
    for (double k = first; k <= last; k += 1) {
        const double v = k * step;
        ticks.push_back({v, 0.0, TickLabel(v, step)});
    }
    return ticks;
}

std::vector<Tick> FitLinearTicks(double lo, double hi, double length, const LabelExtent& extent, double gap) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo || !(length > 0) || !std::isfinite(length)) return {};
    // A zero-width range has no span to divide, so its one value is labelled directly.
    if (hi == lo) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", lo);
        return {{lo, 0.0, buf}};
    }
    const double span = hi - lo;
    // From a hundred intervals down to one step wider than the range.
    for (double step = NiceStep(span, 100); step > 0 && step <= span * 10; step = NiceStep(step * 1.5, 1)) {
        std::vector<Tick> ticks = LinearTicks(lo, hi, step);
        double widest = 0;
        for (const Tick& t : ticks) widest = std::max(widest, extent(t.label));
        // A step is accepted once the tick spacing on the axis, step·length/span, leaves room for
        // the widest label plus gap. A single tick has no neighbour and is accepted at once.
        if (ticks.size() <= 1 || step * length / span >= widest + gap) {
            // A lone label wider than the axis with gap on both sides is dropped rather than
            // drawn.
            if (ticks.size() == 1 && extent(ticks[0].label) > length + 2 * gap) return {};
            return ticks;
        }
    }
    return {};
}

std::vector<Tick> FitProbabilityTicks(double length, const LabelExtent& extent, double gap) {
    std::vector<Tick> kept;
    if (!(length > 0) || !std::isfinite(length)) return kept;
    struct Span {
        double from, to;
    };
    std::vector<Span> taken;
    for (double p : kProbabilityPreference) {
        // Preferences without a grid line are skipped.
        const auto it = std::find(AxisGridFrequencies.begin(), AxisGridFrequencies.end(), p);
        if (it == AxisGridFrequencies.end()) continue;
        const double x = length * AxisGridPositions[it - AxisGridFrequencies.begin()] / kAxisLength;
        const std::string label = FrequencyLabel(p);
        const double half = extent(label) / 2;
        const Span s{x - half, x + half};
        // Spans must be at least gap apart, so an earlier preference always beats a later one that
        // would overlap it.
        const bool clear = std::all_of(taken.begin(), taken.end(),
                                       [&](const Span& o) { return s.to + gap <= o.from || o.to + gap <= s.from; });
        if (!clear) continue;
        taken.push_back(s);
        kept.push_back({p, x, label});
    }
    std::sort(kept.begin(), kept.end(), [](const Tick& a, const Tick& b) { return a.value < b.value; });
    return kept;
}

}  // namespace hv::plot
