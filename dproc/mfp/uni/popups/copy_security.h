// The copy security popup: the device's operation against copies, its password, and two pages for what the security
// pattern carries (a stamp, the date and time, numbers) and how it is printed. The Watermarks/Forms tab opens it on
// the models whose copy protection the device does.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Set by the tab while it opens the popup because the stored password is too short: the popup asks for it first.
struct CopySecurityRequest {
    bool passwordRequested = false;
};

const DialogDescriptor& CopySecurityPopup();
const DialogDescriptor& CopySecurityItemsPage();
const DialogDescriptor& CopySecurityDetailPage();

INT_PTR CALLBACK CopySecurityDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenCopySecurityDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
