// The popup that sets density, brightness and contrast of monochrome printing, as signed steps.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& MonoImageAdjustPopup();

INT_PTR CALLBACK MonoImageAdjustDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenMonoImageAdjustDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
