/*
 * Keeps one process-wide map from document name to view factory, created on first use.
 */
#include "app/CDocTemplate.h"

#include <map>

namespace hv {

namespace {
std::map<QString, std::function<CDocumentView*()>>& Factories() {
    static std::map<QString, std::function<CDocumentView*()>> f;
    return f;
}
}  // namespace

void RegisterViewFactory(const QString& docName, std::function<CDocumentView*()> factory) {
    // Registering a name again replaces the earlier factory.
    Factories()[docName] = std::move(factory);
}

std::function<CDocumentView*()> ViewFactory(const QString& docName) {
    auto it = Factories().find(docName);
    // An unknown name yields an empty function, which callers treat as "no view".
    return it == Factories().end() ? nullptr : it->second;
}

}  // namespace hv
