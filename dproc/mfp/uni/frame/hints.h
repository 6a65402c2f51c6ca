// The hint area of a dialog: an icon and a text that says what the present settings mean.
//
// Its lines are texts of HintStr. Some follow from the dialog's state; the others are collected for all dialogs of the
// current model by the constraint engine, anew in each pass.
#pragma once

#include <windows.h>

#include <string>

#include "common/sheet/page_context.h"

namespace orbelis::ui {

void ClearPageHints();

// Adds a line once. Does nothing for a dialog that has no hint area, or has its 100 lines.
void AddPageHint(int pageId, int number);

// The text that ShowPageHint shows; empty when there is none.
std::wstring ComposePageHint(HWND dialog, const PageContext* context, int pageId);

// Shows the hint of `pageId` in the dialog's hint area, or hides the area.
void ShowPageHint(HWND dialog, const PageContext* context, int pageId);

void DrawHintIcon(const DRAWITEMSTRUCT& item);

}  // namespace orbelis::ui
