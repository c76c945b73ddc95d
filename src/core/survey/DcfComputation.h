#pragma once
// The flood-survey computation: completes the Pearson type III parameters from
// what the survey gave, in one of three calculation types, then evaluates the
// design discharge Q = Q̄ · (1 + Cv · Φ(P, Cs)) at every requested frequency
// and at the 14 design frequencies of the curve.
//
//   type 1: three surveyed points (combination P1-P2-P3) and Cs/Cv → Cs, Cv, Q̄
//   type 2: one point (P, Qp) with Cs and Cv                      → Q̄, Cs/Cv
//   type 3: Cs, Cv and Q̄                                          → Cs/Cv
#include <string>
#include <vector>

#include "survey/CDCFDoc.h"

namespace hv {

struct DcfResult {
    // Set when the document cannot be computed at all (unknown calculation
    // type or combination); nothing else is filled then.
    std::string error;
    // Set when the values are undefined in part (division by zero, negative
    // skew); the values below are still those the formulas produce.
    std::string warning;

    double skew = 0.0;   // S of the three points (type 1 only)
    double cs = 0.0;
    double cv = 0.0;
    double csCv = 0.0;
    double mean = 0.0;
    std::vector<double> freqs;       // the requested frequencies actually used
    std::vector<double> freqFlows;   // discharge at each of them
    std::vector<double> designFreq;  // the 14 design frequencies
    std::vector<double> curveFlows;  // discharge at each design frequency

    bool ok() const { return error.empty(); }
};

// Pure: reads the document's inputs for its calculation type.
DcfResult ComputeDcfResults(const CDCFDoc& doc);

// Stores a successful result in the document and sets m_bComputed; a refused
// one leaves the document as it was.
void ApplyDcfResults(const DcfResult& r, CDCFDoc& doc);

// Compute and store in one step, as the Compute command does.
DcfResult RunDcfComputation(CDCFDoc& doc);

}  // namespace hv
