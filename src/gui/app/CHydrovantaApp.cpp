#include "app/Features.h"
#include "app/CHydrovantaApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/CChildFrame.h"
#include "base/CDocumentView.h"
#include "app/CMainFrame.h"
#include "app/CSplashDlg.h"
#include "base/ProgramFolder.h"
#include "base/ToolRegistry.h"
#include "base/UiServices.h"

namespace hv {

namespace {
CHydrovantaApp* g_app = nullptr;

const char* const kDocStrings[] = {
    "\nXTF\n形态断面分析法\n\n\nXTF.Document\nXTF Document",
    "\nPLF\n频率统计分析法\n\n\nPLF.Document\nPLF Document",
    "\nDCF\n洪水调查分析法\n\n\nDCF.Document\nDCF Document",
};
}  // namespace

CHydrovantaApp::CHydrovantaApp() { g_app = this; }

CHydrovantaApp::~CHydrovantaApp() {
    m_mainFrame.reset();
    if (g_app == this) g_app = nullptr;
}

CHydrovantaApp* CHydrovantaApp::Instance() { return g_app; }

bool CHydrovantaApp::InitInstance(const QStringList& args, const Options& options) {
    // Qt's own Chinese texts: the standard buttons (是/否/确定/取消) and the
    // file dialog (types, sizes, dates), which also takes its date and size
    // formats from the default locale.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto* translator = new QTranslator(qApp);
        if (translator->load(chinese, catalogue, "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qApp->installTranslator(translator);
        else
            delete translator;
    }

    if (options.showSplash) {
        CSplashDlg splash;
        splash.exec();
    }

    // Templates in the order XTF, PLF, DCF.
    RegisterDocumentViews();
    RegisterAllTools();
    static const std::function<CChildFrame*()> frames[] = {
        [] { return new CXTFFrm; }, [] { return new CPLFFrm; }, [] { return new CDCFFrm; }};
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_unique<CDocTemplate>();
        t->documentString = QString::fromUtf8(kDocStrings[i]);
        t->createView = ViewFactory(t->DocName());
        t->createFrame = frames[i];
        m_templates.push_back(std::move(t));
    }
    // Find each template again by its document name.
    for (const auto& t : m_templates) {
        if (t->DocName() == "XTF") m_xtf = t.get();
        else if (t->DocName() == "PLF") m_plf = t.get();
        else if (t->DocName() == "DCF") m_dcf = t.get();
    }
    if (!m_xtf || !m_plf || !m_dcf) return false;

    m_mainFrame = std::make_unique<CMainFrame>(this);

    // A plain start creates no document; a file named on the command line is
    // opened by its extension.
    for (const QString& a : args)
        if (!a.startsWith('-')) OpenByExtension(a);

    if (options.showMaximized) {
        // Fill the screen even where no window manager honours the maximized state.
        if (QScreen* screen = QGuiApplication::primaryScreen()) m_mainFrame->setGeometry(screen->availableGeometry());
        m_mainFrame->showMaximized();
    }
    else m_mainFrame->show();

    SetProgramFolder(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    return true;
}

CDocumentView* CHydrovantaApp::NewDocument(CDocTemplate* t) {
    if (!t || !t->createView) return nullptr;
    CDocumentView* view = t->createView();
    view->SetUntitledName(t->DocName() + QString::number(++t->untitledCount));
    view->SetTitle(view->UntitledName());
    view->InitialUpdate();
    m_mainFrame->AddChild(view, t->createFrame());
    return view;
}

CDocumentView* CHydrovantaApp::OpenDocumentFile(CDocTemplate* t, const QString& path) {
    if (!t || !t->createView) return nullptr;
    const QString full = QFileInfo(path).absoluteFilePath();
    // A document already open in a window of this type is brought to the front.
    if (CDocumentView* open = m_mainFrame->FindView(t->DocName(), full)) {
        m_mainFrame->Activate(open);
        return open;
    }
    std::unique_ptr<CDocumentView> view(t->createView());
    if (const std::optional<QString> error = view->LoadDocumentFile(full)) {
        Ui().Message(m_mainFrame.get(), *error);
        m_mainFrame->RemoveRecentFile(full);
        return nullptr;
    }
    view->SetUntitledName(t->DocName() + QString::number(++t->untitledCount));
    view->SetTitle(QFileInfo(full).fileName());
    view->InitialUpdate();
    CDocumentView* v = view.release();
    m_mainFrame->AddChild(v, t->createFrame());
    m_mainFrame->AddRecentFile(full);
    return v;
}

int CHydrovantaApp::OpenByExtension(const QString& path) {
    const QString up = path.toUpper();
    int opened = 0;
    if (up.contains(".XTF") && OpenDocumentFile(m_xtf, path)) ++opened;
    if (up.contains(".PLF") && OpenDocumentFile(m_plf, path)) ++opened;
    if (up.contains(".DCF") && OpenDocumentFile(m_dcf, path)) ++opened;
    return opened;
}

}  // namespace hv
