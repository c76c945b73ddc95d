#pragma once
// A non-continuous flood series: in a survey period of N years, a
// extraordinary floods (特大洪水) are known, l of them inside the n-year
// measured series (the measured flood of the same year), the others historic.
//
// Empirical frequencies, each group by its own formula:
//   extraordinary, M-th largest of the a:   P_M = M / (N + 1)
//   ordinary, m-th largest of the measured series (m = l+1 .. n):
//       P_m = a/(N+1) + (1 − a/(N+1)) · (m − l)/(n − l + 1)
// Moments by the unified formula, the n − l ordinary floods standing for the
// N − a ordinary years of the survey period:
//   Q̄  = (1/N) [ Σ Q_j + (N−a)/(n−l) Σ Q_i ]
//   Cv = (1/Q̄) √{ 1/(N−1) [ Σ (Q_j−Q̄)² + (N−a)/(n−l) Σ (Q_i−Q̄)² ] }
//   Cs = [ Σ (K_j−1)³ + (N−a)/(n−l) Σ (K_i−1)³ ] / ((N − 3) · Cv³),  K = Q/Q̄
// (j over the extraordinary floods, i over the ordinary ones). With a = 0 they
// are the continuous series' formulas with n = N, the Cs one included.
#include <cstdint>
#include <string>
#include <vector>

#include "frequency/CPLFDoc.h"

namespace hv {

struct PlfExtraordinary {
    std::string message;  // why the series cannot be treated; empty when it can
    int N = 0, a = 0, l = 0, n = 0;
    // The a extraordinary floods, largest first, with their frequencies (%)
    // and whether each lies inside the measured series.
    std::vector<std::int32_t> years;
    std::vector<double> flows;
    std::vector<double> freq;
    std::vector<bool> inside;
    // The measured series, largest first, with its frequencies (%): the l
    // inside floods first at their P_M, then the ordinary ones at their P_m.
    std::vector<double> measuredFlows;
    std::vector<double> measuredFreq;
    double mean = 0.0, cv = 0.0, cs = 0.0;
    bool ok() const { return message.empty(); }
};

// Whether the document's series is non-continuous (it has extraordinary floods).
inline bool PlfHasExtraordinary(const CPLFDoc& doc) { return !doc.m_aExtraFlows.empty(); }

// The treatment of the document's series with its extraordinary floods; reads
// the first m_nFloods years and flows, N and the extraordinary floods. A
// series it cannot treat gives the message (and nothing else).
PlfExtraordinary AnalyseExtraordinary(const CPLFDoc& doc);

}  // namespace hv
