/*
 * Tool commands go to the registry; SetTitle stores the title before emitting titleChanged.
 */
#include "app/CDocumentView.h"

#include "app/ToolRegistry.h"

namespace hv {

void CDocumentView::OnToolCommand(int commandId) { RunTool(commandId, this); }

void CDocumentView::SetTitle(const QString& title) {
    m_title = title;
    emit titleChanged(title);
}

}  // namespace hv
