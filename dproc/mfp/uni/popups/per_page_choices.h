// The small popups of the per-page settings: a list's name, and the hole punch and staple position that the entries
// take when they finish "as the body".
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& PerPageListNamePopup();
const DialogDescriptor& PerPagePunchPopup();
const DialogDescriptor& PerPageStaplePopup();

INT_PTR OpenPerPageListNameDlg(HWND parent, const PageContext* context);
INT_PTR OpenPerPagePunchDlg(HWND parent, const PageContext* context);
INT_PTR OpenPerPageStapleDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
