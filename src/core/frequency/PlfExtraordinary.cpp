/*
 * Turns a measured flood series plus its extraordinary floods into the grouped empirical
 * frequencies and the unified moment estimates of a non-continuous series. AnalyseExtraordinary
 * first refuses malformed input with a message. It then matches each extraordinary flood to a
 * measured flood by year and sorts both groups largest first. Next it gives each group its own
 * frequencies. Last it computes the mean, Cv and Cs, with every ordinary flood weighted by
 * (N−a)/(n−l).
 */
#include "frequency/PlfExtraordinary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hv {

namespace {

// A default result carrying only a message, so ok() is false and every count, array and moment
// stays zero or empty.
PlfExtraordinary Refuse(const std::string& message) {
    PlfExtraordinary e;
    e.message = message;
    return e;
}

}  // namespace

PlfExtraordinary AnalyseExtraordinary(const CPLFDoc& doc) {
    const int n = doc.m_nFloods;
    const int a = static_cast<int>(doc.m_aExtraFlows.size());
    const long long N = doc.m_nSurveyYears;
    if (a == 0) return Refuse("没有特大洪水");
    if (doc.m_aExtraYears.size() != doc.m_aExtraFlows.size()) return Refuse("特大洪水的年份与流量个数不一致, 无法计算!");
    if (n < 0 || doc.m_aFlows.size() < static_cast<std::size_t>(n) || doc.m_aYears.size() < static_cast<std::size_t>(n))
        return Refuse("流量数据少于实测洪水个数, 无法计算!");
    for (double q : doc.m_aExtraFlows)
        if (!std::isfinite(q) || q <= 0.0) return Refuse("特大洪水流量必须是大于0的数值, 无法计算!");
    for (int j = 0; j < a; ++j)
        for (int k = j + 1; k < a; ++k)
            if (doc.m_aExtraYears[j] == doc.m_aExtraYears[k])
                return Refuse("特大洪水年份" + std::to_string(doc.m_aExtraYears[j]) + "重复, 无法计算!");

    // Which measured flood each extraordinary one is, by its year.
    std::vector<bool> measuredTaken(n, false);
    std::vector<bool> inside(a, false);
    // Matching is by year alone, and the first equal measured year wins. A matched year whose flow
    // differs is refused, so an inside flood always carries exactly its measured value.
    for (int j = 0; j < a; ++j)
        for (int i = 0; i < n; ++i)
            if (doc.m_aYears[i] == doc.m_aExtraYears[j]) {
                if (doc.m_aFlows[i] != doc.m_aExtraFlows[j])
                    return Refuse("特大洪水" + std::to_string(doc.m_aExtraYears[j]) +
                                  "年的流量与实测系列中该年的流量不同, 无法计算!");
                measuredTaken[i] = true;
                inside[j] = true;
                break;
            }
    const int l = static_cast<int>(std::count(inside.begin(), inside.end(), true));
    // At least one ordinary flood must remain, or the weight (N−a)/(n−l) would divide by zero.
    if (n - l < 1) return Refuse("实测系列中至少应有一个一般洪水, 无法计算!");
    // N must cover the n measured years and the a−l historic floods, and reach 4 because Cs
    // divides by N−3. Example: n=30, a=3, l=1 needs N ≥ 32.
    if (N < static_cast<long long>(n) + (a - l) || N < 4)
        return Refuse("调查期年数N应不小于实测年数与实测期外特大洪水个数之和, 无法计算!");

    std::vector<double> ordinary;
    for (int i = 0; i < n; ++i)
        if (!measuredTaken[i]) ordinary.push_back(doc.m_aFlows[i]);
    for (double q : ordinary)
        if (!std::isfinite(q)) return Refuse("流量数据中有无效数值, 无法计算!");
    // The ordinary floods are sorted largest first, and the largest must not exceed the smallest
    // extraordinary flood, so the two groups never interleave.
    std::sort(ordinary.begin(), ordinary.end(), std::greater<>());
    const double smallestExtra = *std::min_element(doc.m_aExtraFlows.begin(), doc.m_aExtraFlows.end());
    if (!ordinary.empty() && ordinary.front() > smallestExtra)
        return Refuse("特大洪水流量应不小于实测系列中的一般洪水, 无法计算!");

    PlfExtraordinary e;
    e.N = static_cast<int>(N);
    e.a = a;
    e.l = l;
    e.n = n;
    // Extraordinary floods, largest first (stable: equal floods keep entry order).
    std::vector<int> order(a);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return doc.m_aExtraFlows[x] > doc.m_aExtraFlows[y]; });
    const double N1 = static_cast<double>(N) + 1;
    for (int M = 1; M <= a; ++M) {
        const int j = order[M - 1];
        e.years.push_back(doc.m_aExtraYears[j]);
        e.flows.push_back(doc.m_aExtraFlows[j]);
        // Example: N=100, a=3 gives the extraordinary floods 0.990, 1.980 and 2.970 %.
        e.freq.push_back(M / N1 * 100);
        e.inside.push_back(inside[j]);
    }
    // Inside floods keep their extraordinary frequency. The ordinary floods are no larger, so
    // measuredFlows stays largest first.
    for (int M = 0; M < a; ++M)
        if (e.inside[M]) {
            e.measuredFlows.push_back(e.flows[M]);
            e.measuredFreq.push_back(e.freq[M]);
        }
    // The ordinary floods share the probability left after the a extraordinary ones. Example:
    // N=100, a=3, n=30, l=1 gives pa≈0.0297, and k=1 gives (0.0297 + 0.9703·1/30)·100 ≈ 6.20 %.
    const double pa = a / N1;
    for (int k = 1; k <= n - l; ++k) {
        e.measuredFlows.push_back(ordinary[k - 1]);
        e.measuredFreq.push_back((pa + (1 - pa) * k / (n - l + 1.0)) * 100);
    }

    // Unified moments.
    const double weight = static_cast<double>(N - a) / (n - l);
    double sumExtra = 0.0, sumOrdinary = 0.0;
    for (double q : e.flows) sumExtra += q;
    for (double q : ordinary) sumOrdinary += q;
    const double mean = (sumExtra + weight * sumOrdinary) / static_cast<double>(N);
    double s2e = 0.0, s2o = 0.0, s3e = 0.0, s3o = 0.0;
    for (double q : e.flows) {
        s2e += (q - mean) * (q - mean);
        s3e += std::pow(q / mean - 1, 3);
    }
    for (double q : ordinary) {
        s2o += (q - mean) * (q - mean);
        s3o += std::pow(q / mean - 1, 3);
    }
    const double cv = std::sqrt((s2e + weight * s2o) / (static_cast<double>(N) - 1)) / mean;
    // The negated comparison also refuses a NaN Cv, not only a zero spread, before Cs divides by
    // Cv³.
    if (!(cv > 0.0) || !std::isfinite(cv)) return Refuse("各年洪水流量全部相等(Cv=0), 无法计算Cs!");
    double cs = (s3e + weight * s3o) / ((static_cast<double>(N) - 3) * std::pow(cv, 3));
    if (std::abs(cs) < 1e-9) cs = 0.0;
    e.mean = mean;
    e.cv = cv;
    e.cs = cs;
    return e;
}

}  // namespace hv
