#include "Harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "DocumentJson.h"
#include "calc/CalcTool.h"
#include "common/DocumentIo.h"
#include "common/Gbk.h"
#include "common/Report.h"
#include "drawing/DrawingData.h"
#include "drawing/DrawingFill.h"
#include "drawing/DrawingParams.h"
#include "frequency/CPLFDoc.h"
#include "frequency/PlfAutoFit.h"
#include "frequency/PlfComputation.h"
#include "frequency/PlfReport.h"
#include "survey/CDCFDoc.h"
#include "survey/DcfComputation.h"
#include "survey/DcfReport.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CoordinateTransform.h"
#include "xtf/CrossSection.h"
#include "xtf/XtfReport.h"

namespace hv::fuzz {

using cli::DocKind;
using cli::FieldList;

namespace {

const char* const kDate = "Monday,January 05,2026";

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz harness: %s\n", what.c_str());
    std::abort();
}

// A report is text GBK can carry (the numbers and the fixed wording); the
// path given here is plain ASCII.
void Report(const std::string& utf8, const char* kind) {
    if (!ReportBytes(utf8)) Fault(std::string(kind) + " report holds text GBK cannot carry");
}

// The drawing data of a computed document with the dialog's defaults: it may
// be refused (too many entries for the record), never fail otherwise.
template <class FillFn>
void Drawing(DrawingKind kind, FillFn fill) {
    DrawingData d;
    if (fill(d)) return;
    if (Refusal r = ApplyDrawingParams(d, DrawingParams(), kind)) Fault("default drawing parameters refused: " + *r);
}

bool AllFinite(const nlohmann::json& j) {
    if (j.is_array() || j.is_object()) {
        for (const auto& e : j)
            if (!AllFinite(e)) return false;
        return true;
    }
    // non-finite numbers are dumped as text, which make does not take back
    return !(j.is_string() && (j.get<std::string>() == "inf" || j.get<std::string>() == "-inf" ||
                               j.get<std::string>() == "nan" || j.get<std::string>() == "-nan"));
}

// Saved and read back, the document gives the same bytes; dumped as JSON and
// made again, the same file (when every text decodes and every number is finite).
template <class Doc>
void RoundTrip(Doc& doc, FieldList (*fields)(Doc&), DocKind kind, const char* name) {
    const std::string saved = DocumentBytes(doc);
    Doc again;
    if (!LoadDocumentBytes(saved, again).ok()) Fault(std::string("a saved ") + name + " document does not read back");
    if (DocumentBytes(again) != saved) Fault(std::string("a saved ") + name + " document reads back differently");

    for (const auto& [member, ref] : fields(doc))
        if (const auto* text = std::get_if<std::string*>(&ref))
            if (!Gbk::Decode(**text)) return;  // dump shows such text as "?"
    const nlohmann::json j = cli::FieldsToJson(fields(doc));
    if (!AllFinite(j)) return;
    const Checked<std::string> made = cli::DocumentBytesFromJson(kind, j.dump());
    if (!made) Fault(std::string("make refuses the dump of a ") + name + " document: " + *made.refusal);
    if (made.value != saved) Fault(std::string("dump and make change a ") + name + " document");
}

// The work a cross-section computation would do, in the quantities it uses
// itself: resampled points (the whole section; its zones share two points)
// and, when the stage is searched, the stages from the lowest to the highest
// point.
bool TooMuchWork(const CXTFDoc& doc) {
    const SectionCoordinates abs = AbsoluteCoordinates(doc);
    if (abs.xs.empty() || abs.ys.empty()) return false;
    // a step, a count or a stage range that is no positive number is refused
    // at once by the computation itself
    const double points = ZoneRecord::ResampledCount(abs.xs, doc.m_dHorizontalStep) + 3.0;
    if (!(points > 0)) return false;
    if (points > kMaxXtfPoints) return true;
    if (doc.m_nComputeMode == 1) return false;
    double zmin = abs.ys[0], zmax = abs.ys[0];
    for (double y : abs.ys) {
        zmin = std::fmin(zmin, y);
        zmax = std::fmax(zmax, y);
    }
    const double stages = std::floor((zmax - zmin) / doc.m_dVerticalStep) + 1.0;
    return stages > 0 && points * stages > kMaxXtfWork;
}

}  // namespace

void RunXtfDocument(const std::string& bytes) {
    CXTFDoc doc;
    if (!LoadDocumentBytes(bytes, doc).ok()) return;
    RoundTrip(doc, cli::XtfFields, DocKind::Xtf, "cross-section");
    CoordinateModeText(doc.m_nCoordinateMode);
    if (TooMuchWork(doc)) return;

    const CrossSectionRun run = ComputeCrossSection(doc);
    CrossSectionResultFields(doc);
    if (!run.ok) {
        if (run.message.empty()) Fault("a cross-section computation refused without a message");
        if (doc.m_bComputed) Fault("a refused cross-section computation left a result");
        return;
    }
    if (!doc.m_bComputed) Fault("a cross-section computation succeeded without a result");
    Report(XtfReportText(doc, "fuzz.xtf", kDate), "cross-section");
    Drawing(DrawingKind::Xtf, [&](DrawingData& d) { return FillXtfDrawing(d, doc, doc.m_dDesignStage); });
}

void RunPlfDocument(const std::string& bytes) {
    CPLFDoc doc;
    if (!LoadDocumentBytes(bytes, doc).ok()) return;
    RoundTrip(doc, cli::PlfFields, DocKind::Plf, "frequency-analysis");
    // an opened document shows, reports and exports the results it carries
    if (doc.m_bComputed) {
        Report(PlfReportText(doc, kDate), "frequency-analysis");
        Drawing(DrawingKind::Plf, [&](DrawingData& d) { return FillPlfDrawing(d, doc); });
    }
    const PlfResult r = RunPlfComputation(doc);
    if (!r.ok()) {
        if (r.message.empty()) Fault("a frequency analysis refused without a message");
        return;
    }
    if (!doc.m_bComputed) Fault("a frequency analysis succeeded without a result");
    Report(PlfReportText(doc, kDate), "frequency-analysis");
    Drawing(DrawingKind::Plf, [&](DrawingData& d) { return FillPlfDrawing(d, doc); });
    // the automatic fit, free and with the mean fixed and Cs/Cv bounded
    PlfFitOptions bounded;
    bounded.fixMean = true;
    bounded.boundCsCv = true;
    for (const PlfFitOptions& o : {PlfFitOptions{}, bounded}) {
        CPLFDoc fitted = doc;
        const PlfAutoFitResult a = RunPlfAutoFit(fitted, o);
        if (!a.ok()) {
            if (a.message().empty()) Fault("an automatic fit refused without a message");
            continue;
        }
        for (double v : {a.fit.mean, a.fit.cv, a.fit.cs, a.fit.csCv, a.fit.sumSquares})
            if (!std::isfinite(v)) Fault("an automatic fit gave a non-finite value");
        Report(PlfReportText(fitted, kDate), "frequency-analysis");
    }
}

void RunDcfDocument(const std::string& bytes) {
    CDCFDoc doc;
    if (!LoadDocumentBytes(bytes, doc).ok()) return;
    RoundTrip(doc, cli::DcfFields, DocKind::Dcf, "flood-survey");
    if (doc.m_bComputed) {
        Report(DcfReportText(doc, kDate), "flood-survey");
        Drawing(DrawingKind::Dcf, [&](DrawingData& d) { return FillDcfDrawing(d, doc); });
    }
    const DcfResult r = RunDcfComputation(doc);
    if (!r.ok()) return;
    if (!doc.m_bComputed) Fault("a flood-survey computation succeeded without a result");
    Report(DcfReportText(doc, kDate), "flood-survey");
    Drawing(DrawingKind::Dcf, [&](DrawingData& d) { return FillDcfDrawing(d, doc); });
}

namespace {

// make writes the values it is given: read back and dumped, every member the
// JSON named has the value the JSON gave it (3.0 for an integer member reads 3).
template <class Doc>
void MakeKeepsValues(const nlohmann::json& given, const std::string& made, FieldList (*fields)(Doc&),
                     const char* name) {
    Doc doc;
    const LoadResult r = LoadDocumentBytes(made, doc, false);
    if (!r.ok()) Fault(std::string("a ") + name + " document made from JSON does not read: " + r.detail);
    const nlohmann::json back = cli::FieldsToJson(fields(doc));
    for (const auto& item : given.items()) {
        const nlohmann::json& want = item.value();
        const nlohmann::json& got = back.at(item.key());
        if (want.is_array() && got.is_array() && want.size() == got.size()) {
            for (std::size_t i = 0; i < want.size(); ++i)
                if (want[i] != got[i]) Fault(std::string("make changes ") + item.key() + " of a " + name + " document");
        } else if (want != got) {
            Fault(std::string("make changes ") + item.key() + " of a " + name + " document");
        }
    }
}

}  // namespace

void RunMakeJson(const std::string& text) {
    const struct {
        DocKind kind;
        void (*run)(const std::string&);
    } kinds[] = {{DocKind::Xtf, RunXtfDocument}, {DocKind::Plf, RunPlfDocument}, {DocKind::Dcf, RunDcfDocument}};
    for (const auto& k : kinds) {
        const Checked<std::string> made = cli::DocumentBytesFromJson(k.kind, text);
        if (!made) {
            if (made.refusal->empty()) Fault("make refused without a message");
            continue;
        }
        const nlohmann::json given = nlohmann::json::parse(text);
        switch (k.kind) {
        case DocKind::Xtf: MakeKeepsValues<CXTFDoc>(given, made.value, cli::XtfFields, "cross-section"); break;
        case DocKind::Plf: MakeKeepsValues<CPLFDoc>(given, made.value, cli::PlfFields, "frequency-analysis"); break;
        default: MakeKeepsValues<CDCFDoc>(given, made.value, cli::DcfFields, "flood-survey"); break;
        }
        k.run(made.value);
    }
}

void RunCalc(const std::string& text) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(std::string_view(text).substr(at, end - at));
        at = end + 1;
    }
    std::vector<const calc::CalcTool*> tools;
    if (const calc::CalcTool* named = calc::FindCalcTool(lines.front())) tools.push_back(named);
    else tools = calc::AllCalcTools();

    for (const calc::CalcTool* tool : tools) {
        calc::InputValues values = tool->Defaults();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto refused = calc::ApplyAssignment(*tool, lines[i], values);
            if (refused && refused->empty()) Fault(tool->m_strName + ": an assignment refused without a message");
        }
        for (const calc::InputSpec& in : tool->m_aInputs) tool->IsEditable(in, values);
        const calc::Outcome outcome = tool->Run(values);
        if (outcome.m_strMessage) {
            if (outcome.m_strMessage->empty()) Fault(tool->m_strName + ": stopped without a message");
            continue;
        }
        if (outcome.m_values.empty()) continue;  // nothing to compute: every field keeps its text
        // every output the dialog writes in this state has its value, and a number shown is finite
        const calc::InputValues state = tool->WithLocks(values);
        for (const calc::OutputSpec& out : tool->m_aOutputs) {
            if (!out.m_written.Holds(state)) continue;
            const auto it = outcome.m_values.find(out.m_strKey);
            if (it == outcome.m_values.end()) Fault(tool->m_strName + ": no value for output " + out.m_strKey);
            calc::ShownText(out, it->second);
            if ((out.m_nKind == calc::OutputKind::Number || out.m_nKind == calc::OutputKind::Integer) &&
                !std::isfinite(it->second.m_dNumber))
                Fault(tool->m_strName + ": output " + out.m_strKey + " shows a non-finite number");
        }
    }
}

const Target kTargets[5] = {
    {"xtf", RunXtfDocument}, {"plf", RunPlfDocument}, {"dcf", RunDcfDocument},
    {"make-json", RunMakeJson}, {"calc", RunCalc},
};

}  // namespace hv::fuzz
