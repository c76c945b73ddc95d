// Calculator tools on the command line (not yet available).
#include "Cli.h"

namespace hv::cli {
int Calc(const std::string& tool, const std::vector<std::string>&, bool, bool) {
    Err("未知的工具: " + tool);
    return kBadInput;
}
}  // namespace hv::cli
