#pragma once
// The frequency-analysis report (.plx): the flood series, the empirical
// frequencies and the theoretical and fitted curves, as UTF-8 text with "\n"
// line ends (WriteReport turns it into the GBK file).
#include <string>

#include "frequency/CPLFDoc.h"

namespace hv {

// The report of a computed document (the caller checks m_bComputed); date is
// the heading's date text ("%A,%B %d,%Y", see ReportDate).
std::string PlfReportText(const CPLFDoc& doc, const std::string& date);

}  // namespace hv
