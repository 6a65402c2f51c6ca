// The popups of the Initialize page, which say who sends a job: the user and the password for user authentication,
// the account and its password for account tracking, and the address that is notified when the job is printed.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& UserAuthSettingPopup();
const DialogDescriptor& AccountTrackSettingPopup();
const DialogDescriptor& EmailAddressSettingPopup();

INT_PTR OpenUserAuthenticationDlg(HWND parent, const PageContext* context);
INT_PTR OpenAccountTrackDlg(HWND parent, const PageContext* context);
INT_PTR OpenEmailAddressDlg(HWND parent, const PageContext* context);

// For a row of an e-mail address: whether the address may be used, with a message when it may not.
bool IsAddressComplete(Dialog& dialog);

// For DialogDescriptor::onMessage of a dialog with an address edit: keeps its ANSI form within 128 bytes.
std::optional<INT_PTR> LimitAddressBytes(Dialog& dialog, UINT message, WPARAM wParam, LPARAM);

}  // namespace orbelis::ui
