// compute FILE... --summary OUT.csv: many documents computed one after the
// other, one CSV row of key results per document.
//
// Columns (a union over the kinds; a kind's cell is empty where it has no value):
//   文件, 类型 (xtf/plf/dcf), 状态 ("ok", the warning of a survey computed in
//   part, or why the document gave no results),
//   设计水位, 设计流量, 断面平均流速                      cross-section
//   平均流量, Cv, Cs, Cs/Cv, Q0.1% … Q99%                frequency analysis (the
//       fitted curve) and flood survey, the 14 design frequencies
// Values "%.3f"; a value that is not finite leaves its cell empty.
#include <iostream>

#include "Cli.h"
#include "common/TextNumber.h"
#include "frequency/CPLFDoc.h"
#include "frequency/PearsonIII.h"
#include "frequency/PlfComputation.h"
#include "survey/CDCFDoc.h"
#include "survey/DcfComputation.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

namespace hv::cli {

namespace {

enum Column { kStage = 0, kDischarge, kVelocity, kMean, kCv, kCs, kCsCv, kFloods };
constexpr std::size_t kColumns = kFloods + DesignFrequencies.size();

std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

struct SummaryRow {
    std::string kind, status;
    std::vector<double> values = std::vector<double>(kColumns, NAN);
    enum { kDone, kRefusedDoc, kUnreadable } outcome = kDone;
};

void Floods(SummaryRow& row, const std::vector<double>& freq, const std::vector<double>& flows) {
    for (std::size_t k = 0; k < DesignFrequencies.size(); ++k)
        for (std::size_t i = 0; i < freq.size() && i < flows.size(); ++i)
            if (freq[i] == DesignFrequencies[k]) row.values[kFloods + k] = flows[i];
}

template <class Doc>
bool Load(const std::string& path, Doc& doc, SummaryRow& row) {
    const LoadResult r = LoadDocument(path, doc, true);
    if (r.ok()) return true;
    row.status = LoadFailureMessage(r, path);
    row.outcome = SummaryRow::kUnreadable;
    return false;
}

void Refuse(SummaryRow& row, std::string message) {
    while (!message.empty() && message.back() == '\n') message.pop_back();
    row.status = std::move(message);
    row.outcome = SummaryRow::kRefusedDoc;
}

SummaryRow Summarise(const std::string& path) {
    SummaryRow row;
    row.status = "ok";
    switch (KindOfPath(path)) {
    case DocKind::Xtf: {
        row.kind = "xtf";
        CXTFDoc doc;
        if (!Load(path, doc, row)) break;
        const CrossSectionRun run = ComputeCrossSection(doc);
        if (!run.ok) {
            Refuse(row, run.message);
            break;
        }
        row.values[kStage] = doc.m_dDesignStage;
        row.values[kDischarge] = doc.m_dDesignDischarge;
        row.values[kVelocity] = doc.m_dMeanVelocity;
        break;
    }
    case DocKind::Plf: {
        row.kind = "plf";
        CPLFDoc doc;
        if (!Load(path, doc, row)) break;
        const PlfResult r = RunPlfComputation(doc);
        if (!r.ok()) {
            Refuse(row, r.message);
            break;
        }
        row.values[kMean] = doc.m_dFitMean;
        row.values[kCv] = doc.m_dFitCv;
        row.values[kCs] = doc.m_dFitCs;
        row.values[kCsCv] = doc.m_dFitCsCv;
        Floods(row, doc.m_aDesignFreq, doc.m_aFitFlows);
        break;
    }
    case DocKind::Dcf: {
        row.kind = "dcf";
        CDCFDoc doc;
        if (!Load(path, doc, row)) break;
        const DcfResult r = RunDcfComputation(doc);
        if (!r.ok()) {
            Refuse(row, r.error);
            break;
        }
        if (!r.warning.empty()) row.status = r.warning;
        row.values[kMean] = doc.m_dMean;
        row.values[kCv] = doc.m_dCv;
        row.values[kCs] = doc.m_dCs;
        row.values[kCsCv] = doc.m_dCsCv;
        Floods(row, doc.m_aDesignFreq, doc.m_aCurveFlows);
        break;
    }
    case DocKind::None:
        row.status = "无法识别的文档类型(应为 .xtf, .plf 或 .dcf)";
        row.outcome = SummaryRow::kUnreadable;
        break;
    }
    // one line per document, on stderr as in the table
    while (!row.status.empty() && row.status.back() == '\n') row.status.pop_back();
    for (char& c : row.status)
        if (c == '\n' || c == '\r') c = ' ';
    return row;
}

}  // namespace

std::string SummaryColumnsHelp() {
    return "每个文档一行CSV: 文件,类型,状态(ok 或未能计算的原因),设计水位,设计流量,断面平均流速(xtf),"
           "平均流量,Cv,Cs,Cs/Cv,Q0.1%…Q99%(plf 取适线结果; dcf);文档类型没有的值留空. 全部计算成功退出码0; 有文档拒绝计算为1; 有文件无法读取为2";
}

int ComputeSummary(const std::vector<std::string>& files, const std::string& out) {
    std::string csv = "文件,类型,状态,设计水位,设计流量,断面平均流速,平均流量,Cv,Cs,Cs/Cv";
    for (double p : DesignFrequencies) csv += Format(",Q%g%%", p);
    csv += '\n';
    std::vector<std::string> failed;
    bool refused = false, unreadable = false;
    for (const std::string& path : files) {
        const SummaryRow row = Summarise(path);
        csv += CsvField(path) + ',' + row.kind + ',' + CsvField(row.status);
        for (double v : row.values) csv += ',' + (std::isfinite(v) ? Fmt3(v) : std::string());
        csv += '\n';
        if (row.outcome != SummaryRow::kDone) failed.push_back(path + ": " + row.status);
        refused = refused || row.outcome == SummaryRow::kRefusedDoc;
        unreadable = unreadable || row.outcome == SummaryRow::kUnreadable;
    }
    if (!WriteOut(out, csv)) return kRefused;
    if (!failed.empty()) {
        Err(Format("%zu 个文档未能计算:", failed.size()));
        for (const std::string& f : failed) Err(f);
    }
    return unreadable ? kBadInput : refused ? kRefused : kOk;
}

}  // namespace hv::cli
