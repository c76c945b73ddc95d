#pragma once
// Binary document streams: the archive encoding of the document files.
// All integers and doubles are little-endian; strings and counts carry the
// variable-length prefixes of the archive format.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace hv {

// Raised while reading a file that ends early or whose counts cannot be right.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
public:
    void WriteInt32(std::int32_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteDouble(double v);
    // Archive string: 1-byte length below 255, else 0xFF + 16-bit length below
    // 0xFFFE, else 0xFF 0xFFFF + 32-bit length; then the bytes, no terminator.
    void WriteString(const std::string& bytes);
    // Archive count: 16-bit below 0xFFFF, else 0xFFFF + 32-bit.
    void WriteCount(std::uint32_t n);
    void WriteDoubleArray(const std::vector<double>& a);
    void WriteInt32Array(const std::vector<std::int32_t>& a);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class ArchiveReader {
public:
    explicit ArchiveReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    double ReadDouble();
    std::string ReadString();
    // Reads a count of elements of elementSize bytes each; a count larger than
    // what is left in the stream is a damaged file.
    std::uint32_t ReadCount(std::size_t elementSize);
    std::vector<double> ReadDoubleArray();
    std::vector<std::int32_t> ReadInt32Array();

    std::size_t Remaining() const { return m_bytes.size() - m_pos; }
    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    const char* Take(std::size_t n);
    std::string m_bytes;
    std::size_t m_pos = 0;
};

// One routine for both directions, as the documents' Serialize uses it.
class Archive {
public:
    explicit Archive(ArchiveWriter& w) : m_writer(&w) {}
    explicit Archive(ArchiveReader& r) : m_reader(&r) {}

    bool IsStoring() const { return m_writer != nullptr; }
    // Reading: whether the stream has no bytes left (always true when storing).
    bool AtEnd() const { return m_reader == nullptr || m_reader->AtEnd(); }

    void Int(std::int32_t& v);
    void Real(double& v);
    void String(std::string& v);
    void RealArray(std::vector<double>& a);
    void IntArray(std::vector<std::int32_t>& a);

private:
    ArchiveWriter* m_writer = nullptr;
    ArchiveReader* m_reader = nullptr;
};

}  // namespace hv
