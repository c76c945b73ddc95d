#pragma once
// The application object: settings, splash, document templates, main frame,
// command line, and opening documents by extension.
#include <array>
#include <memory>

#include <QObject>
#include <QStringList>

#include "app/CDocTemplate.h"

namespace hv {

class CMainFrame;
class CDocumentView;

class CHydrovantaApp : public QObject {
    Q_OBJECT
public:
    CHydrovantaApp();
    ~CHydrovantaApp() override;

    struct Options {
        bool showSplash = true;
        bool showMaximized = true;
    };
    // Start-up in order; false when initialisation fails (the program ends).
    // args are the command-line arguments after the program name.
    bool InitInstance(const QStringList& args, const Options& options);

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    // Templates in registration order; nullptr where a type has no view yet.
    CDocTemplate* XtfTemplate() const { return m_xtf; }
    CDocTemplate* PlfTemplate() const { return m_plf; }
    CDocTemplate* DcfTemplate() const { return m_dcf; }
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }

    // 新建 of one type.
    CDocumentView* NewDocument(CDocTemplate* t);
    // The framework's document-open entry: a new window of the template's type.
    CDocumentView* OpenDocumentFile(CDocTemplate* t, const QString& path);
    // Opens a path by the extensions it contains, each tested independently.
    // Returns how many windows were opened.
    int OpenByExtension(const QString& path);

    static CHydrovantaApp* Instance();

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    CDocTemplate* m_xtf = nullptr;
    CDocTemplate* m_plf = nullptr;
    CDocTemplate* m_dcf = nullptr;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

}  // namespace hv
