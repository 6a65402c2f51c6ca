// The popups that move the printed image on the two sides of the sheet. A build shows one of the three.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/rows/numbers.h"

namespace orbelis::ui {

// The range label of a length as image shift, perfect binding and tab image shift write it: its unit and its bounds,
// such as "mm[1.0...30.0]", with no blank between them; nothing for an empty range.
std::wstring RangeText(const NumberScale& scale);

// Type 1: signed amounts.
const DialogDescriptor& ImageShiftPrnPopup();

// Type 2: a direction and an amount, and a gap and an offset for each side.
const DialogDescriptor& ImageShiftMfpPopup();

// Type 3: the same without gaps and offsets.
const DialogDescriptor& ImageShiftMfpBasicPopup();

INT_PTR CALLBACK SetImgShiftPrnDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetImgShiftMfpDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetImgShiftMfpBasicDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenImageShiftDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
