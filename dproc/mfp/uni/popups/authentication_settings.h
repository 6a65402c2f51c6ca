// The popup of the printer's authentication options: whether the user is verified and asked for when a job starts,
// and whether the user's name and password are fixed. It edits the sheet's device options.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& AuthenticSettingPopup();

INT_PTR CALLBACK AuthenticSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenAuthenticSettingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
