#pragma once
// Automatic fitting (自动适线) of the Pearson type III curve to the empirical
// points of a flood series: the mean, Cv and Cs whose curve comes closest, in
// the least-squares sense, to the measured discharges at their empirical
// frequencies.
//
// Objective: S = Σ (Q_m − Q̄·(1 + Cv·Φ(P_m, Cs)))² over the empirical points,
// with Φ = LookupPhi, the same table interpolation as every other curve of the
// program. For a given Cs the curve is linear in a = Q̄ and b = Q̄·Cv, so the
// best (a, b) is a small least-squares problem solved exactly (with the Cs/Cv
// bounds as linear constraints b/a ∈ [Cs/max, Cs/min]); the only nonlinear
// parameter, Cs, is searched over the whole table range 0 .. 3.9 on a grid of
// step 0.005 (every table row lies on it, and between rows Φ is linear in Cs) and refined by golden section around
// the best grid point. The skew of the document's own moment estimate and of
// its manual fit are tried as well, so the result is never worse than those
// curves whenever they satisfy the options.
//
// The fit stays inside the frequency-factor table: Cs from 0 to 3.9 (negative
// skews are not tabulated) and empirical frequencies from 0.01 to 99 %. A
// series with a point outside that range (n of 100 or more) is refused rather
// than fitted on extrapolated factors.
#include <string>
#include <vector>

#include "frequency/CPLFDoc.h"
#include "frequency/PlfComputation.h"

namespace hv {

struct PlfFitOptions {
    bool fixMean = false;    // keep Q̄ at the sample mean; fit Cv and Cs only
    bool boundCsCv = false;  // keep Cs/Cv within [csCvMin, csCvMax]
    double csCvMin = 2.0;
    double csCvMax = 4.0;
};

struct PlfFit {
    bool ok = false;
    std::string message;  // why nothing was fitted
    double mean = 0.0;
    double cv = 0.0;
    double cs = 0.0;
    double csCv = 0.0;
    double sumSquares = 0.0;  // S at the fitted curve, (m³/s)²
};

// Bounds of the skew the table covers.
inline constexpr double kFitCsMax = 3.9;

// S for the curve (mean, cv, cs) over the points (flows[i], freq[i] in %).
double PlfSumOfSquares(const std::vector<double>& flows, const std::vector<double>& freq, double mean, double cv,
                       double cs);

// Fits the points. fixedMean is used when options.fixMean is set. extraSkews
// are skews to try besides the search grid (those outside 0 .. 3.9 or not
// finite are skipped).
PlfFit FitPearsonIII(const std::vector<double>& flows, const std::vector<double>& freq, double fixedMean,
                     const PlfFitOptions& options, const std::vector<double>& extraSkews = {});

// The document's computation followed by the fit of its empirical points
// (with extraordinary floods: the measured series and the historic floods at
// their non-continuous frequencies, the mean fixed to the unified estimate); the
// fitted curve takes the place of the manual one (mean, Cv, Cs, Cs/Cv and the
// 14 design discharges). The moment estimates and the theoretical curve are
// those of the ordinary computation.
struct PlfAutoFitResult {
    PlfResult computation;  // as ComputePlfResults, its fitted part replaced
    PlfFit fit;
    double manualSumSquares = 0.0;  // S of the manual fit (sample mean and Cv, Cs = Cv × the entered Cs/Cv)
    double momentSumSquares = 0.0;  // S of the theoretical curve (moment estimates)
    bool ok() const { return computation.ok() && fit.ok; }
    const std::string& message() const { return computation.ok() ? fit.message : computation.message; }
    // A fit whose skew ended at the table's last row: the best curve may lie
    // beyond what the table covers, so the user is told.
    bool AtTableLimit() const { return ok() && fit.cs >= kFitCsMax - 1e-9; }
};
inline constexpr const char* kFitAtTableLimit =
    "自动适线所得Cs已达频率表的上限3.9,最佳曲线可能在表列范围之外,请结合经验判断或限定Cs/Cv范围!";
PlfAutoFitResult ComputePlfAutoFit(const CPLFDoc& doc, const PlfFitOptions& options);

// Computes and fits; on success stores the results as the Compute command
// does, with the fitted curve as the document's fitted curve and its Cs/Cv as
// the entered ratio. On failure the document is left as it was.
PlfAutoFitResult RunPlfAutoFit(CPLFDoc& doc, const PlfFitOptions& options);

// The empirical points of a computed document: its measured series and the
// historic extraordinary floods (the fit's points), and the sum of squares of
// its fitted curve over them.
void PlfFitPoints(const CPLFDoc& doc, std::vector<double>& flows, std::vector<double>& freq);
double PlfFitSumOfSquares(const CPLFDoc& doc);

// Whether the document's fitted curve was found by the automatic fit: its
// mean or Cv differ from the moment estimates, which the manual fit copies.
bool PlfFitIsAutomatic(const CPLFDoc& doc);

}  // namespace hv
