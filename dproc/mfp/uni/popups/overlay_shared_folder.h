// The overlay shared folder popup of the printer's Settings tab: the network folder whose forms every user of the
// printer can print, found first in the overlay form lists. OK keeps only a folder that the user can read and write.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& OverlaySharedFolderPopup();
INT_PTR CALLBACK OverlaySharedFolderDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// 1 when the user pressed OK, 2 when not.
INT_PTR OpenOverlaySharedFolderDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
