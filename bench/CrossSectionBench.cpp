// Timings of every computation at its largest inputs. The stage of a design
// discharge is timed twice on the same sections: by the walk over every stage
// (the search as first written) and by the search that passes over stages by
// running sums; the ratio of the two is printed as a counter.
#include <cmath>

#include <benchmark/benchmark.h>

#include "ReferenceStageSearch.h"
#include "calc/CalcTool.h"
#include "frequency/CPLFDoc.h"
#include "frequency/PlfComputation.h"
#include "survey/CDCFDoc.h"
#include "survey/DcfComputation.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

namespace {

// 500 points across 1 km, resampled every 0.01 m (about 100 000 points),
// searched upward in 0.001 m steps from the lowest bed point.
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

// An everyday section: 12 points over 120 m, 0.1 m resampling, 0.01 m stages.
hv::CXTFDoc SmallSection() {
    hv::CXTFDoc d;
    d.m_nCoordinateMode = 1;
    d.m_aStations = {0, 20, 40, 50, 55, 60, 65, 70, 75, 85, 100, 120};
    d.m_aElevations = {12.0, 11.2, 10.6, 10.1, 7.5, 6.2, 6.0, 6.8, 10.0, 10.5, 11.0, 12.2};
    d.m_nSectionPoints = 12;
    d.m_nLeftPoints = 4;
    d.m_nRightPoints = 4;
    d.m_dRoughLeft = 25;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 25;
    d.m_dSlope = 0.2;
    d.m_dHorizontalStep = 0.1;
    d.m_dVerticalStep = 0.01;
    d.m_dPrecision = 0.001;
    return d;
}

// The section in discharge-given mode, with the discharge of a stage
// `depth` below its highest point.
hv::CXTFDoc DischargeGiven(hv::CXTFDoc d, double stage) {
    hv::CXTFDoc s = d;
    s.m_nComputeMode = 1;
    s.m_dKnownValue = stage;
    hv::ComputeCrossSection(s);
    d.m_nComputeMode = 0;
    d.m_dKnownValue = s.m_dDesignDischarge;
    return d;
}

hv::CXTFDoc Case(int which) {
    return which == 0 ? DischargeGiven(LargeSection(), 99.0) : DischargeGiven(SmallSection(), 10.3);
}

void BM_StageSearch(benchmark::State& state) {
    const hv::CXTFDoc base = Case(static_cast<int>(state.range(0)));
    double stage = 0;
    for (auto _ : state) {
        hv::CXTFDoc d = base;
        const hv::CrossSectionRun run = hv::ComputeCrossSection(d);
        if (!run.ok) state.SkipWithError(run.message.c_str());
        stage = d.m_dDesignStage;
        benchmark::ClobberMemory();
    }
    state.counters["stage"] = stage;
}
BENCHMARK(BM_StageSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StageSearchByWalk(benchmark::State& state) {
    const hv::CXTFDoc base = Case(static_cast<int>(state.range(0)));
    double stage = 0;
    for (auto _ : state) {
        const hv::test::ReferenceRun run = hv::test::ReferenceStageSearch(base);
        if (!run.result) state.SkipWithError(run.message.c_str());
        else stage = run.result->stage;
        benchmark::ClobberMemory();
    }
    state.counters["stage"] = stage;
}
BENCHMARK(BM_StageSearchByWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The discharge of one stage on the same sections.
void BM_StageGiven(benchmark::State& state) {
    hv::CXTFDoc base = state.range(0) == 0 ? LargeSection() : SmallSection();
    base.m_nComputeMode = 1;
    base.m_dKnownValue = state.range(0) == 0 ? 99.0 : 10.3;
    for (auto _ : state) {
        hv::CXTFDoc d = base;
        if (!hv::ComputeCrossSection(d).ok) state.SkipWithError("refused");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StageGiven)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Frequency analysis of 100 floods.
void BM_FrequencyAnalysis(benchmark::State& state) {
    hv::CPLFDoc doc;
    doc.m_nFloods = 100;
    for (int i = 0; i < 100; ++i) {
        doc.m_aYears.push_back(1900 + i);
        doc.m_aFlows.push_back(500.0 + 400.0 * std::fabs(std::sin(1.3 * i)) + 3.0 * i);
    }
    doc.m_dCsCvInput = 2.5;
    for (auto _ : state) benchmark::DoNotOptimize(hv::ComputePlfResults(doc));
}
BENCHMARK(BM_FrequencyAnalysis)->Unit(benchmark::kMicrosecond);

// Flood survey with 500 requested frequencies.
void BM_FloodSurvey(benchmark::State& state) {
    hv::CDCFDoc doc;
    doc.m_nMode = 3;
    doc.m_dMean = 300;
    doc.m_dCv = 0.6;
    doc.m_dCs = 1.8;
    doc.m_nFreqCount = 500;
    for (int i = 0; i < 500; ++i) doc.m_aFreq.push_back(0.01 + 0.19 * i);
    for (auto _ : state) benchmark::DoNotOptimize(hv::ComputeDcfResults(doc));
}
BENCHMARK(BM_FloodSurvey)->Unit(benchmark::kMicrosecond);

// Every calculator in its opening state.
void BM_Calculators(benchmark::State& state) {
    const hv::calc::CalcTool& tool = *hv::calc::AllCalcTools()[static_cast<std::size_t>(state.range(0))];
    const hv::calc::InputValues values = tool.Defaults();
    for (auto _ : state) benchmark::DoNotOptimize(tool.Run(values));
    state.SetLabel(tool.m_strName);
}
BENCHMARK(BM_Calculators)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
