// The popup for the binding margins of the front and the back side.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& BindShiftPopup();

INT_PTR CALLBACK SetBindShiftDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenBindShiftDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
