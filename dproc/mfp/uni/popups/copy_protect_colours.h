// The three popups of one design that set the colour, the density and, for the patterns, the contrast of what copy
// protection prints: its background pattern, its stamp, and the pattern of copy security. The pages of copy
// protection open them, and show their colour again after OK.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Whether copy protection offers a choice of colour: not on a monochrome model, nor on one whose copy protection
// prints in one colour or none.
bool OffersCopyProtectColour(Dialog& dialog);

// The pattern and the stamp popup take the texts that name a colour, or those that name only the density: the latter
// where a colour model's copy protection prints in black alone.
enum class ColourNaming { Colour, Density };

const DialogDescriptor& CopyProtectColorPopup(ColourNaming naming);
const DialogDescriptor& StampColorPopup(ColourNaming naming);
const DialogDescriptor& CopySecurityColorPopup();

INT_PTR CALLBACK CopyProtectColorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StampColorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CopySecurityColorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR OpenCopyProtectColorDlg(HWND parent, const PageContext* context);
INT_PTR OpenStampColorDlg(HWND parent, const PageContext* context);
INT_PTR OpenCopySecurityColorDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
