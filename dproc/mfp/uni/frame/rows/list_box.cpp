/*
 * Fills a Win32 list box from a line source, keeps its selection in step with a setting, and can
 * draw its lines in two columns with a tip for values that are cut. Show compares the source's
 * lines with what the list holds, refills it on a difference, works out where the values start and
 * selects the line whose key equals the setting. Read goes the other way, from the selected line
 * to the setting, and OnCommand reports a new selection through Edited. The value column's start
 * is kept per window and list id, so painting and TrackValue depend on an earlier Show.
 */
#include "dproc/mfp/uni/frame/rows/list_box.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <map>

#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "dproc/mfp/uni/frame/tooltips.h"

namespace orbelis::ui {
namespace {

constexpr int kColumnGap = 10;  // dialog units between the columns

// One record per dialog window: its two-column lists have their own offsets but share the one tip,
// since the mouse is over one list at a time.
struct ValueColumns {
    std::map<int, int> offsets;  // by list
    TrackingTip tip;
};

// Only the first tab splits: "a\tb\tc" gives "a" and "b\tc", and a text without a tab gives an
// empty second part. Both views point into the caller's text, which must outlive them.
std::pair<std::wstring_view, std::wstring_view> SplitAtTab(std::wstring_view text) {
    const size_t tab = text.find(L'\t');
    return tab == text.npos ? std::pair(text, std::wstring_view())
                            : std::pair(text.substr(0, tab), text.substr(tab + 1));
}

void DrawColumnText(const DRAWITEMSTRUCT& item, int left, int right, std::wstring_view text) {
    RECT cell{left, item.rcItem.top, right, item.rcItem.bottom};
    // The length is passed along because a view cut at the tab is not followed by a terminating
    // zero.
    DrawTextW(item.hDC, text.data(), static_cast<int>(text.size()), &cell,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// `data` is the ListBox that Open passed in, so the row must stay at its address for as long as
// the window lives. The mouse messages are only watched and still go on to the list.
LRESULT CALLBACK WatchMouse(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(list, WatchMouse, 0);
    if (message == WM_MOUSEMOVE) {
        if (Dialog* dialog = Dialog::Of(GetParent(list))) {
            reinterpret_cast<const ListBox*>(data)->TrackValue(*dialog, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        }
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace

// Gives 0 for a list that has not been shown in two columns yet, so its values would start at the
// left edge.
int ValueColumnOf(HWND dialog, int listId) {
    const auto& offsets = WindowLocal<ValueColumns>(dialog).offsets;
    const auto found = offsets.find(listId);
    return found == offsets.end() ? 0 : found->second;
}

ListBox::ListBox(int listId, std::string_view featureName, Setting selection, LineSource lines)
    : RowOf(listId, ControlType::ListBox, featureName), lines_(std::move(lines)) {
    settings.push_back(selection);
}

std::optional<ListDiagnosis> ListBox::DiagnoseAsList() const {
    if (diagnosisName_.empty()) return std::nullopt;
    return ListDiagnosis{diagnosisName_, diagnosisMargin_ ? diagnosisMargin_() : 0};
}

ListBox&& ListBox::PaintedLines(int height, LinePainter painter) && {
    return std::move(*this).PaintedLines([height](UINT) { return static_cast<UINT>(height); }, std::move(painter));
}

ListBox&& ListBox::PaintedLines(LineHeight height, LinePainter painter) && {
    lineHeight_ = std::move(height);
    painter_ = std::move(painter);
    return std::move(*this);
}

ListBox&& ListBox::TwoColumns(std::function<bool(Dialog&, int key)> tipFor,
                              std::function<bool(Dialog&, int key)> greyedIf,
                              std::function<bool(Dialog&, int key)> widensIf) && {
    twoColumns_ = true;
    tipFor_ = std::move(tipFor);
    widensIf_ = std::move(widensIf);
    // The painter captures the id by value and not `this`, because the row is still being moved
    // along the chain of builder calls. `greyedIf` moves into the painter, its only user, while
    // the other two conditions stay in the row for TrackValue and Show.
    return std::move(*this).PaintedLines(
        kIconItemHeight, [listId = id, greyedIf = std::move(greyedIf)](Dialog& dialog, const DRAWITEMSTRUCT& item,
                                                                       const ListLine& line) {
            // Grey before the selection's colour, which the line has been given.
            const bool greyed = (item.itemState & ODS_DISABLED) || (greyedIf && greyedIf(dialog, line.key));
            if (greyed) SetTextColor(item.hDC, GetSysColor(COLOR_GRAYTEXT));
            const auto [name, value] = SplitAtTab(line.text);
            const int offset = item.rcItem.left + ValueColumnOf(dialog.Window(), listId);
            // With the line at 0 and an offset of 90, the name gets the pixels from 2 to 90 and
            // the value those from 90 to the right edge; a longer text ends in an ellipsis.
            DrawColumnText(item, item.rcItem.left + 2, offset, name);
            DrawColumnText(item, offset, item.rcItem.right, value);
        });
}

void ListBox::TrackValue(Dialog& dialog, POINT point) const {
    ValueColumns& columns = dialog.Local<ValueColumns>();
    const HWND list = dialog.Control(id);
    // The low word is the index of the nearest line; the high word is not zero when the point lies
    // outside the client area.
    const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    const int index = LOWORD(hit);
    RECT place{};
    const int offset = ValueColumnOf(dialog.Window(), id);
    if (HIWORD(hit) != 0 || ListBox_GetItemRect(list, index, &place) == LB_ERR || point.x < place.left + offset ||
        (tipFor_ && !tipFor_(dialog, static_cast<int>(ListBox_GetItemData(list, index))))) {
        return columns.tip.Hide();
    }
    const std::wstring value(SplitAtTab(ListEntryText(list, index)).second);
    if (TextWidth(list, value) < Width(place) - offset) return columns.tip.Hide();
    POINT corner{place.left + offset, place.top};
    ClientToScreen(list, &corner);
    columns.tip.Show(dialog.Window(), corner, value);
}

void ListBox::Open(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    if (twoColumns_) SetWindowSubclass(list, WatchMouse, 0, reinterpret_cast<DWORD_PTR>(this));
    if (!tabStops_.empty()) {
        ListBox_SetTabStops(list, static_cast<int>(tabStops_.size()), const_cast<int*>(tabStops_.data()));
    }
    if (wholeLines_) FitListBoxToWholeLines(list);
}

// Adds the key and text of the lines to the row's own bytes, so that a changed entry changes the
// result; the zero byte closes a line's text.
std::string ListBox::Appearance(Dialog& dialog) const {
    std::string bytes = Row::Appearance(dialog);
    for (const ListLine& line : lines_(dialog)) {
        AppendBytes(bytes, line.key);
        bytes.append(reinterpret_cast<const char*>(line.text.data()), line.text.size() * sizeof(wchar_t));
        bytes.push_back('\0');
    }
    return bytes;
}

void ListBox::Show(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    const std::vector<ListLine> lines = lines_(dialog);
    // Count, texts and keys must all agree; the loop stops at the first difference. Comparing the
    // keys matters because entries may be renumbered while their texts stay the same.
    bool same = ListBox_GetCount(list) == static_cast<int>(lines.size());
    for (int index = 0; same && index < static_cast<int>(lines.size()); ++index) {
        same = ListEntryText(list, index) == lines[index].text && ListBox_GetItemData(list, index) == lines[index].key;
    }
    if (!same) {
        // Emptying the list scrolls it to the top, so the position is read before and set again
        // after the fill. Drawing is off meanwhile to avoid flicker.
        const int top = ListBox_GetTopIndex(list);
        SetWindowRedraw(list, FALSE);
        ListBox_ResetContent(list);
        for (const ListLine& line : lines) {
            const int index = ListBox_AddString(list, line.text.c_str());
            ListBox_SetItemData(list, index, line.key);
        }
        ListBox_SetTopIndex(list, top);
        SetWindowRedraw(list, TRUE);
        InvalidateRect(list, nullptr, TRUE);
    }
    if (twoColumns_) {
        // Worked out at every Show, even for unchanged lines, since the answers of `widensIf_` may
        // depend on other state of the dialog.
        int widest = 0;
        for (const ListLine& line : lines) {
            if (!widensIf_ || widensIf_(dialog, line.key))
                widest = std::max(widest, TextWidth(list, SplitAtTab(line.text).first));
        }
        RECT gap{0, 0, kColumnGap, 0};
        // Turns dialog units into pixels: with a horizontal base unit of 8, the gap of 10 becomes
        // 20 pixels, and a widest name of 60 puts the values at 80.
        MapDialogRect(dialog.Window(), &gap);
        dialog.Local<ValueColumns>().offsets[id] = widest + gap.right;
    }
    int selected = kNoLine;
    // If several lines share the key, the last one is selected; if none has it, kNoLine clears the
    // selection.
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        if (lines[index].key == Value(dialog)) selected = index;
    }
    ListBox_SetCurSel(list, selected);
}

bool ListBox::Read(Dialog& dialog, Reading) const {
    const HWND list = dialog.Control(id);
    const int selected = ListBox_GetCurSel(list);
    // Leaves the setting as it is instead of overwriting a value that no line stands for.
    if (selected < 0 && keepsUnlisted_) return true;
    SetValue(dialog, selected < 0 ? kNoLine : static_cast<int>(ListBox_GetItemData(list, selected)));
    return true;
}

bool ListBox::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != LBN_SELCHANGE) return false;
    Edited(dialog, id);
    return true;
}

bool ListBox::OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const {
    if (!painter_) return false;
    // The system reports an empty list as item -1, for its focus alone; the painter is not called
    // then.
    const int index = static_cast<int>(item.itemID);
    const ListLine line{index < 0 ? std::wstring() : ListEntryText(item.hwndItem, index),
                        index < 0 ? kNoLine : static_cast<int>(item.itemData)};
    DrawListItem(item, [&] {
        if (index >= 0) painter_(dialog, item, line);
    });
    return true;
}

bool ListBox::OnMeasure(MEASUREITEMSTRUCT& item) const {
    // PaintedLines sets the painter and the height rule together, so testing the painter is enough
    // before calling `lineHeight_`.
    if (!painter_) return false;
    item.itemHeight = lineHeight_(item.itemHeight);
    return true;
}

}  // namespace orbelis::ui
