/*
 * Computes the capacity of a siphon running full from its loss coefficients. It either checks one
 * given size or searches upward for the smallest size that carries the discharge.
 * ComputeSiphonCulvert validates the bend count and the inlet index, then fills a Siphon with the
 * parts that do not depend on size: roughness, the root of the head, the area factor, the summed
 * sharp-bend loss, and the section-change and inlet losses. It also gives the Siphon a pointer to
 * the bends. Each Capacity call recomputes the friction and gentle-bend terms, which depend on the
 * size. All coefficients come from LossCoefficient's tables through Interpolate.
 */
#include "culvert/SiphonCulvert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "common/TextNumber.h"

namespace hv {

namespace {

using Row = std::pair<double, double>;  // x, coefficient

// Interpolate needs at least two rows with ascending x in every table.
constexpr Row kGentleBendCircular[] = {{0.1, 0.13}, {0.2, 0.14}, {0.3, 0.16}, {0.4, 0.21}, {0.5, 0.29}};
constexpr Row kGentleBendSquare[] = {{0.1, 0.12}, {0.2, 0.14}, {0.3, 0.18}, {0.4, 0.25}, {0.5, 0.40},
                                     {0.6, 0.64}, {0.7, 1.02}, {0.8, 1.55}, {0.9, 2.27}, {1.0, 3.23}};
// Below 15° the first two rows are extrapolated, so 0° gives 0.025 − 0.085 = −0.06.
constexpr Row kSharpBend[] = {{15.0, 0.025}, {30.0, 0.11}, {45.0, 0.26}, {60.0, 0.49}, {90.0, 1.2}};
// x is an area ratio; at 1.0, equal sizes, the loss is zero.
constexpr Row kExpansion[] = {{0.01, 0.98}, {0.1, 0.81}, {0.2, 0.64}, {0.4, 0.36},
                              {0.6, 0.16}, {0.8, 0.04}, {1.0, 0.0}};
constexpr Row kContraction[] = {{0.01, 0.45}, {0.1, 0.39}, {0.2, 0.35}, {0.4, 0.28},
                                {0.6, 0.20}, {0.8, 0.09}, {1.0, 0.0}};

double Interpolate(std::span<const Row> t, double x) {
    // t.size() marks "no row found". A NaN x fails every comparison and so keeps this value.
    std::size_t j = t.size();
    if (x < t.front().first) {
        j = 0;
    } else if (x > t.back().first) {
        // Above the last row the last two rows are extrapolated; a sharp bend of 120° gives 1.2 +
        // (0.71/30)·30 = 1.91.
        j = t.size() - 2;
    } else {
        for (std::size_t k = 0; k + 1 < t.size(); ++k) {
            // At a shared knot the first pair wins; both pairs give the same value there.
            if (t[k].first <= x && x <= t[k + 1].first) {
                j = k;
                break;
            }
        }
    }
    if (j == t.size()) return std::numeric_limits<double>::quiet_NaN();  // x not a number
    return t[j].second + (t[j + 1].second - t[j].second) / (t[j + 1].first - t[j].first) * (x - t[j].first);
}

// Capacity of a siphon of size D: Qcap = μ·√ΔZ·D²·k with μ = 1/√Σζ.
struct Siphon {
    double m_dRoughness = 0.0;
    double m_dLength = 0.0;
    double m_dRootHead = 0.0;
    double m_dAreaFactor = 0.0;   // (π/4)·√(2g) or √(2g)
    int m_nGentleKind = 0;        // LossCoefficient kind of a gentle bend
    double m_dSharpBends = 0.0;   // Σζ of the sharp bends
    double m_dInlet = 0.0;        // ζin
    double m_dSectionChange = 0.0;  // ζs
    // Not owned. The input's bend vector must outlive every Capacity call.
    const std::vector<SiphonBend>* m_pBends = nullptr;

    double Capacity(double D) const {
        const double R = D / 4.0;  // full circle of diameter D or full square of side D
        // For n = 0.013, L = 10 m and D = 1 m: R^(4/3) = 0.1575, so friction ≈ 0.211. At D = 0
        // with a positive length this term is infinite, which makes μ and the capacity 0.
        const double friction = 19.62 * m_dRoughness * m_dRoughness * m_dLength / std::pow(R, 4.0 / 3.0);
        double gentle = 0.0;
        for (const SiphonBend& b : *m_pBends)
            if (b.m_strType == kSiphonGentleBend) gentle += LossCoefficient(m_nGentleKind, D / (2.0 * b.m_dRadius));
        // The 1.0 is the exit velocity head.
        const double mu = 1.0 / std::sqrt(m_dSharpBends + gentle + m_dInlet + m_dSectionChange + friction + 1.0);
        return mu * m_dRootHead * D * D * m_dAreaFactor;
    }
};

std::string CapacityMessage(double capacity, double Q) {
    // A capacity that is not a number is no proof of a sufficient size.
    return capacity >= Q ? Format("此涵洞泄洪能力为%.3fm^3/s>Qs=%.3f,\n\t断面尺寸已够!", capacity, Q)
                         : Format("此涵洞泄洪能力为%.3fm^3/s<Qs=%.3f,\n\t应加大断面尺寸!", capacity, Q);
}

}  // namespace

// contraction is read only for kind 3.
double LossCoefficient(int kind, double x, bool contraction) {
    switch (kind) {
        case 0: return Interpolate(kGentleBendCircular, x);
        case 1: return Interpolate(kGentleBendSquare, x);
        case 2: return Interpolate(kSharpBend, x);
        case 3: return Interpolate(contraction ? std::span<const Row>(kContraction) : std::span<const Row>(kExpansion), x);
        default: return -1.0;
    }
}

SiphonCulvertResult ComputeSiphonCulvert(const SiphonCulvertInput& in) {
    SiphonCulvertResult r;
    if (in.m_aBends.size() > static_cast<std::size_t>(kSiphonMaxBends)) {
        r.m_strMessage = kSiphonTooManyBends;
        return r;
    }
    if (in.m_nInletEdge < 0 || in.m_nInletEdge >= static_cast<int>(kSiphonInletEdges.size())) {
        r.m_strMessage = "进口外形无效";
        return r;
    }
    const bool circular = in.m_bCircular != 0;
    const double Q = in.m_dDischarge;

    Siphon s;
    s.m_dRoughness = in.m_bConcrete != 0 ? 0.013 : 0.016;
    s.m_dLength = in.m_dLength;
    // A negative head difference gives a NaN root and a NaN capacity. A check then reports
    // "enlarge", and a search ends as not found.
    s.m_dRootHead = std::sqrt(in.m_dHeadDifference);
    s.m_dAreaFactor = circular ? 3.48 : 4.43;
    s.m_nGentleKind = circular ? 0 : 1;
    s.m_pBends = &in.m_aBends;

    for (const SiphonBend& b : in.m_aBends)
        if (b.m_strType == kSiphonSharpBend) s.m_dSharpBends += LossCoefficient(2, b.m_dAngle);
    // Without a section change the search tries sizes from 0 to 10 m. With one it runs between the
    // two given sizes, in whichever order they were entered.
    double smaller = 0.0, larger = 10.0;  // search range without a change of section
    if (in.m_bSectionChange != 0) {
        smaller = std::min(in.m_dMaxSize, in.m_dMinSize);
        larger = std::max(in.m_dMaxSize, in.m_dMinSize);
        // Sizes 0.8 and 1.0 give x = 0.64. Contracting, that falls between 0.6 → 0.20 and 0.8 →
        // 0.09, so ζs = 0.20 − 0.55·0.04 = 0.178.
        s.m_dSectionChange = LossCoefficient(3, (smaller / larger) * (smaller / larger), in.m_bContraction != 0);
    }
    s.m_dInlet = kSiphonInletEdges[in.m_nInletEdge].m_dLoss;

    if (in.m_bCheckMode != 0) {
        // A check writes only the capacity and the notice; the result's size stays 0.
        r.m_dCapacity = s.Capacity(in.m_dSize);
        r.m_strNotice = CapacityMessage(r.m_dCapacity, Q);
        return r;
    }
    // The smallest size, in steps of 0.01 m, whose capacity reaches Q.
    int steps = 0;
    // D grows by repeated addition, so the sizes tried carry rounding drift rather than being
    // exact multiples of 0.01. The step cap bounds a very wide section-change range.
    for (double D = smaller; D <= larger && steps < kSiphonMaxSearchSteps; D += 0.01, ++steps) {
        const double capacity = s.Capacity(D);
        if (capacity >= Q) {
            r.m_dSize = D;
            r.m_dCapacity = capacity;
            r.m_strNotice = CapacityMessage(capacity, Q);
            return r;
        }
    }
    r.m_strMessage = kSiphonSizeNotFound;
    r.m_bClearSize = true;
    return r;
}

}  // namespace hv
