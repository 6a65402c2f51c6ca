// The device overlays popup: for the front and the back side, whether one of the device's overlays is printed, which,
// in which colour, how dark and on which side of the content; the back may take the front's choice; and on which
// pages. The overlay combos list the numbers in the user's stored order, which the order buttons change.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& DeviceOverlaysPopup();

INT_PTR CALLBACK DevOverlayDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR OpenDevOverlayDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
