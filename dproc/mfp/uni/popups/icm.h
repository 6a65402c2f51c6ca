// The popup that chooses who matches the colours of images, the system, the driver or the printer, and with which
// rendering intent.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& IcmPopup();

INT_PTR CALLBACK IcmDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenIcmDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
