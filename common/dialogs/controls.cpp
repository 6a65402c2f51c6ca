/*
 * Wraps the Win32 calls that dialogs need for texts, states, focus, positions and trackbars, and
 * reshapes a dialog when part of it is left out. Control rectangles are measured on the screen and
 * mapped to the dialog's client area, and the folding functions compare and move controls in those
 * coordinates. Folding hides what lies in the removed part through SetControlState, then moves up
 * what stands below and shrinks the dialog. DialogControls caches the children by id and rebuilds
 * the cache when the dialog no longer matches it. Many helpers pass over a missing control
 * quietly, as templates differ in what they contain.
 */
#include "common/dialogs/controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

// The macros keep the sign, which matters on a monitor left of or above the primary one. A null
// control gives an empty rectangle, which contains no point.
bool Contains(HWND control, LPARAM screenPoint) {
    const RECT area = WindowRectOf(control);
    return PtInRect(&area, {GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)});
}

// Passes the present visibility back in, so nothing is shown or hidden here, and a hidden control
// ends up disabled even when enabled is true.
void EnableIfVisible(HWND control, bool enabled) {
    SetControlState(control, IsControlShown(control), enabled);
}

}  // namespace

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    // The length asked for before can be larger than the text, so the string is cut to what was
    // really copied. The + 1 leaves room for the terminator, which lands on the string's own.
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

int TextWidth(HWND control, std::wstring_view text) {
    const HDC dc = GetDC(control);
    // A fresh DC has the system font, so the control's own is selected for measuring. The old one
    // goes back before the DC is released.
    const HGDIOBJ font = SelectObject(dc, GetWindowFont(control));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, font);
    ReleaseDC(control, dc);
    return size.cx;
}

std::wstring DlgItemText(HWND dialog, int controlId) {
    return WindowText(GetDlgItem(dialog, controlId));
}

void SetDlgText(HWND dialog, int controlId, const std::wstring& text) {
    SetDlgItemTextW(dialog, controlId, text.c_str());
}

void FormatDlgItemText(HWND dialog, int controlId, int first, int second) {
    // The control's present text is the pattern. If it cannot be formatted it stays as it is.
    if (const auto text = TryFormat(DlgItemText(dialog, controlId), first, second))
        SetDlgText(dialog, controlId, *text);
}

bool IsDlgItemPresent(HWND dialog, int controlId) {
    return GetDlgItem(dialog, controlId) != nullptr;
}

// Walks the children once, so that later calls of Find need no search through the windows. Call it
// before Find; while the cache still matches, it costs just the check.
void DialogControls::Follow(HWND dialog) {
    if (IsCurrent(dialog)) return;
    dialog_ = dialog;
    first_ = last_ = nullptr;
    byId_.clear();
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!first_) first_ = control;
        last_ = control;
        // Where an id occurs twice the first child stays, as with GetDlgItem.
        byId_.emplace(GetDlgCtrlID(control), control);
    }
}

bool DialogControls::IsCurrent(HWND dialog) const {
    const HWND first = GetWindow(dialog, GW_CHILD);
    // A dialog without children has no last one to compare.
    if (dialog != dialog_ || first != first_ || (first && GetWindow(first, GW_HWNDLAST) != last_)) return false;
    return std::ranges::all_of(byId_, [dialog](const auto& entry) {
        // Catches a control that was destroyed or given another id, and a handle that now belongs
        // to a window elsewhere.
        return GetParent(entry.second) == dialog && GetDlgCtrlID(entry.second) == entry.first;
    });
}

HWND DialogControls::Find(int controlId) const {
    const auto found = byId_.find(controlId);
    return found == byId_.end() ? nullptr : found->second;
}

bool IsDlgChecked(HWND dialog, int controlId) {
    return IsDlgButtonChecked(dialog, controlId) == BST_CHECKED;
}

bool IsControlShown(HWND control) {
    // Reads the control's own style bit. IsWindowVisible would also ask the parents and answer
    // false for everything while the dialog itself is still hidden.
    return GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE;
}

void SetControlState(HWND control, bool visible, bool enabled) {
    if (!control) return;
    // Both calls are made on a difference only, which saves repainting. SW_SHOWNA shows the
    // control without activating it.
    if (IsControlShown(control) != visible) ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
    // A control that is not visible is disabled whatever the caller asked for, so it cannot take
    // the focus or a shortcut key.
    if ((IsWindowEnabled(control) != FALSE) != (visible && enabled)) EnableWindow(control, visible && enabled);
}

void EnableDlgItemIfVisible(HWND dialog, int controlId, bool enabled) {
    EnableIfVisible(GetDlgItem(dialog, controlId), enabled);
}

void EnableDlgItemIfVisible(const DialogControls& controls, int controlId, bool enabled) {
    EnableIfVisible(controls.Find(controlId), enabled);
}

bool ShowDlgItem(HWND dialog, int controlId, bool visible) {
    const HWND control = GetDlgItem(dialog, controlId);
    SetControlState(control, visible, visible);
    return control != nullptr;
}

// The band runs from the top of one control to the top of the other: with tops at 100 and 130, a
// strip of 30 pixels goes. If either control is missing, nothing changes.
void RemoveDialogBand(HWND dialog, int topControlId, int belowControlId) {
    RECT top{}, below{};
    if (!GetWindowRect(GetDlgItem(dialog, topControlId), &top) ||
        !GetWindowRect(GetDlgItem(dialog, belowControlId), &below))
        return;
    POINT origin{top.left, top.top};
    ScreenToClient(dialog, &origin);
    FoldDialogStrip(dialog, origin.y, below.top - top.top);
}

void FoldDialogStrip(HWND dialog, int top, int height) {
    if (height <= 0) return;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT place = GetControlClientRect(dialog, child);
        // The top edge decides. A control that starts above the strip and reaches into it is
        // neither hidden nor made smaller.
        if (place.top >= top && place.top < top + height) SetControlState(child, false, false);
    }
    RemoveDialogStrip(dialog, top, height);
}

namespace {

// Moves what stands at or below `from` by `by` pixels, and makes the dialog that much taller.
void ShiftDialogFoot(HWND dialog, int from, int by) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        if (place.top < from) continue;
        // SWP_NOZORDER is needed by the loop as well, since GW_HWNDNEXT follows the Z order and a
        // change to it could skip or repeat a child.
        SetWindowPos(child, nullptr, place.left, place.top + by, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    RECT frame{};
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + by,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void RemoveDialogStrip(HWND dialog, int top, int height) {
    // For top 100 and height 30, what stands at 130 or lower moves up by 30 and the dialog loses
    // 30. Nothing is hidden here; FoldDialogStrip does that first.
    if (height > 0) ShiftDialogFoot(dialog, top + height, -height);
}

void InsertDialogStrip(HWND dialog, int top, int height) {
    if (height > 0) ShiftDialogFoot(dialog, top, height);
}

namespace {

bool IsGroupBox(HWND control) {
    // The button type is a number in the low bits and not a set of flags, so it is masked out and
    // compared whole.
    return IsWindowOfClass(control, WC_BUTTONW) && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

struct PlacedControl {
    HWND window;
    RECT place;
};

// Takes all positions before anything moves, so that the decisions in FoldDialogRow rest on one
// unchanged layout.
std::vector<PlacedControl> PlacedControls(HWND dialog) {
    std::vector<PlacedControl> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back({child, GetControlClientRect(dialog, child)});
    }
    return controls;
}

bool SurroundsVertically(const RECT& outer, const RECT& inner) {
    return outer.top < inner.top && outer.bottom > inner.bottom;
}

// Takes one row out of its column, which is the narrowest group box around the row, or the whole
// client area if there is none. Boxes around the row shrink with it. The dialog itself shrinks
// only if nothing outside the column stands lower down.
void FoldDialogRow(HWND dialog, const RECT& row) {
    const std::vector<PlacedControl> controls = PlacedControls(dialog);
    const RECT client = ClientRectOf(dialog);
    RECT column = client;
    for (const auto& [window, place] : controls) {
        if (IsGroupBox(window) && SurroundsVertically(place, row) && place.left <= row.left &&
            place.right >= row.right && Width(place) < Width(column))
            column = place;
    }
    // By the middle, as dialog units are rounded to pixels edge by edge.
    const auto underColumn = [&column](const RECT& place) {
        const int middle = (place.left + place.right) / 2;
        return middle >= column.left && middle < column.right;
    };
    const auto inColumn = [&](const RECT& place) {
        return underColumn(place) && place.top >= column.top && place.bottom <= column.bottom;
    };
    // -1 means that there is no neighbour on that side. The row's own controls overlap it and so
    // count for neither.
    int above = -1;
    int below = -1;
    for (const auto& [window, place] : controls) {
        if (!inColumn(place) || (IsGroupBox(window) && SurroundsVertically(place, row))) continue;
        if (place.bottom <= row.top) above = std::max(above, static_cast<int>(place.bottom));
        if (place.top >= row.bottom && (below < 0 || place.top < below)) below = place.top;
    }
    // Up to the next row, the rows below take the place of this one; the last one goes with the room above it.
    const int top = below >= 0 ? row.top : above;
    // For a row from 40 to 54 with a neighbour below at 60, 40 to 60 goes. If it is the last row
    // and the one above ends at 34, 34 to 54 goes: 20 pixels either way.
    const int foot = below >= 0 ? below : row.bottom;
    const int height = foot - top;
    // A row with no neighbour above or below leaves top at -1 and is kept, as is one that would
    // take up the whole dialog.
    if (top < 0 || height <= 0 || height >= Height(client)) return;
    // False when a control beside the column starts at foot or lower. Then only the inside of the
    // column closes up, and the dialog keeps its height.
    const bool wholeWidth = std::ranges::all_of(
        controls, [&](const PlacedControl& control) { return control.place.top < foot || underColumn(control.place); });
    for (const auto& [window, place] : controls) {
        if (!underColumn(place)) continue;
        if (place.top >= top && place.top < foot) {
            SetControlState(window, false, false);
        } else if (place.top >= foot && (wholeWidth || inColumn(place))) {
            SetWindowPos(window, nullptr, place.left, place.top - height, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (IsGroupBox(window) && place.top < top && place.bottom >= foot) {
            SetWindowPos(window, nullptr, 0, 0, Width(place), Height(place) - height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (!wholeWidth) return;
    const RECT frame = WindowRectOf(dialog);
    SetWindowPos(dialog, nullptr, 0, 0, Width(frame), Height(frame) - height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Give one control for each row. A second id from the same row would fold whatever has moved into
// its place. Ids that the dialog lacks are passed over.
void FoldDialogRows(HWND dialog, std::span<const int> rowControlIds) {
    std::vector<RECT> rows;
    for (const int id : rowControlIds) {
        if (const HWND control = GetDlgItem(dialog, id)) rows.push_back(GetControlClientRect(dialog, control));
    }
    // From the lowest up, so that each line is still where it was measured.
    std::ranges::sort(rows, std::greater{}, &RECT::top);
    for (const RECT& row : rows) FoldDialogRow(dialog, row);
}

void FitListBoxToWholeLines(HWND list) {
    RECT client{}, frame{};
    GetClientRect(list, &client);
    GetWindowRect(list, &frame);
    const int line = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    if (line <= 0 || Height(client) < line || Height(client) % line == 0) return;
    // Cuts off the part of a line at the foot: a client height of 100 with lines of 16 leaves 4,
    // and the frame gets 4 shorter.
    SetWindowPos(list, nullptr, 0, 0, Width(frame), Height(frame) - Height(client) % line,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitListViewToWholeRows(HWND list) {
    RECT client{}, frame{};
    GetClientRect(list, &client);
    GetWindowRect(list, &frame);
    int header = 0;
    if (const HWND titles = ListView_GetHeader(list);
        titles && !(GetWindowLongW(list, GWL_STYLE) & LVS_NOCOLUMNHEADER)) {
        RECT area = client;
        WINDOWPOS place{};
        HDLAYOUT layout{&area, &place};
        // Header_Layout just computes where the header would go in the given area and moves
        // nothing; cy is its height.
        if (Header_Layout(titles, &layout)) header = place.cy;
    }
    // A list without rows yet measures one of its own, which it never shows.
    RECT row{};
    const bool empty = ListView_GetItemCount(list) == 0;
    // Keeps the measuring row off the screen until it has been deleted again.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    if (empty) {
        LVITEMW item{};
        ListView_InsertItem(list, &item);
    }
    ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS);
    if (empty) ListView_DeleteAllItems(list);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    const int line = Height(row), rows = Height(client) - header;
    // Leaves the list alone if not even one row fits under the header, or if the rows already fill
    // the space exactly.
    if (line <= 0 || rows < line || rows % line == 0) return;
    SetWindowPos(list, nullptr, 0, 0, Width(frame), Height(frame) - rows % line,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetDlgItemFocus(HWND dialog, int controlId) {
    if (const HWND control = GetDlgItem(dialog, controlId)) {
        // Unlike SetFocus, this message also lets the dialog manager move the default button's
        // border. TRUE says that the first parameter is a window handle.
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }
}

void FocusDlgItemIfNeeded(HWND dialog, int controlId) {
    // Setting the focus again could select the whole text of an edit box while the user is typing
    // in it.
    if (GetFocus() != GetDlgItem(dialog, controlId)) SetDlgItemFocus(dialog, controlId);
}

bool SetMessageResult(HWND dialog, LONG_PTR result) {
    // The dialog manager reads this value when the dialog procedure returns TRUE, so a handler can
    // return this function's result directly.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return true;
}

void SetUpDownRange32(HWND dialog, int spinnerId, ValueRange range) {
    SendDlgItemMessageW(dialog, spinnerId, UDM_SETRANGE32, range.min, range.max);
}

void SetTrackbarPos(HWND dialog, int trackbarId, int position) {
    SendDlgItemMessageW(dialog, trackbarId, TBM_SETPOS, TRUE, position);
}

void SetTrackbarRange(HWND dialog, int trackbarId, int minimum, int maximum) {
    // Both limits travel in one parameter as 16-bit words, so they must lie between -32768 and
    // 32767.
    SendDlgItemMessageW(dialog, trackbarId, TBM_SETRANGE, TRUE, MAKELPARAM(minimum, maximum));
}

int GetTrackbarPos(HWND dialog, int trackbarId) {
    return static_cast<int>(SendDlgItemMessageW(dialog, trackbarId, TBM_GETPOS, 0, 0));
}

void SetTrackbarPageSize(HWND dialog, int trackbarId, int size) {
    SendDlgItemMessageW(dialog, trackbarId, TBM_SETPAGESIZE, 0, size);
}

void SetTrackbarLineSize(HWND dialog, int trackbarId, int size) {
    SendDlgItemMessageW(dialog, trackbarId, TBM_SETLINESIZE, 0, size);
}

bool IsWindowOfClass(HWND window, std::wstring_view className) {
    // A class name over 31 characters is cut off here and cannot match in full.
    wchar_t name[32]{};
    GetClassNameW(window, name, std::size(name));
    return EqualsNoCase(name, className);
}

bool IsComboBox(HWND control) {
    return IsWindowOfClass(control, WC_COMBOBOXW);
}

std::wstring ListEntryText(HWND list, int index) {
    const bool combo = IsComboBox(list);
    const LRESULT length = SendMessageW(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    // Also covers the -1 that both kinds of list answer for an index they do not have.
    if (length <= 0) return {};
    std::wstring text(length, L'\0');
    SendMessageW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    // The reported length may exceed the text, so the copy ends at the first terminator.
    return text.c_str();
}

RECT ClientRectOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT GetControlClientRect(HWND dialog, HWND control) {
    if (!control) return {};
    RECT rect = WindowRectOf(control);
    // Maps both corners in one call, which keeps left and right in order in a mirrored dialog.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT GetDlgItemClientRect(HWND dialog, int controlId) {
    return GetControlClientRect(dialog, GetDlgItem(dialog, controlId));
}

void MoveControl(HWND dialog, HWND control, const RECT& place) {
    const RECT now = GetControlClientRect(dialog, control);
    // Saves a repaint when the control is already in place.
    if (EqualRect(&now, &place)) return;
    MoveWindow(control, place.left, place.top, Width(place), Height(place), TRUE);
}

void MoveDlgItem(HWND dialog, int controlId, const RECT& place) {
    MoveControl(dialog, GetDlgItem(dialog, controlId), place);
}

void CenterWindowOnDesktop(HWND window) {
    const RECT desktop = ClientRectOf(GetDesktopWindow());
    const RECT own = WindowRectOf(window);
    SetWindowPos(window, nullptr, (Width(desktop) - Width(own)) / 2, (Height(desktop) - Height(own)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

void CenterControlOnTrackbarZero(HWND dialog, int trackbarId, int controlId) {
    // The thumb can be measured only where it stands, so it is moved to 0 and left there; set the
    // real position afterwards.
    SetTrackbarPos(dialog, trackbarId, 0);
    RECT thumb{};
    SendDlgItemMessageW(dialog, trackbarId, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // With the trackbar at 20 and a thumb 10 wide at 95 inside it, the centre is 20 + 95 + 5 =
    // 120, and a control 30 wide goes to 105.
    const int centre = GetDlgItemClientRect(dialog, trackbarId).left + thumb.left + Width(thumb) / 2;
    RECT place = GetDlgItemClientRect(dialog, controlId);
    OffsetRect(&place, centre - place.left - Width(place) / 2, 0);
    MoveDlgItem(dialog, controlId, place);
}

bool IsKeyDown(int virtualKey) {
    // The top bit of the 16-bit state means down, which makes the value negative. The lowest bit
    // is the toggle state and is ignored.
    return GetKeyState(virtualKey) < 0;
}

bool IsContextMenuOnListedControl(HWND dialog, HWND clicked, LPARAM point, std::span<const int> controlIds) {
    return std::ranges::any_of(controlIds, [&](int id) {
        // A right click on a disabled control reaches the dialog itself, so then the point
        // decides; otherwise the clicked window's id does.
        return clicked == dialog ? Contains(GetDlgItem(dialog, id), point) : GetDlgCtrlID(clicked) == id;
    });
}

HWND FindControlAtContextPoint(HWND dialog, HWND clicked, LPARAM point) {
    if (clicked != dialog) return clicked;
    for (const int id : {IDC_SWITCH_VIEW, IDC_PRINTER_INFO}) {
        const HWND control = GetDlgItem(dialog, id);
        // The shown test comes first, and a missing control fails it. If neither button is hit,
        // the dialog itself is the answer.
        if (IsControlShown(control) && Contains(control, point)) return control;
    }
    return clicked;
}

}  // namespace orbelis::ui
