#include <iostream>

#include "Cli.h"
#include "common/Gbk.h"
#include "common/TextNumber.h"

namespace hv::cli {

nlohmann::json FieldsToJson(const FieldList& fields) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [name, ref] : fields) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, double>) {
                    j[name] = NumberJson(*p);
                } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                    nlohmann::json a = nlohmann::json::array();
                    for (double v : *p) a.push_back(NumberJson(v));
                    j[name] = a;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // document strings are GBK bytes; show them as UTF-8 when they decode
                    auto u = Gbk::Decode(*p);
                    j[name] = u ? *u : std::string("?");
                } else {
                    j[name] = *p;
                }
            },
            ref);
    }
    return j;
}

bool FieldsFromJson(const nlohmann::json& j, const FieldList& fields) {
    for (const auto& [key, value] : j.items()) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == key; });
        if (it == fields.end()) {
            Err("未知的成员名: " + key);
            return false;
        }
        const std::string& name = it->first;
        bool ok = true;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, double>) {
                    if (!value.is_number()) ok = false;
                    else *p = value.get<double>();
                } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                    if (!value.is_array()) { ok = false; return; }
                    p->clear();
                    for (const auto& e : value) {
                        if (!e.is_number()) { ok = false; return; }
                        p->push_back(e.get<double>());
                    }
                } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
                    if (!value.is_array()) { ok = false; return; }
                    p->clear();
                    for (const auto& e : value) {
                        if (!e.is_number_integer()) { ok = false; return; }
                        p->push_back(e.get<std::int32_t>());
                    }
                } else if constexpr (std::is_same_v<T, std::string>) {
                    if (!value.is_string()) { ok = false; return; }
                    auto g = Gbk::Encode(value.get<std::string>());
                    if (!g) { Err(name + ": 含有GBK无法表示的字符"); ok = false; return; }
                    *p = *g;
                } else {
                    if (!value.is_number_integer()) ok = false;
                    else *p = value.get<std::int32_t>();
                }
            },
            it->second);
        if (!ok) {
            Err("成员 " + name + " 的值类型不符");
            return false;
        }
    }
    return true;
}

nlohmann::json ArrayJson(const std::vector<double>& a) {
    nlohmann::json j = nlohmann::json::array();
    for (double v : a) j.push_back(NumberJson(v));
    return j;
}

void PrintFieldList(const FieldList& fields) {
    const nlohmann::json j = FieldsToJson(fields);
    for (const auto& [name, ref] : fields) {
        std::cout << name << '\t';
        const auto& v = j[name];
        if (v.is_array()) {
            bool first = true;
            for (const auto& e : v) {
                if (!first) std::cout << ' ';
                first = false;
                if (e.is_number_integer()) std::cout << e.dump();
                else if (e.is_number()) std::cout << hv::Format("%.3f", e.get<double>());
                else std::cout << e.get<std::string>();
            }
        } else if (v.is_number_float()) {
            std::cout << hv::Format("%.3f", v.get<double>());
        } else if (v.is_string()) {
            std::cout << v.get<std::string>();
        } else {
            std::cout << v.dump();
        }
        std::cout << '\n';
    }
}

}  // namespace hv::cli
