// Tooltip windows and their tools. Texts may hold the data file's line-break marks.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "base/owner.h"

namespace orbelis::ui {

// Shows its tips at once and for long, and breaks them at their line breaks.
UniqueWindow CreateTooltipWindow(HWND owner);

// The dialog's own tooltip window, which is made on first use and goes with the dialog.
HWND GetDialogTooltip(HWND dialog);

// Adds a tool over an area of `window`, or changes the one with this id. An empty text removes it.
void SetTooltipTool(HWND tooltip, HWND window, UINT_PTR id, const RECT& area, const std::wstring& text);

// A text of ToolChipStr over the whole control.
void AddToolChipTooltip(HWND control, HWND tooltip, int number);

// Texts of ViewTipsStr, one a line, over an area of the page's strip of feature icons.
void AddViewTipsTooltip(HWND page, HWND tooltip, UINT_PTR id, RECT area, std::span<const int> numbers);

// A tip that is put at a place of the screen, instead of waiting for the mouse.
class TrackingTip {
public:
    void Show(HWND owner, POINT place, const std::wstring& text);
    void Hide() { window_.Reset(); }

private:
    UniqueWindow window_;
    std::wstring text_;
    POINT place_{};
};

}  // namespace orbelis::ui
