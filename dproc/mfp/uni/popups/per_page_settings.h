// The per-page settings popup: the ten per-page lists of the sheet, the entries of each, and the popups for a list's
// name, its tab stock, the hole punch and staple of the job, and an entry's tab text.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& PerPageSettingsPopup();

INT_PTR CALLBACK PerPageSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenPerPageSettingsDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
