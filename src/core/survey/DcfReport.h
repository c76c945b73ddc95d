#pragma once
// The flood-survey report (.dcx): the survey data of the calculation type and
// the computed parameters and discharges, as UTF-8 text with "\n" line ends
// (WriteReport turns it into the GBK file).
#include <string>

#include "survey/CDCFDoc.h"

namespace hv {

// The wording of each calculation type in the report; empty for an unknown type.
std::string DcfModeDescription(int mode);

// The report of a computed document; date is the heading's date text
// ("%A,%B %d,%Y", see ReportDate).
std::string DcfReportText(const CDCFDoc& doc, const std::string& date);

}  // namespace hv
