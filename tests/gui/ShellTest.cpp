// The application shell as a user meets it: start-up, menus, opening files by
// their extension, accelerators, the splash and the help command.
#include <QKeyEvent>
#include <QListWidget>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/CNewTypeDlg.h"
#include "app/CSplashDlg.h"
#include "app/Commands.h"
#include "common/DocumentIo.h"
#include "support/AppFixture.h"
#include "frequency/CPLFDoc.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CXTFVw.h"

using namespace hv;
using namespace hv::test;

namespace {
void WriteXtf(const QString& path, int leftPoints = 2) {
    CXTFDoc d;
    d.m_nSectionPoints = 3;
    d.m_nLeftPoints = leftPoints;
    d.m_nRightPoints = 2;
    d.m_aStations = {0, 5, 10};
    d.m_aElevations = {100, 98, 100};
    QVERIFY(!SaveDocument(path.toStdString(), d));
}
}  // namespace

class ShellTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void plainStartCreatesNoDocumentAndShowsTheStartMenu() {
        AppFixture f;
        QCOMPARE(f.windowCount(), 0);
        QCOMPARE(f.menuTitles(), (QStringList{"文件(&F)", "查看(&V)", "帮助(&H)"}));
        QVERIFY(!f.frame()->DocumentMenuShown());
        QCOMPARE(f.frame()->statusBar()->currentMessage(), QString("就绪"));
    }

    void newDocumentSwitchesToTheDocumentMenuAndBackWhenClosed() {
        AppFixture f;
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        QCOMPARE(f.windowCount(), 1);
        QCOMPARE(f.menuTitles(),
                 (QStringList{"文件(&F)", "编辑(&E)", "查询(&Q)", "工具(&T)", "查看(&V)", "窗口(&W)", "帮助(&H)"}));
        QCOMPARE(f.frame()->ActiveView()->Title(), QString("XTF1"));
        QCOMPARE(f.frame()->MenuAction(kCmdCompute)->text(), QString("计算(T)  Ctrl+0"));
        // a fixed-size child window
        QMdiSubWindow* w = f.frame()->MdiArea()->subWindowList().first();
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        w->close();
        QTRY_VERIFY(!f.frame()->DocumentMenuShown());
    }

    void fileNewLetsTheUserPickTheType() {
        AppFixture f;
        f.ui.modalScripts.push_back([](QDialog& d) {
            auto& dlg = static_cast<CNewTypeDlg&>(d);
            QStringList names;
            for (int i = 0; i < dlg.List()->count(); ++i) names << dlg.List()->item(i)->text();
            if (names != QStringList{"形态断面分析法", "频率统计分析法", "洪水调查分析法"}) return int(QDialog::Rejected);
            dlg.List()->setCurrentRow(2);
            return int(QDialog::Accepted);
        });
        f.frame()->OnCommand(kCmdFileNew);  // toolbar 新建, Ctrl+N
        QCOMPARE(f.ui.modalTitles, QStringList{"新建"});
        QCOMPARE(f.windowCount(), 1);
        QCOMPARE(f.frame()->ActiveView()->DocTypeName(), QString("DCF"));
        QCOMPARE(f.frame()->ActiveView()->Title(), QString("DCF1"));
        // cancelled: nothing is created
        f.frame()->OnCommand(kCmdFileNew);  // toolbar 新建, Ctrl+N
        QCOMPARE(f.windowCount(), 1);
    }

    void openByExtensionIsCaseInsensitiveAndRefusesForeignFiles() {
        AppFixture f;
        const QString mixed = dir.filePath("Section.XtF");
        WriteXtf(mixed);
        QCOMPARE(f.app->OpenByExtension(mixed), 1);
        QCOMPARE(f.windowCount(), 1);
        QCOMPARE(f.active<CXTFVw>()->Document().m_aStations.size(), 3u);
        QCOMPARE(f.frame()->RecentFiles().first(), QFileInfo(mixed).absoluteFilePath());
        // opening the same file again brings its window forward
        QCOMPARE(f.app->OpenByExtension(mixed), 1);
        QCOMPARE(f.windowCount(), 1);
        // a name without a known extension opens nothing and says nothing
        QCOMPARE(f.app->OpenByExtension(dir.filePath("notes.txt")), 0);
        QVERIFY(f.ui.messages.empty());
        // a file of another kind under an .xtf name is refused with a message
        QFile foreign(dir.filePath("foreign.xtf"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("\x14Hydrovanta PLF V1.0!\x00\x00\x00\x00", 25);
        foreign.close();
        QCOMPARE(f.app->OpenByExtension(foreign.fileName()), 0);
        QCOMPARE(f.windowCount(), 1);
        QCOMPARE(f.ui.messages.size(), 1u);
    }

    void aNameWithTwoExtensionsIsOfferedToBothTypes() {
        AppFixture f;
        // a frequency document saved as a.plf.dcf: the PLF template opens it,
        // then the DCF template tries too and refuses it as foreign
        const QString path = dir.filePath("a.plf.dcf");
        CPLFDoc plf;
        plf.m_nFloods = 4;
        plf.m_aYears = {1990, 1991, 1992, 1993};
        plf.m_aFlows = {100, 200, 300, 400};
        QVERIFY(!SaveDocument(path.toStdString(), plf));
        QCOMPARE(f.app->OpenByExtension(path), 1);
        QCOMPARE(f.windowCount(), 1);
        QCOMPARE(f.frame()->ActiveView()->DocTypeName(), QString("PLF"));
        QCOMPARE(f.ui.messages.size(), 1u);
        QCOMPARE(f.ui.lastMessage(), QString("无效的文件标识符!"));
    }

    void recentFilesKeepTheLastFourAcrossRuns() {
        QStringList paths;
        {
            AppFixture f;
            for (int i = 1; i <= 5; ++i) {
                paths << QFileInfo(dir.filePath(QString("r%1.xtf").arg(i))).absoluteFilePath();
                WriteXtf(paths.last());
                QCOMPARE(f.app->OpenByExtension(paths.last()), 1);
            }
            QCOMPARE(f.frame()->RecentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
        }
        AppFixture again;
        QCOMPARE(again.frame()->RecentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
        // a recent file that has gone is dropped from the list when it fails to open
        QFile::remove(paths[3]);
        QCOMPARE(again.app->OpenByExtension(paths[3]), 0);
        QCOMPARE(again.frame()->RecentFiles(), (QStringList{paths[4], paths[2], paths[1]}));
    }

    void commandLineFileIsOpened() {
        const QString path = dir.filePath("cmd.xtf");
        WriteXtf(path);
        AppFixture f({path});
        QCOMPARE(f.windowCount(), 1);
    }

    void acceleratorsOnTheKeypadAndTheMainRowNeedADocument() {
        AppFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.frame()));
        // no document window: the document commands' keys do nothing
        QTest::keyClick(f.frame(), Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(f.frame(), Qt::Key_0, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier);
        QTest::keyClick(f.frame(), Qt::Key_0, Qt::ControlModifier);
        QTest::keyClick(f.frame(), Qt::Key_3, Qt::AltModifier);
        QVERIFY(f.ui.messages.empty());
        QVERIFY(f.ui.modalTitles.isEmpty());

        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        QVERIFY(QTest::qWaitForWindowActive(f.frame()));
        // the main-row digits do the same, for keyboards without a keypad
        QTest::keyClick(f.frame()->ActiveView(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f.ui.messageTexts(), QStringList{"左摊点数应不小于2!\n"});
        QTest::keyClick(f.frame()->ActiveView(), Qt::Key_3, Qt::AltModifier);  // 大中桥梁孔径计算
        QTest::keyClick(f.frame()->ActiveView(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);  // 河滩糙率
        QCOMPARE(f.ui.modalTitles, (QStringList{"桥孔长度计算", "河滩糙率系数查询"}));
        f.ui.messages.clear();
        // Ctrl+NumPad0 computes the empty section, which is refused
        QTest::keyClick(f.frame()->ActiveView(), Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(f.ui.lastMessage(), QString("左摊点数应不小于2!\n"));
        // the accelerators win over an edit box that has the focus
        auto* edit = f.frame()->ActiveView()->findChild<QLineEdit*>("editRoughLeft");
        edit->setFocus();
        f.ui.messages.clear();
        // the window system delivers the key with its text "0", which the edit
        // box would take as typing unless the accelerator goes first
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, "0");
        QApplication::sendEvent(edit, &press);
        QCOMPARE(f.ui.lastMessage(), QString("左摊点数应不小于2!\n"));
        QVERIFY(edit->text().isEmpty());
        // Ctrl+NumPad1 asks for a computation first
        QTest::keyClick(f.frame()->ActiveView(), Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(f.ui.lastMessage(), QString("请先计算后输出"));
    }

    void helpFileThatCannotBeOpenedIsReported() {
        AppFixture f;
        f.frame()->MenuAction(kCmdHelpFile)->trigger();
        QCOMPARE(f.ui.desktopOpens.size(), 1);
        QVERIFY(f.ui.desktopOpens.first().endsWith("/OryxHelp/OryxHelp.chm"));
        QCOMPARE(f.ui.lastMessage(), QString("无法打开 OryxHelp.chm 文件!"));
        QCOMPARE(f.ui.messages.back().icon, UiServices::Icon::Information);
    }

    void exitAsksForEachModifiedDocument() {
        AppFixture f;
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        // type into the second window only
        auto* v = f.active<CXTFVw>();
        auto* edit = v->findChild<QLineEdit*>("editRoughLeft");
        edit->setText("30");
        f.ui.saveAnswers = {UiServices::Answer::Cancel};
        QVERIFY(!f.frame()->close());
        QCOMPARE(f.ui.questions.size(), 1);
        QCOMPARE(f.windowCount(), 2);
        f.ui.saveAnswers = {UiServices::Answer::No};
        QVERIFY(f.frame()->close());
        QCOMPARE(f.ui.questions.size(), 2);
    }

    void splashClosesAtAKeyPressOrByItself() {
        {
            CSplashDlg splash;
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            QTest::keyClick(&splash, Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 1000);
        }
        {
            CSplashDlg splash;
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            QTest::qWait(2500);
            QVERIFY(splash.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 1500);
        }
        {
            CSplashDlg splash;
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            QTest::mouseClick(&splash, Qt::RightButton);
            QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 1000);
        }
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
