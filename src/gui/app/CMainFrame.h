#pragma once
// The MDI main frame: menus (one while no document is open, one for document
// windows), toolbar, status bar, accelerators, recent files and dropped files.
#include <map>
#include <vector>

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace hv {

class CHydrovantaApp;
class CChildFrame;
class CDocumentView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CHydrovantaApp* app);
    ~CMainFrame() override;

    static constexpr int kRecentFiles = 4;

    void AddChild(CDocumentView* view, CChildFrame* frame);
    CDocumentView* ActiveView() const;
    QList<CDocumentView*> Views() const;
    CDocumentView* FindView(const QString& docName, const QString& path) const;
    void Activate(CDocumentView* view);
    QMdiArea* MdiArea() const { return m_mdi; }

    // Runs one command as the menus, toolbar and accelerators do.
    void OnCommand(int id);

    // The menu action of a command in the current menu bar (nullptr if none).
    QAction* MenuAction(int id) const;
    // True while the document menu is shown.
    bool DocumentMenuShown() const { return m_docMenuShown; }

    QStringList RecentFiles() const { return m_recent; }
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* MakeAction(int id, QObject* owner);
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BuildAccelerators();
    void RunAccelerator(int id);
    void UpdateMenus();
    void UpdateRecentMenus();
    void LoadRecentFiles();
    void SaveRecentFiles() const;
    void ArrangeIcons();
    void PlaceChild(QMdiSubWindow* w, QMdiSubWindow* after);
    void TileChildren();
    void CascadeChildren();
    void UpdateCaption();
    void UpdateWindowList();

    CHydrovantaApp* m_app;
    QMdiArea* m_mdi;
    // menu actions per menu bar: [0] no-document menu, [1] document menu
    std::map<int, QAction*> m_actions[2];
    QList<QMenu*> m_menus[2];
    QMenu* m_recentMenu[2] = {};
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowList;  // the open windows under 窗口
    bool m_docMenuShown = false;
    QToolBar* m_toolBar = nullptr;
    std::map<int, QAction*> m_toolActions;
    QAction* m_viewToolBar[2] = {};
    QAction* m_viewStatusBar[2] = {};
    QLabel* m_capsPane = nullptr;
    QLabel* m_numPane = nullptr;
    QLabel* m_scrollPane = nullptr;
    bool m_lockStateKnown = false;
    QStringList m_recent;
    // Numeric-keypad accelerators, matched here: the shortcut system does not
    // tell keypad digits from main-row digits on every platform.
    std::vector<std::pair<QKeyCombination, int>> m_keypadAccels;
};

}  // namespace hv
