// The popup that keeps the sheet's current settings as a new favourite, in the store of all users of the printer or
// in the user's own. The favourite is added to the sheet's list of presets, and is its current one, only when its
// store was written.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Name, comment, icon and store; the favourite applies only the settings of the record.
const DialogDescriptor& SaveEasySetPopup();

// The same with the groups of settings that the favourite applies besides.
const DialogDescriptor& SaveEasySetOptionsPopup();

INT_PTR CALLBACK SaveEasySetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SaveEasySetOptionsDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The model says which of the two.
INT_PTR OpenSaveEasySetDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
