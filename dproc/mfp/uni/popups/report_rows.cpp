#include "dproc/mfp/uni/popups/report_rows.h"

#include <commctrl.h>

#include <algorithm>

#include "dproc/mfp/uni/frame/rows/list_view.h"

namespace orbelis::ui {
namespace {

constexpr POINT kFirstColumnInset{1, 2};  // from the label, behind any icon
constexpr POINT kColumnInset{3, 2};       // from the column's left edge and the row's top

bool HasFocus(const DRAWITEMSTRUCT& item) {
    return (item.itemState & ODS_FOCUS) && GetFocus() == item.hwndItem;
}

// The list's text background, which a list view may leave as "none".
COLORREF ListBackground(HWND list) {
    const COLORREF colour = ListView_GetTextBkColor(list);
    return colour == CLR_NONE || colour == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : colour;
}

}  // namespace

void PaintReportRow(const DRAWITEMSTRUCT& item, RowBackground background) {
    const HWND list = item.hwndItem;
    RECT client{};
    GetClientRect(list, &client);
    RECT row = item.rcItem;
    row.right = std::max(row.right, client.right);
    if (item.itemID == static_cast<UINT>(-1)) {
        if (HasFocus(item)) DrawFocusRect(item.hDC, &row);
        return;
    }
    const bool selected = background == RowBackground::Selection && (item.itemState & ODS_SELECTED);
    if (background == RowBackground::Selection) {
        SetBkColor(item.hDC, selected ? GetSysColor(COLOR_HIGHLIGHT) : ListBackground(list));
        ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int rowNumber = static_cast<int>(item.itemID);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    for (int column = 0; column < columns; ++column) {
        RECT cell{};
        ListView_GetSubItemRect(list, rowNumber, column, LVIR_BOUNDS, &cell);
        POINT start{cell.left + kColumnInset.x, cell.top + kColumnInset.y};
        if (column == 0) {
            RECT label{};
            ListView_GetItemRect(list, rowNumber, &label, LVIR_LABEL);
            cell.right = cell.left + ListView_GetColumnWidth(list, 0);
            start = {label.left + kFirstColumnInset.x, label.top + kFirstColumnInset.y};
        }
        const std::wstring text = ListViewText(list, rowNumber, column);
        ExtTextOutW(item.hDC, start.x, start.y, ETO_CLIPPED, &cell, text.c_str(), static_cast<UINT>(text.size()),
                    nullptr);
    }
    if (background == RowBackground::Selection && HasFocus(item)) DrawFocusRect(item.hDC, &row);
}

}  // namespace orbelis::ui
