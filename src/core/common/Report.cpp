/*
 * Builds and writes the text reports. ReportText gathers UTF-8 text through C-locale Printf and
 * Add. ReportDate gives the date line. WriteReport converts the text with ReportBytes and then
 * passes the bytes to WriteFileAtomic.
 */
#include "common/Report.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <locale.h>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/TextNumber.h"

namespace hv {

void ReportText::Printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    m_text += FormatV(fmt, ap);
    va_end(ap);
}

void ReportText::Rule(int n) {
    m_text.append(static_cast<std::size_t>(n), '-');
    m_text += '\n';
}

std::string ReportDate() {
    // The C locale is made once, so the weekday and month names do not follow the user's locale.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    char buf[128];
    const std::size_t n = strftime_l(buf, sizeof buf, "%A,%B %d,%Y", &tm, cLocale);
    return std::string(buf, n);
}

Checked<std::string> ReportBytes(const std::string& utf8) {
    auto gbk = Gbk::Encode(utf8);
    if (!gbk) return Refused<std::string>("报告中含有GBK无法表示的字符");
    std::string out;
    // Room for about one inserted CR per 16 bytes.
    out.reserve(gbk->size() + gbk->size() / 16);
    for (char c : *gbk) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return Accepted(std::move(out));
}

Refusal WriteReport(const std::string& path, const std::string& utf8) {
    const Checked<std::string> bytes = ReportBytes(utf8);
    // An encoding refusal is returned as it is, and nothing is written.
    if (!bytes) return bytes.refusal;
    return WriteFileAtomic(path, bytes.value);
}

}  // namespace hv
