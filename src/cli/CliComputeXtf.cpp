// Cross-section computation on the command line (not yet available).
#include "Cli.h"

namespace hv::cli {
int ComputeXtf(const ComputeOptions&) { Err("此版本尚不支持计算 .xtf 文档"); return kBadInput; }
}  // namespace hv::cli
