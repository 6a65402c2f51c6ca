// Runs the modal popups from their templates in VELDRW_S.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"

namespace orbelis::ui {

// What every launcher does: answers with the popup's result, or with -1 when it could not be created.
INT_PTR RunPopup(HWND parent, int templateId, DLGPROC procedure, const PageContext* context);

}  // namespace orbelis::ui
