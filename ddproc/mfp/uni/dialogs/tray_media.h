// The popups in which the user sets, for each tray of the printer, the paper that is loaded there, and the button of
// the Device Option page that opens them. The values are the tray entries of the page's device options.
#pragma once

#include <windows.h>

namespace orbelis::device {

// Sees every message of the Device Option page, and handles none for it: the page goes on as if it had not.
void HandleDeviceOptionPageMessage(HWND page, UINT message, WPARAM wParam);

}  // namespace orbelis::device
