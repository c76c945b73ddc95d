#pragma once
// 输出DWG of the three document views: the title block and scales from
// "图形参数设置", a .datpak path, the kind's data from the document, and the
// 4548-byte drawing-data file.
#include <functional>

#include <QString>

#include "drawing/DrawingData.h"

class QWidget;

namespace hv {

// computed: the document holds a result. fill puts the kind's data into the
// record (for a cross-section after copying the form into the document) and
// is refused with the user's message when it cannot. It runs before the
// dialog, so a document the record cannot carry is refused before the user
// types anything. True when the file was written.
bool ExportDrawing(QWidget* view, DrawingKind kind, bool computed,
                   const std::function<Refusal(DrawingData&)>& fill);

// A path the export accepts: longer than 7 characters and ending in ".datpak"
// in any case.
bool IsDatpakPath(const QString& path);

}  // namespace hv
