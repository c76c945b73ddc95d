// The form view of each document type.
#include "app/CDocTemplate.h"
#include "xtf/CXTFVw.h"

namespace hv {

void RegisterDocumentViews() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterViewFactory("XTF", [] { return new CXTFVw; });
}

}  // namespace hv
