// hydrovanta-cli rating: the table against separate single-stage runs of
// compute, its three output forms, and its refusals.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace {

// The helpers build .xtf documents from the trapezoid fixture, changed as each test needs.
class CliRating : public hv::test::CliFixture {
protected:
    // The fixture is parsed again on each call, so callers can change the copy they get.
    nlohmann::json Fixture() const {
        return nlohmann::json::parse(hv::ReadFileBytes(HV_FIXTURES "/xtf/trapezoid.json").value);
    }
    // An ASSERT failure here leaves only this helper; the calling test carries on.
    void Make(const std::string& name, const nlohmann::json& j) {
        Write(name + ".json", j.dump());
        const hv::test::CliRun o = Cli("make xtf --from " + name + ".json -o " + name);
        ASSERT_EQ(o.status, 0) << o.err;
    }
};

}  // namespace

// Each row of the JSON table equals compute --json on the same section with
// the row's stage as the design stage.
TEST_F(CliRating, RowsEqualComputeAtTheirStages) {
    Make("t.xtf", Fixture());
    // Stages from 9.9 by 0.2 reach 10.9. The next step would pass 11, so the end stage 11 is added
    // as the last row: 6 + 1 = 7 rows.
    const hv::test::CliRun o = Cli("rating t.xtf --from 9.9 --to 11 --step 0.2 --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    // There are 10 columns: stage, discharge, mean velocity, area, then discharge and velocity for
    // the left floodplain, the channel and the right floodplain.
    ASSERT_EQ(j.at("columns").size(), 10u);
    const auto& rows = j.at("rows");
    ASSERT_EQ(rows.size(), 7u);  // 9.9 … 10.9, then 11
    EXPECT_EQ(rows.back()[0].get<double>(), 11.0);
    for (const auto& row : rows) {
        const double stage = row[0].get<double>();
        SCOPED_TRACE(stage);
        nlohmann::json doc = Fixture();
        // Compute mode 1 takes m_dKnownValue as the design stage, so each row is checked against a
        // single-stage run.
        doc["m_nComputeMode"] = 1;
        doc["m_dKnownValue"] = stage;
        // s.xtf is rewritten for every row.
        Make("s.xtf", doc);
        const hv::test::CliRun c = Cli("compute s.xtf --json");
        ASSERT_EQ(c.status, 0) << c.err;
        const auto r = nlohmann::json::parse(c.out);
        const auto& z = r.at("m_dZoneResults");
        // Values are compared as JSON numbers with no tolerance, so the table must give the same
        // doubles as compute.
        EXPECT_EQ(row[1], r.at("m_dDesignDischarge"));
        EXPECT_EQ(row[2], r.at("m_dMeanVelocity"));
        // The row's area is the sum of the three zone areas (index 1), added left, channel, right,
        // and compared exactly.
        EXPECT_EQ(row[3].get<double>(), z[0][1].get<double>() + z[1][1].get<double>() + z[2][1].get<double>());
        for (int k = 0; k < 3; ++k) {
            // In each zone result, index 0 is the discharge and index 2 the velocity, placed as
            // pairs from column 4.
            EXPECT_EQ(row[4 + 2 * k], z[k][0]) << k;
            EXPECT_EQ(row[5 + 2 * k], z[k][2]) << k;
        }
    }
}

TEST_F(CliRating, TextAndCsvOverTheWholeSectionByDefault) {
    Make("t.xtf", Fixture());
    const hv::test::CliRun text = Cli("rating t.xtf");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    // lowest point 5 to highest 11 by 0.1: 61 rows under the header
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 62);
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "水位\t断面流量\t断面平均流速\t过水面积\t左滩流量\t左滩流速\t河槽流量\t河槽流速\t右滩流量\t右滩流速");
    // the design stage of the fixture, as compute prints it
    EXPECT_NE(text.out.find("\n10.500\t252.409\t2.589\t97.500\t1.590\t0.254\t248.833\t2.927\t1.987\t0.318\n"),
              std::string::npos);
    // With --from equal to --to there is one row, the same values as the text table at 10.5,
    // separated by commas.
    const hv::test::CliRun csv = Cli("rating t.xtf --from 10.5 --to 10.5 --csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out,
              "水位,断面流量,断面平均流速,过水面积,左滩流量,左滩流速,河槽流量,河槽流速,右滩流量,右滩流速\n"
              "10.500,252.409,2.589,97.500,1.590,0.254,248.833,2.927,1.987,0.318\n");
}

TEST_F(CliRating, RefusalsAndBadUsage) {
    nlohmann::json flat = Fixture();
    // A zero slope is still accepted by make; the refusal only comes when rating runs.
    flat["m_dSlope"] = 0;
    Make("t.xtf", Fixture());
    Make("flat.xtf", flat);
    // Bytes that are no document are unreadable input (status 2), not a refusal.
    Write("junk.xtf", "not a document");
    const struct {
        const char* args;
        int status;
        const char* err;  // start of stderr
    } cases[] = {
        {"rating t.xtf --step 0", 1, "水位步距应大于零!"},
        {"rating t.xtf --from 6 --to 5", 1, "起始水位应不高于终止水位!"},
        {"rating t.xtf --from 4", 1, "设计水位应在[5.000,11.000]范围内!"},
        {"rating t.xtf --to 12", 1, "设计水位应在[5.000,11.000]范围内!"},
        {"rating t.xtf --step 0.00001", 1, "水位个数超过100000,请加大水位步距!"},
        {"rating flat.xtf", 1, "河床比降应大于零!"},
        {"rating junk.xtf", 2, ""},
        {"rating missing.xtf", 2, ""},
        {"rating t.plf", 2, "断面水位流量关系只适用于 .xtf 文档"},
        {"rating t.xtf --step abc", 2, ""},
        {"rating t.xtf --json --csv", 2, ""},
    };
    // Status 1 means the section or range was refused with a message. Status 2 means bad usage or
    // an unreadable file. "rating t.plf" is refused for its extension although no t.plf exists. A
    // 0.00001 step over 5 to 11 would give 600 000 stages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const hv::test::CliRun o = Cli(c.args);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.out, "");
        // rfind(c.err, 0) == 0 tests for a prefix. An empty prefix always matches, so the next
        // check makes sure something was written.
        EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << o.err;
        EXPECT_FALSE(o.err.empty());
    }
    // With --json a refusal still exits 1, but the message comes as an object on stdout.
    const hv::test::CliRun j = Cli("rating flat.xtf --json");
    EXPECT_EQ(j.status, 1);
    EXPECT_EQ(nlohmann::json::parse(j.out).at("message"), "河床比降应大于零!");
}
