// hydrovanta-cli make: values the file cannot hold are refused, one message
// naming the member, status 2, no file written; the edges of the range are kept.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace fs = std::filesystem;

namespace {

class CliMake : public hv::test::CliFixture {};

}  // namespace

TEST_F(CliMake, RefusesWhatTheMemberCannotHold) {
    struct Case {
        const char* kind;
        const char* json;
        const char* message;  // part of the one line on stderr
    };
    const Case cases[] = {
        // int32 members
        {"plf", R"({"m_nFloods": 2147483648})", "成员 m_nFloods 的值 2147483648 超出范围"},
        {"plf", R"({"m_nFloods": -2147483649})", "成员 m_nFloods 的值 -2147483649 超出范围"},
        {"xtf", R"({"m_nSectionPoints": 18446744073709551615})", "成员 m_nSectionPoints 的值 18446744073709551615 超出范围"},
        {"xtf", R"({"m_nComputeMode": 1e20})", "成员 m_nComputeMode 的值 1e+20 超出范围"},
        {"dcf", R"({"m_nFreqCount": 2.5})", "成员 m_nFreqCount 的值 2.5 不是整数"},
        {"dcf", R"({"m_bComputed": "1"})", "成员 m_bComputed 的值类型不符"},
        // int32 array elements
        {"plf", R"({"m_aYears": [1998, 4294967297]})", "成员 m_aYears 的第 2 个值 4294967297 超出范围"},
        {"plf", R"({"m_aYears": [-2147483649]})", "成员 m_aYears 的第 1 个值 -2147483649 超出范围"},
        {"plf", R"({"m_aYears": [1998.5]})", "成员 m_aYears 的第 1 个值 1998.5 不是整数"},
        {"plf", R"({"m_aYears": [1998, null]})", "成员 m_aYears 的第 2 个值类型不符"},
        // doubles: JSON text has no infinity; a number beyond the double range is no number
        {"xtf", R"({"m_dSlope": 1e400})", "JSON格式错误"},
        {"xtf", R"({"m_aStations": [0, "1"]})", "成员 m_aStations 的值类型不符"},
        // text GBK cannot carry: one message, not also a type mismatch
        {"dcf", "{\"m_strFileId\": \"\xF0\x9F\x98\x80\"}", "成员 m_strFileId 含有GBK无法表示的字符"},
        {"xtf", R"({"m_nNope": 1})", "未知的成员名: m_nNope"},
        // results of a record not marked computed: the file does not hold them
        {"plf", R"({"m_nFloods": 2, "m_dCvTheory": 18, "m_aYears": [21, 40]})", "成员 m_dCvTheory 的值无法保存在文件中"},
        {"dcf", R"({"m_aFreqFlows": [120.5]})", "成员 m_aFreqFlows 的值无法保存在文件中"},
    };
    for (const Case& c : cases) {
        const hv::test::CliRun r = Cli(std::string("make ") + c.kind + " --from - -o out.doc", c.json);
        EXPECT_EQ(r.status, 2) << c.json;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.json << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.json << ": " << r.err;
        EXPECT_FALSE(fs::exists(m_dir / "out.doc")) << c.json;
    }
}

TEST_F(CliMake, KeepsTheEdgesOfTheRange) {
    const hv::test::CliRun r = Cli("make plf --from - -o edge.plf",
                                   R"({"m_nFloods": -2147483648, "m_bComputed": 2147483647,
                                       "m_aYears": [2147483647, -2147483648, 1998.0, 2e3]})");
    ASSERT_EQ(r.status, 0) << r.err;
    const hv::test::CliRun dump = Cli("dump edge.plf --json");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto j = nlohmann::json::parse(dump.out);
    EXPECT_EQ(j.at("m_nFloods"), -2147483648LL);
    EXPECT_EQ(j.at("m_bComputed"), 2147483647);
    EXPECT_EQ(j.at("m_aYears"), nlohmann::json::parse("[2147483647, -2147483648, 1998, 2000]"));

    // an uncomputed record's results as dump shows them (zero, empty) are what the file gives back
    const hv::test::CliRun empty = Cli("make plf --from - -o empty.plf",
                                       R"({"m_bComputed": 0, "m_dMean": 0, "m_aFitFlows": []})");
    EXPECT_EQ(empty.status, 0) << empty.err;
}
