// The popup for the order and the borders of the pages on a sheet, and for the lines of a poster.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

// The list of N-ups and posters, which the Layout page has too.
Combo NupRow();

const DialogDescriptor& NupStylePopup();

INT_PTR CALLBACK SetNupStyleDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenNupStyleDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
