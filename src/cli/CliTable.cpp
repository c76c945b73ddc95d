// Reference tables on the command line (not yet available).
#include "Cli.h"

namespace hv::cli {
int Table(const std::string& name, bool) {
    Err("未知的表格: " + name);
    return kBadInput;
}
}  // namespace hv::cli
