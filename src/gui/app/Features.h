#pragma once
// What the program has: the form view of every document type (Views.cpp) and
// the dialog behind every 查询 and 工具 command (Tools.cpp). The shell calls
// these once at start-up; the feature folders know nothing of the shell.

namespace hv {

void RegisterDocumentViews();
void RegisterAllTools();

}  // namespace hv
