// The floods are ranked largest first the way the exchange sort ranked them,
// bit for bit: of -0.0 and +0.0, which comes first shows in the table and the
// file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frequency/PlfComputation.h"

namespace hv {
namespace {

// The loop the computation used to run: the reference.
std::vector<double> ReferenceLargestFirst(std::vector<double> q) {
    const int n = static_cast<int>(q.size());
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (q[i] < q[j]) std::swap(q[i], q[j]);
    return q;
}

std::vector<std::uint64_t> Bits(const std::vector<double>& v) {
    std::vector<std::uint64_t> b(v.size());
    if (!v.empty()) std::memcpy(b.data(), v.data(), v.size() * sizeof(double));
    return b;
}

std::string Text(const std::vector<double>& v) {
    std::string s;
    for (double x : v) s += (std::signbit(x) && x == 0 ? std::string("-0") : std::to_string(x)) + ' ';
    return s;
}

CPLFDoc Series(const std::vector<double>& flows) {
    CPLFDoc d;
    d.m_nFloods = static_cast<std::int32_t>(flows.size());
    d.m_dCsCvInput = 2.0;
    for (std::size_t i = 0; i < flows.size(); ++i) d.m_aYears.push_back(1900 + static_cast<int>(i));
    d.m_aFlows = flows;
    return d;
}

// Returns whether the series was computed (a series of zeros is refused).
bool ExpectSameAsReference(const std::vector<double>& flows) {
    const PlfResult r = ComputePlfResults(Series(flows));
    if (!r.ok()) return false;
    EXPECT_EQ(Bits(r.sortedFlows), Bits(ReferenceLargestFirst(flows))) << Text(flows);
    return true;
}

TEST(FloodSort, RandomSeriesWithSignedZerosAndTies) {
    // zeros of both signs among a few repeated flows, so that the zeros are
    // reordered by every larger flow found after them
    const double pool[] = {-0.0, 0.0, 0.0, -0.0, 12.5, 3.0, 3.0, -1.0, 800.0};
    std::mt19937 rng(11);
    int computed = 0;
    const int cases = 2000;
    for (int c = 0; c < cases; ++c) {
        std::vector<double> alphabet {-0.0, 0.0};
        const std::size_t k = rng() % 4;
        for (std::size_t i = 0; i < k; ++i) alphabet.push_back(pool[rng() % 9]);
        alphabet.push_back(c % 2 ? 5.0 : -5.0);  // the mean is rarely zero
        const std::size_t n = 4 + rng() % (c % 5 == 0 ? 297 : 44);
        std::vector<double> flows(n);
        for (double& f : flows) f = alphabet[rng() % alphabet.size()];
        computed += ExpectSameAsReference(flows);
        if (HasFailure()) return;
    }
    EXPECT_GT(computed, cases * 9 / 10);
}

TEST(FloodSort, StructuredSeries) {
    for (std::size_t n : {4u, 5u, 50u, 300u}) {
        std::vector<std::vector<double>> series(6, std::vector<double>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const double d = static_cast<double>(i);
            series[0][i] = d;                                         // ascending
            series[1][i] = -d;                                        // already largest first
            series[2][i] = i % 2 ? -0.0 : 0.0;                        // zeros only: refused
            series[3][i] = i % 3 == 0 ? 9.0 : (i % 3 == 1 ? -0.0 : 0.0);  // sawtooth with zeros
            series[4][i] = i % 5 == 4 ? 0.0 : -0.0;                   // zeros, one sign rare ...
            series[5][i] = i + 1 == n ? 1.0 : (i % 2 ? 0.0 : -0.0);  // ... and a flow after them
        }
        series[4][0] = 2.0;
        for (const auto& flows : series) ExpectSameAsReference(flows);
    }
}

TEST(FloodSort, SeventyThousandFloodsSortQuickly) {
    // The exchange sort took 2 s here (optimised build); this takes about
    // 0.2 s unoptimised on a loaded machine. The bound is loose
    // for a loaded machine and an unoptimised build.
    const std::size_t n = 70000;
    std::mt19937 rng(5);
    std::vector<double> flows(n);
    for (double& f : flows) f = static_cast<double>(rng() % 5000) + (rng() % 2 ? 0.0 : -0.0);
    const auto start = std::chrono::steady_clock::now();
    const PlfResult r = ComputePlfResults(Series(flows));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0);
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_EQ(r.sortedFlows.size(), n);
    for (std::size_t i = 1; i < n; ++i) ASSERT_GE(r.sortedFlows[i - 1], r.sortedFlows[i]) << i;
}

}  // namespace
}  // namespace hv
