// The form view of each document type.
#include "app/Features.h"
#include "app/CDocTemplate.h"
#include "frequency/CPLFVw.h"
#include "survey/CDCFVw.h"
#include "xtf/CXTFVw.h"

namespace hv {

void RegisterDocumentViews() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterViewFactory("XTF", [] { return new CXTFVw; });
    RegisterViewFactory("PLF", [] { return new CPLFVw; });
    RegisterViewFactory("DCF", [] { return new CDCFVw; });
}

}  // namespace hv
