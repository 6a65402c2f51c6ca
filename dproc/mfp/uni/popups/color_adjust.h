// The colour-adjustment popup of the Quality page: one adjustment for all objects or one for each kind, edited on
// up to five child pages (color_adjust_pages.h) in a tab control, or on the page of what figures follow alone.
//
// Which pages exist follows the host, the model and the chosen mode and object; a change of either asks the page
// that is shown to store what it holds, and then makes the pages anew. Cancel puts back all that the pages did.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& ColorAdjustPopup();

INT_PTR CALLBACK ColorAdjustDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenColorAdjustDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
