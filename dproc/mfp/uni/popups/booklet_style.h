// The popup for the bound edge and the frames of a booklet.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& BookletStylePopup();

INT_PTR CALLBACK SetBookletStyleDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenBookletStyleDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
