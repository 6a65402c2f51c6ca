// Stop icons: the small marks beside a control whose tooltip says why it is forced or restricted.
//
// The constraint engine switches them and writes their texts; ShowStopIcons puts that on the screen. Each dialog has
// entries of its own, for the controls of its template that have one of the known stop-icon ids.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "resources/bitmap_ids.h"

namespace orbelis::ui {

inline constexpr size_t kStopIconTextCapacity = 4096;

struct StopIconEntry {
    int controlId = 0;
    HWND control = nullptr;

    // Written by the constraint engine.
    bool shown = false;
    unsigned headers = 0;  // one bit for each section header that the text has
    std::wstring text;

    bool offered = true;   // false while the icon's row is hidden
    RECT place{};          // as the template has it
    std::wstring tipText;  // what the tooltip holds
};

bool IsStopIconId(int controlId);

// What an icon of this id shows; none for another control.
BitmapPair StopIconPicture(int controlId);

// Finds the dialog's icons and notes their places. Only the first call for a window does anything.
void StoreStopIconRects(HWND dialog);

// Takes out the rows of these controls, as FoldDialogRows does, and notes the new places of the icons that move with
// the rows below. For a dialog that is opening, before its icons are first shown.
void FoldRowsWithStopIcons(HWND dialog, std::span<const int> rowControlIds);

std::span<StopIconEntry> GetStopIcons(HWND dialog);
StopIconEntry* FindStopIcon(HWND dialog, int controlId);
bool IsStopIconOff(HWND dialog, int controlId);

void ShowStopIcons(HWND dialog);

// Places or hides one icon and, given an item, paints it. False when the control is no stop icon.
bool DrawStopIcon(HWND dialog, int controlId, const DRAWITEMSTRUCT* item);

}  // namespace orbelis::ui
