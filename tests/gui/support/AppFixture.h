#pragma once
// Starts the application as a user would, without the splash, with the
// scripted user in place of message boxes and file dialogs.
#include <memory>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStandardPaths>
#include <QtTest>

#include "base/CDocumentView.h"
#include "app/CHydrovantaApp.h"
#include "app/CMainFrame.h"
#include "support/ScriptedUi.h"

namespace hv::test {

struct AppFixture {
    ScriptedUi ui;
    std::unique_ptr<CHydrovantaApp> app;

    explicit AppFixture(const QStringList& args = {}) {
        QStandardPaths::setTestModeEnabled(true);
        app = std::make_unique<CHydrovantaApp>();
        CHydrovantaApp::Options o;
        o.showSplash = false;
        o.showMaximized = false;
        if (!app->InitInstance(args, o)) qFatal("initialisation failed");
        frame()->activateWindow();
    }
    CMainFrame* frame() const { return app->MainFrame(); }
    int windowCount() const { return frame()->MdiArea()->subWindowList().size(); }
    template <class View>
    View* active() const { return qobject_cast<View*>(frame()->ActiveView()); }
    // The titles of the menus in the menu bar.
    QStringList menuTitles() const {
        QStringList t;
        for (QAction* a : frame()->menuBar()->actions()) t << a->text();
        return t;
    }
};

}  // namespace hv::test
