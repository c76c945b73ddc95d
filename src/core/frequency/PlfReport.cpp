#include "frequency/PlfReport.h"

#include <algorithm>

#include "common/Report.h"
#include "frequency/PlfAutoFit.h"
#include "frequency/PlfExtraordinary.h"

namespace hv {

namespace {

constexpr int kRule = 71;

// One "frequency  discharge" line per point; a record read from a damaged
// file never makes the report read past its arrays.
void Points(ReportText& t, const std::vector<double>& freq, const std::vector<double>& flows) {
    const std::size_t n = std::min(freq.size(), flows.size());
    for (std::size_t i = 0; i < n; ++i) t.Printf("\t%.3f\t\t%.3f\n", freq[i], flows[i]);
}

}  // namespace

std::string PlfReportText(const CPLFDoc& doc, const std::string& date) {
    ReportText t;
    t.Printf("\t\t\t\t频率法计算结果输出\n");
    t.Printf("文件标识:%s\t\t时间:%s\n", doc.m_strFilePath.c_str(), date.c_str());
    t.Rule(kRule);

    t.Printf("一、基本资料:\n");
    t.Printf("\t实测洪水个数:%d\t\tCs/Cv=%.3f\n", doc.m_nFloods, doc.m_dCsCvInput);
    t.Printf("\t年份\t\t流量(m^3/s)\n");
    const std::size_t floods = std::min({static_cast<std::size_t>(std::max(doc.m_nFloods, 0)), doc.m_aYears.size(),
                                         doc.m_aFlows.size()});
    for (std::size_t i = 0; i < floods; ++i) t.Printf("\t%d\t\t%.3f\n", doc.m_aYears[i], doc.m_aFlows[i]);
    t.Rule(kRule);

    t.Printf("二、经验频率计算结果\n");
    t.Printf("\t频率(%%)\t\t流量(m^3/s)\n");
    Points(t, doc.m_aEmpiricalFreq, doc.m_aSortedFlows);
    t.Rule(kRule);

    t.Printf("三、理论频率计算结果\n");
    t.Printf("\tCs=%.3f\tCv=%.3f\tCs/Cv=%.3f\t平均Q=%.3f\n", doc.m_dCsTheory, doc.m_dCvTheory,
             doc.m_dCsTheory / doc.m_dCvTheory, doc.m_dMean);
    t.Printf("\t频率(%%)\t\t流量(m^3/s)\n");
    Points(t, doc.m_aDesignFreq, doc.m_aTheoryFlows);
    t.Rule(kRule);

    t.Printf("四、适线频率计算结果\n");
    t.Printf("\tCs=%.3f\tCv=%.3f\tCs/Cv=%.3f\t平均Q=%.3f\n", doc.m_dFitCs, doc.m_dFitCv, doc.m_dFitCs / doc.m_dFitCv,
             doc.m_dMean);
    t.Printf("\t频率(%%)\t\t流量(m^3/s)\n");
    Points(t, doc.m_aDesignFreq, doc.m_aFitFlows);

    // Section four prints the sample mean, which an automatic fit may have
    // moved; its own parameters and its sum of squares follow it here. A
    // manual fit adds nothing, so its report stays as it always was.
    // Sections a document without them never has, numbered on from five.
    const char* const numbers[] = {"五", "六"};
    int next = 0;
    if (PlfHasExtraordinary(doc)) {
        t.Rule(kRule);
        t.Printf("%s、特大洪水(不连序系列)\n", numbers[next++]);
        const PlfExtraordinary e = AnalyseExtraordinary(doc);
        if (!e.ok()) {
            t.Printf("\t%s\n", e.message.c_str());
        } else {
            t.Printf("\t调查期年数N=%d\t特大洪水个数a=%d\t其中实测期内l=%d\t实测洪水个数n=%d\n", e.N, e.a, e.l, e.n);
            t.Printf("\t年份\t\t流量(m^3/s)\t\t频率(%%)\n");
            for (std::size_t j = 0; j < e.flows.size(); ++j)
                t.Printf("\t%d\t\t%.3f\t\t%.3f\t%s\n", e.years[j], e.flows[j], e.freq[j],
                         e.inside[j] ? "实测期内" : "历史调查");
        }
    }
    if (PlfFitIsAutomatic(doc)) {
        t.Rule(kRule);
        t.Printf("%s、自动适线(最小二乘)\n", numbers[next++]);
        t.Printf("\t平均Q=%.3f\tCv=%.3f\tCs=%.3f\tCs/Cv=%.3f\n", doc.m_dFitMean, doc.m_dFitCv, doc.m_dFitCs,
                 doc.m_dFitCs / doc.m_dFitCv);
        t.Printf("\t经验点离差平方和=%.3f\n",
                 PlfFitSumOfSquares(doc));
    }
    return t.Text();
}

}  // namespace hv
