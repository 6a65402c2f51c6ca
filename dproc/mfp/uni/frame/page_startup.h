// What every document page does when it starts, mostly on behalf of the whole sheet.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// Whether the host has asked, through the settings record, for the sheet to be applied unseen.
bool HasApplyRequest(const DocDMode& settings);

// Whether the page, as it opens, applies its sheet unseen: a document page that the sheet itself shows, with that
// request. The page's panes bring the driver core's items in step with the settings before the OK button is pressed.
bool AppliesAtOnce(const Dialog& page);

// Obeys that request at WM_INITDIALOG: marks the sheet changed, shrinks it, and answers true. The caller presses the
// sheet's OK button (PressSheetOk) once the page has handled the message: a pane may pump messages while it opens, as
// it waits for the device's address, and a press that comes while the sheet is still making its first page is lost.
bool AutoApplyOnInit(Dialog& page);
void PressSheetOk(const Dialog& page);

// At WM_INITDIALOG tells of settings that had to be dropped, asks for the user settings that the printer needs before
// any job, tells of a missing user name, and ends the apply request.
void CommonPageHook(Dialog& page, UINT message);

}  // namespace orbelis::ui
