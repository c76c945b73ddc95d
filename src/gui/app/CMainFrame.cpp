/*
 * Builds and runs the main window: an MDI area of document frames, two menu sets (a short one with
 * no document open, a full one while any window exists), a toolbar, a status bar with lock-key
 * panes, and keyboard accelerators. Menu, toolbar and accelerator routes all end in OnCommand,
 * which handles file, window and help commands itself and passes document commands to the active
 * view. UpdateMenus swaps the menu set, sets enabled states and refreshes the caption and the
 * window list whenever windows are added, activated or destroyed. A recent-file list is kept in
 * user settings and mirrored in both menu sets.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/Artwork.h"
#include "app/CChildFrame.h"
#include "base/CDocumentView.h"
#include "app/CHydrovantaApp.h"
#include "app/CNewTypeDlg.h"
#include "app/CSplashDlg.h"
#include "app/Commands.h"
#include "base/ProgramFolder.h"
#include "base/ToolRegistry.h"
#include "base/UiServices.h"

namespace hv {

namespace {
// The document commands of the Edit menu, in menu order; on the toolbar these need only an active
// view, with no HasTool check.
constexpr int kDocCommands[] = {kCmdCompute, kCmdReport, kCmdClear, kCmdExportDwg};

// Every read and write of the recent-file list goes through this one user-scope native store, so
// loading and saving see the same keys.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Oryx Hydrovanta Application"));
}

// True for commands that only make sense with a document window: the listed file, edit, print,
// help-contents and window commands, plus every query and tool command. RunAccelerator uses it to
// ignore keys when no view is active, and BuildMenus uses it to choose which actions to check
// against HasTool.
bool NeedsDocument(int id) {
    switch (id) {
    case kCmdFileClose:
    case kCmdFileSave:
    case kCmdFileSaveAs:
    case kCmdCompute:
    case kCmdReport:
    case kCmdClear:
    case kCmdExportDwg:
    case kCmdRatingTable:
    case kCmdCopyFigure:
    case kCmdExportFigure:
    case kCmdFilePrint:
    case kCmdFilePrintPreview:
    case kCmdHelpContents:
    case kCmdWindowCascade:
    case kCmdWindowTile:
    case kCmdWindowArrange: return true;
    default: break;
    }
    for (int q : QueryCommands())
        if (q == id) return true;
    for (int t : ToolCommands())
        if (t == id) return true;
    return false;
}
}  // namespace

CMainFrame::CMainFrame(CHydrovantaApp* app) : m_app(app) {
    setObjectName("CMainFrame");
    setWindowTitle(QStringLiteral("Hydrovanta"));
    setWindowIcon(AppIcon());
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName("mdiArea");
    // Forms larger than the area (a small screen) are reached by scrolling;
    // the area never asks the main window to grow for them.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    setAcceptDrops(true);

    // Order matters: the recent list is loaded before BuildMenus fills the recent menus from it,
    // and the menus exist before UpdateMenus puts a set into the menu bar.
    LoadRecentFiles();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BuildAccelerators();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateMenus(); });
    UpdateMenus();
    // Installed on the whole application, so key events aimed at any child widget pass through
    // eventFilter first; it is removed in the destructor.
    qApp->installEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The panes are updated only where m_lockStateKnown is set; elsewhere they stay disabled, as
    // BuildStatusBar left them.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_lockStateKnown) {
        // X11 carries the lock keys in each key event's state: Lock and Mod2 (Num Lock).
        const quint32 state = static_cast<QKeyEvent*>(event)->nativeModifiers();
        m_capsPane->setEnabled(state & 0x02);
        m_numPane->setEnabled(state & 0x10);
    }
    // Keypad accelerators are matched here rather than as shortcuts. ShortcutOverride is consumed
    // as well, so the focused widget cannot take the key; only a real, non-repeated KeyPress runs
    // the command.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys sent to this window count, so a dialog or other top-level window keeps its
        // keypad keys.
        if (w && w->window() == this && (key->modifiers() & Qt::KeypadModifier)) {
            for (const auto& [combination, id] : m_keypadAccels) {
                if (combination != key->keyCombination()) continue;
                // The key is the accelerator's, not typing for the focused box.
                if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) RunAccelerator(id);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    // The document windows go first, while this frame is still whole.
    m_mdi->disconnect(this);
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        w->disconnect(this);
        delete w;
    }
}

// Texts come from the command table. The prompt's first line is the status tip and its second
// line, if there is one, the tooltip: a prompt "A\nB" gives status tip "A" and tooltip "B", while
// a one-line prompt serves as both.
QAction* CMainFrame::MakeAction(int id, QObject* owner) {
    const CommandInfo& c = Command(id);
    const QStringList prompt = QString::fromUtf8(c.prompt).split('\n');
    auto* a = new QAction(QString::fromUtf8(c.menuText), owner);
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    a->setData(id);
    a->setStatusTip(prompt.value(0));
    a->setToolTip(prompt.value(1, prompt.value(0)));
    a->setIcon(CommandIcon(id));  // the same picture in the menus and on the toolbar
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return a;
}

void CMainFrame::BuildMenus() {
    // Two complete menu sets are built: set 0 for when no document window is open, set 1 for when
    // one is. Each set owns its own actions, keyed by id in m_actions[set], so enabling an action
    // in one set leaves the other set's action alone.
    for (int set = 0; set < 2; ++set) {
        auto add = [&](QMenu* m, int id) {
            QAction* a = MakeAction(id, m);
            m->addAction(a);
            m_actions[set][id] = a;
        };
        auto menu = [&](const QString& title) {
            auto* m = new QMenu(title, this);
            m_menus[set] << m;
            return m;
        };
        QMenu* file = menu(QStringLiteral("文件(&F)"));
        QMenu* newMenu = file->addMenu(QStringLiteral("新建(&N)"));
        add(newMenu, kCmdNewXtf);
        add(newMenu, kCmdNewPlf);
        add(newMenu, kCmdNewDcf);
        // With no document only Open is offered; close, save, export and print exist only in set
        // 1.
        if (set == 1) {
            add(file, kCmdFileOpen);
            add(file, kCmdFileClose);
            add(file, kCmdFileSave);
            add(file, kCmdFileSaveAs);
            file->addSeparator();
            add(file, kCmdExportFigure);
            add(file, kCmdFilePrint);
            add(file, kCmdFilePrintPreview);
        } else {
            add(file, kCmdFileOpen);
        }
        file->addSeparator();
        // Each set has its own recent-files submenu; UpdateRecentMenus refills both.
        m_recentMenu[set] = file->addMenu(QStringLiteral("最近文件"));
        file->addSeparator();
        add(file, kCmdExit);

        if (set == 1) {
            QMenu* edit = menu(QStringLiteral("编辑(&E)"));
            for (int id : kDocCommands) add(edit, id);
            add(edit, kCmdRatingTable);
            edit->addSeparator();
            add(edit, kCmdCopyFigure);
            QMenu* query = menu(QStringLiteral("查询(&Q)"));
            for (int id : QueryCommands()) add(query, id);
            QMenu* tools = menu(QStringLiteral("工具(&T)"));
            for (int id : ToolCommands()) add(tools, id);
        }
        QMenu* view = menu(QStringLiteral("查看(&V)"));
        m_viewToolBar[set] = view->addAction(QStringLiteral("工具栏(&T)"));
        m_viewToolBar[set]->setCheckable(true);
        m_viewToolBar[set]->setChecked(true);
        m_viewToolBar[set]->setStatusTip(QStringLiteral("显示或隐藏工具栏"));
        m_viewStatusBar[set] = view->addAction(QStringLiteral("状态栏(&S)"));
        m_viewStatusBar[set]->setCheckable(true);
        m_viewStatusBar[set]->setChecked(true);
        m_viewStatusBar[set]->setStatusTip(QStringLiteral("显示或隐藏状态栏"));
        // The check items of both sets stay in step: toggling either one shows or hides the bar
        // and checks every copy. Setting a check state that is already equal emits no toggled, so
        // the loop does not recurse.
        connect(m_viewToolBar[set], &QAction::toggled, this, [this](bool on) {
            m_toolBar->setVisible(on);
            for (auto* a : m_viewToolBar) a->setChecked(on);
        });
        connect(m_viewStatusBar[set], &QAction::toggled, this, [this](bool on) {
            statusBar()->setVisible(on);
            for (auto* a : m_viewStatusBar) a->setChecked(on);
        });
        if (set == 1) {
            QMenu* window = menu(QStringLiteral("窗口(&W)"));
            // No 新建窗口: a second window on one document would need views
            // that share their form state.
            add(window, kCmdWindowCascade);
            add(window, kCmdWindowTile);
            add(window, kCmdWindowArrange);
            // Only set 1 has a Window menu, so the window list appears only while documents are
            // open.
            m_windowMenu = window;
        }
        QMenu* help = menu(QStringLiteral("帮助(&H)"));
        add(help, kCmdAbout);
        add(help, kCmdHelpFile);
        if (set == 1) m_actions[1][kCmdHelpFile]->setText(QStringLiteral("澜石水文帮助     Ctrl+H"));
    }
    // Commands whose dialog the program does not have are shown disabled.
    for (auto& [id, a] : m_actions[1])
        if (!NeedsDocument(id) || id == kCmdFileClose || id == kCmdFileSave || id == kCmdFileSaveAs) continue;
        else if (std::find(QueryCommands().begin(), QueryCommands().end(), id) != QueryCommands().end() ||
                 std::find(ToolCommands().begin(), ToolCommands().end(), id) != ToolCommands().end())
            a->setEnabled(HasTool(id));
    // The menus must exist before this call, which fills the recent submenus of both sets.
    UpdateRecentMenus();
}

void CMainFrame::BuildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("标准"));
    m_toolBar->setObjectName("toolBar");
    // Icons are requested at 16×16, the grid the SVGs are drawn on.
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // A 0 entry marks a separator, so a command with id 0 could not appear on the toolbar.
    const int order[] = {kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0, kCmdCompute, kCmdReport, kCmdClear,
                         kCmdExportDwg, 0, kCmdPipeCulvert, kCmdBoxCulvert, kCmdArchCulvert, kCmdBridgeOpening,
                         kCmdDeckElevation, kCmdSiphonCulvert, kCmdAbout};
    for (int id : order) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        // Toolbar actions are separate from both menu sets. They are tracked in m_toolActions and
        // enabled by UpdateMenus under their own rules.
        QAction* a = MakeAction(id, m_toolBar);
        a->setObjectName(QStringLiteral("tool%1").arg(id));
        // The icon text is the tooltip, taken from the prompt's second line, for toolbars that
        // show text.
        a->setIconText(a->toolTip());
        m_toolBar->addAction(a);
        m_toolActions[id] = a;
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* sb = statusBar();
    sb->setObjectName("statusBar");
    auto pane = [&](const QString& text) {
        auto* l = new QLabel(text, sb);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        // The minimum width is the text's advance plus 12 px, so each pane keeps room for its text
        // beside long messages.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(text) + 12);
        // Lit while the lock is on; the state is read from the key events
        // where the window system reports it (X11), and stays grey elsewhere.
        l->setEnabled(false);
        sb->addPermanentWidget(l);
        return l;
    };
    m_capsPane = pane("CAP");
    m_numPane = pane("NUM");
    m_scrollPane = pane("SCRL");
    // The platform name is "xcb" only under X11; eventFilter updates the panes only when this flag
    // is set.
    m_lockStateKnown = QGuiApplication::platformName() == QLatin1String("xcb");
    sb->showMessage(QStringLiteral("就绪"));
    // Whenever a temporary message ends or is cleared, the idle text is shown again, so the bar is
    // never blank.
    connect(sb, &QStatusBar::messageChanged, this, [sb](const QString& m) {
        if (m.isEmpty()) sb->showMessage(QStringLiteral("就绪"));
    });
}

void CMainFrame::BuildAccelerators() {
    // One accelerator table for the whole program. Menu texts carry the key
    // hints; the keys themselves are bound here. The numeric-keypad ones are
    // matched in eventFilter, so that the main-row digits stay unbound.
    for (const CommandInfo& c : AllCommands()) {
        if (c.key.isEmpty()) continue;
        const int id = c.id;
        // Only the first key of the sequence is examined; keypad accelerators are kept aside for
        // eventFilter and get no shortcut here.
        if (c.key[0].keyboardModifiers() & Qt::KeypadModifier) {
            m_keypadAccels.emplace_back(c.key[0], id);
            continue;
        }
        // Each other accelerator becomes a hidden, window-wide action, so it works while any child
        // has focus. It goes through RunAccelerator, not OnCommand, so the document and enabled
        // checks apply.
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("accel%1").arg(c.id));
        a->setShortcut(c.key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, id] { RunAccelerator(id); });
        addAction(a);
    }
    // The same digits on the main row, for keyboards without a keypad. The
    // menu texts (Ctrl+0, Alt+3, Ctrl+Alt+2) name these keys as they stand.
    for (const CommandInfo& c : AllCommands()) {
        if (c.key.isEmpty() || !(c.key[0].keyboardModifiers() & Qt::KeypadModifier)) continue;
        const int id = c.id;
        // Clears only the keypad bit and keeps the other modifiers; for example, Ctrl with keypad
        // 0 becomes Ctrl+0 on the main row.
        const QKeyCombination mainRow(c.key[0].keyboardModifiers() & ~Qt::KeypadModifier, c.key[0].key());
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("accelRow%1").arg(c.id));
        a->setShortcut(QKeySequence(mainRow));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, id] { RunAccelerator(id); });
        addAction(a);
    }
}

void CMainFrame::RunAccelerator(int id) {
    // Commands handled by the views do nothing without a document window.
    if (NeedsDocument(id) && !ActiveView()) return;
    // The key also does nothing when the matching action in the menu set on show is disabled;
    // commands missing from that set are not blocked here.
    if (QAction* m = MenuAction(id); m && !m->isEnabled()) return;
    OnCommand(id);
}

QAction* CMainFrame::MenuAction(int id) const {
    // Looks only in the set now in the menu bar, so the same id can resolve to different actions
    // with and without documents.
    const auto& set = m_actions[m_docMenuShown ? 1 : 0];
    auto it = set.find(id);
    return it == set.end() ? nullptr : it->second;
}

void CMainFrame::PlaceChild(QMdiSubWindow* w, QMdiSubWindow* after) {
    // Below and right of the window that was active, by one title bar, and
    // always wholly inside the visible area where it fits at all.
    const int step = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + 4;
    QPoint p = after ? after->pos() + QPoint(step, step) : QPoint(0, 0);
    // Files named on the command line open before the main window is shown:
    // they only step off one another.
    const QSize area = m_mdi->isVisible() ? m_mdi->viewport()->size() : QSize(1 << 20, 1 << 20);
    // Each clamp keeps the right or bottom edge inside the area, and a window larger than the area
    // is pinned at 0 rather than going negative. For example, with an area 800 wide, a 300-wide
    // window at x 600 moves to x 500.
    if (p.x() + w->width() > area.width()) p.setX(std::max(0, area.width() - w->width()));
    if (p.y() + w->height() > area.height()) p.setY(std::max(0, area.height() - w->height()));
    w->move(p);
}

void CMainFrame::TileChildren() {
    // The windows keep their size (their forms are fixed): laid side by side
    // in rows across the visible area, the next row under the tallest.
    // The active window leads, so that it stays in sight at the top left.
    const int width = m_mdi->viewport()->width();
    QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    // removeAll returns how many entries it removed, so the active window is prepended only if it
    // was in the list.
    if (QMdiSubWindow* active = m_mdi->activeSubWindow(); active && windows.removeAll(active)) windows.prepend(active);
    int x = 0, y = 0, rowHeight = 0;
    for (QMdiSubWindow* w : windows) {
        // Minimized windows are not moved and take no room in the rows.
        if (w->isMinimized()) continue;
        // The x > 0 test puts at least one window in every row, so a window wider than the area
        // sits alone at x 0 instead of wrapping forever.
        if (x > 0 && x + w->width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        w->move(x, y);
        x += w->width();
        rowHeight = std::max(rowHeight, w->height());
    }
}

void CMainFrame::CascadeChildren() {
    // Each window one title bar below and right of the previous one, so that
    // every title bar shows; starting again at the top left where the next
    // would leave the visible area sideways or start below its middle (forms
    // taller than the area are reached by scrolling). The active window ends
    // on top.
    QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    // The active window is moved to the end of the list so that it is raised last and ends on top.
    if (active && windows.removeAll(active)) windows << active;
    const QSize area = m_mdi->viewport()->size();
    QPoint p(0, 0);
    for (QMdiSubWindow* w : windows) {
        if (w->isMinimized()) continue;
        const int step = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + 4;
        // Restart at the top left once the next window would stick out on the right, or its
        // position is past half the area's height. For example, in a 600 px tall area with 24 px
        // steps, the 14th window (y 312) starts again at 0.
        if (p != QPoint(0, 0) && (p.x() + w->width() > area.width() || p.y() > area.height() / 2)) p = QPoint(0, 0);
        w->move(p);
        w->raise();
        p += QPoint(step, step);
    }
    // Raising changes only the stacking order, so the active window is activated again explicitly.
    if (active) m_mdi->setActiveSubWindow(active);
}

void CMainFrame::UpdateCaption() {
    // As the framework does: the active document's title, with its marker.
    CDocumentView* v = ActiveView();
    QString title = QStringLiteral("Hydrovanta");
    // For a view titled "a.xtf" with its changes shown, the caption reads "Hydrovanta - [a.xtf
    // *]".
    if (v) title += QStringLiteral(" - [") + v->Title() + (v->ShownModified() ? QStringLiteral(" *") : QString()) + "]";
    setWindowTitle(title);
}

void CMainFrame::UpdateWindowList() {
    if (!m_windowMenu) return;
    // The old entries, including the leading separator, are freed later rather than at once,
    // because this can run from the triggered handler of one of them: activating a window leads
    // back here through UpdateMenus.
    for (QAction* a : m_windowList) {
        m_windowMenu->removeAction(a);
        a->deleteLater();
    }
    m_windowList.clear();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (windows.isEmpty()) return;
    m_windowList << m_windowMenu->addSeparator();
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* w = windows[i];
        auto* v = qobject_cast<CDocumentView*>(w->widget());
        const QString name = v ? v->Title() + (v->ShownModified() ? QStringLiteral(" *") : QString()) : w->windowTitle();
        // Windows 1 to 9 by their digit, as the framework lists them.
        QAction* a = m_windowMenu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name) : name);
        a->setObjectName(QStringLiteral("windowList%1").arg(i + 1));
        a->setCheckable(true);
        a->setChecked(w == active);
        a->setStatusTip(QStringLiteral("激活此窗口"));
        connect(a, &QAction::triggered, this, [this, w] {
            // The window may have closed after the menu was built, so it is looked up again before
            // use.
            if (m_mdi->subWindowList().contains(w)) {
                if (w->isMinimized()) w->showNormal();
                m_mdi->setActiveSubWindow(w);
            }
        });
        m_windowList << a;
    }
}

void CMainFrame::UpdateMenus() {
    const bool doc = !m_mdi->subWindowList().isEmpty();
    // The menu bar is rebuilt only when the document/no-document state flips, or on the first call
    // while it is still empty. The QMenu objects survive clear() because this frame is their
    // parent.
    if (doc != m_docMenuShown || menuBar()->actions().isEmpty()) {
        m_docMenuShown = doc;
        menuBar()->clear();
        for (QMenu* m : m_menus[doc ? 1 : 0]) menuBar()->addMenu(m);
    }
    CDocumentView* v = ActiveView();
    for (auto& [id, a] : m_toolActions) {
        // New, Open and About are never changed here. Save and the four document commands need
        // only an active view; every other toolbar command also needs a registered tool.
        if (id == kCmdFileNew || id == kCmdFileOpen || id == kCmdAbout) continue;
        bool enabled = v != nullptr;
        if (id != kCmdFileSave && id != kCmdCompute && id != kCmdReport && id != kCmdClear && id != kCmdExportDwg)
            enabled = enabled && HasTool(id);
        a->setEnabled(enabled);
    }
    // A type's New item is enabled only when its template exists and has a view factory; this
    // applies in both sets.
    const bool anyTemplate[3] = {m_app->XtfTemplate() && m_app->XtfTemplate()->createView,
                                 m_app->PlfTemplate() && m_app->PlfTemplate()->createView,
                                 m_app->DcfTemplate() && m_app->DcfTemplate()->createView};
    for (auto& set : m_actions) {
        if (auto it = set.find(kCmdNewXtf); it != set.end()) it->second->setEnabled(anyTemplate[0]);
        if (auto it = set.find(kCmdNewPlf); it != set.end()) it->second->setEnabled(anyTemplate[1]);
        if (auto it = set.find(kCmdNewDcf); it != set.end()) it->second->setEnabled(anyTemplate[2]);
    }
    // only a cross-section window has a rating table
    if (auto it = m_actions[1].find(kCmdRatingTable); it != m_actions[1].end())
        it->second->setEnabled(v && v->HasRatingTable());
    // The caption and the window list are refreshed on every call, whether or not the menu set
    // changed.
    UpdateCaption();
    UpdateWindowList();
}

void CMainFrame::AddChild(CDocumentView* view, CChildFrame* frame) {
    // The active window is captured before the new one is added, so that PlaceChild can offset
    // from it. The size is fixed before placing because PlaceChild clamps with the frame's final
    // size.
    QMdiSubWindow* previous = m_mdi->activeSubWindow();
    frame->SetView(view);
    m_mdi->addSubWindow(frame);
    frame->setFixedSize(frame->sizeHint());
    PlaceChild(frame, previous);
    frame->show();
    connect(view, &CDocumentView::titleChanged, this, [this] { UpdateCaption(); UpdateWindowList(); });
    connect(view, &CDocumentView::modifiedChanged, this, [this] { UpdateCaption(); UpdateWindowList(); });
    connect(view, &CDocumentView::fileUsed, this,
            [this](const QString& path) { AddRecentFile(QFileInfo(path).absoluteFilePath()); });
    view->WatchEdits();
    m_mdi->setActiveSubWindow(frame);
    // The update is deferred to the event loop, so it runs after the deletion has completed rather
    // than in the middle of it.
    connect(frame, &QObject::destroyed, this, [this] { QMetaObject::invokeMethod(this, [this] { UpdateMenus(); }, Qt::QueuedConnection); });
    UpdateMenus();
}

CDocumentView* CMainFrame::ActiveView() const {
    QMdiSubWindow* w = m_mdi->activeSubWindow();
    // With no active subwindow, a single open window still counts as active; with two or more,
    // none does.
    if (!w && m_mdi->subWindowList().size() == 1) w = m_mdi->subWindowList().first();
    return w ? qobject_cast<CDocumentView*>(w->widget()) : nullptr;
}

QList<CDocumentView*> CMainFrame::Views() const {
    QList<CDocumentView*> views;
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (auto* v = qobject_cast<CDocumentView*>(w->widget())) views << v;
    return views;
}

CDocumentView* CMainFrame::FindView(const QString& docName, const QString& path) const {
    for (CDocumentView* v : Views())
        if (v->DocTypeName() == docName && v->DocumentPath() == path) return v;
    return nullptr;
}

void CMainFrame::Activate(CDocumentView* view) {
    // Every matching window is restored if it was minimized and then activated.
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (w->widget() == view) {
            if (w->isMinimized()) w->showNormal();
            m_mdi->setActiveSubWindow(w);
        }
}

void CMainFrame::OnCommand(int id) {
    CDocumentView* v = ActiveView();
    // A command may change the document (计算, 清除, 打开): the marker looks again.
    if (v) v->ScheduleModifiedCheck();
    switch (id) {
    case kCmdNewXtf: m_app->NewDocument(m_app->XtfTemplate()); return;
    case kCmdNewPlf: m_app->NewDocument(m_app->PlfTemplate()); return;
    case kCmdNewDcf: m_app->NewDocument(m_app->DcfTemplate()); return;
    case kCmdFileNew: {
        // The standard File New with several templates: the user picks the type.
        QStringList names;
        for (const auto& t : m_app->Templates()) names << t->NewFileName();
        // The dialog lists the templates' new-file names in registration order, so the selected
        // row indexes Templates() directly; a row out of range does nothing.
        CNewTypeDlg dlg(this, names);
        if (Ui().RunModal(dlg) != QDialog::Accepted) return;
        const int row = dlg.Selected();
        if (row >= 0 && row < static_cast<int>(m_app->Templates().size()))
            m_app->NewDocument(m_app->Templates()[row].get());
        return;
    }
    case kCmdFileOpen:
        // With a document active, opening goes through the view. Otherwise a file dialog with one
        // filter per type opens the chosen file by its extension and remembers its folder.
        if (v) {
            v->OnFileOpen();
        } else {
            const QString path = Ui().OpenFileName(
                this, QStringLiteral("打开"), DialogFolder({}),
                QStringLiteral("形态断面分析法文件(*.xtf)|*.xtf|频率分析法文件(*.plf)|*.plf|调查分析法文件(*.dcf)|*.dcf|"),
                {});
            if (!path.isEmpty()) {
                RememberDialogFolder(path);
                m_app->OpenByExtension(path);
            }
        }
        return;
    case kCmdFileClose:
        // Closing goes through CChildFrame::closeEvent, which may ask about saving and may refuse.
        if (m_mdi->activeSubWindow()) m_mdi->activeSubWindow()->close();
        return;
    case kCmdFileSave: if (v) v->OnFileSave(); return;
    case kCmdFileSaveAs: if (v) v->OnFileSaveAs(); return;
    case kCmdExit: close(); return;
    case kCmdCompute: if (v) v->OnCompute(); return;
    case kCmdReport: if (v) v->OnReport(); return;
    case kCmdClear: if (v) v->OnClear(); return;
    case kCmdExportDwg: if (v) v->OnExportDwg(); return;
    case kCmdRatingTable: if (v) v->OnRatingTable(); return;
    case kCmdCopyFigure: if (v) v->OnCopyFigure(); return;
    case kCmdExportFigure: if (v) v->OnExportFigure(); return;
    case kCmdFilePrint: if (v) v->OnPrint(); return;
    case kCmdFilePrintPreview: if (v) v->OnPrintPreview(); return;
    case kCmdAbout: {
        CAboutDlg about(this);
        Ui().RunModal(about);
        return;
    }
    case kCmdHelpFile:
    case kCmdHelpContents: {
        // Help contents need an active view, while the help file opens without one; if the file
        // cannot be opened, a message is shown.
        if (id == kCmdHelpContents && !v) return;
        const QString path = ProgramFolder() + "/OryxHelp/OryxHelp.chm";
        if (!Ui().OpenWithDesktop(path))
            Ui().Message(this, QStringLiteral("无法打开 OryxHelp.chm 文件!"), QString(), UiServices::Icon::Information);
        return;
    }
    case kCmdWindowCascade: CascadeChildren(); return;
    case kCmdWindowTile: TileChildren(); return;
    case kCmdWindowArrange: ArrangeIcons(); return;
    default: break;
    }
    // Ids not handled above reach the active view only when a tool is registered for them;
    // otherwise the command does nothing.
    if (v && HasTool(id)) v->OnToolCommand(id);
}

// For example, two minimized windows 160 px wide go at x 0 and x 160, with their bottoms on the
// viewport's bottom edge.
void CMainFrame::ArrangeIcons() {
    // Minimized windows in a row along the bottom of the client area.
    int x = 0;
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        if (!w->isMinimized()) continue;
        const QSize s = w->size();
        w->move(x, m_mdi->viewport()->height() - s.height());
        x += s.width();
    }
}

void CMainFrame::LoadRecentFiles() {
    QSettings s = Settings();
    m_recent.clear();
    // Reads File1 to File<kRecentFiles> in one group and skips empty entries, so gaps close up.
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString f = s.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        if (!f.isEmpty()) m_recent << f;
    }
}

void CMainFrame::SaveRecentFiles() const {
    QSettings s = Settings();
    // The whole group is removed first, so old entries beyond the current list's length do not
    // linger.
    s.remove(QStringLiteral("Recent File List"));
    for (int i = 0; i < m_recent.size(); ++i)
        s.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1), m_recent[i]);
}

void CMainFrame::AddRecentFile(const QString& path) {
    // An existing entry moves to the front instead of being duplicated, and the oldest entries
    // beyond kRecentFiles are dropped; the list is saved at once.
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > kRecentFiles) m_recent.removeLast();
    SaveRecentFiles();
    UpdateRecentMenus();
}

void CMainFrame::RemoveRecentFile(const QString& path) {
    // Saves and rebuilds the menus only when something was actually removed.
    if (m_recent.removeAll(path)) {
        SaveRecentFiles();
        UpdateRecentMenus();
    }
}

void CMainFrame::UpdateRecentMenus() {
    for (QMenu* m : m_recentMenu) {
        if (!m) continue;
        m->clear();
        for (int i = 0; i < m_recent.size(); ++i) {
            const QString path = m_recent[i];
            QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
            a->setObjectName(QStringLiteral("recent%1").arg(i + 1));
            a->setStatusTip(QStringLiteral("打开此文档"));
            // The path is captured by value, so each item opens the file it shows even after the
            // list changes.
            connect(a, &QAction::triggered, this, [this, path] { m_app->OpenByExtension(path); });
        }
        // An empty list shows one disabled placeholder item instead of an empty submenu.
        if (m_recent.isEmpty()) m->addAction(QStringLiteral("最近文件"))->setEnabled(false);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Each window is brought forward before its question, so the user sees which document is
    // meant. A single cancel or failed save stops the whole exit, and the windows already answered
    // stay open.
    for (CDocumentView* v : Views()) {
        Activate(v);
        if (!QuerySaveModified(v)) {
            event->ignore();
            return;
        }
    }
    // Every question answered: close the windows without asking again.
    for (QMdiSubWindow* w : m_mdi->subWindowList()) delete w;
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; the file type is checked only on drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) m_app->OpenByExtension(url.toLocalFile());
    event->acceptProposedAction();
}

}  // namespace hv
