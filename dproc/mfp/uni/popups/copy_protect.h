// The copy protection popups of the Watermarks/Forms tab, on the models whose copy protection is not the device's
// copy security: a popup of two pages (what is printed, and how it is composed), and, where the driver itself draws
// the protection, one popup that holds the controls of both pages with a stamp text of the user's own.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& CopyProtectPopup();
const DialogDescriptor& CopyProtectItemsPage();
const DialogDescriptor& CopyProtectMethodPage();
const DialogDescriptor& CopyProtectMethodPageType2();
const DialogDescriptor& CopyProtectDriverPopup();

// By the model's kind of copy protection: the driver's popup, or that of the pages.
INT_PTR OpenCopyProtectDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
