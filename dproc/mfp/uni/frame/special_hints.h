// The hint lines that follow from a dialog's own state, as opposed to those of the constraint rules.
#pragma once

#include <windows.h>

#include <vector>

#include "common/sheet/page_context.h"

namespace orbelis::ui {

// Numbers of HintStr. The context may be null.
std::vector<int> SpecialHintLines(HWND dialog, const PageContext* context, int pageId);

}  // namespace orbelis::ui
