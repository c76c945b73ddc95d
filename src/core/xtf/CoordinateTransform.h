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

// Turns entered coordinates into absolute ones in place. Any other mode leaves
// the points as entered. Only the first min(xs.size(), ys.size()) points take part.
void TransformCoordinates(int mode, std::vector<double>& xs, std::vector<double>& ys);

// The same on the document's point arrays.
void ApplyCoordinateTransform(CXTFDoc& doc);

}  // namespace hv
