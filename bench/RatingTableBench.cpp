// Timing of the rating table on a large section: 500 points across 1 km,
// resampled every 0.01 m (about 100 000 points), 200 stages from the lowest
// bed point. Beside it, the same 200 stages computed one by one by the
// stage-given computation, the work the table shares across stages.
#include <cmath>

#include <benchmark/benchmark.h>

#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"
#include "xtf/RatingTable.h"

namespace {

hv::CXTFDoc LargeSection() {
    hv::CXTFDoc d;
    const int n = 500;
    d.m_nSectionPoints = n;
    d.m_nLeftPoints = 150;
    d.m_nRightPoints = 150;
    d.m_nCoordinateMode = 1;
    for (int i = 0; i < n; ++i) {
        const double x = 1000.0 * i / (n - 1);
        double y;
        if (x < 300) y = 102.0 - 2.0 * x / 300;
        else if (x > 700) y = 100.0 + 2.0 * (x - 700) / 300;
        else y = 100.0 - 8.0 * std::sin(M_PI * (x - 300) / 400);
        d.m_aStations.push_back(x);
        d.m_aElevations.push_back(y + 0.05 * std::sin(0.7 * i));
    }
    d.m_dRoughLeft = 20;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 20;
    d.m_dSlope = 0.05;
    d.m_dHorizontalStep = 0.01;
    d.m_dVerticalStep = 0.001;
    d.m_dPrecision = 0.001;
    return d;
}

// 200 stages: from the lowest point by a step of a two-hundredth of the range.
struct Range {
    double from, to, step;
};
Range TwoHundredStages(const hv::CXTFDoc& d) {
    const hv::RatingRange r = hv::DefaultRatingRange(d);
    return {r.from, r.to, (r.to - r.from) / 199.5};
}

void BM_RatingTable(benchmark::State& state) {
    const hv::CXTFDoc doc = LargeSection();
    const Range r = TwoHundredStages(doc);
    std::size_t rows = 0;
    for (auto _ : state) {
        const hv::RatingTable t = hv::ComputeRatingTable(doc, r.from, r.to, r.step);
        if (!t.ok) state.SkipWithError(t.message.c_str());
        rows = t.rows.size();
        benchmark::DoNotOptimize(t.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RatingTable)->Unit(benchmark::kMillisecond);

void BM_RatingTableStageByStage(benchmark::State& state) {
    const hv::CXTFDoc base = LargeSection();
    const Range r = TwoHundredStages(base);
    const std::vector<double> stages = hv::RatingStages(r.from, r.to, r.step);
    for (auto _ : state) {
        for (double z : stages) {
            hv::CXTFDoc d = base;
            d.m_nComputeMode = 1;
            d.m_dKnownValue = z;
            if (!hv::ComputeCrossSection(d).ok) state.SkipWithError("refused");
            benchmark::DoNotOptimize(d.m_dDesignDischarge);
        }
    }
    state.counters["rows"] = static_cast<double>(stages.size());
}
BENCHMARK(BM_RatingTableStageByStage)->Unit(benchmark::kMillisecond);

// Close to the largest table accepted (resampled points × stages ≈ 1e9):
// the same section resampled every 0.001 m, 995 stages.
void BM_RatingTableLargest(benchmark::State& state) {
    hv::CXTFDoc doc = LargeSection();
    doc.m_dHorizontalStep = 0.001;
    const hv::RatingRange r = hv::DefaultRatingRange(doc);
    const double step = (r.to - r.from) / 994.5;
    std::size_t rows = 0;
    for (auto _ : state) {
        const hv::RatingTable t = hv::ComputeRatingTable(doc, r.from, r.to, step);
        if (!t.ok) state.SkipWithError(t.message.c_str());
        rows = t.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RatingTableLargest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
