// The wake-on-LAN settings popup of the printer's Settings tab: whether the driver wakes a sleeping printer before a
// job, and, for a printer that is woken over the network, its MAC address.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& WakeOnLanSettingPopup();
INT_PTR CALLBACK WakeOnLanSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// 1 when the user pressed OK, 2 when not.
INT_PTR OpenWakeOnLanSettingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
