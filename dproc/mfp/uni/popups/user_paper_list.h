// The popup that keeps the printer's list of named user papers, in its printer data and as forms of its forms
// database.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "platform/spooler.h"

namespace orbelis::ui {

const DialogDescriptor& UserPaperListPopup();

INT_PTR CALLBACK UserPaperListDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// OK replaces the forms of the old entries by those of the new ones through `forms`.
INT_PTR OpenUserPaperListDlg(HWND parent, const PageContext* context, FormEditor& forms = SpoolerForms());

}  // namespace orbelis::ui
