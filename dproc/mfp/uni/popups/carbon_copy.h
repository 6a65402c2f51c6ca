// The popup for carbon copies: each page is printed once more from each tray chosen here.
#pragma once

#include <windows.h>

#include "common/records/doc_dmode.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Whether any tray is chosen for the copies, shown or not.
bool HasCopyTray(const CarbonCopySettings& copies);

const DialogDescriptor& CarbonCopyPopup();

INT_PTR CALLBACK CarbonCopyDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenCarbonCopyDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
