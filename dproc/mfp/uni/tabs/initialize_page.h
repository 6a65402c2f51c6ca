// The Initialize page: the switches of user authentication, account tracking and e-mail notification, each with the
// popup of its details, and the account code. No sheet of this package adds it.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& InitializePage();

}  // namespace orbelis::ui

// Exported, for hosts that add the page by name.
extern "C" INT_PTR CALLBACK Prc_DocInitializeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
