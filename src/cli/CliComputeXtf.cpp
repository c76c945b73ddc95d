// Cross-section computation on the command line: the 21 results of the form,
// and the .xtx report as the desktop program writes it.
//
// Text output: one "label\tvalue" line per result box, in the form's order,
// values "%.3f". JSON output: {"m_dDesignStage", "m_dDesignDischarge",
// "m_dMeanVelocity", "m_dZoneResults": [[Q, A, v, h̄, h_max, B] for the left
// floodplain, the channel and the right floodplain]}; {"message"} when the
// computation refused.
#include <iostream>

#include "Cli.h"
#include "CliDatpak.h"
#include "common/Report.h"
#include "common/TextNumber.h"
#include "drawing/DrawingFill.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"
#include "xtf/XtfReport.h"

namespace hv::cli {

int ComputeXtf(const ComputeOptions& o) {
    if (!CheckDatpakOptions(o, DrawingKind::Xtf)) return kBadInput;
    CXTFDoc doc;
    if (!LoadForCli(o.file, doc)) return kBadInput;
    const CrossSectionRun run = ComputeCrossSection(doc);
    if (!run.ok) {
        std::string msg = run.message;
        while (!msg.empty() && msg.back() == '\n') msg.pop_back();
        Err(msg);
        if (o.json) std::cout << nlohmann::json {{"message", msg}}.dump(2) << '\n';
        return kRefused;
    }

    if (o.json) {
        nlohmann::json zones = nlohmann::json::array();
        for (const auto& group : doc.m_dZoneResults) {
            nlohmann::json g = nlohmann::json::array();
            for (double v : group) g.push_back(NumberJson(v));
            zones.push_back(g);
        }
        const nlohmann::json j = {
            {"m_dDesignStage", NumberJson(doc.m_dDesignStage)},
            {"m_dDesignDischarge", NumberJson(doc.m_dDesignDischarge)},
            {"m_dMeanVelocity", NumberJson(doc.m_dMeanVelocity)},
            {"m_dZoneResults", zones},
        };
        std::cout << j.dump(2) << '\n';
    } else {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& f : CrossSectionResultFields(doc)) rows.emplace_back(f.label, Fmt3(f.value));
        PrintFields(rows);
    }

    if (!o.report.empty()) {
        const std::string text = XtfReportText(doc, o.file, o.date ? *o.date : ReportDate());
        if (!WriteReportFile(o.report, text)) return kRefused;
    }
    if (!o.datpak.empty()) {
        return WriteDatpak(o, DrawingKind::Xtf, [&](DrawingData& d) {
            return FillXtfDrawing(d, doc, doc.m_dDesignStage);
        });
    }
    return kOk;
}

}  // namespace hv::cli
