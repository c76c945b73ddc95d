// Station modes sort the points the way the exchange sort did, bit for bit:
// the order of points sharing a station (and of -0.0 and +0.0, and the places
// of NaN stations) is part of the section.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "xtf/CoordinateTransform.h"

namespace hv {
namespace {

// The loop the station modes used to run: the reference.
void ReferenceSortByStation(std::vector<double>& xs, std::vector<double>& ys, std::size_t n) {
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t q = p + 1; q < n; ++q) {
            if (xs[q] < xs[p]) {
                std::swap(xs[p], xs[q]);
                std::swap(ys[p], ys[q]);
            }
        }
    }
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

void ExpectSameAsReference(const std::vector<double>& xs, const std::vector<double>& ys) {
    std::vector<double> wantX = xs, wantY = ys;
    ReferenceSortByStation(wantX, wantY, std::min(xs.size(), ys.size()));
    const SectionCoordinates got = AbsoluteCoordinates(kStationElevation, xs, ys);
    EXPECT_EQ(Bits(got.xs), Bits(wantX)) << Text(xs);
    EXPECT_EQ(Bits(got.ys), Bits(wantY)) << Text(xs);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(StationSort, RandomSectionsWithTiesSignedZerosAndNaN) {
    const double pool[] = {-0.0, 0.0, -0.0, 0.0, 1.5, 1.5, -2.0, 7.0, 3.0, kNaN, 100.0, -0.5};
    std::mt19937 rng(7);
    for (int c = 0; c < 3000; ++c) {
        // few distinct stations so that most points tie; NaN in a third of the cases
        std::vector<double> alphabet;
        const std::size_t k = 1 + rng() % 5;
        for (std::size_t i = 0; i < k; ++i) alphabet.push_back(pool[rng() % (c % 3 == 0 ? 12 : 9)]);
        const std::size_t n = rng() % (c % 5 == 0 ? 301 : 48);
        std::vector<double> xs(n), ys(n);
        for (std::size_t i = 0; i < n; ++i) {
            xs[i] = alphabet[rng() % k];
            ys[i] = static_cast<double>(i);  // identifies the point
        }
        if (c % 7 == 0 && n > 0) ys.resize(rng() % n);  // only the common points take part
        ExpectSameAsReference(xs, ys);
        if (HasFailure()) return;
    }
}

TEST(StationSort, StructuredSections) {
    for (std::size_t n : {0u, 1u, 2u, 3u, 50u, 300u}) {
        std::vector<std::vector<double>> sections(7, std::vector<double>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const double d = static_cast<double>(i);
            sections[0][i] = d;                                     // sorted
            sections[1][i] = -d;                                    // reverse-sorted
            sections[2][i] = 4.0;                                   // all equal
            sections[3][i] = static_cast<double>(i % 5);            // sawtooth
            sections[4][i] = i % 2 ? -0.0 : 0.0;                    // alternating zeros
            sections[5][i] = static_cast<double>((n - i) / 3);      // reverse-sorted walls
            sections[6][i] = i % 4 == 1 ? kNaN : double(i % 3);     // NaN among ties
        }
        std::vector<double> ys(n);
        for (std::size_t i = 0; i < n; ++i) ys[i] = 1000.0 + static_cast<double>(i);
        for (const auto& xs : sections) ExpectSameAsReference(xs, ys);
    }
}

TEST(StationSort, HundredThousandPointsSortQuickly) {
    // The exchange sort took 7.5 s here (optimised build); this takes about
    // 0.15 s unoptimised on a loaded machine. Banks with walls:
    // stations repeat in runs; the bound is loose for a loaded machine and an
    // unoptimised build, yet far below the quadratic loop.
    const std::size_t n = 100000;
    std::mt19937 rng(3);
    std::vector<double> xs(n), ys(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = static_cast<double>((n - i) / 4 + rng() % 3);
        ys[i] = static_cast<double>(i);
    }
    const auto start = std::chrono::steady_clock::now();
    const SectionCoordinates got = AbsoluteCoordinates(kStationElevation, xs, ys);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0);
    ASSERT_EQ(got.xs.size(), n);
    for (std::size_t i = 1; i < n; ++i) ASSERT_LE(got.xs[i - 1], got.xs[i]) << i;
}

}  // namespace
}  // namespace hv
