/*
 * Implements the fixed 4548-byte record. Integers and floats are stored as little-endian 32-bit
 * words and texts as zero-terminated fields at fixed offsets, and every access is range-checked
 * first. The file also converts doubles to the record's floats and writes the record to a file in
 * one piece.
 */
#include "drawing/DrawingData.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "common/FileIo.h"
#include "common/Gbk.h"

namespace hv {

namespace {
// Byte order is fixed, least significant byte first, whatever the host: 0x01020304 is stored as 04
// 03 02 01.
void PutU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t GetU32(const unsigned char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
}
}  // namespace

float ToDrawingFloat(double v) {
    // Halfway between FLT_MAX and 2^128: from here on nearest-even rounds to
    // infinity. Converting an out-of-range double is undefined in C++, so the
    // two overflow cases are spelled out.
    constexpr double kOverflow = 0x1.ffffffp127;
    // Only finite values beyond FLT_MAX need this. Infinities and NaN convert directly, and 1e39
    // becomes infinity.
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) {
        const float magnitude = std::fabs(v) >= kOverflow ? INFINITY : FLT_MAX;
        return v < 0 ? -magnitude : magnitude;
    }
    return static_cast<float>(v);
}

std::optional<DrawingData> DrawingData::FromBytes(const std::string& bytes) {
    // A shorter or longer input is refused rather than truncated or padded.
    if (bytes.size() != kSize) return std::nullopt;
    DrawingData d;
    std::copy(bytes.begin(), bytes.end(), d.m_bytes.begin());
    return d;
}

void DrawingData::Check(std::size_t offset, std::size_t size) const {
    // Written as size > kSize − offset so that offset + size cannot overflow. An offset of kSize
    // with size 0 passes.
    if (offset > kSize || size > kSize - offset) throw std::out_of_range("drawing-data field outside the record");
}

void DrawingData::SetInt(std::size_t offset, std::int32_t v) {
    Check(offset, 4);
    PutU32(m_bytes.data() + offset, static_cast<std::uint32_t>(v));
}

void DrawingData::SetReal(std::size_t offset, double v) {
    Check(offset, 4);
    // The float's bit pattern is stored, so RealAt reads back exactly the rounded value.
    PutU32(m_bytes.data() + offset, std::bit_cast<std::uint32_t>(ToDrawingFloat(v)));
}

void DrawingData::SetText(std::size_t offset, std::size_t size, const std::string& gbk) {
    Check(offset, size);
    // A zero-size field is checked but left untouched, since it has no room even for the
    // terminator.
    if (size == 0) return;
    // size − 1 keeps one byte for the terminator, and the fill below zeroes everything past the
    // cut text.
    const std::string cut = Gbk::CutOnBoundary(gbk, size - 1);
    unsigned char* p = m_bytes.data() + offset;
    std::fill(p, p + size, 0);
    std::copy(cut.begin(), cut.end(), p);
}

std::int32_t DrawingData::IntAt(std::size_t offset) const {
    Check(offset, 4);
    return static_cast<std::int32_t>(GetU32(m_bytes.data() + offset));
}

float DrawingData::RealAt(std::size_t offset) const {
    Check(offset, 4);
    return std::bit_cast<float>(GetU32(m_bytes.data() + offset));
}

std::string DrawingData::TextAt(std::size_t offset, std::size_t size) const {
    Check(offset, size);
    std::string s;
    // Reading stops at the first zero or at size, so a field with no terminator yields all its
    // bytes.
    for (std::size_t i = 0; i < size && m_bytes[offset + i] != 0; ++i) s += static_cast<char>(m_bytes[offset + i]);
    return s;
}

Refusal WriteDrawingData(const std::string& path, const DrawingData& d) {
    return WriteFileAtomic(path, d.ByteString());
}

}  // namespace hv
