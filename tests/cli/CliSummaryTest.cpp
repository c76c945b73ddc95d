// hydrovanta-cli compute FILE... --summary: one CSV row per document, past
// refused and unreadable documents, with the exit status of the worst.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace {

using hv::test::CliRun;

// Rows of CSV text, quoted fields unquoted.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Parsing starts with one row holding one empty field: a comma adds a field and a newline
    // starts a row.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes gives one literal quote; ++i skips the second one.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') rows.back().back() += text[++i];
            else if (c == '"') quoted = false;
            else rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // A final newline leaves a row with one empty field, which is dropped, so "a\n" gives one row.
    // A blank line in the middle stays as a row.
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

// Formats like the summary cells: 252.4094 becomes "252.409". get<double> throws if the value is
// not a number.
std::string F3(const nlohmann::json& v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", v.get<double>());
    return b;
}

class CliSummary : public hv::test::CliFixture {
protected:
    // The set is: a good section, one with a single left point (refused), a good and an all-equal
    // flood series (refused), a survey, a Cv-less curve computed in part, and an unreadable file.
    void SetUp() override {
        CliFixture::SetUp();
        nlohmann::json xtf = nlohmann::json::parse(hv::ReadFileBytes(HV_FIXTURES "/xtf/trapezoid.json").value);
        Make("xtf", "t.xtf", xtf.dump());
        xtf["m_nLeftPoints"] = 1;
        // The name holds a comma and a space, to exercise shell quoting in Make and CSV quoting in
        // the summary.
        Make("xtf", "one, left point.xtf", xtf.dump());
        Make("plf", "flood.plf", R"({"m_nFloods": 5, "m_dCsCvInput": 2.5,
            "m_aYears": [1998, 1999, 2000, 2001, 2002], "m_aFlows": [820, 1460, 630, 2150, 1040]})");
        Make("plf", "equal.plf", R"({"m_nFloods": 4, "m_aFlows": [5, 5, 5, 5]})");
        Make("dcf", "survey.dcf", R"({"m_nMode": 1, "m_nCombination": 1, "m_dQ1": 251, "m_dQ2": 92,
            "m_dQ3": 20.5, "m_dCsCv": 2, "m_nFreqCount": 2, "m_aFreq": [1, 0.5]})");
        Make("dcf", "cv0.dcf", R"({"m_nMode": 3, "m_dCs": 1, "m_dMean": 100})");
        Write("junk.xtf", "not a document at all");
    }
    // The name is wrapped in single quotes because Cli hands args to the shell.
    void Make(const std::string& kind, const std::string& name, const std::string& json) {
        const CliRun r = Cli("make " + kind + " --from - -o '" + name + "'", json);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    // This is the single-document run whose values each summary row must reproduce. EXPECT lets
    // parsing still run after a bad status.
    nlohmann::json ComputeJson(const std::string& file) {
        const CliRun r = Cli("compute '" + file + "' --json");
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }
};

}  // namespace

TEST_F(CliSummary, OneRowPerDocumentWithTheKeyResultsOfItsKind) {
    // Two documents are refused and none is unreadable, so the exit status is 1 and nothing goes
    // to stdout.
    const CliRun r = Cli("compute t.xtf 'one, left point.xtf' flood.plf equal.plf survey.dcf cv0.dcf --summary out.csv");
    EXPECT_EQ(r.status, 1);  // refused documents, none unreadable
    EXPECT_EQ(r.out, "");
    // The message for equal.plf is taken from its CSV cell. This fixes only that stderr and the
    // CSV agree, not its wording.
    EXPECT_EQ(r.err,
              "2 个文档未能计算:\n"
              "one, left point.xtf: 左摊点数应不小于2!\n"
              "equal.plf: " + ParseCsv(Slurp("out.csv"))[4][2] + "\n");
    const auto rows = ParseCsv(Slurp("out.csv"));
    // The header plus six documents, in command-line order.
    ASSERT_EQ(rows.size(), 7u);
    // 24 columns: the name, the kind, the status, three cross-section values, four curve
    // parameters and 14 frequency flows.
    const std::vector<std::string> header = {"文件", "类型", "状态", "设计水位", "设计流量", "断面平均流速",
                                             "平均流量", "Cv", "Cs", "Cs/Cv", "Q0.1%", "Q0.2%", "Q0.33%",
                                             "Q0.5%", "Q1%", "Q2%", "Q5%", "Q10%", "Q20%", "Q50%", "Q75%",
                                             "Q90%", "Q95%", "Q99%"};
    EXPECT_EQ(rows[0], header);
    // Every row is padded to the header width, empty cells included.
    for (const auto& row : rows) EXPECT_EQ(row.size(), header.size());

    // cross-section: the design stage, discharge and mean velocity of compute
    const nlohmann::json x = ComputeJson("t.xtf");
    std::vector<std::string> want = {"t.xtf", "xtf", "ok", F3(x["m_dDesignStage"]), F3(x["m_dDesignDischarge"]),
                                     F3(x["m_dMeanVelocity"])};
    // resize fills the 18 cells a cross-section does not use with empty strings.
    want.resize(header.size());
    EXPECT_EQ(rows[1], want);
    EXPECT_EQ(rows[1][4], "252.409");

    // a refused document: its message, no values; the comma in the name is quoted
    want = {"one, left point.xtf", "xtf", "左摊点数应不小于2!"};
    want.resize(header.size());
    EXPECT_EQ(rows[2], want);
    // The raw CSV quotes the name; ParseCsv has already removed the quotes in rows[2].
    EXPECT_NE(Slurp("out.csv").find("\n\"one, left point.xtf\",xtf,"), std::string::npos);

    // frequency analysis: the fitted curve
    const nlohmann::json p = ComputeJson("flood.plf");
    // The three cross-section cells are empty. The row matches only if m_aFitFlows has 14 entries,
    // one per Q column.
    want = {"flood.plf", "plf", "ok", "", "", "", F3(p["m_dFitMean"]), F3(p["m_dFitCv"]), F3(p["m_dFitCs"]),
            F3(p["m_dFitCsCv"])};
    for (const auto& q : p["m_aFitFlows"]) want.push_back(F3(q));
    EXPECT_EQ(rows[3], want);

    EXPECT_EQ(rows[4][1], "plf");
    EXPECT_NE(rows[4][2].find("全部相等"), std::string::npos) << rows[4][2];

    // flood survey, and one computed in part: the warning as status, the
    // undefined values left empty
    const nlohmann::json d = ComputeJson("survey.dcf");
    want = {"survey.dcf", "dcf", "ok", "", "", "", F3(d["m_dMean"]), F3(d["m_dCv"]), F3(d["m_dCs"]), F3(d["m_dCsCv"])};
    for (const auto& q : d["m_aCurveFlows"]) want.push_back(F3(q));
    EXPECT_EQ(rows[5], want);
    EXPECT_EQ(rows[6][1], "dcf");
    // The warning is the status, tested as a prefix; the row still carries the values that are
    // defined.
    EXPECT_EQ(rows[6][2].rfind("Cv为0", 0), 0u) << rows[6][2];
    // With Cv 0, Cs/Cv is infinite; it is left empty and never written as "inf".
    EXPECT_EQ(rows[6][9], "");  // Cs/Cv = inf
    for (const auto& cell : rows[6]) EXPECT_EQ(cell.find("inf"), std::string::npos) << cell;
}

TEST_F(CliSummary, ExitStatusOfTheWorstDocument) {
    // All documents compute, so the status is 0, stderr is empty and there are header + 3 rows.
    CliRun r = Cli("compute t.xtf flood.plf survey.dcf --summary all.csv");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ParseCsv(Slurp("all.csv")).size(), 4u);

    // unreadable files count worse than refused ones, and the rest still computes
    r = Cli("compute junk.xtf equal.plf missing.dcf notes.txt t.xtf --summary some.csv");
    // Unreadable files give 2, which outranks the refused equal.plf (1). t.xtf, listed last, still
    // computes in row 5.
    EXPECT_EQ(r.status, 2);
    const auto rows = ParseCsv(Slurp("some.csv"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5][2], "ok");
    EXPECT_EQ(rows[5][4], "252.409");
    for (const char* name : {"junk.xtf", "equal.plf", "missing.dcf", "notes.txt"}) {
        // Each failed name begins a line after the count line, in the order given.
        EXPECT_NE(r.err.find(std::string("\n") + name + ": "), std::string::npos) << name << "\n" << r.err;
    }
    EXPECT_EQ(r.err.rfind("4 个文档未能计算:\n", 0), 0u) << r.err;
}

// The cases are: several files without --summary, --summary with --json, and --summary with
// --report. Each is bad usage and leaves s.csv absent or empty, which both read as "".
TEST_F(CliSummary, BadUsage) {
    for (const char* args : {"compute t.xtf flood.plf", "compute t.xtf flood.plf --summary s.csv --json",
                             "compute t.xtf --summary s.csv --report r.xtx"}) {
        SCOPED_TRACE(args);
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(Slurp("s.csv"), "");
    }
}
