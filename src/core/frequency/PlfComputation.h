#pragma once
// The frequency analysis of a flood series: empirical frequencies m/(n+1),
// moment estimates of the mean, Cv and Cs, the theoretical Pearson type III
// curve with those moments and the fitted curve with the same mean and Cv but
// Cs = Cv × the Cs/Cv ratio the engineer entered. Fitting is by eye on the
// graph; nothing here optimises.
#include <string>
#include <vector>

#include "frequency/CPLFDoc.h"

namespace hv {

enum class PlfStatus {
    Computed,
    TooFewFloods,  // n below 4: nothing computed; the form's count field says why
    Refused,       // the series has no defined statistics; message says why
};

struct PlfResult {
    PlfStatus status = PlfStatus::Computed;
    std::string message;  // empty when computed

    std::vector<double> sortedFlows;    // largest first
    std::vector<double> empiricalFreq;  // %, in the order of sortedFlows
    double mean = 0.0;
    double cv = 0.0;
    double cs = 0.0;
    double csCv = 0.0;
    std::vector<double> designFreq;  // the 14 design frequencies
    std::vector<double> theoryFlows;
    double fitMean = 0.0;
    double fitCv = 0.0;
    double fitCs = 0.0;
    double fitCsCv = 0.0;
    std::vector<double> fitFlows;

    // Every empirical point: the measured series and, for a non-continuous
    // series, the historic extraordinary floods (not stored in the standard
    // record; they follow from the document's extraordinary floods).
    std::vector<double> pointFlows;
    std::vector<double> pointFreq;

    bool ok() const { return status == PlfStatus::Computed; }
};

// The count-field message, also the reason given for a series below 4 floods.
inline constexpr const char* kPlfTooFewFloods = "至少应有4年的洪水调查资料!";

// Pure: reads m_nFloods, the first n of m_aFlows and m_dCsCvInput; with
// extraordinary floods (PlfExtraordinary.h) also the years, N and those floods:
// the measured series then takes the frequencies of a non-continuous series
// and the moments are the unified estimates, which the theoretical and the
// fitted curve use as they use the continuous ones.
PlfResult ComputePlfResults(const CPLFDoc& doc);

// Stores a computed result and sets m_bComputed; any other result leaves the
// document as it was (its earlier results stay).
void ApplyPlfResults(const PlfResult& r, CPLFDoc& doc);

// Compute and store in one step, as the Compute command does.
PlfResult RunPlfComputation(CPLFDoc& doc);

}  // namespace hv
