/*
 * Table-driven checks of the axis tick helpers. NiceStep turns a span and an interval count into a
 * step of 1, 2 or 5 times a power of ten. LinearTicks lists the labelled multiples of a step
 * inside a range. FitLinearTicks and FitProbabilityTicks choose, for an axis of a given length,
 * the finest ticks whose labels stay clear of each other by a gap. The fitting tests measure
 * labels with CharWidth and recompute the spacing from the returned ticks, so clearance is checked
 * on whatever comes back as well as against the expected list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frequency/PearsonIII.h"
#include "plot/AxisTicks.h"

using namespace hv;
using namespace hv::plot;

namespace {
// A label 7 units wide per character, like a small sans-serif font in pixels.
double CharWidth(const std::string& s) { return 7.0 * static_cast<double>(s.size()); }

// Reduces ticks to their labels so a whole result, order included, compares with one expected
// vector.
std::vector<std::string> Labels(const std::vector<Tick>& ticks) {
    std::vector<std::string> out;
    for (const Tick& t : ticks) out.push_back(t.label);
    return out;
}
}  // namespace

TEST(AxisTicks, NiceStepIsOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double span;
        int intervals;
        double step;
    } cases[] = {{100, 10, 10},     {100, 7, 20},    {95, 10, 10},   {3, 10, 0.5},    {0.07, 5, 0.02},
                 {12345, 4, 5000},  {1, 1, 1},       {1, 3, 0.5},    {0, 5, 0},       {-3, 5, 0},
                 {10, 0, 0},        {INFINITY, 5, 0}, {NAN, 5, 0}};
    // The quotient is rounded up to the next 1, 2 or 5 value: 100/7 ≈ 14.3 gives 20, 3/10 = 0.3
    // gives 0.5, and 12345/4 ≈ 3086 gives 5000. A zero or negative span, zero intervals or a
    // non-finite span give 0.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.span, c.intervals), c.step) << c.span << "/" << c.intervals;
}

TEST(AxisTicks, LinearTicksAreTheMultiplesOfTheStepInTheRange) {
    const struct {
        double lo, hi, step;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 100, 20, {"0", "20", "40", "60", "80", "100"}},
        {96.3, 101.2, 1, {"97", "98", "99", "100", "101"}},
        {-1.25, 0.6, 0.5, {"-1.0", "-0.5", "0.0", "0.5"}},  // no "-0.0"
        {0.1, 0.3, 0.1, {"0.1", "0.2", "0.3"}},                // ends kept despite rounding
        {1520.5, 1680, 50, {"1550", "1600", "1650"}},
        {0.004, 0.011, 0.002, {"0.004", "0.006", "0.008", "0.010"}},
        {5, 1, 1, {}},          // reversed range
        {0, NAN, 1, {}},        // undefined end
        {0, 1e9, 1, {}},        // more than a thousand
    };
    // Ticks start at the first multiple at or above lo and end at the last at or below hi, so
    // 96.3..101.2 gives 97..101. Decimals follow the step, so step 0.002 prints "0.010". A
    // reversed range, a NaN end or more than a thousand ticks give none.
    for (const auto& c : cases) EXPECT_EQ(Labels(LinearTicks(c.lo, c.hi, c.step)), c.labels) << c.lo << ".." << c.hi;
}

// The ticks chosen for an axis leave every label clear of its neighbours and
// are the finest that do.
TEST(AxisTicks, FittedLinearTicksNeverOverlap) {
    const struct {
        double lo, hi, length;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 100, 600, {"0",  "5",  "10", "15", "20", "25", "30", "35", "40", "45", "50",
                       "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"}},
        {0, 100, 200, {"0", "20", "40", "60", "80", "100"}},
        {0, 100, 80, {"0", "50", "100"}},
        {1502.3, 1508.9, 300, {"1503", "1504", "1505", "1506", "1507", "1508"}},
        {125.4, 5830.2, 480, {"500", "1000", "1500", "2000", "2500", "3000", "3500", "4000", "4500", "5000", "5500"}},
        {0.12, 0.18, 300, {"0.12", "0.13", "0.14", "0.15", "0.16", "0.17", "0.18"}},
        {250, 250, 300, {"250"}},        // flat curve: the one value
        {0, 100, 10, {"0"}},             // room for one label only
        {0, 100, 0, {}},
        {NAN, 100, 300, {}},
        {0, INFINITY, 300, {}},
    };
    const double gap = 6;
    for (const auto& c : cases) {
        const std::vector<Tick> ticks = FitLinearTicks(c.lo, c.hi, c.length, CharWidth, gap);
        EXPECT_EQ(Labels(ticks), c.labels) << c.lo << ".." << c.hi << " on " << c.length;
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            // Value spacing scaled to axis units. For example, 0..100 on 600 with step 5 is 30
            // units, enough for "100" (21) plus the gap of 6 (27); step 2 would give only 12.
            const double pixels = (ticks[i].value - ticks[i - 1].value) * c.length / (c.hi - c.lo);
            // The wider of the two labels, not their mean, must fit together with the gap.
            EXPECT_GE(pixels, std::max(CharWidth(ticks[i].label), CharWidth(ticks[i - 1].label)) + gap);
        }
    }
}

TEST(AxisTicks, ProbabilityLabelsFitTheAxisLength) {
    const struct {
        double length;
        std::vector<std::string> labels;
    } cases[] = {
        // a wide figure shows every grid frequency
        {2400, {"0.01", "0.1", "0.2", "0.5", "1",  "2",  "3",  "4",  "5",  "8",  "10", "15", "20", "30", "40",
                "50",   "60",  "70",  "80",  "85", "90", "92", "95", "96", "97", "98", "99", "99.9", "99.99"}},
        // the frequency form's graph area
        {480, {"0.01", "0.1", "1", "2", "5", "10", "20", "30", "50", "70", "80", "90", "95", "99", "99.9", "99.99"}},
        {240, {"0.1", "1", "3", "10", "50", "90", "99", "99.99"}},
        {40, {"50"}},
        {0, {}},
    };
    const double gap = 6;
    for (const auto& c : cases) {
        const std::vector<Tick> ticks = FitProbabilityTicks(c.length, CharWidth, gap);
        EXPECT_EQ(Labels(ticks), c.labels) << "axis of " << c.length;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            // on the grid line of its frequency
            EXPECT_NEAR(ticks[i].position, c.length * ProbabilityAxis(ticks[i].value) / 7.44, 1e-9);
            if (i == 0) continue;
            // Labels are centred on their positions, so half of each width comes off the distance;
            // two one-character labels need 7 + 6 = 13 units between positions.
            const double clear = ticks[i].position - ticks[i - 1].position -
                                 (CharWidth(ticks[i].label) + CharWidth(ticks[i - 1].label)) / 2;
            EXPECT_GE(clear, gap) << ticks[i - 1].label << " and " << ticks[i].label;
        }
    }
}
