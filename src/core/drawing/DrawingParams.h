#pragma once
// What the drawing-parameter dialog gathers: the seven texts of the title
// block and, for a cross-section, the drawing scales.
#include <array>
#include <cstddef>
#include <string>

#include "drawing/DrawingData.h"

namespace hv {

// One text of the title block.
struct DrawingTitleField {
    const char* label;        // the dialog's label without the colon, e.g. "设计人"
    std::size_t offset;       // in the record
    std::size_t size;         // field size in bytes, terminator included
    const char* defaultText;  // UTF-8
};
constexpr int kDrawingTitleCount = 7;
// In the dialog's order: 项目名称, 图纸名称, 设计人, 复核人, 审核人, 图号, 日期.
const std::array<DrawingTitleField, kDrawingTitleCount>& DrawingTitleFields();
// Index of a title by its label, -1 when there is none.
int DrawingTitleIndex(const std::string& label);

// Scale modes of the cross-section drawing.
enum DrawingScaleMode { kScaleDefault = 0, kScaleCustom = 1, kScaleAuto = 2 };
constexpr double kDefaultHScale = 1000.0;  // horizontal scale denominator of 默认
constexpr double kDefaultVScale = 200.0;   // vertical scale denominator of 默认

struct DrawingParams {
    std::array<std::string, kDrawingTitleCount> titles;  // UTF-8
    int scaleMode = kScaleDefault;
    double hscale = kDefaultHScale;  // used by 自定义
    double vscale = kDefaultVScale;

    DrawingParams();  // the dialog's defaults
};

// The record's scale fields for a mode: 默认 1000 and 200, 自定义 the given
// values, 自动 0 and 0.
void ScalesOfMode(const DrawingParams& p, double& hscale, double& vscale);

// Checks the parameters: every title must be text GBK can carry, the scale
// mode one of the three and custom scales positive numbers that stay finite
// and positive as the record's floats. Refused with the message for the user.
Refusal CheckDrawingParams(const DrawingParams& p, DrawingKind kind);

// Writes the titles (GBK, cut on a character boundary to their fields) and,
// for a cross-section, the scale mode and scales into the record. Refused with
// the message of CheckDrawingParams; the record is then unchanged.
Refusal ApplyDrawingParams(DrawingData& d, const DrawingParams& p, DrawingKind kind);

}  // namespace hv
