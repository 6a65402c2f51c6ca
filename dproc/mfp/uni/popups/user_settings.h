// The user settings popups: what a job's output method needs of the user. The secure-print ID and password of a
// secure print, and the box file name and number of a job that is saved into a box of the device, with the boxes that
// the device holds for the user on models that list them.
//
// They open from the Basic page on its settings, or when a job starts through the exports Popup_UserSettingDlgT2 and
// Popup_UserSettingSecurityDlg on the caller's records. The security popup asks for the secure-print data alone, and
// always opens with an empty password.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& UserSettingPopup();
const DialogDescriptor& UserSettingBoxPopup();
const DialogDescriptor& UserSettingSecurityPopup();
const DialogDescriptor& UserSettingJobNamePopup();

// The popup of the model's kind of box save: 0 when the model has none that this popup serves.
INT_PTR OpenUserSettingDlgT2(HWND parent, const PageContext* context);

// The boxes that the popups have read or fetched: Apply of the sheet hands them to the user's store, for the next
// sheet and job to show, and the sheet forgets them when it closes. Nothing is written while none were read.
void StoreUserBoxes(Dialog& dialog);
void ForgetUserBoxes(Dialog& dialog);

// The authentication took another user: the boxes kept, read from the store or listed by the device, were the
// previous user's. None are known now, in this sheet or job and the next ones, until the device is asked again; Apply
// or OK of a job's popup then stores none for the user either.
void DropUserBoxes(Dialog& dialog);

// The job name and password, on the models that name their jobs; 0 on the others.
INT_PTR OpenUserSettingJobNameDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
