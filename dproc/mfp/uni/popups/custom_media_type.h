// The custom media type popup of the printer's Device Options tab: the names of the printer's own media types, and
// the model's type that each is based on.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& CustomMediaTypePopup();
INT_PTR CALLBACK CustomMediaTypeSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// 1 when the user pressed OK, 2 when not.
INT_PTR OpenCustomMediaTypeDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
