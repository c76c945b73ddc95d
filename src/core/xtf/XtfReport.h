#pragma once
// The .xtx report of a computed cross-section: inputs, the points in absolute
// coordinates, the section results and the three zones side by side.
#include <string>

namespace hv {

class CXTFDoc;

// The report text (UTF-8, "\n" line ends; WriteReport turns it into GBK with
// CRLF). modeCaption is the mode button's caption, coordinateModeText the
// coordinate list's item text, filePath the text of the 文件标识 line and date
// the heading's date (ReportDate() for today).
std::string XtfReportText(const CXTFDoc& doc, const std::string& modeCaption,
                          const std::string& coordinateModeText, const std::string& filePath,
                          const std::string& date);

// The same with the captions the document's own modes give.
std::string XtfReportText(const CXTFDoc& doc, const std::string& filePath, const std::string& date);

}  // namespace hv
