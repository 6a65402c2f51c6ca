// The small copy protection popup of the models that choose only the stamp and the background pattern: the
// Watermarks/Forms tab opens it in place of the whole copy protection popup.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& CopyProtectPatternPopup();

INT_PTR CALLBACK CopyProtectPatternDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenCopyProtectPatternDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
