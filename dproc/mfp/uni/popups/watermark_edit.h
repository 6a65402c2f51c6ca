// The watermark popup: the sheet's list of watermarks, public and private in one order, and the current one's looks.
//
// The popup edits copies of the list's entries; the sheet's lists change only at OK, and an empty list leaves them as
// they were. The entry that is being edited is the settings' own watermark.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& WatermarkEditPopup();

// Whether the model prints watermarks in colour; a monochrome one gives them a grey.
bool IsColorWatermarkModel();

INT_PTR CALLBACK WatermarkDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR OpenWatermarkDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
