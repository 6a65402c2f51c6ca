// Which model a page or popup works on.
#pragma once

#include "common/model/model_registry.h"
#include "common/sheet/page_context.h"

namespace orbelis {

// Binds the model of the page's printer. A page without one stays with its opener's model, and only when there is none
// takes that of a loaded sibling.
inline void AttachPageModel(const PageContext* context) {
    const HANDLE printer = GetPagePrinterHandle(context);
    if (printer && printer != INVALID_HANDLE_VALUE) {
        AttachModelByPrinterHandle(printer);
    } else if (!CurrentModel().bBuilt) {
        AttachModelContext();
    }
}

}  // namespace orbelis
