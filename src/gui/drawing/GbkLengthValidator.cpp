/*
 * Counts a text's GBK bytes, exactly when it encodes and otherwise as an estimate, and rejects any
 * edit that would exceed the field's byte limit.
 */
#include "drawing/GbkLengthValidator.h"

#include "common/Gbk.h"

namespace hv {

int GbkLengthValidator::GbkLength(const QString& text) {
    if (const auto gbk = Gbk::Encode(text.toStdString())) return static_cast<int>(gbk->size());
    int bytes = 0;
    // The estimate takes one byte per ASCII code point and two per other one.
    for (char32_t c : text.toUcs4()) bytes += c < 0x80 ? 1 : 2;
    return bytes;
}

QValidator::State GbkLengthValidator::validate(QString& input, int&) const {
    return GbkLength(input) <= m_maxBytes ? Acceptable : Invalid;
}

}  // namespace hv
