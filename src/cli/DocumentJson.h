#pragma once
// Documents as JSON objects keyed by their member names, both ways: what
// `dump --json` prints and what `make` reads. No output and no files here, so
// that the conversion can also be driven directly (the fuzz targets do).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/Refusal.h"

namespace hv {
class CXTFDoc;
class CPLFDoc;
class CDCFDoc;
}  // namespace hv

namespace hv::cli {

// The three document kinds (None: a path of no known kind).
enum class DocKind { None, Xtf, Plf, Dcf };

// A document's members by name, for dump and make.
using FieldRef = std::variant<std::int32_t*, double*, std::string*, std::vector<double>*,
                              std::vector<std::int32_t>*>;
using FieldList = std::vector<std::pair<std::string, FieldRef>>;

FieldList XtfFields(CXTFDoc& d);
FieldList PlfFields(CPLFDoc& d);
FieldList DcfFields(CDCFDoc& d);

nlohmann::json NumberJson(double v);  // non-finite → string
nlohmann::json FieldsToJson(const FieldList& fields);

// Sets the members named in j. Refused with one message naming the member for
// an unknown key, a value of the wrong type, a non-integer or a value outside
// the range of an integer member (or array element), and text GBK cannot carry.
Refusal FieldsFromJson(const nlohmann::json& j, const FieldList& fields);

// The document file that `make` writes for JSON text: the bytes, or the
// message for the user (malformed JSON, not an object, a refused member, a
// record the file layout cannot hold).
Checked<std::string> DocumentBytesFromJson(DocKind kind, const std::string& text);

}  // namespace hv::cli
