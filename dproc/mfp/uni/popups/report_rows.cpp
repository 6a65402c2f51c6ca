/*
 * Paints rows of owner-drawn report lists from the DRAWITEMSTRUCT that the list's dialog receives.
 * Both painters first deal with item -1, then lay the background, set the text colour and let
 * DrawColumns walk the header's columns, handing each cell and its text to a lambda that places
 * and draws it. The focus rectangle comes last, so that the background cannot cover it. Nothing is
 * kept between calls; the state comes from the item and the list window.
 */
#include "dproc/mfp/uni/popups/report_rows.h"

#include <commctrl.h>

#include <algorithm>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "dproc/mfp/uni/frame/rows/list_view.h"

namespace orbelis::ui {
namespace {

constexpr POINT kFirstColumnInset{1, 2};  // from the label, behind any icon
constexpr POINT kColumnInset{3, 2};       // from the column's left edge and the row's top
constexpr int kMarkSize = 16;

// The item's flag alone is not enough: a row painted after the keyboard focus has gone to another
// window gets no rectangle.
bool HasFocus(const DRAWITEMSTRUCT& item) {
    return (item.itemState & ODS_FOCUS) && GetFocus() == item.hwndItem;
}

// The list's text background, which a list view may leave as "none".
COLORREF ListBackground(HWND list) {
    const COLORREF colour = ListView_GetTextBkColor(list);
    return colour == CLR_NONE || colour == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : colour;
}

// Where each column's text goes: `place` turns the column's cell into the rectangle that the text is drawn in.
template <class Place>
void DrawColumns(const DRAWITEMSTRUCT& item, Place place) {
    const HWND list = item.hwndItem;
    const int row = static_cast<int>(item.itemID);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    for (int column = 0; column < columns; ++column) {
        RECT cell{};
        // With columns 120 and 80 wide, column 0 comes back as 0 to 200 and is cut to 0 to 120
        // below. The width is added to the cell's left edge because that edge turns negative when
        // the list is scrolled sideways.
        ListView_GetSubItemRect(list, row, column, LVIR_BOUNDS, &cell);
        // The bounds of item 0 are those of the whole row.
        if (column == 0) cell.right = cell.left + ListView_GetColumnWidth(list, 0);
        place(column, cell, ListViewText(list, row, column));
    }
}

}  // namespace

// A proposal of 22 gives kIconItemHeight, 23 gives 17 and 30 gives 24. The limit also keeps the
// unsigned subtraction from wrapping.
UINT ReportRowHeight(UINT proposed) {
    constexpr UINT kShortest = 23, kPadding = 6;
    return proposed < kShortest ? kIconItemHeight : proposed - kPadding;
}

void PaintReportRow(const DRAWITEMSTRUCT& item, RowBackground background) {
    const HWND list = item.hwndItem;
    RECT client{};
    GetClientRect(list, &client);
    RECT row = item.rcItem;
    // Covers the space behind the last column too, so the fill and the focus rectangle reach the
    // list's right edge.
    row.right = std::max(row.right, client.right);
    if (item.itemID == static_cast<UINT>(-1)) {
        if (HasFocus(item)) DrawFocusRect(item.hDC, &row);
        return;
    }
    // Stays false for a transparent background, so highlight text is not drawn on a row that has
    // no highlight behind it.
    const bool selected = background == RowBackground::Selection && (item.itemState & ODS_SELECTED);
    if (background == RowBackground::Selection) {
        SetBkColor(item.hDC, selected ? GetSysColor(COLOR_HIGHLIGHT) : ListBackground(list));
        // With ETO_OPAQUE and no text, this only fills the rectangle with the background colour
        // just set.
        ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawColumns(item, [&](int column, const RECT& cell, const std::wstring& text) {
        POINT start{cell.left + kColumnInset.x, cell.top + kColumnInset.y};
        if (column == 0) {
            RECT label{};
            ListView_GetItemRect(list, static_cast<int>(item.itemID), &label, LVIR_LABEL);
            start = {label.left + kFirstColumnInset.x, label.top + kFirstColumnInset.y};
        }
        ExtTextOutW(item.hDC, start.x, start.y, ETO_CLIPPED, &cell, text.c_str(), static_cast<UINT>(text.size()),
                    nullptr);
    });
    if (background == RowBackground::Selection && HasFocus(item)) DrawFocusRect(item.hDC, &row);
}

void PaintDeviceEntryRow(const DRAWITEMSTRUCT& item, bool marked) {
    const HWND list = item.hwndItem;
    if (item.itemID == static_cast<UINT>(-1)) {
        if (HasFocus(item)) DrawFocusRect(item.hDC, &item.rcItem);
        return;
    }
    const bool enabled = IsWindowEnabled(list);
    const bool selected = item.itemState & ODS_SELECTED;
    // A selected row of a disabled list still stands out, by the inactive caption colour, though
    // its text is grey like the others.
    const int background =
        selected ? (enabled ? COLOR_HIGHLIGHT : COLOR_INACTIVECAPTION) : (enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(background));
    if (marked) {
        // In a row 20 high the mark starts 2 pixels below the top.
        const int top = item.rcItem.top + (Height(item.rcItem) - kMarkSize) / 2;
        DrawBitmapPair(item.hDC, {item.rcItem.left, top, item.rcItem.left + kMarkSize, top + kMarkSize},
                       bitmaps::kDeviceMark);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // A dialog unit across is a quarter of the dialog's base width.
    RECT unit{0, 0, 1, 0};
    // MapDialogRect works on dialog boxes only, so the list must be a direct child of its dialog.
    // With a base width of 8, the unit becomes 2 pixels.
    MapDialogRect(GetParent(list), &unit);
    // The cell is taken by value because its left edge is moved here.
    DrawColumns(item, [&](int column, RECT cell, const std::wstring& text) {
        if (column == 0) cell.left = item.rcItem.left + kMarkSize;
        cell.left += unit.right;
        DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &cell,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    });
    if (HasFocus(item)) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace orbelis::ui
