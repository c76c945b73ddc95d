// The two sorts that keep the exchange sort's order (station modes, floods
// largest first) against that loop itself, at the sizes where the loop took
// seconds: 100,000 section points and 70,000 floods. The loop runs once.
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "frequency/CPLFDoc.h"
#include "frequency/PlfComputation.h"
#include "xtf/CoordinateTransform.h"

namespace {

// Stations in runs of a few equal ones (walls), mostly descending.
void Section(std::size_t n, std::vector<double>& xs, std::vector<double>& ys) {
    // The fixed seed makes every run build the same section, so the library sort and the exchange
    // loop are timed on identical input.
    std::mt19937 rng(3);
    xs.resize(n);
    ys.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // (n - i) / 4 gives roughly four consecutive indices the same base station, falling as i
        // rises, and rng() % 3 adds 0 to 2 on top. For example, n = 8 gives bases 2,1,1,1,1,0,0,0,
        // so the input is mostly descending with many equal stations.
        xs[i] = static_cast<double>((n - i) / 4 + rng() % 3);
        // Each elevation is its own index, so the pairing of a station with its elevation can be
        // followed through the sort.
        ys[i] = static_cast<double>(i);
    }
}

std::vector<double> Floods(std::size_t n) {
    std::mt19937 rng(5);
    std::vector<double> q(n);
    // Flows are whole numbers from 0 to 4999, so 70 000 floods hold many repeated values and the
    // sort must handle ties.
    for (double& f : q) f = static_cast<double>(rng() % 5000) + (rng() % 2 ? 0.0 : -0.0);
    return q;
}

void BM_StationSort(benchmark::State& state) {
    std::vector<double> xs, ys;
    Section(static_cast<std::size_t>(state.range(0)), xs, ys);
    // Only the ordering inside AbsoluteCoordinates is timed here. DoNotOptimize keeps its result
    // from being discarded as unused.
    for (auto _ : state) benchmark::DoNotOptimize(hv::AbsoluteCoordinates(hv::kStationElevation, xs, ys));
}
BENCHMARK(BM_StationSort)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StationSortLoop(benchmark::State& state) {
    std::vector<double> xs0, ys0;
    Section(static_cast<std::size_t>(state.range(0)), xs0, ys0);
    for (auto _ : state) {
        // The inputs are copied on each iteration so that every pass sorts the same unsorted data
        // and not data the previous pass already sorted.
        std::vector<double> xs = xs0, ys = ys0;
        const std::size_t n = xs.size();
        // For each p, any later station smaller than xs[p] is swapped into p, so after pass p,
        // xs[p] holds the least remaining station. ys moves with it so the pairs stay intact. That
        // is about n²/2 comparisons, roughly 5e9 at 100 000 points.
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q)
                if (xs[q] < xs[p]) {
                    std::swap(xs[p], xs[q]);
                    std::swap(ys[p], ys[q]);
                }
        benchmark::DoNotOptimize(xs.data());
        benchmark::DoNotOptimize(ys.data());
    }
}
// A single iteration, because the quadratic loop takes seconds at this size.
BENCHMARK(BM_StationSortLoop)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

hv::CPLFDoc Series(const std::vector<double>& flows) {
    hv::CPLFDoc d;
    // The flood count is set to match the vector length, and the years run consecutively from
    // 1900.
    d.m_nFloods = static_cast<std::int32_t>(flows.size());
    d.m_dCsCvInput = 2.0;
    for (std::size_t i = 0; i < flows.size(); ++i) d.m_aYears.push_back(1900 + static_cast<int>(i));
    d.m_aFlows = flows;
    return d;
}

// The whole computation; the sort is most of it.
void BM_FloodComputation(benchmark::State& state) {
    // The series is built once, outside the timed loop, so only ComputePlfResults is measured.
    const hv::CPLFDoc d = Series(Floods(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(hv::ComputePlfResults(d));
}
BENCHMARK(BM_FloodComputation)->Arg(70000)->Unit(benchmark::kMillisecond);

void BM_FloodSortLoop(benchmark::State& state) {
    const std::vector<double> q0 = Floods(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<double> q = q0;
        const int n = static_cast<int>(q.size());
        // Any later flood larger than q[i] is swapped into i, which gives a descending order. j
        // starting at i only compares q[i] with itself. Equal values are never swapped because the
        // test is strict: {3,5,5} becomes {5,3,5} and then {5,5,3}.
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j)
                if (q[i] < q[j]) std::swap(q[i], q[j]);
        benchmark::DoNotOptimize(q.data());
    }
}
BENCHMARK(BM_FloodSortLoop)->Arg(70000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
