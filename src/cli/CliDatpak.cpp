// Drawing data on the command line: one helper for the three compute commands.
#include "CliDatpak.h"

#include "drawing/DrawingParams.h"

namespace hv::cli {

namespace {

// Joins every label from DrawingTitleFields with "、", adding the separator only before the second
// and later labels, so the --title error can list every accepted name.
std::string KnownLabels() {
    std::string s;
    for (const DrawingTitleField& f : DrawingTitleFields()) s += (s.empty() ? "" : "、") + std::string(f.label);
    return s;
}

// The dialog's state the options describe; false with the reason printed.
bool ParamsFromOptions(const ComputeOptions& o, DrawingParams& p) {
    for (const std::string& t : o.titles) {
        const std::size_t eq = t.find('=');
        // A --title without '=' gets index -1. Otherwise the label is the text before the first
        // '=', so "名称=a=b" sets the text "a=b". Any negative index is refused.
        const int index = eq == std::string::npos ? -1 : DrawingTitleIndex(t.substr(0, eq));
        if (index < 0) {
            Err("--title 应为 名称=文字,名称为" + KnownLabels() + "之一:" + t);
            return false;
        }
        // A later --title for the same label overwrites an earlier one.
        p.titles[index] = t.substr(eq + 1);
    }
    // -1 means --scale-mode was not given, so the dialog's default already in p is kept.
    if (o.scaleMode != -1) p.scaleMode = o.scaleMode;
    if (o.hscale) p.hscale = *o.hscale;
    if (o.vscale) p.vscale = *o.vscale;
    return true;
}

}  // namespace

bool CheckDatpakOptions(const ComputeOptions& o, DrawingKind kind) {
    const bool scaleGiven = o.scaleMode != -1 || o.hscale || o.vscale;
    // Without --datpak, every drawing option is a usage error, and giving none of them passes the
    // check.
    if (o.datpak.empty()) {
        if (!o.titles.empty() || scaleGiven) {
            Err("--title、--scale-mode、--hscale 和 --vscale 只与 --datpak 一起使用");
            return false;
        }
        return true;
    }
    if (kind != DrawingKind::Xtf && scaleGiven) {
        Err("--scale-mode、--hscale 和 --vscale 只用于 .xtf 文档");
        return false;
    }
    // An absent --scale-mode is -1, never kScaleCustom, so --hscale or --vscale given alone is
    // refused.
    if ((o.hscale || o.vscale) && o.scaleMode != kScaleCustom) {
        Err("--hscale 和 --vscale 只用于 --scale-mode 1(自定义)");
        return false;
    }
    // A dry run of the same parameter building, so that bad values stop the command before the
    // document is loaded or computed.
    DrawingParams p;
    if (!ParamsFromOptions(o, p)) return false;
    if (const Refusal err = CheckDrawingParams(p, kind)) {
        Err(*err);
        return false;
    }
    return true;
}

int WriteDatpak(const ComputeOptions& o, DrawingKind kind,
                const std::function<Refusal(DrawingData&)>& fill) {
    DrawingParams p;
    if (!ParamsFromOptions(o, p)) return kBadInput;
    DrawingData record;
    // The kind's fill runs first and the parameters are applied over it. A refusal from fill skips
    // ApplyDrawingParams.
    Refusal err = fill(record);
    if (!err) err = ApplyDrawingParams(record, p, kind);
    if (err) {
        Err(*err);
        return kRefused;
    }
    return WriteOut(o.datpak, record.ByteString()) ? kOk : kRefused;
}

}  // namespace hv::cli
