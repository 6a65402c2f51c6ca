// The user authentication popup: public or registered user, the user's name and password, the department and its
// password, and single sign-on. It runs for a page of the printing preferences on the sheet's settings, or at the
// start of a job through the export Popup_UserAuthenticDlg on the job's own records, with the printer driver's name
// in its caption. Verify logs in to the device with what is entered; the authentication server popup opens from it.
#pragma once

#include <windows.h>

#include "common/exports/ui_exports.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& UserAuthenticPopup();

INT_PTR CALLBACK UserAuthenticDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR OpenUserAuthenticDlg(HWND parent, const PageContext* context);

// Binds the printer's model and runs the popup on the caller's records: IDOK, IDCANCEL, -1 when it could not be shown,
// or `cannotRun` without a printer or memory.
INT_PTR RunUserAuthenticAtJobStart(UserSettingPopupArgs* arguments, INT_PTR cannotRun);

}  // namespace orbelis::ui
