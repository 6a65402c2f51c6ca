// The tab paper popups of a per-page list: its tab stock (size, tabs per sheet, their spacing and the text position),
// and the text of an entry's tab (direction, place, font and colour).
#pragma once

#include <windows.h>

#include "common/records/inter_sheet_list.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// The widest gap between tabs, in mm: less the more tabs share a sheet.
int GapMax(int paperSize, int tabCount);

const DialogDescriptor& TabPaperSettingsPopup();
const DialogDescriptor& TabTextDetailsPopup();

INT_PTR OpenTabPaperSettingsDlg(HWND parent, const PageContext* context);
INT_PTR OpenTabTextDetailsDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
