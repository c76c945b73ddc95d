#pragma once
// The order the plain exchange sort
//
//     for p in [0, n): for q in (p, n): if (a[q] ≺ a[p]) swap(a[p], a[q]);
//
// leaves, ties included, found in O(n log n) instead of with its O(n²) swaps.
// Elements that tie under ≺ (equal stations of a bank's vertical wall, -0.0
// and +0.0) come out in an order that depends on the whole input, and that
// order is visible in results and files, so it is reproduced exactly.
//
// Why the order is the same. Step p carries cur = a[p] along q: a strictly
// smaller a[q] is picked up and cur is dropped where it was found. So the
// records (strict running minima from p) each move to the next record's place
// and the last one, the first occurrence of the suffix minimum, lands at p.
// Take one tie class v. Elements ≻ v never decide whether an element ≼ v is a
// record, and the records ≼ v are exactly the running minima of the
// subsequence of elements ≼ v; so, restricted to that subsequence, every step
// is the same step of the same sort. Write that subsequence as L (≺ v) and the
// v's by identity; only this pattern matters, as the Ls that are records
// just shift along the Ls' places, the smallest leaving. A step whose first
// element is an L removes that place and moves no v (no v is a record). A step
// whose first element is a v, x, moves x to the place of the first L and
// removes that L's place from the pattern.
// With the v's in front of the first L as a queue C, each L thus rotates C by
// one and the v's after it join C at its end:
//
//     C = []; for each element ≼ v in input order: L ? rotate C left by one
//                                                    : append that v to C;
//
// and once no L is left, C is the class's final order (the minimum never
// moves a later equal element, so the rest leave in that order). The number
// of Ls between two v's comes from a Fenwick tree over positions; C is kept
// as a circle with the place where the next v goes in front of its start, and
// the insertions at known ranks are placed afterwards, backwards, each into
// the rank-th free slot. Every element is handled O(log n) times.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace hv {

namespace exchange_sort_detail {

// Counts over 0 … n-1: add, prefix sums, and the k-th (0-based) unit.
class Fenwick {
public:
    explicit Fenwick(std::size_t n, bool full = false) : t_(n + 1, 0) {
        if (!full) return;
        for (std::size_t i = 1; i <= n; ++i) {
            t_[i] += 1;
            const std::size_t j = i + (i & (~i + 1));
            if (j <= n) t_[j] += t_[i];
        }
    }
    void Add(std::size_t i, long d) {
        for (++i; i < t_.size(); i += i & (~i + 1)) t_[i] += d;
    }
    // Sum over [0, i).
    std::size_t Prefix(std::size_t i) const {
        long s = 0;
        for (; i > 0; i -= i & (~i + 1)) s += t_[i];
        return static_cast<std::size_t>(s);
    }
    // Index of the unit with k units before it (needs k < total).
    std::size_t Kth(std::size_t k) const {
        std::size_t pos = 0, step = 1;
        while (step * 2 < t_.size()) step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < t_.size() && static_cast<std::size_t>(t_[pos + step]) <= k) {
                pos += step;
                k -= static_cast<std::size_t>(t_[pos]);
            }
        }
        return pos;
    }

private:
    std::vector<long> t_;
};

}  // namespace exchange_sort_detail

// The permutation the exchange sort above applies to n elements: element t of
// its result is input element order[t]. before(i, j) tells whether input
// element i ≺ input element j and must be a strict weak ordering (NaN is not:
// leave NaNs out, the sort never moves them).
template <class Before>
std::vector<std::size_t> ExchangeSortOrder(std::size_t n, Before before) {
    using exchange_sort_detail::Fenwick;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t {0});
    // Tie classes from the smallest up, each in input order.
    std::stable_sort(order.begin(), order.end(), before);

    Fenwick smaller(n);  // positions of the classes already placed
    std::size_t placed = 0;
    std::vector<std::size_t> ranks, line;
    for (std::size_t s = 0; s < n;) {
        std::size_t e = s + 1;
        while (e < n && !before(order[s], order[e])) ++e;
        const std::size_t c = e - s;
        if (c > 1) {
            // C as a circle cut somewhere: start is its rank in that line.
            ranks.assign(c, 0);
            std::size_t size = 0, start = 0, seen = 0;  // seen: Ls up to here
            for (std::size_t i = 0; i < c; ++i) {
                const std::size_t pos = order[s + i];
                const std::size_t upTo = smaller.Prefix(pos);
                if (size > 0) start = (start + (upTo - seen) % size) % size;
                seen = upTo;
                ranks[i] = start;  // appended = put in front of the start
                ++size;
                start = (start + 1) % size;
            }
            start = (start + (placed - seen) % size) % size;
            // Later insertions push earlier ones right: place backwards.
            Fenwick free(c, true);
            line.assign(c, 0);
            for (std::size_t i = c; i-- > 0;) {
                const std::size_t slot = free.Kth(ranks[i]);
                free.Add(slot, -1);
                line[slot] = order[s + i];
            }
            for (std::size_t t = 0; t < c; ++t) order[s + t] = line[(start + t) % c];
        }
        for (std::size_t i = s; i < e; ++i) smaller.Add(order[i], 1);
        placed += c;
        s = e;
    }
    return order;
}

}  // namespace hv
