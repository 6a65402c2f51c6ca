// The popup of the printer's secure print options: whether every job is a secure print, whether the user's settings
// are asked for when a job starts, and which secure print mode applies. It edits the sheet's device options.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& SecurePrintSettingPopup();

INT_PTR CALLBACK SecurePrintSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenSecurePrintSettingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
