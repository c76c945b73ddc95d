// Flood-survey (.dcf) documents on the command line: compute and dump.
#include <iostream>

#include "Cli.h"
#include "CliDatpak.h"
#include "common/Report.h"
#include "common/TextNumber.h"
#include "drawing/DrawingFill.h"
#include "survey/CDCFDoc.h"
#include "survey/DcfComputation.h"
#include "survey/DcfReport.h"

namespace hv::cli {

// Drawing options are checked before the file is read, so bad usage returns kBadInput without
// loading. Then the steps run in order: compute, print, optional report, optional drawing data.
int ComputeDcf(const ComputeOptions& o) {
    if (!CheckDatpakOptions(o, DrawingKind::Dcf)) return kBadInput;
    CDCFDoc doc;
    if (!LoadForCli(o.file, doc)) return kBadInput;

    const DcfResult r = RunDcfComputation(doc);
    // On a refused computation the reason goes to stderr, and with --json also to stdout as a
    // {"message"} object; the exit code is kRefused.
    if (!r.ok()) {
        Err(r.error);
        if (o.json) std::cout << nlohmann::json{{"message", r.error}}.dump(2) << '\n';
        return kRefused;
    }
    // A warning does not stop the command. It is printed on stderr and, with --json, also stored
    // under "message" beside the results.
    if (!r.warning.empty()) Err(r.warning);

    if (o.json) {
        nlohmann::json j = {
            {"m_dCsCv", NumberJson(doc.m_dCsCv)},
            {"m_dCs", NumberJson(doc.m_dCs)},
            {"m_dCv", NumberJson(doc.m_dCv)},
            {"m_dMean", NumberJson(doc.m_dMean)},
            {"m_aFreq", ArrayJson(doc.m_aFreq)},
            {"m_aFreqFlows", ArrayJson(doc.m_aFreqFlows)},
            {"m_aDesignFreq", ArrayJson(doc.m_aDesignFreq)},
            {"m_aCurveFlows", ArrayJson(doc.m_aCurveFlows)},
        };
        if (!r.warning.empty()) j["message"] = r.warning;
        std::cout << j.dump(2) << '\n';
    } else {
        // The parameters as the form shows them, then the frequency grid's
        // rows and the points of the curve, each labelled by its frequency.
        std::vector<std::pair<std::string, std::string>> rows = {
            {"基本参数/已知Cs/Cv", Fmt3(doc.m_dCsCv)},
            {"基本参数/已知Cs", Fmt3(doc.m_dCs)},
            {"基本参数/已知Cv", Fmt3(doc.m_dCv)},
            {"基本参数/已知平均流量Q", Fmt3(doc.m_dMean)},
        };
        // The loop is bounded by m_aFreqFlows and indexes m_aFreq at the same position, so m_aFreq
        // must be at least as long.
        for (std::size_t i = 0; i < doc.m_aFreqFlows.size(); ++i)
            rows.emplace_back("频率表/" + Fmt3(doc.m_aFreq[i]), Fmt3(doc.m_aFreqFlows[i]));
        // The loop is bounded by m_aCurveFlows and reads m_aDesignFreq by the same index, so both
        // must be at least that long.
        for (std::size_t i = 0; i < doc.m_aCurveFlows.size(); ++i)
            rows.emplace_back("频率P-流量Q曲线/" + Fmt3(doc.m_aDesignFreq[i]), Fmt3(doc.m_aCurveFlows[i]));
        PrintFields(rows);
    }

    if (!o.report.empty()) {
        // --date replaces the report date that ReportDate supplies.
        const std::string text = DcfReportText(doc, o.date ? *o.date : ReportDate());
        // A failed report write returns before any drawing data is written.
        if (!WriteReportFile(o.report, text)) return kRefused;
    }
    // The drawing data's outcome becomes the exit code. The lambda reads the computed doc by
    // reference.
    if (!o.datpak.empty())
        return WriteDatpak(o, DrawingKind::Dcf,
                           [&](DrawingData& d) { return FillDcfDrawing(d, doc); });
    return kOk;
}

// DumpDocument does the loading and printing; DcfFields decides which members appear and in what
// order.
int DumpDcf(const std::string& path, bool json) { return DumpDocument(path, json, DcfFields); }

}  // namespace hv::cli
