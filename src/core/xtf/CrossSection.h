#pragma once
// Discharge of a surveyed cross-section by the Manning relation, split into
// left floodplain, main channel and right floodplain: the discharge of a given
// stage, or the stage of a given discharge by an upward search.
#include <string>
#include <utility>
#include <vector>

namespace hv {

class CXTFDoc;

// One zone of the section (a polyline of absolute stations and elevations) and
// its hydraulic elements at one stage.
struct ZoneRecord {
    // A zone that would resample to more points than this is refused: the
    // arrays would not fit in memory and the search would never end.
    static constexpr double kMaxResampledPoints = 1.0e7;

    int kind = 3;            // polyline section, the only kind used here
    int resampleInside = 1;  // 1: resample before the first evaluation
    double step = 0.0;       // horizontal resampling interval (m)
    double stage = 0.0;      // water level Z (m)
    int pointCount = 0;
    std::vector<double> xs, ys;

    double area = 0.0;             // A (m²)
    double surfaceWidth = 0.0;     // B = A / h̄ (m)
    double wettedPerimeter = 0.0;  // P (m)
    double hydraulicRadius = 0.0;  // R = A / P (m)
    double meanDepth = 0.0;        // h̄ (m)
    double maxDepth = 0.0;         // h_max (m)

    // Number of points that resampling at dx gives: the whole part of
    // (x_last − x_first)/dx + 1 (0 for an empty polyline); may be non-finite.
    static double ResampledCount(const std::vector<double>& xs, double dx);

    // Replaces the polyline by points every `step` from its first station,
    // elevations interpolated linearly; stations must not decrease. False, with
    // the polyline unchanged, when the arrays are unusable or the count exceeds
    // kMaxResampledPoints.
    bool Resample();

    // Area, perimeter, depths and widths at `stage`; resamples first when
    // resampleInside is 1. False when the polyline has fewer than 2 points or
    // its arrays do not match.
    bool Evaluate();
};

// Manning velocity of an evaluated zone: v = m·r^(2/3)·√I with m = 1/n as
// entered, I = slope in per cent × 0.01, and r the hydraulic radius, or the
// mean depth for a wide shallow zone (B/h̄ ≥ 10).
double ZoneVelocity(const ZoneRecord& zone, double roughness, double slopePercent);

// The box that should take the focus after a refused input.
enum class XtfFocus { None, LeftPoints, RightPoints, SectionPoints };

struct CrossSectionRun {
    bool ok = false;
    std::string message;              // message box text when !ok
    XtfFocus focus = XtfFocus::None;  // box to focus (text selected) when !ok
    // The run cleared earlier results (m_bComputed and all result members;
    // the view empties its result boxes and forgets the water line). Always
    // true when ok; false for the input checks that leave earlier results.
    bool cleared = false;
};

// The section split into its three zones (absolute coordinates, as entered
// before resampling, neighbours sharing a point) and its lowest and highest
// elevation, the range of stages the computation accepts.
struct SectionZones {
    ZoneRecord zones[3];
    double zmin = 0.0, zmax = 0.0;
};

// The checks of point counts and coordinates that every computation of the
// section makes first, and the split; ok false with the message and focus of
// the refusal (cleared stays false: nothing was touched).
CrossSectionRun SplitSection(const CXTFDoc& doc, SectionZones& out);

// The roughness coefficients of the three zones and the slope that the
// Manning relation cannot use (zero or below, or not finite), one line each
// ("河床比降应大于零!"); empty when all can be used.
std::string FlowInputsProblem(const CXTFDoc& doc);

// Runs the computation on the document's inputs (the points in absolute
// coordinates; the document keeps them as entered); the results and
// m_bComputed are set on success.
CrossSectionRun ComputeCrossSection(CXTFDoc& doc);

// Caption of the mode button for m_nComputeMode: "水位计算流量" for 1 (stage
// given), "流量计算水位" otherwise (discharge given), the computation's rule.
std::string ComputeModeCaption(int computeMode);

// The 21 results as the form shows them: box label, document member, value.
struct CrossSectionResultField {
    std::string label;
    std::string member;  // "m_dDesignDischarge", "m_dZoneResults[1][0]", …
    double value;
};
std::vector<CrossSectionResultField> CrossSectionResultFields(const CXTFDoc& doc);

}  // namespace hv
