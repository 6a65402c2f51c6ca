// The acquisition settings popup of the printer's Device Options tab: whether the tab asks the device each time it is
// shown, where the device's address comes from, and the driver's own password and the SNMP community with which it
// asks. The two texts live in the sheet until the tab is applied; OK stores a changed community and, for an address
// from the port, that address at once.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

/// The printer's SNMP read community as the sheet shows and edits it: SheetLocal<SheetCommunity>(context).
struct SheetCommunity {
    wchar_t text[65];
};

/// Reads the stored community into the sheet.
void LoadSheetCommunity(const PageContext* context);

const DialogDescriptor& AcquisitionSettingPopup();
INT_PTR CALLBACK AcquisitionSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// 1 when the user pressed OK, 2 when not.
INT_PTR OpenAcquisitionSettingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
