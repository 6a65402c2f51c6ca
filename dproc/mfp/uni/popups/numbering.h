// The numbering popup: how the running number that the Watermarks/Forms tab switches on is printed, as a stamp or
// as a watermark, on which pages, in which colour or density, and from which number.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& NumberingPopup();

INT_PTR CALLBACK NumberingEditDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenNumberingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
