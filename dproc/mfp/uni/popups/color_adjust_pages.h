// The child pages of the colour-adjustment popup: colour matching (147), ICC profiles (189), colour balance (148),
// the other settings (149) and what figures follow (162).
//
// Each page edits the settings of the object that the popup has chosen, or those of all objects, through a copy that
// it takes whenever the popup sends kPageActivated: after it made the page, when its tab comes to the front and after
// the object or mode changed. kPageAccept stores what the page holds, or answers 0 after a range message. A change
// of the copy goes at once into the settings, with the copies of the text object's settings where the model keeps
// them, and a refusal puts both back.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& ColorMatchingPage();
const DialogDescriptor& ColorBalancePage();
const DialogDescriptor& ColorOtherPage();
const DialogDescriptor& ColorFigurePage();
const DialogDescriptor& IccProfilePage();

INT_PTR CALLBACK ColAdjMatchingPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjBalancePageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjOtherPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjEachPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjIccProfPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the user edits every kind of object by itself.
bool AdjustsEachObject(const DocDMode& settings);

// The colour models of the two quality variants.
bool IsColorQualityVariant();

// A monochrome form of the colour-adjustment dialog, on the multifunction colour variant.
bool IsMonoColorAdjustment(const ModelCapabilities& capabilities);

}  // namespace orbelis::ui
