#pragma once
// Shared pieces of hydrovanta-cli. Exit statuses: 0 done (warnings on stderr),
// 1 the computation or export refused, 2 bad usage or an unreadable, damaged or
// foreign file.
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DocumentJson.h"

namespace hv::cli {

enum Exit { kOk = 0, kRefused = 1, kBadInput = 2 };

struct ComputeOptions {
    std::string file;
    std::string report;                 // --report OUT
    std::string datpak;                 // --datpak OUT
    std::vector<std::string> titles;    // --title NAME=TEXT
    int scaleMode = -1;                 // --scale-mode (XTF only); -1 not given
    std::optional<double> hscale, vscale;
    std::optional<std::string> date;    // --date TEXT
    bool json = false;
};

struct RatingOptions {
    std::string file;
    std::optional<double> from, to, step;  // defaults: lowest to highest point, 0.1 m
    bool json = false, csv = false;
};

struct FitOptions {
    std::string file;
    bool fixMean = false;                    // --fix-mean
    std::optional<double> csCvMin, csCvMax;  // --cs-cv-min / --cs-cv-max: Cs/Cv bounded
    bool json = false;
};

// fit: the automatic fit of a .plf document's flood series, printed.
int FitPlf(const FitOptions& o);

// The document kind of a path, by its extension (case-insensitive).
DocKind KindOfPath(const std::string& path);

int ComputeXtf(const ComputeOptions& o);
int ComputePlf(const ComputeOptions& o);
int ComputeDcf(const ComputeOptions& o);

int DumpXtf(const std::string& path, bool json);
int DumpPlf(const std::string& path, bool json);
int DumpDcf(const std::string& path, bool json);

// make: the document for JSON text written to out.
int MakeDocument(DocKind kind, const std::string& text, const std::string& out);

int Calc(const std::string& tool, const std::vector<std::string>& args, bool json, bool help);
int Table(const std::string& name, bool json);
int Rating(const RatingOptions& o);
// compute FILE... --summary OUT: one CSV row per document; exit 2 if a file was
// unreadable, else 1 if a computation refused, else 0.
int ComputeSummary(const std::vector<std::string>& files, const std::string& out);
std::string SummaryColumnsHelp();

// Helpers shared by the commands.
void Err(const std::string& msg);                       // one line on stderr
// "label\tvalue" lines, in order.
void PrintFields(const std::vector<std::pair<std::string, std::string>>& rows);
// Reads the document at path into doc (identifier checked); prints the reason
// and returns false on failure.
template <class Doc>
bool LoadForCli(const std::string& path, Doc& doc);
// Writes bytes with the temporary-file save; prints the reason on failure.
bool WriteOut(const std::string& path, const std::string& bytes);
// Writes a report; the date is opts.date or today.
bool WriteReportFile(const std::string& path, const std::string& utf8);

}  // namespace hv::cli

#include "common/DocumentIo.h"

namespace hv::cli {
template <class Doc>
bool LoadForCli(const std::string& path, Doc& doc) {
    LoadResult r = LoadDocument(path, doc, true);
    if (!r.ok()) {
        Err(LoadFailureMessage(r, path));
        return false;
    }
    return true;
}

// Plain-text dump: one "name\tvalue" line per member, arrays space-separated.
void PrintFieldList(const FieldList& fields);
// An array of results, non-finite values as strings.
nlohmann::json ArrayJson(const std::vector<double>& a);

// dump for any document kind, given its member list.
template <class Doc>
int DumpDocument(const std::string& path, bool json, FieldList (*fields)(Doc&)) {
    Doc doc;
    if (!LoadForCli(path, doc)) return kBadInput;
    const FieldList f = fields(doc);
    if (json) std::cout << FieldsToJson(f).dump(2) << '\n';
    else PrintFieldList(f);
    return kOk;
}

}  // namespace hv::cli
