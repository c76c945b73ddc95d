#pragma once
// Hydrological zones of the regional empirical discharge formulas
//   Q   = C · F^n    (mean discharge)
//   Q2% = K · F^n′   (2 % discharge), Q1% = Q2% · (Q1%/Q2%)
// with F the catchment area in km², and the ratio Cs/Cv of each zone.
#include <array>

namespace hv {

struct RegionalZone {
    const char* m_szNumber;  // 分区编号, e.g. "18-1"; not consecutive, unique
    const char* m_szName;    // 分区名称; not unique (祁连山区 is zone 83 and zone 88-6)
    double m_dC;             // C of Q = C·F^n
    double m_dN;             // n of Q = C·F^n
    double m_dK;             // K of Q2% = K·F^n′
    double m_dNPrime;        // n′ of Q2% = K·F^n′
    double m_dQ1Q2Ratio;     // Q1%/Q2%
    double m_dCsCv;          // Cs/Cv
};

inline constexpr int kRegionalZoneCount = 98;

// The zones in table order; position 0 … 97 is grid row 1 … 98.
const std::array<RegionalZone, kRegionalZoneCount>& RegionalZones();

// The grid's heading format: the eight column titles separated by '|', padded
// as shown.
extern const char* const kRegionalZoneGridHeading;

}  // namespace hv
