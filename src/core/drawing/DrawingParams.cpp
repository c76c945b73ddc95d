/*
 * Holds the title-block field table and applies the dialog's parameters to a drawing record.
 * ApplyDrawingParams runs CheckDrawingParams first and writes only after it passes. Titles are
 * written for every kind, while the scale mode and scales are checked and written only for a
 * cross-section, with their values chosen by ScalesOfMode.
 */
#include "drawing/DrawingParams.h"

#include <cmath>

#include "common/Gbk.h"

namespace hv {

const std::array<DrawingTitleField, kDrawingTitleCount>& DrawingTitleFields() {
    using D = DrawingData;
    // Function-local static, built on the first call; its order defines the index used by
    // DrawingParams::titles.
    static const std::array<DrawingTitleField, kDrawingTitleCount> fields = {{
        {"项目名称", D::kProjectName, D::kProjectNameSize, "K100示例段高速公路"},
        {"图纸名称", D::kDrawingTitle, D::kDrawingTitleSize, "跨沟大桥桥位形态断面图"},
        {"设计人", D::kDesigner, D::kDesignerSize, "赵  甲"},
        {"复核人", D::kChecker, D::kCheckerSize, "钱  乙"},
        {"审核人", D::kReviewer, D::kReviewerSize, "孙  丙"},
        {"图号", D::kDrawingNumber, D::kDrawingNumberSize, "SV-1"},
        {"日期", D::kDate, D::kDateSize, "99.10"},
    }};
    return fields;
}

int DrawingTitleIndex(const std::string& label) {
    const auto& fields = DrawingTitleFields();
    // Exact byte comparison, so a label that still carries its trailing colon is not found and
    // gives -1.
    for (int i = 0; i < kDrawingTitleCount; ++i)
        if (label == fields[i].label) return i;
    return -1;
}

DrawingParams::DrawingParams() {
    for (int i = 0; i < kDrawingTitleCount; ++i) titles[i] = DrawingTitleFields()[i].defaultText;
}

void ScalesOfMode(const DrawingParams& p, double& hscale, double& vscale) {
    switch (p.scaleMode) {
    case kScaleCustom: hscale = p.hscale; vscale = p.vscale; break;
    case kScaleAuto: hscale = vscale = 0.0; break;
    // Any mode other than custom and auto, including out-of-range values, gets the default
    // denominators 1000 and 200; CheckDrawingParams refuses such modes only for a cross-section.
    default: hscale = kDefaultHScale; vscale = kDefaultVScale; break;
    }
}

Refusal CheckDrawingParams(const DrawingParams& p, DrawingKind kind) {
    for (int i = 0; i < kDrawingTitleCount; ++i)
        if (!Gbk::Encode(p.titles[i]))
            return std::string("“") + DrawingTitleFields()[i].label + "”中含有无法用GBK编码保存的字符,请修改!";
    if (kind != DrawingKind::Xtf) return std::nullopt;
    if (p.scaleMode < kScaleDefault || p.scaleMode > kScaleAuto) return "图形比例应为0(默认)、1(自定义)或2(自动)!";
    if (p.scaleMode != kScaleCustom) return std::nullopt;
    // The drafting program divides the section by these denominators.
    if (!(std::isfinite(p.hscale) && p.hscale > 0 && std::isfinite(p.vscale) && p.vscale > 0))
        return "自定义的水平比例和垂直比例应为大于0的数值!";
    // The record holds them as 32-bit floats, where a huge value becomes
    // infinite and a tiny one zero.
    for (double scale : {p.hscale, p.vscale}) {
        // For example, 1e40 is beyond the largest float and becomes infinite, and 1e-50 rounds to
        // zero; both are refused even though they are finite and positive as doubles.
        const float stored = ToDrawingFloat(scale);
        if (!(std::isfinite(stored) && stored > 0.0f))
            return "自定义的水平比例和垂直比例超出绘图数据能保存的范围,请修改!";
    }
    return std::nullopt;
}

Refusal ApplyDrawingParams(DrawingData& d, const DrawingParams& p, DrawingKind kind) {
    if (Refusal r = CheckDrawingParams(p, kind)) return r;
    for (int i = 0; i < kDrawingTitleCount; ++i) {
        const DrawingTitleField& f = DrawingTitleFields()[i];
        // The dereference relies on the check above, which has already encoded every title
        // successfully.
        d.SetText(f.offset, f.size, *Gbk::Encode(p.titles[i]));
    }
    if (kind == DrawingKind::Xtf) {
        double h = 0, v = 0;
        ScalesOfMode(p, h, v);
        d.SetInt(DrawingData::Xtf::kScaleMode, p.scaleMode);
        d.SetReal(DrawingData::Xtf::kHScale, h);
        d.SetReal(DrawingData::Xtf::kVScale, v);
    }
    return std::nullopt;
}

}  // namespace hv
