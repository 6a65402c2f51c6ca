// The authentication server popup: which server the user's login goes to and, where the middle server
// authenticates, the tree or domain, the expense code and its password. It opens from the user authentication popup,
// in its sheet or on the records of the job that that popup was opened for; at a job's start no rule is asked.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& AuthenticationServerPopup();

INT_PTR CALLBACK AuthenticationSVSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// `parent` is the user authentication popup.
INT_PTR OpenAuthenticationSVDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
