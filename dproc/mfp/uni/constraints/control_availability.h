// Which controls of the document tabs exist for the thread's current model, in this build and on this sheet.
#pragma once

#include "common/sheet/page_context.h"

namespace orbelis::ui {

class Dialog;

/// A control of which nothing is known is available.
bool IsControlAvailable(const PageContext* context, int controlId);

/// For DialogDescriptor::isAvailable.
bool IsTabControlAvailable(Dialog& page, int controlId);

}  // namespace orbelis::ui
