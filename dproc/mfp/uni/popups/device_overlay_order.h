// The order of the device's overlays: the 100 numbers with what the device reported of each, sorted by any column,
// one of them picked. OK stores the order shown for the user and printer, and hands back the picked number; the
// device overlay combos then list their numbers in that order.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& DeviceOverlayOrderPopup();

INT_PTR CALLBACK DevOvlDevFileDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// `number` is the overlay shown as picked; after OK, the one that the user picked, if any.
INT_PTR OpenDevOvlDevFileDlg(HWND parent, const PageContext* context, int& number);

}  // namespace orbelis::ui
