// The 查询 and 工具 menus and the toolbar as every document window shows them:
// the same entries, enabled alike, and each calculator opening in the same
// state whichever kind of document is active.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/CMainFrame.h"
#include "app/Commands.h"
#include "base/CalculatorBinding.h"
#include "support/AppFixture.h"

using namespace hv;
using namespace hv::test;

namespace {
// "text:1" per 查询/工具 entry, "toolbar id:1" per toolbar button, 1 when enabled.
QStringList EntryStates(const AppFixture& f) {
    QStringList s;
    std::vector<int> ids = QueryCommands();
    ids.insert(ids.end(), ToolCommands().begin(), ToolCommands().end());
    for (int id : ids) {
        const QAction* a = f.frame()->MenuAction(id);
        s << (a ? a->text() + ":" + QString::number(a->isEnabled()) : QString("missing %1").arg(id));
    }
    for (const QAction* a : f.frame()->findChildren<QAction*>(QRegularExpression("^tool\\d+$")))
        s << "toolbar " + a->objectName() + ":" + QString::number(a->isEnabled());
    return s;
}

// The bridge and channel calculators.
const int kBridgeTools[] = {kCmdNonUniformFlow, kCmdRapidsCriticalFlow, kCmdConstrictionFlow, kCmdBridgeOpening,
                            kCmdSmallBridge,    kCmdDeckElevation,      kCmdGeneralScour,     kCmdLocalScour};
}  // namespace

class ToolMenusTest : public QObject {
    Q_OBJECT

private slots:
    void everyDocumentWindowOffersTheSameCalculators() {
        AppFixture f;
        for (int id : {kCmdNewXtf, kCmdNewPlf, kCmdNewDcf}) f.frame()->MenuAction(id)->trigger();
        QCOMPARE(f.windowCount(), 3);
        QStringList first;
        for (QMdiSubWindow* w : f.frame()->MdiArea()->subWindowList()) {
            f.frame()->MdiArea()->setActiveSubWindow(w);
            QCOMPARE(f.frame()->MdiArea()->activeSubWindow(), w);
            const QStringList states = EntryStates(f);
            if (first.isEmpty()) first = states;
            QCOMPARE(states, first);

            for (int id : kBridgeTools) {
                QAction* entry = f.frame()->MenuAction(id);
                QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
                // Opened from this window, the dialog starts from its description's
                // opening state, like from any other.
                bool opened = false;
                f.ui.modalScripts.push_back([&](QDialog& d) {
                    auto* binding = d.findChild<CalculatorBinding*>();
                    opened = binding && binding->Read() == binding->Tool().WithLocks(binding->Tool().Defaults());
                    return int(QDialog::Rejected);
                });
                entry->trigger();
                QVERIFY2(opened, qPrintable(entry->text()));
            }
        }
        QVERIFY(f.frame()->findChild<QAction*>(QString("tool%1").arg(kCmdDeckElevation))->isEnabled());
        QVERIFY(f.frame()->findChild<QAction*>(QString("tool%1").arg(kCmdBridgeOpening))->isEnabled());
    }
};

QTEST_MAIN(ToolMenusTest)
#include "ToolMenusTest.moc"
