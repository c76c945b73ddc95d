#pragma once
// Conventions shared by the three text reports (.xtx, .plx, .dcx): a title line
// of four tabs, the file and date line, numbered sections set apart by rules,
// GBK text with CRLF line ends.
#include <string>

#include "common/Refusal.h"

namespace hv {

class ReportText {
public:
    // printf-style; "\n" is a line end.
    void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Add(const std::string& utf8) { m_text += utf8; }
    // A line of n '-' characters with its line end.
    void Rule(int n);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// The current local date as "%A,%B %d,%Y" in the C locale.
std::string ReportDate();

// UTF-8 text with "\n" line ends → GBK bytes with CRLF; refused when a
// character cannot be written in GBK.
Checked<std::string> ReportBytes(const std::string& utf8);
// Encodes and writes the report safely (temporary file, then rename).
Refusal WriteReport(const std::string& path, const std::string& utf8);

}  // namespace hv
