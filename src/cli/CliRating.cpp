// Rating table of a cross-section document on the command line.
//
// Text: tab-separated rows under a header row, values "%.3f". --csv: the same
// as CSV (the desktop program's export). --json: {"columns": [...], "rows":
// [[...], ...]} with numbers as numbers. A refused table prints the message on
// stderr (and {"message"} with --json) and exits 1.
#include <iostream>

#include "Cli.h"
#include "common/TextNumber.h"
#include "xtf/CXTFDoc.h"
#include "xtf/RatingTable.h"

namespace hv::cli {

int Rating(const RatingOptions& o) {
    if (KindOfPath(o.file) != DocKind::Xtf) {
        Err("断面水位流量关系只适用于 .xtf 文档: " + o.file);
        return kBadInput;
    }
    CXTFDoc doc;
    if (!LoadForCli(o.file, doc)) return kBadInput;

    auto refused = [&](const std::string& msg) {
        Err(msg);
        if (o.json) std::cout << nlohmann::json{{"message", msg}}.dump(2) << '\n';
        return kRefused;
    };
    double from = 0.0, to = 0.0;
    if (!o.from || !o.to) {
        const RatingRange range = DefaultRatingRange(doc);
        if (!range.ok) return refused(range.message);
        from = range.from;
        to = range.to;
    }
    if (o.from) from = *o.from;
    if (o.to) to = *o.to;
    const RatingTable t = ComputeRatingTable(doc, from, to, o.step ? *o.step : 0.1);
    if (!t.ok) return refused(t.message);

    if (o.csv) {
        std::cout << RatingCsv(t);
    } else if (o.json) {
        nlohmann::json rows = nlohmann::json::array();
        for (const RatingRow& row : t.rows) rows.push_back(ArrayJson(RatingRowValues(row)));
        std::cout << nlohmann::json{{"columns", RatingColumnTitles()}, {"rows", rows}}.dump(2) << '\n';
    } else {
        const std::vector<std::string> titles = RatingColumnTitles();
        for (std::size_t i = 0; i < titles.size(); ++i) std::cout << (i ? "\t" : "") << titles[i];
        std::cout << '\n';
        for (const RatingRow& row : t.rows) {
            const std::vector<double> values = RatingRowValues(row);
            for (std::size_t i = 0; i < values.size(); ++i) std::cout << (i ? "\t" : "") << Fmt3(values[i]);
            std::cout << '\n';
        }
    }
    return kOk;
}

}  // namespace hv::cli
