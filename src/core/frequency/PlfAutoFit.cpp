/*
 * Fits a Pearson type III curve to empirical flood points by least squares. FitPearsonIII
 * validates the points and options, then asks a Fitter for the best mean and Cv at each skew on a
 * grid. It refines around the best grid skew by golden section, tries the caller's extra skews and
 * keeps the smallest sum of squares. ComputePlfAutoFit wraps this around the ordinary computation,
 * and RunPlfAutoFit stores the result in the document; the remaining functions rebuild a stored
 * document's fit points and judge whether its fit was automatic.
 */
#include "frequency/PlfAutoFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frequency/PearsonIII.h"
#include "frequency/PlfExtraordinary.h"

namespace hv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLowestTabulatedP = 0.01;
constexpr double kHighestTabulatedP = 99.0;
// Grid point k is Cs = k/200, so step 780 is Cs = 3.9.
constexpr int kGridSteps = 780;  // Cs step 0.005 over 0 .. 3.9

PlfFit Refuse(const char* message) {
    PlfFit f;
    f.message = message;
    return f;
}

// The best curve for one skew.
struct Candidate {
    // An infinite s marks no curve; any finite sum beats it.
    double s = kInf;
    double a = 0.0;  // mean
    double b = 0.0;  // mean × Cv
    double cs = 0.0;
    bool feasible() const { return std::isfinite(s); }
};

class Fitter {
public:
    // Keeps references to q and p, which must outlive the Fitter; phi_ is a single buffer reused
    // by every AtSkew call.
    Fitter(const std::vector<double>& q, const std::vector<double>& p, double fixedMean, const PlfFitOptions& o)
        : q_(q), p_(p), fixedMean_(fixedMean), o_(o), phi_(q.size()) {}

    Candidate AtSkew(double cs) {
        for (std::size_t i = 0; i < q_.size(); ++i) phi_[i] = LookupPhi(p_[i], cs);
        // Cv = b/a within [lo, hi]: Cs/Cv between the bounds.
        double lo = 0.0, hi = kInf;
        if (o_.boundCsCv) {
            // Cs/Cv ≤ max gives Cv ≥ cs/max. With cs = 1.2 and bounds 2..4, Cv lies in 0.3..0.6; a
            // minimum of 0 leaves no upper bound.
            lo = cs / o_.csCvMax;
            if (o_.csCvMin > 0) hi = cs / o_.csCvMin;
        }
        Candidate c;
        c.cs = cs;
        // With a fixed mean only b is free, and its best value is Σ(q−a)Φ/ΣΦ². Clamping it to the
        // bounds gives the constrained best, because the objective is a parabola in b. If every Φ
        // is zero, there is no curve.
        if (o_.fixMean) {
            const double a = fixedMean_;
            double sxy = 0.0, sxx = 0.0;
            for (std::size_t i = 0; i < q_.size(); ++i) {
                sxy += (q_[i] - a) * phi_[i];
                sxx += phi_[i] * phi_[i];
            }
            if (sxx == 0.0) return c;
            Take(c, a, std::clamp(sxy / sxx, lo * a, hi * a));
            return c;
        }
        // Free mean: the unconstrained regression of Q on Φ; when it breaks a
        // bound the best curve lies on that bound (the objective is convex
        // and the feasible set a cone), found by a one-parameter fit on it.
        const double n = static_cast<double>(q_.size());
        double mx = 0.0, my = 0.0;
        for (std::size_t i = 0; i < q_.size(); ++i) {
            mx += phi_[i];
            my += q_[i];
        }
        mx /= n;
        my /= n;
        double sxy = 0.0, sxx = 0.0;
        for (std::size_t i = 0; i < q_.size(); ++i) {
            sxy += (phi_[i] - mx) * (q_[i] - my);
            sxx += (phi_[i] - mx) * (phi_[i] - mx);
        }
        // sxx is zero when every point has the same Φ; the unconstrained regression is then
        // skipped and only the bound edges are tried.
        if (sxx > 0.0) {
            const double b = sxy / sxx;
            const double a = my - b * mx;
            if (a > 0.0 && b >= lo * a && b <= hi * a) {
                Take(c, a, b);
                return c;
            }
        }
        // On an edge b = ratio·a, so Q ≈ a·(1 + ratio·Φ) and a = Σq·shape/Σshape²; an infinite
        // upper ratio is skipped. Without bounds lo is 0, whose edge has b = 0 and is rejected by
        // Take.
        for (double ratio : {lo, hi}) {
            if (!std::isfinite(ratio)) continue;
            double num = 0.0, den = 0.0;
            for (std::size_t i = 0; i < q_.size(); ++i) {
                const double shape = 1.0 + ratio * phi_[i];
                num += q_[i] * shape;
                den += shape * shape;
            }
            if (den <= 0.0) continue;
            const double a = num / den;
            if (!(a > 0.0)) continue;
            Candidate edge;
            edge.cs = cs;
            Take(edge, a, ratio * a);
            // The lower of the two edges wins; if neither gives a curve, c stays infeasible.
            if (edge.s < c.s) c = edge;
        }
        return c;
    }

private:
    // A curve with a positive mean and Cv; anything else is no curve.
    void Take(Candidate& c, double a, double b) {
        // Leaves c unchanged, so a rejected pair keeps its infinite sum.
        if (!(a > 0.0) || !(b > 0.0) || !std::isfinite(a) || !std::isfinite(b)) return;
        double s = 0.0;
        for (std::size_t i = 0; i < q_.size(); ++i) {
            const double d = q_[i] - (a + b * phi_[i]);
            s += d * d;
        }
        c.s = s;
        c.a = a;
        c.b = b;
    }

    const std::vector<double>& q_;
    const std::vector<double>& p_;
    double fixedMean_;
    PlfFitOptions o_;
    std::vector<double> phi_;
};

}  // namespace

double PlfSumOfSquares(const std::vector<double>& flows, const std::vector<double>& freq, double mean, double cv,
                       double cs) {
    double s = 0.0;
    // Pairs beyond the shorter list are ignored.
    const std::size_t n = std::min(flows.size(), freq.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double d = flows[i] - mean * (1.0 + cv * LookupPhi(freq[i], cs));
        s += d * d;
    }
    return s;
}

PlfFit FitPearsonIII(const std::vector<double>& flows, const std::vector<double>& freq, double fixedMean,
                     const PlfFitOptions& options, const std::vector<double>& extraSkews) {
    if (flows.size() != freq.size() || flows.size() < 3) return Refuse("至少需要3个洪水流量, 无法自动适线!");
    for (double q : flows)
        if (!std::isfinite(q) || q <= 0.0) return Refuse("流量必须是大于0的数值, 无法自动适线!");
    if (std::all_of(flows.begin(), flows.end(), [&](double q) { return q == flows.front(); }))
        return Refuse("各年洪水流量全部相等, 无法自动适线!");
    // The negated test also refuses NaN frequencies.
    for (double p : freq)
        if (!(p >= kLowestTabulatedP && p <= kHighestTabulatedP))
            return Refuse("经验频率超出离均系数表的范围(0.01%~99%), 无法自动适线!");
    if (options.boundCsCv &&
        !(std::isfinite(options.csCvMin) && std::isfinite(options.csCvMax) && options.csCvMin >= 0.0 &&
          options.csCvMax > 0.0 && options.csCvMin <= options.csCvMax))
        return Refuse("Cs/Cv的范围无效(应为 0 ≤ 下限 ≤ 上限, 上限 > 0), 无法自动适线!");
    if (options.fixMean && !(std::isfinite(fixedMean) && fixedMean > 0.0))
        return Refuse("平均流量必须大于0, 无法自动适线!");

    Fitter fitter(flows, freq, fixedMean, options);
    Candidate best;
    int bestStep = -1;
    for (int k = 0; k <= kGridSteps; ++k) {
        // The strict < keeps the lowest skew among equal sums.
        const Candidate c = fitter.AtSkew(k / 200.0);
        if (c.s < best.s) {
            best = c;
            bestStep = k;
        }
    }
    if (bestStep >= 0) {
        // Golden section between the neighbours of the best grid point.
        constexpr double g = 0.6180339887498949;
        // The bracket spans one grid step on either side, clamped to the table: a best step of 0
        // gives 0 .. 0.005.
        double lo = std::max(0, bestStep - 1) / 200.0;
        double hi = std::min(kGridSteps, bestStep + 1) / 200.0;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        Candidate c1 = fitter.AtSkew(x1), c2 = fitter.AtSkew(x2);
        // Each step keeps 0.618 of the bracket, so an interior bracket of 0.01 falls below 1e-12
        // after about 48 steps, within the 60 allowed.
        for (int it = 0; it < 60 && hi - lo > 1e-12; ++it) {
            // Keeps the side holding the smaller sum and reuses the surviving point, so each step
            // costs one AtSkew call.
            if (c1.s <= c2.s) {
                hi = x2;
                x2 = x1;
                c2 = c1;
                x1 = hi - g * (hi - lo);
                c1 = fitter.AtSkew(x1);
            } else {
                lo = x1;
                x1 = x2;
                c1 = c2;
                x2 = lo + g * (hi - lo);
                c2 = fitter.AtSkew(x2);
            }
        }
        // Refined points replace the grid best only when they are strictly better.
        for (const Candidate& c : {c1, c2})
            if (c.s < best.s) best = c;
    }
    for (double cs : extraSkews) {
        // The negated test also skips NaN skews.
        if (!(cs >= 0.0 && cs <= kFitCsMax)) continue;
        const Candidate c = fitter.AtSkew(cs);
        if (c.s < best.s) best = c;
    }
    // Reached when no skew produced a positive mean and Cv.
    if (!best.feasible()) return Refuse("在给定的Cs/Cv范围内找不到适线曲线!");

    PlfFit f;
    f.ok = true;
    f.mean = best.a;
    f.cv = best.b / best.a;
    f.cs = best.cs;
    f.csCv = f.cs / f.cv;
    f.sumSquares = best.s;
    return f;
}

PlfAutoFitResult ComputePlfAutoFit(const CPLFDoc& doc, const PlfFitOptions& options) {
    PlfAutoFitResult out;
    out.computation = ComputePlfResults(doc);
    PlfResult& r = out.computation;
    if (!r.ok()) return out;
    // Both sums use the points and curves of the ordinary computation, before the fit replaces its
    // fitted part.
    out.manualSumSquares = PlfSumOfSquares(r.pointFlows, r.pointFreq, r.fitMean, r.fitCv, r.fitCs);
    out.momentSumSquares = PlfSumOfSquares(r.pointFlows, r.pointFreq, r.mean, r.cv, r.cs);
    out.fit = FitPearsonIII(r.pointFlows, r.pointFreq, r.mean, options, {r.cs, r.fitCs});
    if (!out.fit.ok) return out;
    const PlfFit& f = out.fit;
    r.fitMean = f.mean;
    r.fitCv = f.cv;
    r.fitCs = f.cs;
    r.fitCsCv = f.csCv;
    r.fitFlows.clear();
    // Design discharges use LookupPhiAtTabulated, which is linear in Cs at each design frequency.
    for (double p : DesignFrequencies) r.fitFlows.push_back((f.cv * LookupPhiAtTabulated(p, f.cs) + 1) * f.mean);
    return out;
}

PlfAutoFitResult RunPlfAutoFit(CPLFDoc& doc, const PlfFitOptions& options) {
    PlfAutoFitResult out = ComputePlfAutoFit(doc, options);
    // On failure nothing is written to the document.
    if (!out.ok()) return out;
    ApplyPlfResults(out.computation, doc);
    doc.m_dCsCvInput = out.fit.csCv;
    return out;
}

void PlfFitPoints(const CPLFDoc& doc, std::vector<double>& flows, std::vector<double>& freq) {
    flows = doc.m_aSortedFlows;
    freq = doc.m_aEmpiricalFreq;
    if (!PlfHasExtraordinary(doc)) return;
    const PlfExtraordinary e = AnalyseExtraordinary(doc);
    if (!e.ok()) return;
    for (std::size_t j = 0; j < e.flows.size(); ++j)
        if (!e.inside[j]) {
            flows.push_back(e.flows[j]);
            freq.push_back(e.freq[j]);
        }
}

double PlfFitSumOfSquares(const CPLFDoc& doc) {
    std::vector<double> flows, freq;
    PlfFitPoints(doc, flows, freq);
    return PlfSumOfSquares(flows, freq, doc.m_dFitMean, doc.m_dFitCv, doc.m_dFitCs);
}

bool PlfFitIsAutomatic(const CPLFDoc& doc) {
    // Non-finite values never count as differing, so a NaN field alone cannot mark the fit as
    // automatic.
    auto differs = [](double a, double b) { return std::isfinite(a) && std::isfinite(b) && a != b; };
    return doc.m_bComputed != 0 && (differs(doc.m_dFitMean, doc.m_dMean) || differs(doc.m_dFitCv, doc.m_dCvTheory));
}

}  // namespace hv
