/*
 * Checks that ExchangeSortOrder, given a count and a comparison on indices, returns exactly the
 * index order of a plain quadratic exchange sort, in both directions. Because that sort is not
 * stable, equal keys must end up in the same places the reference puts them. The inputs are every
 * short sequence over three values, random runs full of ties, and a few fixed shapes.
 */
#include "common/ExchangeSortOrder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace hv {
namespace {

// The quadratic exchange sort itself, carrying each key's input index along.
template <class Before>
std::vector<std::size_t> ReferenceOrder(std::vector<int> keys, Before before) {
    std::vector<std::size_t> ids(keys.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = i;
    // Each position p is swapped with any later key that goes before it. For keys 1 1 0 this swaps
    // p=0 and q=2 and then stops, so ids become 2 1 0 and the two equal ones are reversed.
    for (std::size_t p = 0; p < keys.size(); ++p)
        for (std::size_t q = p + 1; q < keys.size(); ++q)
            if (before(keys[q], keys[p])) {
                std::swap(keys[p], keys[q]);
                std::swap(ids[p], ids[q]);
            }
    return ids;
}

void ExpectSameOrder(const std::vector<int>& keys) {
    const auto up = [](int a, int b) { return a < b; };
    const auto down = [](int a, int b) { return a > b; };
    // The comparison receives input indices, not keys.
    EXPECT_EQ(ExchangeSortOrder(keys.size(), [&](std::size_t i, std::size_t j) { return keys[i] < keys[j]; }),
              ReferenceOrder(keys, up));
    EXPECT_EQ(ExchangeSortOrder(keys.size(), [&](std::size_t i, std::size_t j) { return keys[i] > keys[j]; }),
              ReferenceOrder(keys, down));
}

std::string Text(const std::vector<int>& keys) {
    std::string s;
    for (int k : keys) s += std::to_string(k) + ' ';
    return s;
}

TEST(ExchangeSortOrder, EveryShortSequenceOverThreeValues) {
    // all 3^n sequences up to n = 7: every tie pattern a short input can have
    for (std::size_t n = 0; n <= 7; ++n) {
        std::vector<int> keys(n, 0);
        for (;;) {
            SCOPED_TRACE(Text(keys));
            ExpectSameOrder(keys);
            // Stops at the first failing sequence so the trace shows only that one.
            if (HasFailure()) return;
            std::size_t i = 0;
            while (i < n && keys[i] == 2) keys[i++] = 0;
            if (i == n) break;
            ++keys[i];
        }
    }
}

TEST(ExchangeSortOrder, RandomSequencesWithHeavyTies) {
    // A fixed seed makes the sequences the same on every run.
    std::mt19937 rng(20261213);
    for (int c = 0; c < 800; ++c) {
        // One case in four is up to 300 long, and one in three draws from at most 3 values, which
        // makes ties frequent.
        const std::size_t n = rng() % (c % 4 == 0 ? 301 : 41);
        const int values = 1 + static_cast<int>(rng() % (c % 3 == 0 ? 3 : 12));
        std::vector<int> keys(n);
        for (int& k : keys) k = static_cast<int>(rng() % values);
        SCOPED_TRACE(Text(keys));
        ExpectSameOrder(keys);
        if (HasFailure()) return;
    }
}

TEST(ExchangeSortOrder, StructuredSequences) {
    for (std::size_t n : {1u, 2u, 7u, 64u, 257u}) {
        std::vector<int> sorted(n), reversed(n), equal(n, 5), saw3(n), saw7(n), pairs(n), organ(n);
        for (std::size_t i = 0; i < n; ++i) {
            sorted[i] = static_cast<int>(i);
            reversed[i] = static_cast<int>(n - i);
            saw3[i] = static_cast<int>(i % 3);
            saw7[i] = static_cast<int>(7 - i % 7);
            pairs[i] = static_cast<int>((n - i) / 2);
            // The organ shape rises up to n/2 and then falls.
            organ[i] = static_cast<int>(i < n / 2 ? i : n - i);
        }
        for (const auto* keys : {&sorted, &reversed, &equal, &saw3, &saw7, &pairs, &organ}) {
            SCOPED_TRACE(Text(*keys));
            ExpectSameOrder(*keys);
        }
    }
}

}  // namespace
}  // namespace hv
