/*
 * Hosts one document view in a fixed-size MDI subwindow that mirrors the view's title and modified
 * flag, and asks about unsaved changes before closing. SetView installs the view, wires its
 * signals, then fixes the frame to the view's preferred size; QuerySaveModified is also used by
 * the main frame on exit.
 */
#include "app/CChildFrame.h"

#include <QCloseEvent>
#include <QLayout>

#include "base/CDocumentView.h"
#include "base/UiServices.h"

namespace hv {

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    // A fixed frame: title, system menu, minimize and close, but no maximize box.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing deletes the frame and, as its child, the view.
    setAttribute(Qt::WA_DeleteOnClose);
}

void CChildFrame::SetView(CDocumentView* view) {
    setWidget(view);
    // "[*]" marks where the modified marker shows.
    setWindowTitle(view->Title() + QStringLiteral("[*]"));
    connect(view, &CDocumentView::titleChanged, this,
            [this](const QString& title) { setWindowTitle(title + QStringLiteral("[*]")); });
    connect(view, &CDocumentView::modifiedChanged, this, &QWidget::setWindowModified);
    adjustSize();
    // adjustSize runs first so that sizeHint reflects the newly set view; after that the frame
    // cannot be resized.
    setFixedSize(sizeHint());
}

CDocumentView* CChildFrame::View() const { return qobject_cast<CDocumentView*>(widget()); }

void CChildFrame::closeEvent(QCloseEvent* event) {
    // A frame whose widget is not a document view closes without asking.
    if (CDocumentView* v = View(); v && !QuerySaveModified(v)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

bool QuerySaveModified(CDocumentView* view) {
    if (!view->IsModified()) return true;
    switch (Ui().AskYesNoCancel(view, QStringLiteral("是否保存对 %1 的修改?").arg(view->Title()))) {
    case UiServices::Answer::Yes: return view->SaveForClose();
    case UiServices::Answer::No: return true;
    case UiServices::Answer::Cancel: return false;
    }
    // Any answer outside the three handled ones counts as a cancel.
    return false;
}

}  // namespace hv
