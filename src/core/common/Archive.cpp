/*
 * Encodes and decodes the document files' binary stream. ArchiveWriter appends fixed-size
 * little-endian values and prefixed strings and counts to a byte string. ArchiveReader walks a
 * byte string with a cursor, and every read goes through Take, which throws ArchiveError instead
 * of reading past the end. Archive wraps one of the two, so a single Serialize routine that calls
 * Int, Real, String and the array methods in a fixed order both writes and reads a document; the
 * call order is the file layout.
 */
#include "common/Archive.h"

#include <bit>
#include <cstring>

namespace hv {

namespace {
template <typename T>
void AppendLE(std::string& out, T v) {
    unsigned char buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));  // the platform is little-endian (x86-64, aarch64)
    out.append(reinterpret_cast<const char*>(buf), sizeof(T));
}
}  // namespace

// Raw memcpy in AppendLE and ReadLE is only the file's byte order because native order is
// little-endian; this stops the build elsewhere.
static_assert(std::endian::native == std::endian::little, "document files are little-endian");

void ArchiveWriter::WriteInt32(std::int32_t v) { AppendLE(m_bytes, v); }
void ArchiveWriter::WriteUInt16(std::uint16_t v) { AppendLE(m_bytes, v); }
void ArchiveWriter::WriteUInt32(std::uint32_t v) { AppendLE(m_bytes, v); }
void ArchiveWriter::WriteDouble(double v) { AppendLE(m_bytes, v); }

void ArchiveWriter::WriteString(const std::string& bytes) {
    const std::size_t n = bytes.size();
    // 0xFF marks a longer prefix, so a 255-byte string takes the second form: n=300 writes FF 2C
    // 01 and then 300 bytes.
    if (n < 0xFF) {
        m_bytes.push_back(static_cast<char>(n));
    } else if (n < 0xFFFE) {
        m_bytes.push_back(static_cast<char>(0xFF));
        WriteUInt16(static_cast<std::uint16_t>(n));
    } else {
        m_bytes.push_back(static_cast<char>(0xFF));
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(n));
    }
    m_bytes += bytes;
}

void ArchiveWriter::WriteCount(std::uint32_t n) {
    // 0xFFFF is the marker, so n=65535 is written as FF FF followed by a 32-bit 65535.
    if (n < 0xFFFF) {
        WriteUInt16(static_cast<std::uint16_t>(n));
    } else {
        WriteUInt16(0xFFFF);
        WriteUInt32(n);
    }
}

void ArchiveWriter::WriteDoubleArray(const std::vector<double>& a) {
    WriteCount(static_cast<std::uint32_t>(a.size()));
    for (double v : a) WriteDouble(v);
}

void ArchiveWriter::WriteInt32Array(const std::vector<std::int32_t>& a) {
    WriteCount(static_cast<std::uint32_t>(a.size()));
    for (std::int32_t v : a) WriteInt32(v);
}

const char* ArchiveReader::Take(std::size_t n) {
    // The returned pointer points into m_bytes, and the cursor moves only when all n bytes are
    // there.
    if (n > Remaining()) throw ArchiveError("文件意外结束");
    const char* p = m_bytes.data() + m_pos;
    m_pos += n;
    return p;
}

namespace {
template <typename T>
T ReadLE(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}
}  // namespace

std::int32_t ArchiveReader::ReadInt32() { return ReadLE<std::int32_t>(Take(4)); }
std::uint16_t ArchiveReader::ReadUInt16() { return ReadLE<std::uint16_t>(Take(2)); }
std::uint32_t ArchiveReader::ReadUInt32() { return ReadLE<std::uint32_t>(Take(4)); }
double ArchiveReader::ReadDouble() { return ReadLE<double>(Take(8)); }

std::string ArchiveReader::ReadString() {
    std::uint32_t n = static_cast<unsigned char>(*Take(1));
    if (n == 0xFF) {
        n = ReadUInt16();
        if (n == 0xFFFF) n = ReadUInt32();
    }
    // A length beyond the file is reported as damage, not as an early end.
    if (n > Remaining()) throw ArchiveError("文件已损坏: 字符串长度超出文件");
    const char* p = Take(n);
    return std::string(p, n);
}

std::uint32_t ArchiveReader::ReadCount(std::size_t elementSize) {
    std::uint32_t n = ReadUInt16();
    if (n == 0xFFFF) n = ReadUInt32();
    // The 64-bit product cannot wrap (0xFFFFFFFF × 8), and the check comes before reserve, so a
    // damaged count throws instead of allocating gigabytes; elementSize 0 skips it.
    if (elementSize > 0 && static_cast<std::uint64_t>(n) * elementSize > Remaining())
        throw ArchiveError("文件已损坏: 数组长度超出文件");
    return n;
}

std::vector<double> ArchiveReader::ReadDoubleArray() {
    const std::uint32_t n = ReadCount(sizeof(double));
    std::vector<double> a;
    a.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) a.push_back(ReadDouble());
    return a;
}

std::vector<std::int32_t> ArchiveReader::ReadInt32Array() {
    const std::uint32_t n = ReadCount(sizeof(std::int32_t));
    std::vector<std::int32_t> a;
    a.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) a.push_back(ReadInt32());
    return a;
}

// With a writer the value is stored; otherwise the value is overwritten by what is read.
void Archive::Int(std::int32_t& v) {
    if (m_writer) m_writer->WriteInt32(v);
    else v = m_reader->ReadInt32();
}

void Archive::Real(double& v) {
    if (m_writer) m_writer->WriteDouble(v);
    else v = m_reader->ReadDouble();
}

void Archive::String(std::string& v) {
    if (m_writer) m_writer->WriteString(v);
    else v = m_reader->ReadString();
}

void Archive::RealArray(std::vector<double>& a) {
    if (m_writer) m_writer->WriteDoubleArray(a);
    else a = m_reader->ReadDoubleArray();
}

void Archive::IntArray(std::vector<std::int32_t>& a) {
    if (m_writer) m_writer->WriteInt32Array(a);
    else a = m_reader->ReadInt32Array();
}

}  // namespace hv
