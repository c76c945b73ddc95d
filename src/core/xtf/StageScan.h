#pragma once
// Hydraulic elements of a resampled zone at every stage of an upward search,
// without walking the whole zone at each stage: segments and points are sorted
// once into the stages at which they get wet, and running sums give area,
// wetted perimeter and depth sum stage by stage. The sums are rounded
// differently from a walk along the zone, so each comes with a bound on its
// difference from the walk; the search uses them only to pass over stages that
// provably cannot meet the tolerance and evaluates the others by the walk.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hv {

struct ZoneRecord;

// Area, wetted perimeter and depth sum of a zone at one stage, each within a
// relative bound of what ZoneRecord::Evaluate computes. Which segments and
// points are wet is decided exactly as Evaluate decides it, so the counts and
// whether a quantity is zero are exact.
struct ScannedZone {
    double area = 0.0;
    double perimeter = 0.0;
    double depthSum = 0.0;
    std::size_t wetPoints = 0;
    double areaBound = 0.0;       // relative
    double perimeterBound = 0.0;  // relative
    double depthSumBound = 0.0;   // relative
};

class StageScan {
public:
    // stages: the search's stages in increasing order. False when the zone
    // has a segment that runs backwards (stations must not decrease).
    bool Build(const ZoneRecord& zone, const std::vector<double>& stages);
    // The elements at stages[k]; k must grow by one from 0 between calls.
    ScannedZone At(std::size_t k);

private:
    struct Segment {
        double dx = 0.0;
        double mid = 0.0;  // mean elevation of the two ends
        double length = 0.0;
        double y0 = 0.0, y1 = 0.0;
    };
    void AddSure(std::uint32_t s);

    std::vector<Segment> m_segments;
    std::vector<double> m_stages;
    double m_delta = 0.0;  // stage margin within which a segment is checked one by one
    // segments by the first stage at which they are surely wet, and by the
    // first stage at which they may be (CSR over stage indexes)
    std::vector<std::uint32_t> m_sureStart, m_sureOrder;
    std::vector<std::uint32_t> m_mayStart, m_mayOrder;
    std::vector<std::uint32_t> m_sureAt;  // per segment: first surely-wet stage
    // points by the first stage above them
    std::vector<std::uint32_t> m_pointStart;
    std::vector<double> m_pointYByStage;  // point elevations in stage order
    std::vector<std::uint32_t> m_pending;  // segments that may or may not be wet
    std::size_t m_next = 0;
    long double m_dx = 0, m_mid = 0, m_length = 0, m_y = 0;
    std::size_t m_sureCount = 0, m_wet = 0;
    long double m_totalDx = 0, m_totalMid = 0, m_totalLength = 0, m_totalY = 0;
};

}  // namespace hv
