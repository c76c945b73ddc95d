#pragma once
// Child frames of the three document types: fixed-size MDI windows (no
// resizable border, no maximize box) sized by their form view.
#include <QMdiSubWindow>

namespace hv {

class CDocumentView;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);
    void SetView(CDocumentView* view);
    CDocumentView* View() const;

protected:
    void closeEvent(QCloseEvent* event) override;
};

class CXTFFrm : public CChildFrame {
    Q_OBJECT
public:
    using CChildFrame::CChildFrame;
};
class CPLFFrm : public CChildFrame {
    Q_OBJECT
public:
    using CChildFrame::CChildFrame;
};
class CDCFFrm : public CChildFrame {
    Q_OBJECT
public:
    using CChildFrame::CChildFrame;
};

// Asks whether to save a modified document before its window closes; false
// when the user cancelled or the save failed.
bool QuerySaveModified(CDocumentView* view);

}  // namespace hv
