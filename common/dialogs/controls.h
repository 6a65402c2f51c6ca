// The controls of a dialog, by id. A control that is missing is never an error.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <unordered_map>

#include "common/model/model_ranges.h"

namespace orbelis::ui {

std::wstring WindowText(HWND window);
std::wstring DlgItemText(HWND dialog, int controlId);
// The width in pixels of a text in the control's font.
int TextWidth(HWND control, std::wstring_view text);
void SetDlgText(HWND dialog, int controlId, const std::wstring& text);

// Uses the control's own text as the format of two numbers.
void FormatDlgItemText(HWND dialog, int controlId, int first, int second);

bool IsDlgItemPresent(HWND dialog, int controlId);

// The controls of a dialog by id, for work that looks many of them up: each GetDlgItem walks all of the dialog's
// children, and under Wine each step of a walk with GetWindow costs as much. Keep one for a window (WindowLocal) and
// follow the window with it before each use: it walks the children again only when the first or the last of them is
// another than before, or a control that it holds has gone or changed its id.
class DialogControls {
public:
    void Follow(HWND dialog);

    // As GetDlgItem: the first child with the id, or null.
    HWND Find(int controlId) const;

private:
    bool IsCurrent(HWND dialog) const;

    HWND dialog_ = nullptr;
    HWND first_ = nullptr;
    HWND last_ = nullptr;
    std::unordered_map<int, HWND> byId_;
};
bool IsDlgChecked(HWND dialog, int controlId);

// Whether the control would be seen if its dialog were.
bool IsControlShown(HWND control);

// A hidden control is never enabled. What is already so is left alone, and does not flicker.
void SetControlState(HWND control, bool visible, bool enabled);
void EnableDlgItemIfVisible(HWND dialog, int controlId, bool enabled);
void EnableDlgItemIfVisible(const DialogControls& controls, int controlId, bool enabled);
bool ShowDlgItem(HWND dialog, int controlId, bool visible);

// Takes a band out of the dialog, from the top of one control down to that of another: the controls that start within
// it are hidden and disabled, what stands at or below the second moves up by the band's height, and the dialog becomes
// that much shorter. The controls go at once, so that a hint area that lays itself out later finds the band free.
void RemoveDialogBand(HWND dialog, int topControlId, int belowControlId);
// The same for a band of the client area given by its top and height in pixels.
void FoldDialogStrip(HWND dialog, int top, int height);
// Takes such a strip out without hiding anything in it: what stands at or below its foot moves up by its height.
void RemoveDialogStrip(HWND dialog, int top, int height);
// Puts such a strip back: what stands at or below its top moves down by its height, and the dialog grows.
void InsertDialogStrip(HWND dialog, int top, int height);
// Takes out the line of each of these controls, with all that starts in it, in its column (the innermost group box
// around it, else the dialog): from its top down to the next control in the column, or for the last, from the foot of
// what stands above it down to its own. What stands lower in the column moves up, the group boxes around the line
// shrink, and so does the dialog, with all that stands lower, when nothing beside the column stands lower. So the rows
// that a model lacks leave no gap between those that it has.
void FoldDialogRows(HWND dialog, std::span<const int> rowControlIds);

// Makes a list box lose the part of a line that its height leaves below its whole lines.
void FitListBoxToWholeLines(HWND list);
// The same for a report list view, below its header.
void FitListViewToWholeRows(HWND list);

void SetDlgItemFocus(HWND dialog, int controlId);
void FocusDlgItemIfNeeded(HWND dialog, int controlId);

// The answer to the message that is being handled. True, as a dialog procedure must then return.
bool SetMessageResult(HWND dialog, LONG_PTR result);

void SetUpDownRange32(HWND dialog, int spinnerId, ValueRange range);
void SetTrackbarPos(HWND dialog, int trackbarId, int position);
// The range is of 16-bit values, and is redrawn.
void SetTrackbarRange(HWND dialog, int trackbarId, int minimum, int maximum);
int GetTrackbarPos(HWND dialog, int trackbarId);
void SetTrackbarPageSize(HWND dialog, int trackbarId, int size);
void SetTrackbarLineSize(HWND dialog, int trackbarId, int size);

// The text of an entry of a combo box or list box.
std::wstring ListEntryText(HWND list, int index);

bool IsWindowOfClass(HWND window, std::wstring_view className);
bool IsComboBox(HWND control);

RECT ClientRectOf(HWND window);
RECT WindowRectOf(HWND window);

// In the dialog's client coordinates.
RECT GetControlClientRect(HWND dialog, HWND control);
RECT GetDlgItemClientRect(HWND dialog, int controlId);
void MoveControl(HWND dialog, HWND control, const RECT& place);
void MoveDlgItem(HWND dialog, int controlId, const RECT& place);

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

void CenterWindowOnDesktop(HWND window);

// Puts the control under the place of the trackbar's 0, where it leaves the thumb.
void CenterControlOnTrackbarZero(HWND dialog, int trackbarId, int controlId);

bool IsKeyDown(int virtualKey);

// `clicked` and `point` are the parameters of WM_CONTEXTMENU, which for a disabled control names the dialog.
bool IsContextMenuOnListedControl(HWND dialog, HWND clicked, LPARAM point, std::span<const int> controlIds);
HWND FindControlAtContextPoint(HWND dialog, HWND clicked, LPARAM point);

}  // namespace orbelis::ui
