// The editor of the sheet's favourites: their names, comments, icons, stores and order, with the summary of what the
// selected one sets. Nothing is stored before OK, which writes both stores and the order; the sheet's settings are
// those that it had before, however the editor ends.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& EditEasySetPopup();

INT_PTR CALLBACK EditEasySetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenEditEasySetDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
