/*
 * Checks the byte layout that ArchiveWriter produces and that ArchiveReader reads back. Strings
 * and counts carry a length prefix that grows longer past certain values, and numbers are stored
 * little-endian. The reader must throw ArchiveError when the stream is damaged or cut short.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "common/Archive.h"

using namespace hv;

namespace {
// Gives the first n bytes as two lowercase hex digits each; the unsigned char cast keeps bytes
// above 0x7f from printing as "ffffff..".
std::string Hex(const std::string& s, std::size_t n) {
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < std::min(n, s.size()); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(s[i]));
        out += buf;
    }
    return out;
}
}  // namespace

TEST(Archive, StringPrefixAtEachLengthBoundary) {
    struct Case { std::size_t len; std::string prefixHex; };
    const Case cases[] = {
        {0, "00"},          {19, "13"},         {254, "fe"},
        {255, "ffff00"},    {0xFFFD, "fffdff"}, {0xFFFE, "ffffff feff0000"},
        {0x10000, "ffffff00000100"},
    };
    for (const auto& c : cases) {
        ArchiveWriter w;
        w.WriteString(std::string(c.len, 'a'));
        std::string expected = c.prefixHex;
        // The spaces in the expected prefix are only there for reading. After they are removed,
        // half the length is the prefix size: "ffffff feff0000" is 7 bytes.
        expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
        EXPECT_EQ(Hex(w.Bytes(), expected.size() / 2), expected) << "length " << c.len;
        // The whole stream is the prefix followed by exactly len bytes of text, with nothing
        // added.
        EXPECT_EQ(w.Bytes().size(), expected.size() / 2 + c.len) << "length " << c.len;
        ArchiveReader r(w.Bytes());
        EXPECT_EQ(r.ReadString().size(), c.len);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Archive, CountPrefixAtItsBoundary) {
    struct Case { std::uint32_t n; std::string hex; };
    // A count of 0xFFFF or more is written as the marker ffff and then four bytes, so 0x12345
    // becomes ffff 45 23 01 00.
    const Case cases[] = {{0, "0000"}, {0xFFFE, "feff"}, {0xFFFF, "ffffffff0000"}, {0x12345, "ffff45230100"}};
    for (const auto& c : cases) {
        ArchiveWriter w;
        w.WriteCount(c.n);
        EXPECT_EQ(Hex(w.Bytes(), 16), c.hex) << c.n;
        ArchiveReader r(w.Bytes());
        EXPECT_EQ(r.ReadCount(0), c.n);
    }
}

TEST(Archive, NumbersAreLittleEndian) {
    ArchiveWriter w;
    w.WriteInt32(-2);
    w.WriteDouble(1.0);
    // -2 is fe ff ff ff, and the double 1.0 is six zero bytes followed by f0 3f.
    EXPECT_EQ(Hex(w.Bytes(), 12), "feffffff000000000000f03f");
    ArchiveReader r(w.Bytes());
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadDouble(), 1.0);
}

TEST(Archive, DamagedStreamsAreRefusedWithoutAllocating) {
    // a count of 2^32-1 doubles in a 6-byte stream
    ArchiveReader huge(std::string("\xff\xff\xff\xff\xff\xff", 6));
    EXPECT_THROW(huge.ReadDoubleArray(), ArchiveError);
    // a string that claims more bytes than remain
    ArchiveReader shortString(std::string("\x05" "abc", 4));
    EXPECT_THROW(shortString.ReadString(), ArchiveError);
    // a stream that ends inside a double
    ArchiveReader truncated(std::string("\x01\x02\x03", 3));
    EXPECT_THROW(truncated.ReadDouble(), ArchiveError);
    ArchiveReader empty(std::string{});
    EXPECT_THROW(empty.ReadInt32(), ArchiveError);
}
