/*
 * Keeps one process-wide map from command id to dialog opener. Registering an id again replaces
 * its opener, and running an unregistered id opens nothing and returns false.
 */
#include "base/ToolRegistry.h"

#include <map>

namespace hv {

namespace {
std::map<int, ToolOpener>& Registry() {
    static std::map<int, ToolOpener> r;
    return r;
}
}  // namespace

void RegisterTool(int commandId, ToolOpener opener) { Registry()[commandId] = std::move(opener); }
bool HasTool(int commandId) { return Registry().count(commandId) != 0; }

bool RunTool(int commandId, QWidget* parent) {
    auto it = Registry().find(commandId);
    if (it == Registry().end()) return false;
    it->second(parent);
    return true;
}

}  // namespace hv
