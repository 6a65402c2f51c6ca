#include "dproc/mfp/uni/frame/combo_hooks.h"

#include <commctrl.h>
#include <windowsx.h>

#include <optional>
#include <utility>

#include "base/guard.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/rows/combo.h"

namespace orbelis::ui {
namespace {

constexpr UINT kTipIntervalMs = 100;

// The list that is open, and what was selected when it opened.
struct OpenList {
    HWND combo = nullptr;
    int selection = CB_ERR;
};

struct ConstraintTip : ComboItemTip {};

// The tip of a combo box whose entries may be too wide for its list, and where it goes.
struct OverflowTip : TrackingTip {
    ListTipPlace place;
};

HWND ListOf(HWND combo) {
    COMBOBOXINFO info{.cbSize = sizeof info};
    return GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

// On the screen, at x and level with the highlighted entry of the open list; nothing when the entry is scrolled out
// of sight.
std::optional<POINT> PlaceBySelection(HWND combo, LONG x) {
    const int rowsAbove = ComboBox_GetCurSel(combo) - static_cast<int>(SendMessageW(combo, CB_GETTOPINDEX, 0, 0));
    const int height = ComboBox_GetItemHeight(combo);
    const RECT list = WindowRectOf(ListOf(combo));
    const POINT place{x, list.top + rowsAbove * height};
    return rowsAbove >= 0 && place.y + height <= list.bottom ? std::optional(place) : std::nullopt;
}

// At the right edge of the open list.
std::optional<POINT> PlaceBesideSelection(HWND combo) {
    return PlaceBySelection(combo, WindowRectOf(ListOf(combo)).right);
}

void UseExtendedInterface(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (IsComboBox(control)) ComboBox_SetExtendedUI(control, TRUE);
    }
}

void ComboSelectionGuard(HWND dialog, int notification, HWND sender) {
    OpenList& open = WindowLocal<OpenList>(dialog);
    if (!IsComboBox(sender)) {
        if (!open.combo || open.selection == CB_ERR) return;
        const OpenList abandoned = std::exchange(open, {});
        ComboBox_ShowDropdown(abandoned.combo, FALSE);
        ComboBox_SetCurSel(abandoned.combo, abandoned.selection);
        return;
    }
    if (!ComboBox_GetExtendedUI(sender)) return;
    switch (notification) {
        case CBN_DROPDOWN: open = {sender, ComboBox_GetCurSel(sender)}; break;
        case CBN_SELENDCANCEL:
            if (open.selection != CB_ERR) PostMessageW(sender, CB_SETCURSEL, std::exchange(open.selection, CB_ERR), 0);
            break;
        case CBN_SELENDOK: open.selection = CB_ERR; break;
        case CBN_CLOSEUP: open.combo = nullptr; break;
    }
}

std::wstring ConstraintTipText(HWND combo, int) {
    const int id = GetDlgCtrlID(combo);
    const Dialog* dialog = Dialog::Of(GetParent(combo));
    // Only the entries of a Combo are known to be options.
    if (!dialog || !dynamic_cast<const Combo*>(dialog->FindRow(id))) return {};
    const OptionRecord* option = GetSelectedOption(dialog->Window(), id);
    return option ? GetConstraintChecker(dialog->Model()).FindOptionTipText(id, option->nValue) : L"";
}

bool FitsInDropDownList(HWND combo, const std::wstring& text, int margin) {
    const HWND list = ListOf(combo);
    const bool scrolls = GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL;
    const int allowance = kListMargin - (scrolls ? 0 : GetSystemMetrics(SM_CXVSCROLL));
    return MeasureControlText(combo, text) <= DisplayWidth(Width(WindowRectOf(list)) - allowance - margin);
}

void ShowOverflowTip(HWND combo) {
    OverflowTip& tip = WindowLocal<OverflowTip>(combo);
    const RECT box = WindowRectOf(combo);
    const auto place = PlaceBySelection(combo, tip.place.indent ? box.left + *tip.place.indent : box.right);
    const std::wstring text = ListEntryText(combo, ComboBox_GetCurSel(combo));
    if (!place || !ComboBox_GetDroppedState(combo) || FitsInDropDownList(combo, text, tip.place.margin))
        return tip.Hide();
    tip.Show(combo, *place, text);
}

// The list asks its combo box for colours whenever it paints, as it does when the highlight moves.
LRESULT CALLBACK WatchList(HWND combo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const bool closed = message == WM_COMMAND || message == WM_KILLFOCUS || message == WM_PAINT;
    if (message == WM_CTLCOLORLISTBOX || closed) Guard([&] { ShowOverflowTip(combo); });
    if (message == WM_NCDESTROY) RemoveWindowSubclass(combo, WatchList, 0);
    return DefSubclassProc(combo, message, wParam, lParam);
}

}  // namespace

void ComboItemTip::OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const TextOf& textOf) {
    const auto timer = reinterpret_cast<UINT_PTR>(this);
    if (message == WM_TIMER && wParam == timer) Update(dialog, textOf);
    if (message != WM_COMMAND || !IsComboBox(reinterpret_cast<HWND>(lParam))) return;
    if (HIWORD(wParam) == CBN_DROPDOWN) {
        combo_ = reinterpret_cast<HWND>(lParam);
        SetTimer(dialog, timer, kTipIntervalMs, nullptr);
    } else if (HIWORD(wParam) == CBN_CLOSEUP) {
        combo_ = nullptr;
        KillTimer(dialog, timer);
        tip_.Hide();
    }
}

void ComboItemTip::Update(HWND dialog, const TextOf& textOf) {
    const auto place = combo_ && ComboBox_GetDroppedState(combo_) ? PlaceBesideSelection(combo_) : std::nullopt;
    const std::wstring text = place ? textOf(combo_, ComboBox_GetCurSel(combo_)) : L"";
    if (text.empty()) return tip_.Hide();
    tip_.Show(dialog, *place, text);
}

void MoveCursorToComboSelection(HWND dialog, int comboId) {
    const HWND combo = GetDlgItem(dialog, comboId);
    POINT cursor;
    if (!combo || !ComboBox_GetDroppedState(combo) || !GetCursorPos(&cursor)) return;
    const RECT list = WindowRectOf(ListOf(combo));
    if (!PtInRect(&list, cursor)) return;
    if (const auto place = PlaceBySelection(combo, cursor.x))
        SetCursorPos(cursor.x, place->y + ComboBox_GetItemHeight(combo) / 4);
}

void ComboExtendedUiHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) UseExtendedInterface(dialog);
    if (message == WM_COMMAND || message == WM_TIMER) {
        WindowLocal<ConstraintTip>(dialog).OnMessage(dialog, message, wParam, lParam, ConstraintTipText);
    }
    if (message == WM_COMMAND) ComboSelectionGuard(dialog, HIWORD(wParam), reinterpret_cast<HWND>(lParam));
}

void SubclassPageCombo(HWND dialog, int comboId, ListTipPlace place) {
    const HWND combo = GetDlgItem(dialog, comboId);
    if (!combo) return;
    WindowLocal<OverflowTip>(combo).place = place;
    SetWindowSubclass(combo, WatchList, 0, 0);
}

}  // namespace orbelis::ui
