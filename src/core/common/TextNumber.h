#pragma once
// Text ↔ number, with the C library's rules, the same in every form, dialog and
// report: a field reads as its leading number, anything else as 0.
#include <cstdarg>
#include <string>
#include <string_view>

namespace hv {

// atof rule: leading blanks, the longest numeric prefix, otherwise 0 (C locale).
double TextToDouble(std::string_view text);
// Whether the text begins with a number that TextToDouble reads (after
// leading blanks): "2.5m" does, "", "  " and "abc" do not.
bool BeginsWithNumber(std::string_view text);
// atoi rule: leading blanks, optional sign, digits; otherwise 0.
int TextToInt(std::string_view text);

// "%.3f", the format of every real result; non-finite values as printf prints them.
std::string Fmt3(double v);
// printf into a std::string, always with the C locale's decimal point.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list ap);

}  // namespace hv
