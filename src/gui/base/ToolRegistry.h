#pragma once
// The 查询 and 工具 commands open one calculator dialog each. Dialogs are
// registered here by command id (by the shell at start-up); a command with no dialog
// registered yet is shown disabled.
#include <functional>

class QWidget;

namespace hv {

using ToolOpener = std::function<void(QWidget* parent)>;

void RegisterTool(int commandId, ToolOpener opener);
bool HasTool(int commandId);
// Opens the dialog of a command modally; false when none is registered.
bool RunTool(int commandId, QWidget* parent);

}  // namespace hv
