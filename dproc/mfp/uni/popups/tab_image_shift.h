// The popup for how far the image moves on tab paper.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& TabImageShiftPopup();

INT_PTR CALLBACK TabImageShiftDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenTabImageShiftDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
