// The form delete popup of the overlay form list: the same forms, the details of the selected one, and a delete
// button that asks first. Shared forms cannot be deleted. It has no OK: Close takes the selection as the chosen form.
// For a printer that keeps its forms itself it lists the entries of the user's list, which have no details.
//
// Cancel after a deletion ends as Close does, since the list has changed; the pages and placement go back.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& OverlayDeletePopup();

INT_PTR CALLBACK OverlayDeleteDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR OpenOverlayDeleteDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
