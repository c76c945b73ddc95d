// hydrovanta-cli calc: each tool from the dialog's opening state, keys that
// change it, JSON output, the tool's key list, refusals and bad usage.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliFixture.h"

namespace fs = std::filesystem;

namespace {

// Fixture whose Calc prefixes the arguments with the calc subcommand; each call yields the exit
// status and the captured stdout and stderr.
class CliCalc : public hv::test::CliFixture {
protected:
    // Runs "hydrovanta-cli calc ARGS" (ARGS already quoted as needed).
    hv::test::CliRun Calc(const std::string& args) const { return Cli("calc " + args); }
};

// Every case must exit 0 with nothing on stderr and print exactly the given label-tab-value lines,
// numbers to three decimals.
TEST_F(CliCalc, OpeningStateAndChangedKeysPrintTheDialogsFields) {
    struct Case {
        const char* args;
        const char* out;
    };
    // The ignored-key cases print exactly their tools' opening outputs: box-culvert B=9 L=100 Hd=7
    // gives the same twelve lines as plain box-culvert, and general-scour passes with a
    // non-numeric IL because cohesive is 0.
    const Case cases[] = {
        {"box-culvert",
         "涵前水深\t2.500\n涵底纵坡\t0.000\n涵身净高\t1.930\n涵洞净跨\t2.960\n临界水深\t1.609\n临界流速\t3.887\n"
         "临界坡度\t0.547\n收缩水深\t1.448\n收缩流速\t4.319\n最大坡度\t0.809\n出口水深\t0.000\n出口流速\t0.000\n"},
        {"box-culvert B_user=1 B=2.960 i_user=1 i=1",
         "涵前水深\t2.500\n涵底纵坡\t1.000\n涵身净高\t1.931\n涵洞净跨\t2.960\n临界水深\t1.609\n临界流速\t3.888\n"
         "临界坡度\t0.547\n收缩水深\t1.448\n收缩流速\t4.319\n最大坡度\t0.809\n出口水深\t1.284\n出口流速\t4.868\n"},
        {"box-culvert type=半压力式",
         "涵前水深\t2.500\n涵底纵坡\t0.000\n涵身净高\t2.261\n涵洞净跨\t3.031\n临界水深\t1.560\n临界流速\t3.912\n"
         "临界坡度\t0.556\n收缩水深\t1.356\n收缩流速\t4.500\n最大坡度\t0.810\n出口水深\t0.000\n出口流速\t0.000\n"},
        {"bridge-opening", "桥孔净长\t111.700\n"},
        {"bridge-opening type=0", "桥孔净长\t102.764\n"},
        {"bridge-opening type=游荡性河段 separable=0 wide=1 I=0.5 d=2", "桥孔净长\t764.874\n"},
        {"general-scour", "河槽一般冲刷深度\t15.076\n河滩一般冲刷深度\t3.007\n"},
        {"general-scour cohesive=1 IL=0.5 htq=2.0", "河槽一般冲刷深度\t16.194\n河滩一般冲刷深度\t3.235\n"},
        {"general-scour rho=0.5", "河槽一般冲刷深度\t16.212\n河滩一般冲刷深度\t3.007\n"},
        {"non-uniform-flow", "洪峰流量\t10683.714\n"},
        {"non-uniform-flow change=向下游突然扩散 reach=1", "洪峰流量\t12084.075\n"},
        {"rapids", "临界流量\t61653.757\n临界比降\t0.439\n"},
        {"rapids Ak=300 Bk=100 Rk=2.5", "临界流量\t1627.483\n临界比降\t0.272\n"},  // wide: R = hk = 3
        {"constriction", "洪峰流量\t10705.378\n"},
        {"constriction L=0", "洪峰流量\t20450.325\n"},
        // Three spans of 0.6 m piers; the flow state printed as its word.
        {"small-bridge", "流态类型\t淹没出流\n桥前水深\t1.678\n桥孔长度\t15.325\n梁底标高\t82.178\n桥面标高\t82.458\n"},
        {"small-bridge multi=0", "流态类型\t淹没出流\n桥前水深\t1.678\n桥孔长度\t14.125\n梁底标高\t82.178\n桥面标高\t82.458\n"},
        {"small-bridge ht=0.5 Zmin=0",
         "流态类型\t自由出流\n桥前水深\t0.732\n桥孔长度\t33.534\n梁底标高\t0.000\n桥面标高\t0.000\n"},
        {"deck-elevation", "雍水高度\t0.195\n波浪高度\t0.470\n河湾超高\t0.000\n计算水位\t64.060\n桥面标高\t66.450\n"},
        // vM = vc on soft soil, η 0.15, a bend of 200 m over R 1000 m
        {"deck-elevation soil=0 ratio=3 B=200 R=1000",
         "雍水高度\t0.428\n波浪高度\t0.470\n河湾超高\t0.138\n计算水位\t64.315\n桥面标高\t66.705\n"},
        {"local-scour", "桥墩局部冲刷深度\t2.588\n桥墩总冲刷深度\t17.758\n最低冲刷线标高\t45.892\n"},
        {"local-scour cohesive=1 IL=0.5", "桥墩局部冲刷深度\t1.767\n桥墩总冲刷深度\t16.937\n最低冲刷线标高\t46.713\n"},
        // Keys the dialog would not read in this state are accepted and ignored:
        // a span and a length while the span is computed in free-surface flow,
        // the liquidity index on a non-cohesive bed.
        {"box-culvert B=9 L=100 Hd=7",
         "涵前水深\t2.500\n涵底纵坡\t0.000\n涵身净高\t1.930\n涵洞净跨\t2.960\n临界水深\t1.609\n临界流速\t3.887\n"
         "临界坡度\t0.547\n收缩水深\t1.448\n收缩流速\t4.319\n最大坡度\t0.809\n出口水深\t0.000\n出口流速\t0.000\n"},
        {"general-scour IL=abc htq=5", "河槽一般冲刷深度\t15.076\n河滩一般冲刷深度\t3.007\n"},
        {"small-bridge multi=0 N=9 t=5", "流态类型\t淹没出流\n桥前水深\t1.678\n桥孔长度\t14.125\n梁底标高\t82.178\n桥面标高\t82.458\n"},
        {"deck-elevation soil=2 vc=99", "雍水高度\t0.250\n波浪高度\t0.470\n河湾超高\t0.000\n计算水位\t64.088\n桥面标高\t66.478\n"},
        // Pressure flow holds the span toggle on "自定" whatever is given.
        {"box-culvert type=2 B_user=0 i_user=0 B=2.96 i=1 L=20",
         "涵前水深\t2.614\n涵底纵坡\t1.000\n涵身净高\t1.389\n涵洞净跨\t2.960\n临界水深\t0.000\n临界流速\t0.000\n"
         "临界坡度\t0.000\n收缩水深\t0.000\n收缩流速\t0.000\n最大坡度\t1.408\n出口水深\t0.000\n出口流速\t0.000\n"},
    };
    // The arguments are streamed into each failure message so a failing row can be found in the
    // table.
    for (const Case& c : cases) {
        const hv::test::CliRun r = Calc(c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
}

// JSON results are keyed by the outputs' short names rather than their labels.
TEST_F(CliCalc, JsonKeyedByOutputInDialogOrder) {
    hv::test::CliRun r = Calc("box-culvert --json");
    ASSERT_EQ(r.status, 0) << r.err;
    // ordered_json keeps keys in output order, which the key list below checks; it is the same
    // order as the text lines of the first case above.
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"H", "i", "Hd", "B", "hk", "vk", "ik", "hc", "vc", "imax", "ho", "vo"}));
    // Numbers are compared within 5e-4, half the last decimal the text form shows, while the zero
    // outlet depth must be exactly 0.
    EXPECT_NEAR(j["B"].get<double>(), 2.960, 5e-4);
    EXPECT_EQ(j["ho"].get<double>(), 0.0);

    // An alluvial fan with an empty slope has no opening length: refused by
    // name, never shown as "inf".
    r = Calc("bridge-opening type=5 --json");
    // A refusal exits 1, writes the JSON message object on stdout and the plain message on stderr.
    EXPECT_EQ(r.status, 1) << r.out;
    // Plain json here because this object is compared as a whole, where key order does not matter.
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"({"message": "请输入河床比降!"})"));
    EXPECT_EQ(r.err, "请输入河床比降!\n");

    // The flow state is its word.
    r = Calc("small-bridge ht=0.5 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::ordered_json s = nlohmann::ordered_json::parse(r.out);
    keys.clear();
    for (const auto& [k, v] : s.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"flow", "H", "Lb", "Zb", "Zd"}));
    EXPECT_EQ(s["flow"], "自由出流");
    EXPECT_NEAR(s["Lb"].get<double>(), 33.534, 5e-4);
}

// Each refusal is checked twice: text mode leaves stdout empty and puts only the message on
// stderr, and --json gives the same message as the sole field of an object, both with status 1.
TEST_F(CliCalc, RefusalsGiveTheMessageAndStatusOne) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"box-culvert type=2 B=2", "所选跨经过小,请重新输入!"},
        {"box-culvert type=有压力式", "所选跨经过小,请重新输入!"},  // empty span
        {"general-scour cohesive=1", "粘性土液性指数应在0.16～1.19范围内"},  // empty index
        {"general-scour cohesive=1 IL=1.2", "粘性土液性指数应在0.16～1.19范围内"},
        {"local-scour cohesive=1", "此处液性指数应在0.16～1.48范围内!"},  // empty index
        {"local-scour cohesive=1 IL=1.5", "此处液性指数应在0.16～1.48范围内!"},
    };
    for (const Case& c : cases) {
        hv::test::CliRun r = Calc(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, std::string(c.message) + "\n") << c.args;
        r = Calc(std::string(c.args) + " --json");
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"message", c.message}})) << c.args;
    }
}

// Status 2 marks usage errors, with stdout empty and something on stderr: no tool, an unknown tool
// or key, a type index past the three choices, an argument without =, a non-digit or negative
// count. N=abc fails here while IL=abc passes above because multi defaults to 1, so N is read.
TEST_F(CliCalc, BadUsageGivesStatusTwo) {
    for (const char* args : {"", "no-such-tool", "box-culvert X=1", "box-culvert type=3", "box-culvert raised=2",
                             "bridge-opening Qp", "general-scour reach=山区",
                             // the span count takes digits only, as its field does
                             "small-bridge N=2.5", "small-bridge N=-1", "small-bridge N=abc"}) {
        const hv::test::CliRun r = Calc(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err, "") << args;
    }
}

TEST_F(CliCalc, HelpWithoutAToolListsTheTools) {
    const hv::test::CliRun r = Calc("--help");
    EXPECT_EQ(r.status, 0);
    // All nine tools must appear somewhere in the help text.
    for (const char* tool : {"box-culvert", "non-uniform-flow", "rapids", "constriction", "bridge-opening", "small-bridge",
                             "deck-elevation", "general-scour", "local-scour"})
        EXPECT_NE(r.out.find(tool), std::string::npos) << r.out;
}

TEST_F(CliCalc, HelpListsKeysDefaultsAndChoices) {
    hv::test::CliRun r = Calc("box-culvert --help --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    // box-culvert has twelve inputs, and its twelve outputs match the keys of the JSON result
    // above.
    ASSERT_EQ(j["inputs"].size(), 12u);
    // Looks up an input by key; an absent key yields null JSON, so the comparisons below fail
    // instead of matching by accident.
    auto input = [&](const std::string& key) {
        for (const auto& e : j["inputs"])
            if (e["key"] == key) return e;
        return nlohmann::json();
    };
    EXPECT_EQ(input("Q"), nlohmann::json::parse(R"({"key": "Q", "label": "设计流量", "kind": "number", "default": "18.50",
                                                 "choices": [], "unit": "m^3/s", "range": "positive",
                                                 "read_when": null})"));
    // L's default is the empty string, consistent with L being read only under pressure flow.
    EXPECT_EQ(input("L")["default"], "");
    EXPECT_EQ(input("type"), nlohmann::json::parse(R"({"key": "type", "label": "涵洞类型", "kind": "choice",
                                 "default": 0, "choices": ["无压力式", "半压力式", "有压力式"],
                                 "unit": "", "read_when": null})"));
    // The states in which a key is read; in others a value given is ignored.
    EXPECT_EQ(input("L")["read_when"], nlohmann::json::parse(R"([{"type": [2]}])"));
    EXPECT_EQ(input("B")["read_when"], nlohmann::json::parse(R"([{"B_user": [1]}])"));
    // B_user is forced to 1 while type is 2, which is why the pressure-flow case above, given
    // B_user=0, still uses B as the 2.960 span.
    EXPECT_EQ(input("B_user")["locked_when"], nlohmann::json::parse(R"({"when": [{"type": [2]}], "value": 1})"));
    EXPECT_EQ(input("raised")["label"], "进水口升高式");
    EXPECT_EQ(input("raised")["default"], 1);
    EXPECT_EQ(input("B_user")["label"], "涵洞净跨 反算/自定");
    EXPECT_EQ(input("B_user")["kind"], "toggle");
    ASSERT_EQ(j["outputs"].size(), 12u);
    EXPECT_EQ(j["outputs"][0], nlohmann::json::parse(R"({"key": "H", "label": "涵前水深", "unit": "m", "kind": "number"})"));
    EXPECT_EQ(j["outputs"][11], nlohmann::json::parse(R"({"key": "vo", "label": "出口流速", "unit": "m/s", "kind": "number"})"));

    r = Calc("general-scour --help");
    ASSERT_EQ(r.status, 0) << r.err;
    // Text help is one tab-separated line per key: key, label, kind, default, then range, choices
    // or read condition when present; outputs give key, label and unit.
    EXPECT_NE(r.out.find("λ (lambda)\t阻过水面积比\t数值\t默认 0.03\t不小于零\t读取条件: cohesive=0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("sediment\t河床泥沙类型\t选项\t默认 1\t0 细砂, 1 中砂, 2 粗砂"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("cohesive\t非粘土/粘性土\t开关\t默认 0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hpc\t河槽一般冲刷深度\tm\n"), std::string::npos) << r.out;

    // A count, and a toggle whose pressed state gives the fields it controls.
    r = Calc("small-bridge --help --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json sb = nlohmann::json::parse(r.out);
    // N is the tenth input, an integer read only when multi, the ninth input, is 1, which is its
    // default.
    EXPECT_EQ(sb["inputs"][9], nlohmann::json::parse(R"({"key": "N", "label": "小桥孔数", "kind": "integer", "default": "3",
                                                      "choices": [], "unit": "", "range": "positive",
                                                      "read_when": [{"multi": [1]}]})"));
    EXPECT_EQ(sb["inputs"][8]["label"], "单孔小桥/多孔小桥");
    EXPECT_EQ(sb["inputs"][8]["default"], 1);
    EXPECT_EQ(sb["outputs"][0], nlohmann::json::parse(R"({"key": "flow", "label": "流态类型", "unit": "", "kind": "text"})"));
    r = Calc("small-bridge --help");
    // The same rule appears in text help as its read condition.
    EXPECT_NE(r.out.find("N\t小桥孔数\t整数\t默认 3\t应大于零\t读取条件: multi=1\n"), std::string::npos) << r.out;
    r = Calc("local-scour --help");
    EXPECT_NE(r.out.find("cohesive\t粘土液性指数 非粘土/粘性土\t开关\t默认 0\n"), std::string::npos) << r.out;
}

}  // namespace
