/*
 * Builds the survey report text from a document's stored values. It prints a heading with the file
 * path and date, the inputs of the calculation type, and the parameters. A table follows with each
 * requested frequency and its discharge. Nothing is recomputed here, so the text shows whatever
 * the document held last.
 */
#include "survey/DcfReport.h"

#include <algorithm>

#include "common/Report.h"
#include "frequency/PearsonIII.h"

namespace hv {

namespace {
// Width of each separator rule.
constexpr int kRuleWidth = 71;
}

std::string DcfModeDescription(int mode) {
    switch (mode) {
    case 1: return "由三点频率、流量及Cs/Cv值推算";
    case 2: return "由一点频率、流量、Cs及Cv值推算";
    case 3: return "由Cs、Cv及平均流量值推算";
    // An unknown type prints an empty description but still gets a report.
    default: return {};
    }
}

std::string DcfReportText(const CDCFDoc& doc, const std::string& date) {
    ReportText t;
    t.Printf("\t\t\t\t调查法计算结果输出\n");
    t.Printf("文件标识:%s\t\t时间:%s\n", doc.m_strFilePath.c_str(), date.c_str());
    t.Rule(kRuleWidth);
    t.Printf("一、基本资料:\n");
    t.Printf("\t计算类型:%s\n", DcfModeDescription(doc.m_nMode).c_str());
    switch (doc.m_nMode) {
    case 1:
        // The surveyed points at the combination's frequencies, whole percents.
        if (doc.m_nCombination >= 1 && doc.m_nCombination <= 6) {
            const ThreePointCombination& c = ThreePointCombinations[doc.m_nCombination - 1];
            t.Printf("\tP=%d%%\tQp=%.3f\n", static_cast<int>(c.p1), doc.m_dQ1);
            t.Printf("\tP=%d%%\tQp=%.3f\n", static_cast<int>(c.p2), doc.m_dQ2);
            t.Printf("\tP=%d%%\tQp=%.3f\n", static_cast<int>(c.p3), doc.m_dQ3);
        }
        t.Printf("\tCs/Cv=%.3f\n", doc.m_dCsCv);
        break;
    case 2:
        t.Printf("\tP=%.3f%%\tQp=%.3f\n", doc.m_dKnownP, doc.m_dKnownQp);
        t.Printf("\tCs=%.3f\tCv=%.3f\n", doc.m_dCs, doc.m_dCv);
        break;
    case 3:
        t.Printf("\tCs=%.3f\tCv=%.3f\t平均Q=%.3f\n", doc.m_dCs, doc.m_dCv, doc.m_dMean);
        break;
    default:
        break;
    }
    t.Rule(kRuleWidth);
    t.Printf("二、计算结果\n");
    t.Printf("\tCs=%.3f\tCv=%.3f\tCs/Cv=%.3f\t平均Q=%.3f(m^3/s)\n\n", doc.m_dCs, doc.m_dCv, doc.m_dCsCv,
             doc.m_dMean);
    t.Printf("\t计算频率(%%)\t计算流量(m^3/s)\n");
    // Only rows that have both a frequency and its discharge.
    const std::size_t rows = std::min(
        {static_cast<std::size_t>(std::max(doc.m_nFreqCount, 0)), doc.m_aFreq.size(), doc.m_aFreqFlows.size()});
    for (std::size_t i = 0; i < rows; ++i) t.Printf("\t%.3f\t\t%.3f\n", doc.m_aFreq[i], doc.m_aFreqFlows[i]);
    return t.Text();
}

}  // namespace hv
