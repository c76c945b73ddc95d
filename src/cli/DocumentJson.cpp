/*
 * Maps the three document types to and from JSON by member name. Each *Fields function lists a
 * document's members as name and pointer pairs; FieldsToJson reads through those pointers, and
 * FieldsFromJson writes through them with type and range checks. DocumentBytesFromJson parses the
 * text, fills a fresh document of the given kind and runs that kind's consistency check. It then
 * serialises the document and reads the bytes back to confirm that every value given survives.
 * Non-finite doubles become "%.3f" text in JSON, and strings are converted between GBK and UTF-8.
 */
#include "DocumentJson.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/DocumentIo.h"
#include "common/Gbk.h"
#include "frequency/CPLFDoc.h"
#include "survey/CDCFDoc.h"
#include "xtf/CXTFDoc.h"

namespace hv::cli {

// The pointers point into d, so the list is valid only while d lives. The order here is the order
// a dump prints.
FieldList XtfFields(CXTFDoc& d) {
    return {
        {"m_strFileId", &d.m_strFileId},
        {"m_nCoordinateMode", &d.m_nCoordinateMode},
        {"m_dRoughLeft", &d.m_dRoughLeft},
        {"m_dRoughChannel", &d.m_dRoughChannel},
        {"m_dRoughRight", &d.m_dRoughRight},
        {"m_dSlope", &d.m_dSlope},
        {"m_nSectionPoints", &d.m_nSectionPoints},
        {"m_nLeftPoints", &d.m_nLeftPoints},
        {"m_nRightPoints", &d.m_nRightPoints},
        {"m_dHorizontalStep", &d.m_dHorizontalStep},
        {"m_dVerticalStep", &d.m_dVerticalStep},
        {"m_dPrecision", &d.m_dPrecision},
        {"m_nComputeMode", &d.m_nComputeMode},
        {"m_dKnownValue", &d.m_dKnownValue},
        {"m_aStations", &d.m_aStations},
        {"m_aElevations", &d.m_aElevations},
    };
}

FieldList PlfFields(CPLFDoc& d) {
    return {
        {"m_strFileId", &d.m_strFileId},
        {"m_nFloods", &d.m_nFloods},
        {"m_dCsCvInput", &d.m_dCsCvInput},
        {"m_aYears", &d.m_aYears},
        {"m_aFlows", &d.m_aFlows},
        {"m_bComputed", &d.m_bComputed},
        {"m_dMean", &d.m_dMean},
        {"m_dCsCvTheory", &d.m_dCsCvTheory},
        {"m_dCvTheory", &d.m_dCvTheory},
        {"m_dCsTheory", &d.m_dCsTheory},
        {"m_dFitMean", &d.m_dFitMean},
        {"m_dFitCsCv", &d.m_dFitCsCv},
        {"m_dFitCv", &d.m_dFitCv},
        {"m_dFitCs", &d.m_dFitCs},
        {"m_aSortedFlows", &d.m_aSortedFlows},
        {"m_aEmpiricalFreq", &d.m_aEmpiricalFreq},
        {"m_aDesignFreq", &d.m_aDesignFreq},
        {"m_aTheoryFlows", &d.m_aTheoryFlows},
        {"m_aFitFlows", &d.m_aFitFlows},
        {"m_nSurveyYears", &d.m_nSurveyYears},
        {"m_aExtraYears", &d.m_aExtraYears},
        {"m_aExtraFlows", &d.m_aExtraFlows},
    };
}

FieldList DcfFields(CDCFDoc& d) {
    return {
        {"m_strFileId", &d.m_strFileId},
        {"m_nCombination", &d.m_nCombination},
        {"m_nMode", &d.m_nMode},
        {"m_dMean", &d.m_dMean},
        {"m_dCsCv", &d.m_dCsCv},
        {"m_dCs", &d.m_dCs},
        {"m_dCv", &d.m_dCv},
        {"m_dQ1", &d.m_dQ1},
        {"m_dQ2", &d.m_dQ2},
        {"m_dQ3", &d.m_dQ3},
        {"m_nFreqCount", &d.m_nFreqCount},
        {"m_dKnownP", &d.m_dKnownP},
        {"m_dKnownQp", &d.m_dKnownQp},
        {"m_aFreq", &d.m_aFreq},
        {"m_bComputed", &d.m_bComputed},
        {"m_aFreqFlows", &d.m_aFreqFlows},
        {"m_aDesignFreq", &d.m_aDesignFreq},
        {"m_aCurveFlows", &d.m_aCurveFlows},
    };
}

// JSON numbers cannot be NaN or infinite, so such a value becomes its "%.3f" text from snprintf,
// while finite values stay numbers.
nlohmann::json NumberJson(double v) {
    if (std::isfinite(v)) return v;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return std::string(buf);
}

nlohmann::json FieldsToJson(const FieldList& fields) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& field : fields) {
        const std::string& name = field.first;  // not a structured binding: clang 14 cannot capture one
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                // The branch is chosen at compile time from the pointed-to type of each variant
                // alternative.
                if constexpr (std::is_same_v<T, double>) {
                    j[name] = NumberJson(*p);
                } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                    nlohmann::json a = nlohmann::json::array();
                    for (double v : *p) a.push_back(NumberJson(v));
                    j[name] = a;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // document strings are GBK bytes; show them as UTF-8 when they decode
                    auto u = Gbk::Decode(*p);
                    // Bytes that do not decode as GBK show as "?", so a dump never fails on them.
                    j[name] = u ? *u : std::string("?");
                } else {
                    // Every other alternative, the 32-bit integers and their arrays, is stored as
                    // JSON directly.
                    j[name] = *p;
                }
            },
            field.second);
    }
    return j;
}

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// An integer member's value from a JSON number. JSON has a single kind of
// number, so 3 and 3.0 are the same value; 3.5 is no integer, and a value the
// 32-bit member cannot hold is refused rather than wrapped. what is the
// message's subject: "成员 m_nFloods 的值", "成员 m_aYears 的第 2 个值".
Checked<std::int32_t> ToInt32(const nlohmann::json& v, const std::string& what) {
    const std::string range = "超出范围(应为 -2147483648 至 2147483647 之间的整数)";
    // nlohmann reports non-negative integers as unsigned, so only the upper bound is checked:
    // 3000000000 exceeds 2147483647 and is refused.
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(kIntMax)) return Refused<std::int32_t>(what + " " + v.dump() + " " + range);
        return Accepted(static_cast<std::int32_t>(u));
    }
    if (v.is_number_integer()) {
        const std::int64_t i = v.get<std::int64_t>();
        if (i < kIntMin || i > kIntMax) return Refused<std::int32_t>(what + " " + v.dump() + " " + range);
        return Accepted(static_cast<std::int32_t>(i));
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 3.0 passes as 3, while 3.5 is refused as not an integer. The integer test comes before
        // the range test, so 1e20 is reported as out of range.
        if (!std::isfinite(d) || d != std::trunc(d))
            return Refused<std::int32_t>(what + " " + v.dump() + " 不是整数");
        if (d < static_cast<double>(kIntMin) || d > static_cast<double>(kIntMax))
            return Refused<std::int32_t>(what + " " + v.dump() + " " + range);
        return Accepted(static_cast<std::int32_t>(d));
    }
    // Text, booleans, null, objects and arrays are all refused as the wrong type.
    return Refused<std::int32_t>(what + "类型不符(应为整数)");
}

}  // namespace

Refusal FieldsFromJson(const nlohmann::json& j, const FieldList& fields) {
    // Members missing from the JSON keep the document's own values. The first refusal stops the
    // loop, and members written before it stay changed.
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        // A linear search by name; a key matching no member is refused.
        auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == key; });
        if (it == fields.end()) return "未知的成员名: " + key;
        const std::string member = "成员 " + it->first;
        const std::string mismatch = member + " 的值类型不符";
        const Refusal refused = std::visit(
            [&](auto* p) -> Refusal {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, double>) {
                    // Any JSON number, integer or not, is accepted for a double member.
                    if (!value.is_number()) return mismatch + "(应为数值)";
                    *p = value.get<double>();
                } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                    if (!value.is_array()) return mismatch + "(应为数值数组)";
                    // The array is built in a temporary and assigned only after every element
                    // passes, so a bad element leaves the member unchanged.
                    std::vector<double> a;
                    a.reserve(value.size());
                    for (const auto& e : value) {
                        if (!e.is_number()) return mismatch + "(应为数值数组)";
                        a.push_back(e.get<double>());
                    }
                    *p = std::move(a);
                } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
                    if (!value.is_array()) return mismatch + "(应为整数数组)";
                    std::vector<std::int32_t> a;
                    a.reserve(value.size());
                    for (const auto& e : value) {
                        // Elements are numbered from 1, so the third element is reported as "第 3
                        // 个值".
                        const std::string element = member + " 的第 " + std::to_string(a.size() + 1) + " 个值";
                        const Checked<std::int32_t> n = ToInt32(e, element);
                        if (!n) return n.refusal;
                        a.push_back(n.value);
                    }
                    *p = std::move(a);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    if (!value.is_string()) return mismatch + "(应为文字)";
                    // The UTF-8 text is converted to GBK for the document, and text with
                    // characters GBK cannot represent is refused.
                    auto g = Gbk::Encode(value.get<std::string>());
                    if (!g) return member + " 含有GBK无法表示的字符";
                    *p = std::move(*g);
                } else {
                    // The remaining alternative is a single 32-bit integer member.
                    const Checked<std::int32_t> n = ToInt32(value, member + " 的值");
                    if (!n) return n.refusal;
                    *p = n.value;
                }
                return std::nullopt;
            },
            it->second);
        if (refused) return refused;
    }
    return std::nullopt;
}

namespace {

template <class Doc>
Checked<std::string> Bytes(const nlohmann::json& j, FieldList (*fields)(Doc&), Refusal (*check)(const Doc&)) {
    // A fresh document per call, so the result holds only its defaults plus the members the JSON
    // gave.
    Doc doc;
    if (Refusal r = FieldsFromJson(j, fields(doc))) return Refused<std::string>(std::move(*r));
    // The check is optional; Xtf passes nullptr.
    if (check)
        if (Refusal r = check(doc)) return Refused<std::string>(std::move(*r));
    std::string bytes = DocumentBytes(doc);

    // Every value given must come back from the file. A record not marked
    // computed holds no results, so a result given for it would be lost.
    Doc back;
    // The bytes just produced are read back into a second document, and a failed load is refused.
    if (!LoadDocumentBytes(bytes, back, false).ok()) return Refused<std::string>("生成的文档无法读回");
    // Only keys present in the input are compared, and at() cannot miss because FieldsFromJson has
    // already refused unknown keys. Example: m_bComputed 0 with a nonzero m_dMean writes the mean,
    // but it reads back as a different value, so the document is refused with the hint below.
    const nlohmann::json wrote = FieldsToJson(fields(doc)), read = FieldsToJson(fields(back));
    for (const auto& item : j.items()) {
        if (wrote.at(item.key()) == read.at(item.key())) continue;
        std::string why = "成员 " + item.key() + " 的值无法保存在文件中";
        if (doc.m_bComputed == 0) why += ": m_bComputed 为0时文件不保存计算结果,此成员应省略或为0(数组为空)";
        return Refused<std::string>(why);
    }
    return Accepted(std::move(bytes));
}

// Each extraordinary flood has a year and a discharge.
Refusal CheckPlf(const CPLFDoc& doc) {
    // Extraordinary years and flows are paired by index, so their counts must match.
    if (doc.m_aExtraYears.size() != doc.m_aExtraFlows.size())
        return "m_aExtraYears 与 m_aExtraFlows 的个数须相同";
    return std::nullopt;
}

// A computed survey record always ends in 14 (frequency, discharge) pairs.
Refusal CheckDcf(const CDCFDoc& doc) {
    constexpr std::size_t kPoints = CDCFDoc::kCurvePoints;
    // The curve length is required only when the record is marked computed; an uncomputed record
    // may carry empty arrays.
    if (doc.m_bComputed != 0 && (doc.m_aDesignFreq.size() != kPoints || doc.m_aCurveFlows.size() != kPoints))
        return "m_bComputed 不为0时, m_aDesignFreq 和 m_aCurveFlows 须各有14个值";
    return std::nullopt;
}

}  // namespace

Checked<std::string> DocumentBytesFromJson(DocKind kind, const std::string& text) {
    nlohmann::json j;
    // Malformed text becomes a refusal carrying the parser's message instead of an exception.
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Refused<std::string>(std::string("JSON格式错误: ") + e.what());
    }
    // The top level must be an object, since members are looked up by key; an array or a bare
    // number is refused.
    if (!j.is_object()) return Refused<std::string>("JSON应为一个对象");
    // Any nlohmann exception raised while filling or comparing members becomes a refusal instead
    // of ending the program.
    try {
        switch (kind) {
        case DocKind::Xtf: return Bytes<CXTFDoc>(j, XtfFields, nullptr);
        case DocKind::Plf: return Bytes<CPLFDoc>(j, PlfFields, CheckPlf);
        case DocKind::Dcf: return Bytes<CDCFDoc>(j, DcfFields, CheckDcf);
        case DocKind::None: break;
        }
    } catch (const nlohmann::json::exception& e) {
        return Refused<std::string>(std::string("JSON内容错误: ") + e.what());
    }
    // Reached only for DocKind::None, since every other kind returns inside the switch.
    return Refused<std::string>("未知的文档类型");
}

}  // namespace hv::cli
