// Frequency-analysis (.plf) documents on the command line: compute and dump.
#include <iostream>

#include "Cli.h"
#include "CliDatpak.h"
#include "common/Report.h"
#include "common/TextNumber.h"
#include "drawing/DrawingFill.h"
#include "frequency/CPLFDoc.h"
#include "frequency/PlfAutoFit.h"
#include "frequency/PlfComputation.h"
#include "frequency/PlfReport.h"

namespace hv::cli {

namespace {

// One "group/frequency  discharge" row per point of a curve.
void CurveRows(std::vector<std::pair<std::string, std::string>>& rows, const std::string& group,
               const std::vector<double>& freq, const std::vector<double>& flows) {
    // Stops at the shorter of the two vectors, so unequal lengths drop the extra points instead of
    // reading past the end.
    for (std::size_t i = 0; i < freq.size() && i < flows.size(); ++i)
        rows.emplace_back(group + "/" + Fmt3(freq[i]), Fmt3(flows[i]));
}

}  // namespace

// The drawing options are checked before the document is loaded, so a usage error exits with
// kBadInput without reading the file. The steps then run in order: compute, print, optional
// report, optional drawing data, whose result becomes the exit code.
int ComputePlf(const ComputeOptions& o) {
    if (!CheckDatpakOptions(o, DrawingKind::Plf)) return kBadInput;
    CPLFDoc doc;
    if (!LoadForCli(o.file, doc)) return kBadInput;

    const PlfResult r = RunPlfComputation(doc);
    // A refusal prints its message on stderr, and with --json also as a {"message"} object on
    // stdout, then exits kRefused.
    if (!r.ok()) {
        Err(r.message);
        if (o.json) std::cout << nlohmann::json{{"message", r.message}}.dump(2) << '\n';
        return kRefused;
    }

    // The JSON keys are the document's member names, read from doc after RunPlfComputation has
    // filled them.
    if (o.json) {
        const nlohmann::json j = {
            {"m_dMean", NumberJson(doc.m_dMean)},
            {"m_dCsCvTheory", NumberJson(doc.m_dCsCvTheory)},
            {"m_dCvTheory", NumberJson(doc.m_dCvTheory)},
            {"m_dCsTheory", NumberJson(doc.m_dCsTheory)},
            {"m_dFitMean", NumberJson(doc.m_dFitMean)},
            {"m_dFitCsCv", NumberJson(doc.m_dFitCsCv)},
            {"m_dFitCv", NumberJson(doc.m_dFitCv)},
            {"m_dFitCs", NumberJson(doc.m_dFitCs)},
            {"m_aSortedFlows", ArrayJson(doc.m_aSortedFlows)},
            {"m_aEmpiricalFreq", ArrayJson(doc.m_aEmpiricalFreq)},
            {"m_aDesignFreq", ArrayJson(doc.m_aDesignFreq)},
            {"m_aTheoryFlows", ArrayJson(doc.m_aTheoryFlows)},
            {"m_aFitFlows", ArrayJson(doc.m_aFitFlows)},
        };
        std::cout << j.dump(2) << '\n';
    } else {
        // The two result groups as the form shows them (four fields, then the
        // grid rows labelled by their design frequency), then the empirical points.
        std::vector<std::pair<std::string, std::string>> rows = {
            {"理论计算结果/平均流量", Fmt3(doc.m_dMean)},
            {"理论计算结果/Cs/Cv", Fmt3(doc.m_dCsCvTheory)},
            {"理论计算结果/Cv", Fmt3(doc.m_dCvTheory)},
            {"理论计算结果/Cs", Fmt3(doc.m_dCsTheory)},
        };
        // Both the theoretical and the fitted curves are labelled by m_aDesignFreq. The empirical
        // points pair m_aEmpiricalFreq with m_aSortedFlows.
        CurveRows(rows, "理论计算结果", doc.m_aDesignFreq, doc.m_aTheoryFlows);
        rows.emplace_back("适线计算结果/平均流量", Fmt3(doc.m_dFitMean));
        rows.emplace_back("适线计算结果/Cs/Cv", Fmt3(doc.m_dFitCsCv));
        rows.emplace_back("适线计算结果/Cv", Fmt3(doc.m_dFitCv));
        rows.emplace_back("适线计算结果/Cs", Fmt3(doc.m_dFitCs));
        CurveRows(rows, "适线计算结果", doc.m_aDesignFreq, doc.m_aFitFlows);
        CurveRows(rows, "经验频率计算结果", doc.m_aEmpiricalFreq, doc.m_aSortedFlows);
        PrintFields(rows);
    }

    if (!o.report.empty()) {
        // --date replaces the report date that ReportDate supplies. A failed write returns before
        // any drawing data is written.
        const std::string text = PlfReportText(doc, o.date ? *o.date : ReportDate());
        if (!WriteReportFile(o.report, text)) return kRefused;
    }
    if (!o.datpak.empty())
        return WriteDatpak(o, DrawingKind::Plf,
                           [&](DrawingData& d) { return FillPlfDrawing(d, doc); });
    return kOk;
}

int DumpPlf(const std::string& path, bool json) { return DumpDocument(path, json, PlfFields); }

int FitPlf(const FitOptions& o) {
    // The kind comes from the path alone, so a file with another extension is refused before it is
    // opened.
    if (KindOfPath(o.file) != DocKind::Plf) {
        Err("自动适线只用于频率分析法文件(.plf): " + o.file);
        return kBadInput;
    }
    PlfFitOptions options;
    options.fixMean = o.fixMean;
    // The Cs/Cv bounds come as a pair: one without the other is a usage error, and boundCsCv is
    // set only when both are given.
    if (o.csCvMin || o.csCvMax) {
        if (!o.csCvMin || !o.csCvMax) {
            Err("--cs-cv-min 与 --cs-cv-max 须同时给出");
            return kBadInput;
        }
        options.boundCsCv = true;
        options.csCvMin = *o.csCvMin;
        options.csCvMax = *o.csCvMax;
    }
    CPLFDoc doc;
    // Loaded only after the options pass, so usage errors are reported without reading the file.
    if (!LoadForCli(o.file, doc)) return kBadInput;

    // The printed results come from r.computation and r's sums of squares, not from doc's members.
    const PlfAutoFitResult r = ComputePlfAutoFit(doc, options);
    if (!r.ok()) {
        Err(r.message());
        if (o.json) std::cout << nlohmann::json{{"message", r.message()}}.dump(2) << '\n';
        return kRefused;
    }
    const PlfResult& c = r.computation;
    // Reaching the table limit is reported on stderr, but the fit is kept and the exit code stays
    // kOk.
    if (r.AtTableLimit()) Err(kFitAtTableLimit);  // a warning: the fit stands
    if (o.json) {
        // Beside the fitted parameters, it reports the sum of squares of the automatic fit, the
        // manual fit and the moment (theoretical) curve so they can be compared.
        const nlohmann::json j = {
            {"m_dFitMean", NumberJson(c.fitMean)},
            {"m_dFitCv", NumberJson(c.fitCv)},
            {"m_dFitCs", NumberJson(c.fitCs)},
            {"m_dFitCsCv", NumberJson(c.fitCsCv)},
            {"sumSquares", NumberJson(r.fit.sumSquares)},
            {"manualSumSquares", NumberJson(r.manualSumSquares)},
            {"momentSumSquares", NumberJson(r.momentSumSquares)},
            {"m_aDesignFreq", ArrayJson(c.designFreq)},
            {"m_aFitFlows", ArrayJson(c.fitFlows)},
        };
        std::cout << j.dump(2) << '\n';
        // The JSON path ends here; the text rows follow only without --json.
        return kOk;
    }
    std::vector<std::pair<std::string, std::string>> rows = {
        {"自动适线/平均流量", Fmt3(c.fitMean)},
        {"自动适线/Cv", Fmt3(c.fitCv)},
        {"自动适线/Cs", Fmt3(c.fitCs)},
        {"自动适线/Cs/Cv", Fmt3(c.fitCsCv)},
        {"自动适线/离差平方和", Fmt3(r.fit.sumSquares)},
        {"手工适线/离差平方和", Fmt3(r.manualSumSquares)},
        {"理论频率/离差平方和", Fmt3(r.momentSumSquares)},
    };
    // The rows are labelled by design frequency and paired by index, up to the shorter of
    // designFreq and fitFlows.
    CurveRows(rows, "自动适线", c.designFreq, c.fitFlows);
    PrintFields(rows);
    return kOk;
}

}  // namespace hv::cli
