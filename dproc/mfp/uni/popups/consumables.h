// The consumables popup of the printer's Device Options tab: how full each supply of the printer is, as the printer
// tells over SNMP. It changes no setting, and has only Close.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& ConsumablesPopup();
INT_PTR CALLBACK ConsumablesDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Always 2.
INT_PTR OpenConsumablesDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
