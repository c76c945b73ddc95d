#pragma once
// One surveyed river cross-section with its hydraulic parameters and, after a
// computation, the results for the whole section and its three zones.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Archive.h"

namespace hv {

class CXTFDoc {
public:
    static constexpr const char* kFileId = "Hydrovanta_XTF_V1.0";

    // Inputs
    std::vector<double> m_aStations;    // first coordinate of each point
    std::vector<double> m_aElevations;  // second coordinate of each point
    std::int32_t m_nComputeMode = 1;    // 1 stage given, 0 discharge given
    double m_dKnownValue = 0.0;         // design stage or design discharge
    std::int32_t m_nLeftPoints = 0;
    std::int32_t m_nRightPoints = 0;
    std::int32_t m_nSectionPoints = 0;
    double m_dSlope = 0.0;              // per cent
    double m_dRoughLeft = 0.0;          // 1/n
    double m_dRoughChannel = 0.0;
    double m_dRoughRight = 0.0;
    double m_dHorizontalStep = 0.0;
    double m_dVerticalStep = 0.0;
    double m_dPrecision = 0.0;
    std::int32_t m_nCoordinateMode = 1;  // 1..4; other values: points used as entered

    // Results (never stored)
    double m_dDesignStage = 0.0;
    double m_dDesignDischarge = 0.0;
    double m_dMeanVelocity = 0.0;
    // left floodplain, channel, right floodplain; each: discharge, area,
    // velocity, mean depth, maximum depth, surface width
    double m_dZoneResults[3][6] = {};
    std::int32_t m_bComputed = 0;

    // Bookkeeping
    std::string m_strFilePath = "Untitled";
    std::string m_strFileId = kFileId;

    void Serialize(Archive& ar);
};

}  // namespace hv
