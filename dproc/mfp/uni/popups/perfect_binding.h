// The popup for the cover of a perfect-bound job and the width of its spine.
#pragma once

#include <windows.h>

#include <string_view>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/rows/numbers.h"

namespace orbelis::ui {

// A width in tenths of a millimetre, as this popup and the one for tab paper have it: its label stands just before the
// edit, its spinner and range label just after. `rangeMessage` of MessageStr complains of a width out of range.
Number TenthMmWidth(int editId, std::string_view feature, Setting setting, RangeSource range, int rangeMessage);

const DialogDescriptor& PerfectBindingPopup();

INT_PTR CALLBACK PerfectBindingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenPerfectBindingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
