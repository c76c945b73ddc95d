#include <gtest/gtest.h>

#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"

using namespace hv;

namespace {
struct TransformCase {
    const char* name;
    int mode;
    std::vector<double> xs, ys;
    std::vector<double> wantX, wantY;
};
}  // namespace

TEST(CoordinateTransform, EachModeGivesAbsoluteCoordinates) {
    const TransformCase cases[] = {
        // distances and height differences are summed; the first point is absolute
        {"distance-height", kDistanceHeight, {0, 5, 5}, {100, -2, -1}, {0, 5, 10}, {100, 98, 97}},
        {"distance-elevation", kDistanceElevation, {2, 5, 5}, {100, 98, 99}, {2, 7, 12}, {100, 98, 99}},
        // stations out of order are sorted, the elevation moving with its station
        {"station-elevation", kStationElevation, {10, 0, 5}, {3, 1, 2}, {0, 5, 10}, {1, 2, 3}},
        // the exchange sort is not stable: of two points sharing station 2 the
        // later one comes first once the smaller station is swapped to the front
        {"station-elevation tie", kStationElevation, {2, 2, 1}, {7, 8, 9}, {1, 2, 2}, {9, 8, 7}},
        // sorted first, then the height differences are summed in station order
        {"station-height", kStationHeight, {10, 0, 5}, {-1, 100, -2}, {0, 5, 10}, {100, 98, 97}},
        // no list selection (after 清除): the points as entered
        {"none", -1, {10, 0, 5}, {3, 1, 2}, {10, 0, 5}, {3, 1, 2}},
        {"zero", 0, {10, 0}, {3, 1}, {10, 0}, {3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXTFDoc d;
        d.m_nCoordinateMode = c.mode;
        d.m_aStations = c.xs;
        d.m_aElevations = c.ys;
        const SectionCoordinates a = AbsoluteCoordinates(d);
        EXPECT_EQ(a.xs, c.wantX);
        EXPECT_EQ(a.ys, c.wantY);
        // the document keeps the points as entered
        EXPECT_EQ(d.m_aStations, c.xs);
        EXPECT_EQ(d.m_aElevations, c.ys);
    }
}

TEST(CoordinateTransform, ArraysOfDifferentLengthOnlyTransformTheirCommonPoints) {
    const SectionCoordinates a = AbsoluteCoordinates(kStationElevation, {3, 1, 2, 0}, {30, 10});
    EXPECT_EQ(a.xs, (std::vector<double> {1, 3, 2, 0}));
    EXPECT_EQ(a.ys, (std::vector<double> {10, 30}));
}

TEST(CoordinateTransform, ListItemTexts) {
    EXPECT_EQ(CoordinateModeText(1), "桩号、高程模式");
    EXPECT_EQ(CoordinateModeText(2), "相对距离、高差模式");
    EXPECT_EQ(CoordinateModeText(3), "相对距离、高程模式");
    EXPECT_EQ(CoordinateModeText(4), "桩号、高差模式");
    EXPECT_EQ(CoordinateModeText(0), "");
    EXPECT_EQ(CoordinateModeText(-1), "");
}
