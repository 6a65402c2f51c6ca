// The popup that chooses where on a larger sheet the image is placed.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& PrintPositionPopup();

INT_PTR CALLBACK PrintPositionDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenPrintPositionDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
