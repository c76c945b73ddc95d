/*
 * Reads or writes the section's inputs through the archive in this fixed order, which is the file
 * layout. Computed results are not part of it.
 */
#include "xtf/CXTFDoc.h"

namespace hv {

void CXTFDoc::Serialize(Archive& ar) {
    ar.String(m_strFileId);
    ar.Int(m_nCoordinateMode);
    ar.Real(m_dRoughLeft);
    ar.Real(m_dRoughChannel);
    ar.Real(m_dRoughRight);
    ar.Real(m_dSlope);
    ar.Int(m_nSectionPoints);
    ar.Int(m_nLeftPoints);
    ar.Int(m_nRightPoints);
    ar.Real(m_dHorizontalStep);
    ar.Real(m_dVerticalStep);
    ar.Real(m_dPrecision);
    ar.Int(m_nComputeMode);
    ar.Real(m_dKnownValue);
    ar.RealArray(m_aStations);
    ar.RealArray(m_aElevations);
}

}  // namespace hv
