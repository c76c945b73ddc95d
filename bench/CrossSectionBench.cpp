// The stage of a design discharge on a large surveyed section: 500 points
// across 1 km, resampled every 0.01 m (about 100 000 points), searched upward
// in 0.001 m steps from the lowest bed point.
#include <cmath>

#include <benchmark/benchmark.h>

#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

namespace {

hv::CXTFDoc LargeSection() {
    hv::CXTFDoc d;
    const int n = 500;
    d.m_nSectionPoints = n;
    d.m_nLeftPoints = 150;   // 0 … ~299 m
    d.m_nRightPoints = 150;  // ~701 … 1000 m
    d.m_nCoordinateMode = 1;
    for (int i = 0; i < n; ++i) {
        const double x = 1000.0 * i / (n - 1);
        double y;
        if (x < 300) y = 102.0 - 2.0 * x / 300;                   // left floodplain, 102 → 100
        else if (x > 700) y = 100.0 + 2.0 * (x - 700) / 300;      // right floodplain, 100 → 102
        else y = 100.0 - 8.0 * std::sin(M_PI * (x - 300) / 400);  // channel, down to 92
        d.m_aStations.push_back(x);
        d.m_aElevations.push_back(y + 0.05 * std::sin(0.7 * i));  // survey roughness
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

void BM_DischargeGivenSearch(benchmark::State& state) {
    hv::CXTFDoc base = LargeSection();
    {  // the design discharge is that of a stage 7 m above the bed
        hv::CXTFDoc d = base;
        d.m_nComputeMode = 1;
        d.m_dKnownValue = 99.0;
        if (!hv::ComputeCrossSection(d).ok) state.SkipWithError("stage-given run failed");
        base.m_dKnownValue = d.m_dDesignDischarge;
    }
    base.m_nComputeMode = 0;
    double stage = 0;
    for (auto _ : state) {
        hv::CXTFDoc d = base;
        const hv::CrossSectionRun run = hv::ComputeCrossSection(d);
        if (!run.ok) state.SkipWithError(run.message.c_str());
        stage = d.m_dDesignStage;
    }
    state.counters["stage"] = stage;
}
BENCHMARK(BM_DischargeGivenSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
