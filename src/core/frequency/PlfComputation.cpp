#include "frequency/PlfComputation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/ExchangeSortOrder.h"
#include "frequency/PearsonIII.h"
#include "frequency/PlfExtraordinary.h"

namespace hv {

namespace {

PlfResult Refuse(PlfStatus status, const std::string& message) {
    PlfResult r;
    r.status = status;
    r.message = message;
    return r;
}

// Q = (Cv·Φ + 1)·Q̄ at every design frequency.
std::vector<double> Curve(double mean, double cv, double cs) {
    std::vector<double> q;
    q.reserve(DesignFrequencies.size());
    for (double p : DesignFrequencies) q.push_back((cv * LookupPhiAtTabulated(p, cs) + 1) * mean);
    return q;
}

// A series with extraordinary floods: frequencies by group, unified moments.
PlfResult ComputeNonContinuous(const CPLFDoc& doc) {
    const PlfExtraordinary e = AnalyseExtraordinary(doc);
    if (!e.ok()) return Refuse(PlfStatus::Refused, e.message);
    PlfResult r;
    r.sortedFlows = e.measuredFlows;
    r.empiricalFreq = e.measuredFreq;
    r.pointFlows = e.measuredFlows;
    r.pointFreq = e.measuredFreq;
    for (std::size_t j = 0; j < e.flows.size(); ++j)
        if (!e.inside[j]) {
            r.pointFlows.push_back(e.flows[j]);
            r.pointFreq.push_back(e.freq[j]);
        }
    r.mean = e.mean;
    r.cv = e.cv;
    r.cs = e.cs;
    r.csCv = e.cs / e.cv;
    r.designFreq.assign(DesignFrequencies.begin(), DesignFrequencies.end());
    r.theoryFlows = Curve(e.mean, e.cv, e.cs);
    r.fitCv = e.cv;
    r.fitCsCv = doc.m_dCsCvInput;
    r.fitCs = e.cv * doc.m_dCsCvInput;
    r.fitMean = e.mean;
    r.fitFlows = Curve(r.fitMean, e.cv, r.fitCs);
    return r;
}

// A series whose moments overflow, or a ratio typed as "inf", leaves curves
// that are no answer.
PlfResult FiniteOrRefused(PlfResult r) {
    if (!r.ok()) return r;
    auto finite = [](double v) { return std::isfinite(v); };
    if (!std::isfinite(r.mean) || !std::isfinite(r.cv) || !std::isfinite(r.cs) || !std::isfinite(r.csCv) ||
        !std::all_of(r.theoryFlows.begin(), r.theoryFlows.end(), finite) ||
        !std::all_of(r.fitFlows.begin(), r.fitFlows.end(), finite))
        return Refuse(PlfStatus::Refused, "计算结果不是有效数值,请检查流量数据和Cs/Cv值!");
    return r;
}

}  // namespace

PlfResult ComputePlfResults(const CPLFDoc& doc) {
    const int n = doc.m_nFloods;
    if (n < 4) return Refuse(PlfStatus::TooFewFloods, kPlfTooFewFloods);
    if (doc.m_aFlows.size() < static_cast<std::size_t>(n))
        return Refuse(PlfStatus::Refused, "流量数据少于实测洪水个数, 无法计算!");
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(doc.m_aFlows[i])) return Refuse(PlfStatus::Refused, "流量数据中有无效数值, 无法计算!");
    if (!std::isfinite(doc.m_dCsCvInput)) return Refuse(PlfStatus::Refused, "Cs/Cv不是有效数值,请修改!");
    if (PlfHasExtraordinary(doc)) return FiniteOrRefused(ComputeNonContinuous(doc));

    PlfResult r;
    // Largest first, in the order of the exchange sort
    //     for i < n: for j in [i, n): if (q[i] < q[j]) swap(q[i], q[j]);
    // which is not stable: -0.0 and +0.0 tie, and which of them comes first
    // shows in the table and the file, so the order is kept exactly
    // (common/ExchangeSortOrder.h gives it in O(n log n)).
    const std::vector<double>& flows = doc.m_aFlows;
    const std::vector<std::size_t> order = ExchangeSortOrder(
        static_cast<std::size_t>(n), [&](std::size_t i, std::size_t j) { return flows[i] > flows[j]; });
    std::vector<double> q;
    q.reserve(n);
    for (std::size_t i : order) q.push_back(flows[i]);

    double sum = 0.0;
    for (double v : q) sum += v;  // largest to smallest
    const double mean = sum / n;
    if (mean == 0.0) return Refuse(PlfStatus::Refused, "平均流量为0, 无法计算模比系数!");

    r.empiricalFreq.reserve(n);
    for (int m = 1; m <= n; ++m) r.empiricalFreq.push_back(static_cast<double>(m) / (n + 1) * 100);

    // Modulus coefficients K = Q/Q̄ and the second and third central sums.
    double s2 = 0.0, s3 = 0.0;
    for (double v : q) {
        const double k = v / mean;
        s2 += std::pow(k - 1, 2);
        s3 += std::pow(k - 1, 3);
    }
    const double cv = std::sqrt(s2 / (n - 1));
    if (cv == 0.0) return Refuse(PlfStatus::Refused, "各年洪水流量全部相等(Cv=0), 无法计算Cs!");
    double cs = s3 / ((n - 3) * std::pow(cv, 3));
    // A symmetric series leaves only rounding in the third moment. Its sign
    // would decide between the normal curve and, for a negative skew, a flat
    // one: a skew that small is zero.
    if (std::abs(cs) < 1e-9) cs = 0.0;

    r.sortedFlows = std::move(q);
    r.mean = mean;
    r.cv = cv;
    r.cs = cs;
    r.csCv = cs / cv;
    r.designFreq.assign(DesignFrequencies.begin(), DesignFrequencies.end());
    r.theoryFlows = Curve(mean, cv, cs);

    r.fitCv = cv;
    r.fitCsCv = doc.m_dCsCvInput;
    r.fitCs = cv * doc.m_dCsCvInput;
    r.fitMean = mean;
    r.fitFlows = Curve(r.fitMean, cv, r.fitCs);
    r.pointFlows = r.sortedFlows;
    r.pointFreq = r.empiricalFreq;
    return FiniteOrRefused(std::move(r));
}

void ApplyPlfResults(const PlfResult& r, CPLFDoc& doc) {
    if (!r.ok()) return;
    doc.m_aSortedFlows = r.sortedFlows;
    doc.m_dMean = r.mean;
    doc.m_aEmpiricalFreq = r.empiricalFreq;
    doc.m_aDesignFreq = r.designFreq;
    doc.m_dCvTheory = r.cv;
    doc.m_dCsTheory = r.cs;
    doc.m_dCsCvTheory = r.csCv;
    doc.m_aTheoryFlows = r.theoryFlows;
    doc.m_dFitCv = r.fitCv;
    doc.m_dFitCsCv = r.fitCsCv;
    doc.m_dFitCs = r.fitCs;
    doc.m_dFitMean = r.fitMean;
    doc.m_aFitFlows = r.fitFlows;
    doc.m_bComputed = 1;
}

PlfResult RunPlfComputation(CPLFDoc& doc) {
    PlfResult r = ComputePlfResults(doc);
    ApplyPlfResults(r, doc);
    return r;
}

}  // namespace hv
