/*
 * Checks CXTFDoc's file image and load errors. A 20-byte identifier (a length byte, then 19
 * characters) is followed by 84 bytes of int32 and double fields. Then come the stations and the
 * elevations, each as a uint16 count and its doubles. LoadDocumentBytes reports Damaged for
 * truncated or inconsistent data. It reports WrongId for another identifier unless checkId is
 * false.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "common/DocumentIo.h"
#include "xtf/CXTFDoc.h"

using namespace hv;

namespace {
// Each field gets its own value, so a misplaced field cannot match by accident.
CXTFDoc ThreePointDoc() {
    CXTFDoc d;
    d.m_nCoordinateMode = 1;
    d.m_dRoughLeft = 20;
    d.m_dRoughChannel = 40;
    d.m_dRoughRight = 25;
    d.m_dSlope = 0.1;
    d.m_nSectionPoints = 3;
    d.m_nLeftPoints = 2;
    d.m_nRightPoints = 2;
    d.m_dHorizontalStep = 0.1;
    d.m_dVerticalStep = 0.01;
    d.m_dPrecision = 0.01;
    d.m_nComputeMode = 1;
    d.m_dKnownValue = 99.5;
    d.m_aStations = {0, 5, 10};
    d.m_aElevations = {100, 98, 100};
    return d;
}

template <typename T>
T At(const std::string& b, std::size_t off) {
    T v;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}
}  // namespace

TEST(CXTFDoc, ThreePointFileLayoutByteForByte) {
    CXTFDoc d = ThreePointDoc();
    const std::string b = DocumentBytes(d);
    // 20 + 84 + 2·(2 + 3·8) = 156.
    ASSERT_EQ(b.size(), 156u);
    EXPECT_EQ(b.substr(0, 20), std::string("\x13") + "Hydrovanta_XTF_V1.0");
    EXPECT_EQ(At<std::int32_t>(b, 20), 1);         // coordinate mode
    EXPECT_EQ(At<double>(b, 24), 20.0);            // roughness left, channel, right
    EXPECT_EQ(At<double>(b, 32), 40.0);
    EXPECT_EQ(At<double>(b, 40), 25.0);
    EXPECT_EQ(At<double>(b, 48), 0.1);             // slope
    EXPECT_EQ(At<std::int32_t>(b, 56), 3);         // section, left, right points
    EXPECT_EQ(At<std::int32_t>(b, 60), 2);
    EXPECT_EQ(At<std::int32_t>(b, 64), 2);
    EXPECT_EQ(At<double>(b, 68), 0.1);             // steps and precision
    EXPECT_EQ(At<double>(b, 76), 0.01);
    EXPECT_EQ(At<double>(b, 84), 0.01);
    EXPECT_EQ(At<std::int32_t>(b, 92), 1);         // compute mode
    EXPECT_EQ(At<double>(b, 96), 99.5);            // known value
    // Stations start at 104. Their second value sits at 104 + 2 + 8 = 114, and the elevation count
    // at 104 + 26 = 130.
    EXPECT_EQ(At<std::uint16_t>(b, 104), 3);       // stations
    EXPECT_EQ(At<double>(b, 114), 5.0);
    EXPECT_EQ(At<std::uint16_t>(b, 130), 3);       // elevations
    EXPECT_EQ(At<double>(b, 148), 100.0);

    CXTFDoc back;
    ASSERT_TRUE(LoadDocumentBytes(b, back).ok());
    EXPECT_EQ(back.m_aElevations, d.m_aElevations);
    EXPECT_EQ(back.m_dKnownValue, 99.5);
    EXPECT_EQ(DocumentBytes(back), b);
}

TEST(CXTFDoc, EmptyDocumentWritesTwoZeroCounts) {
    CXTFDoc d;
    const std::string b = DocumentBytes(d);
    // An empty document still writes both counts as zero, 2 bytes each.
    ASSERT_EQ(b.size(), 20u + 84u + 4u);
    EXPECT_EQ(b.substr(104), std::string(4, '\0'));
    EXPECT_EQ(d.m_strFilePath, "Untitled");
}

TEST(CXTFDoc, DamagedAndForeignFilesAreRefused) {
    CXTFDoc good = ThreePointDoc();
    const std::string b = DocumentBytes(good);
    // Cuts inside the identifier, the fixed fields, the first count and the last double all give
    // Damaged.
    for (std::size_t cut : {0u, 1u, 19u, 60u, 104u, 105u, 155u}) {
        CXTFDoc d;
        EXPECT_EQ(LoadDocumentBytes(b.substr(0, cut), d).status, LoadStatus::Damaged) << cut;
    }
    std::string hugeCount = b.substr(0, 104) + std::string("\xff\xff\xff\xff\xff\x7f", 6);
    CXTFDoc d1;
    // A count larger than the bytes left is Damaged.
    EXPECT_EQ(LoadDocumentBytes(hugeCount, d1).status, LoadStatus::Damaged);

    std::string foreign = b;
    foreign[19] = '1';  // "Hydrovanta_XTF_V1.1"
    CXTFDoc d2;
    EXPECT_EQ(LoadDocumentBytes(foreign, d2).status, LoadStatus::WrongId);
    CXTFDoc d3;
    // With the identifier check off the same bytes load, so the changed identifier is their only
    // fault.
    EXPECT_TRUE(LoadDocumentBytes(foreign, d3, /*checkId=*/false).ok());
    // a file of another kind that breaks off in our layout is named foreign, not damaged
    CXTFDoc d4;
    // A shorter file with another identifier is WrongId, so the identifier is judged before the
    // rest is read.
    EXPECT_EQ(LoadDocumentBytes(std::string("\x14Hydrovanta PLF V1.0!\x05\x00", 23), d4).status, LoadStatus::WrongId);
}
