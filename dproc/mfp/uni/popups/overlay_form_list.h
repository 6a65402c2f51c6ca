// The overlay form list: which form file is printed with the job, a second one for the pages after the first, on
// which pages and on which side of the content. Forms are added from files and deleted from the list here; the
// files themselves are never made or removed.
//
// The popup ends with OK also after Cancel when forms were added or deleted, since the sheet's list has changed; the
// pages, placement and second-form choice are then put back, and the positions stay as they were read after that
// change.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/form_file_dialog.h"

namespace orbelis::ui {

// With a second form and the details in a list; the first type has the details as text.
const DialogDescriptor& OverlayFormListPopup();
const DialogDescriptor& OverlayFormListT1Popup();

INT_PTR CALLBACK OverlayFormListDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OverlayFormListT1DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// `chooseFile` shows the file dialog in which a form is added; by default the system's.
INT_PTR OpenOverlayFormListDlg(HWND parent, const PageContext* context, const FileDialog& chooseFile = {});

}  // namespace orbelis::ui
