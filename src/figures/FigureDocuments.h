#pragma once
// A document's figure as the command-line program and the print-out show it:
// the computed document's graph with a title line of its name and key results.
#include <QString>

#include "figures/Figure.h"

namespace hv {

class CXTFDoc;
class CPLFDoc;
class CDCFDoc;

// Title lines; an undefined result reads "—", never as a number.
QString SectionTitle(const QString& name, bool computed, double stage, double discharge);
QString FrequencyTitle(const QString& name, const CPLFDoc& doc);
QString SurveyTitle(const QString& name, const CDCFDoc& doc);

// Axis titles of the section for a coordinate mode (1 … 4).
void SetSectionAxisTitles(SectionDrawing& d, int coordinateMode);

// Figures of documents as stored (the section in absolute coordinates, the
// water line when computed).
Figure SectionFigure(const CXTFDoc& doc, const QString& name);
Figure FrequencyFigure(const CPLFDoc& doc, const QString& name);
Figure SurveyFigure(const CDCFDoc& doc, const QString& name);

}  // namespace hv
