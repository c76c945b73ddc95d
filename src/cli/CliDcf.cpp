// DCF documents on the command line (not yet available).
#include "Cli.h"

namespace hv::cli {

int ComputeDcf(const ComputeOptions&) { Err("此版本尚不支持 .dcf 文档"); return kBadInput; }
int DumpDcf(const std::string&, bool) { Err("此版本尚不支持 .dcf 文档"); return kBadInput; }
int MakeDcf(const nlohmann::json&, const std::string&) { Err("此版本尚不支持 .dcf 文档"); return kBadInput; }

}  // namespace hv::cli
