/*
 * Completes the Pearson type III parameters from a document's survey inputs and evaluates design
 * discharges, without touching the document until asked. ComputeDcfResults fills a DcfResult
 * according to the calculation type. A bad type or combination stops it early with only the error
 * set. Otherwise it collects newline-separated warnings and goes on to the frequency lists.
 * ApplyDcfResults copies a result without an error back into the document, and RunDcfComputation
 * does both steps in that order.
 */
#include "survey/DcfComputation.h"

#include <algorithm>
#include <cmath>

#include "common/TextNumber.h"
#include "frequency/PearsonIII.h"

namespace hv {

namespace {

double DesignDischarge(double mean, double cv, double p, double cs) {
    // Q = Q̄·(1 + Cv·Φ): with Q̄ = 100, Cv = 0.5 and Φ = 2 this gives 200.
    return mean * (cv * LookupPhi(p, cs) + 1.0);
}

void AddWarning(std::string& w, const std::string& line) {
    // A separator goes only between warnings, so the first warning has no leading line break.
    if (!w.empty()) w += '\n';
    w += line;
}

// Only consulted when no specific warning was raised, so the generic message marks a non-finite
// value with no named cause.
bool AllFinite(const DcfResult& r) {
    auto finite = [](double v) { return std::isfinite(v); };
    return std::isfinite(r.cs) && std::isfinite(r.cv) && std::isfinite(r.csCv) &&
           std::isfinite(r.mean) && std::all_of(r.freqFlows.begin(), r.freqFlows.end(), finite) &&
           std::all_of(r.curveFlows.begin(), r.curveFlows.end(), finite);
}

}  // namespace

DcfResult ComputeDcfResults(const CDCFDoc& doc) {
    DcfResult r;
    r.cs = doc.m_dCs;
    r.cv = doc.m_dCv;
    r.csCv = doc.m_dCsCv;
    r.mean = doc.m_dMean;

    switch (doc.m_nMode) {
    case 1: {
        if (doc.m_nCombination < 1 || doc.m_nCombination > 6) {
            r.error = Format("频率组合应为1至6(当前为%d),无法计算。", doc.m_nCombination);
            return r;
        }
        // The range check above guarantees an index of 0 to 5.
        const ThreePointCombination& c = ThreePointCombinations[doc.m_nCombination - 1];
        const double q1 = doc.m_dQ1, q2 = doc.m_dQ2, q3 = doc.m_dQ3;
        // Example: Q1 = 300, Q2 = 200 and Q3 = 140 give S = (300 + 140 − 400) / 160 = 0.25. Equal
        // outer discharges divide by zero, which is reported below.
        r.skew = (q1 + q3 - 2.0 * q2) / (q1 - q3);
        r.cs = LookupCsFromS(r.skew, doc.m_nCombination);
        r.cv = r.cs / doc.m_dCsCv;
        // The straight Φ-line through the two outer points, Q = Q̄ + σ·Φ, with σ
        // eliminated; the middle point enters only through S.
        const double phi1 = LookupPhi(c.p1, r.cs);
        const double phi3 = LookupPhi(c.p3, r.cs);
        // Example: Φ1 = 2, Φ3 = −1, Q1 = 300 and Q3 = 150 give Q̄ = (600) / 3 = 200, so σ = 50 and
        // 200 + 2·50 = 300.
        r.mean = (phi1 * q3 - phi3 * q1) / (phi1 - phi3);

        if (q1 == q3)
            AddWarning(r.warning, "对应流量1与对应流量3相等,偏度系数S无法确定,计算结果无意义。");
        if (doc.m_dCsCv == 0.0) AddWarning(r.warning, "已知Cs/Cv为0,无法由Cs求得Cv。");
        if (r.cs < 0.0)
            AddWarning(r.warning, Format("偏度系数S=%.3f查得的Cs=%.3f为负值,离均系数表不含负偏,"
                                         "各频率的离均系数均按0计,平均流量无法确定。",
                                         r.skew, r.cs));
        break;
    }
    case 2: {
        const double phi = LookupPhi(doc.m_dKnownP, r.cs);
        const double denom = phi * r.cv + 1.0;
        // Example: Qp = 300, Φ = 2 and Cv = 0.5 give Q̄ = 300 / 2 = 150.
        r.mean = doc.m_dKnownQp / denom;
        r.csCv = r.cs / r.cv;
        if (denom == 0.0) AddWarning(r.warning, "已知频率的离均系数与Cv之积为-1,平均流量无法计算。");
        break;
    }
    case 3:
        r.csCv = r.cs / r.cv;
        break;
    default:
        r.error = Format("计算类型应为1、2或3(当前为%d),无法计算。", doc.m_nMode);
        return r;
    }
    // Type 1 raised its own Cs warning and derived Cv rather than dividing by it, so these checks
    // cover only types 2 and 3.
    if (doc.m_nMode != 1) {
        if (r.cv == 0.0) AddWarning(r.warning, "Cv为0,Cs/Cv无法计算。");
        if (r.cs < 0.0)
            AddWarning(r.warning, "Cs为负值,离均系数表不含负偏,各频率的离均系数均按0计,"
                                  "各频率流量均等于平均流量。");
    }

    // The requested frequencies: the count governs, but never more than the
    // list holds and never fewer than none.
    const std::size_t stored = doc.m_aFreq.size();
    // Example: a count of 5 with 3 stored frequencies uses 3 and warns; a count of −2 uses none.
    const std::size_t n = doc.m_nFreqCount <= 0 ? 0 : std::min<std::size_t>(doc.m_nFreqCount, stored);
    if (doc.m_nFreqCount < 0) {
        AddWarning(r.warning, Format("计算频率个数为负(%d),按0个计算。", doc.m_nFreqCount));
    } else if (static_cast<std::size_t>(doc.m_nFreqCount) != n) {
        AddWarning(r.warning, Format("计算频率个数为%d,但只给出%zu个计算频率,按%zu个计算。",
                                     doc.m_nFreqCount, stored, n));
    }
    r.freqs.assign(doc.m_aFreq.begin(), doc.m_aFreq.begin() + static_cast<std::ptrdiff_t>(n));
    for (double p : r.freqs) r.freqFlows.push_back(DesignDischarge(r.mean, r.cv, p, r.cs));

    // The curve always uses the fixed design frequencies, whatever the document lists.
    r.designFreq.assign(DesignFrequencies.begin(), DesignFrequencies.end());
    for (double p : r.designFreq) r.curveFlows.push_back(DesignDischarge(r.mean, r.cv, p, r.cs));

    if (r.warning.empty() && !AllFinite(r))
        AddWarning(r.warning, "计算结果中含有无穷大或非数值,请检查输入数据。");
    return r;
}

void ApplyDcfResults(const DcfResult& r, CDCFDoc& doc) {
    // ok() looks only at error, so a result carrying warnings is still stored.
    if (!r.ok()) return;
    doc.m_dCs = r.cs;
    doc.m_dCv = r.cv;
    doc.m_dCsCv = r.csCv;
    doc.m_dMean = r.mean;
    // The count is rewritten to the number actually used, so it agrees with the stored arrays
    // afterwards.
    doc.m_nFreqCount = static_cast<std::int32_t>(r.freqs.size());
    doc.m_aFreq = r.freqs;
    doc.m_aFreqFlows = r.freqFlows;
    doc.m_aDesignFreq = r.designFreq;
    doc.m_aCurveFlows = r.curveFlows;
    doc.m_bComputed = 1;
}

DcfResult RunDcfComputation(CDCFDoc& doc) {
    DcfResult r = ComputeDcfResults(doc);
    ApplyDcfResults(r, doc);
    return r;
}

}  // namespace hv
