#pragma once
// A document template binds a document type's name, its view and its child
// frame; the application registers three of them in the order XTF, PLF, DCF.
#include <functional>

#include <QString>
#include <QStringList>

namespace hv {

class CDocumentView;
class CChildFrame;

struct CDocTemplate {
    // The seven "\n"-separated fields: window title, document name, new-file
    // name, filter name, filter extension, registry type id, registry type name.
    QString documentString;
    std::function<CDocumentView*()> createView;
    std::function<CChildFrame*()> createFrame;
    int untitledCount = 0;

    QString Field(int i) const { return documentString.split('\n').value(i); }
    QString DocName() const { return Field(1); }
    QString NewFileName() const { return Field(2); }
};

// View factories by document name ("XTF", "PLF", "DCF"), filled by RegisterDocumentViews.
void RegisterViewFactory(const QString& docName, std::function<CDocumentView*()> factory);
std::function<CDocumentView*()> ViewFactory(const QString& docName);

}  // namespace hv
