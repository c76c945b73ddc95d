/*
 * Command-line JSON helpers. ArrayJson maps each double through NumberJson. PrintFieldList prints
 * a field list as "name<TAB>value" lines from its JSON form.
 */
#include <iostream>

#include "Cli.h"
#include "common/TextNumber.h"

namespace hv::cli {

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
                // In arrays, integers print as themselves, other numbers as "%.3f", and text as
                // is. A non-finite double arrives here as NumberJson's text.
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
