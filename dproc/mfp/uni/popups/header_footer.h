// The header and footer popups of the Watermarks/Forms tab. On most models the device keeps the headers and footers
// and the job names one of them: that popup chooses it, shows what it holds, and says what the job prints of it.
// Builds of the driver's own header and footer have one of two popups of their own instead.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

const DialogDescriptor& HeaderFooterDevicePopup();
const DialogDescriptor& HeaderFooterPopupType1();
const DialogDescriptor& HeaderFooterPopupType2();

// The driver's own popup of the first or the second type.
INT_PTR OpenDriverHeaderFooterDlg(HWND parent, const PageContext* context, bool firstType);

// The device's setting that a job names. Those whose names the device has told are listed behind an asterisk.
Combo HeaderFooterSettingRow(int comboId);

INT_PTR OpenHeaderFooterDlg(HWND parent, const PageContext* context);

// What the sheet's record holds of the device's settings, once the sheet or a dialog has fetched it, names them in
// the setting lists; until then they keep the data file's names.
void TakeSheetHeaderFooters(Dialog& dialog);

}  // namespace orbelis::ui
