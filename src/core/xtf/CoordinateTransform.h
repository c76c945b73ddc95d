#pragma once
// The four ways a section can be entered (station or distance from the previous
// point; elevation or height difference to the previous point) and the
// transform that turns the entries into absolute stations and elevations.
#include <string>
#include <vector>

namespace hv {

class CXTFDoc;

// Coordinate modes, as stored in m_nCoordinateMode (list index + 1).
enum CoordinateMode {
    kStationElevation = 1,    // 桩号、高程
    kDistanceHeight = 2,      // 相对距离、高差
    kDistanceElevation = 3,   // 相对距离、高程
    kStationHeight = 4,       // 桩号、高差
};

// The list item text of a mode ("桩号、高程模式" …); empty for a mode outside 1…4.
std::string CoordinateModeText(int mode);

// Absolute stations and elevations of a section.
struct SectionCoordinates {
    std::vector<double> xs, ys;
};

// The absolute coordinates of entered ones: station modes sorted by station,
// distance and height-difference modes summed from the first point. Any other
// mode gives the points as entered. Only the first min(xs.size(), ys.size())
// points take part; the rest are returned as they are.
SectionCoordinates AbsoluteCoordinates(int mode, std::vector<double> xs, std::vector<double> ys);

// The same for the document's points, which stay as entered.
SectionCoordinates AbsoluteCoordinates(const CXTFDoc& doc);

}  // namespace hv
