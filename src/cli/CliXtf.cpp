// XTF documents on the command line: dump and make.
#include <iostream>

#include "Cli.h"
#include "xtf/CXTFDoc.h"

namespace hv::cli {

FieldList XtfFields(CXTFDoc& d) {
    return {
        {"m_strFileId", &d.m_strFileId},
        {"m_nCoordinateMode", &d.m_nCoordinateMode},
        {"m_dRoughLeft", &d.m_dRoughLeft},
        {"m_dRoughChannel", &d.m_dRoughChannel},
        {"m_dRoughRight", &d.m_dRoughRight},
        {"m_dSlope", &d.m_dSlope},
        {"m_nSectionPoints", &d.m_nSectionPoints},
        {"m_nLeftPoints", &d.m_nLeftPoints},
        {"m_nRightPoints", &d.m_nRightPoints},
        {"m_dHorizontalStep", &d.m_dHorizontalStep},
        {"m_dVerticalStep", &d.m_dVerticalStep},
        {"m_dPrecision", &d.m_dPrecision},
        {"m_nComputeMode", &d.m_nComputeMode},
        {"m_dKnownValue", &d.m_dKnownValue},
        {"m_aStations", &d.m_aStations},
        {"m_aElevations", &d.m_aElevations},
    };
}

int DumpXtf(const std::string& path, bool json) { return DumpDocument(path, json, XtfFields); }

int MakeXtf(const nlohmann::json& j, const std::string& out) {
    CXTFDoc doc;
    if (!FieldsFromJson(j, XtfFields(doc))) return kBadInput;
    return WriteOut(out, DocumentBytes(doc)) ? kOk : kBadInput;
}

}  // namespace hv::cli
