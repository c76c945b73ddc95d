// PLF documents on the command line (not yet available).
#include "Cli.h"

namespace hv::cli {

int ComputePlf(const ComputeOptions&) { Err("此版本尚不支持 .plf 文档"); return kBadInput; }
int DumpPlf(const std::string&, bool) { Err("此版本尚不支持 .plf 文档"); return kBadInput; }
int MakePlf(const nlohmann::json&, const std::string&) { Err("此版本尚不支持 .plf 文档"); return kBadInput; }

}  // namespace hv::cli
