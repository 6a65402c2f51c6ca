// What every document page does when it starts, mostly on behalf of the whole sheet.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// Whether the host has asked, through the settings record, for the sheet to be applied unseen.
bool HasApplyRequest(const DocDMode& settings);

// Obeys that request: shrinks the sheet and presses its OK button.
void AutoApplyOnInit(Dialog& page);

// At WM_INITDIALOG tells of settings that had to be dropped, asks for the user settings that the printer needs before
// any job, tells of a missing user name, and ends the apply request.
void CommonPageHook(Dialog& page, UINT message);

}  // namespace orbelis::ui
