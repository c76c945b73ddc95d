#pragma once
// Fills the kind's part of a drawing-data record (count, kind and data) from a
// computed document. Each is refused with the user's message when the
// document has no result or holds more entries than the record carries; the
// record is then left unchanged.
#include <string>

#include "drawing/DrawingData.h"

namespace hv {

class CXTFDoc;
class CPLFDoc;
class CDCFDoc;

// doc holds the points as entered in its coordinate mode (the form's entries);
// the record gets them as absolute stations and elevations. stage is the
// stage of the result the view shows.
Refusal FillXtfDrawing(DrawingData& d, const CXTFDoc& doc, double stage);
Refusal FillPlfDrawing(DrawingData& d, const CPLFDoc& doc);
Refusal FillDcfDrawing(DrawingData& d, const CDCFDoc& doc);

// The message for a document without a result.
extern const char* const kDrawingNotComputed;

}  // namespace hv
