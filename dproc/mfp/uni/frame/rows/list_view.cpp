/*
 * Fills a report list view from an item source, sorts it by clicks on column titles, paints header
 * and label column where asked, and keeps a setting equal to the selected item's key. Open must
 * come before Show, as it inserts the columns whose titles Show renews. Show rebuilds the items,
 * finds the selection again by key, sets the widths and refreshes the header. A title click
 * changes the Sorting kept per window and list id and shows the row again, so item order and
 * header mark come from the same state. The subclass procedures do the painting and mouse work
 * that the dialog's notifications do not cover.
 */
#include "dproc/mfp/uni/frame/rows/list_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <map>

#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kIconSize = 16;

// Gives -1 when nothing is selected, which ListViewKey turns into kNoLine.
int SelectedItem(HWND list) {
    return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void SetItemText(HWND list, int item, int column, const std::wstring& text) {
    ListView_SetItemText(list, item, column, const_cast<wchar_t*>(text.c_str()));
}

// Of each sortable list of a window, by its id.
using Sortings = std::map<int, ListView::Sorting>;

std::wstring_view ColumnText(const ListItem& item, int column) {
    // An item may have fewer texts than the list has columns; the absent ones count as empty. The
    // cast makes a negative column a huge number, so it ends here too.
    return static_cast<size_t>(column) < item.columns.size() ? std::wstring_view(item.columns[column]) : L"";
}

// Code unit by code unit: a sorted list must not depend on the user's locale.
int CompareOrdinal(std::wstring_view a, std::wstring_view b) {
    // Reduced to -1, 0 or 1, so that ShownItems can multiply it by its sign without overflow.
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

// The order of loading is a rule: the up icon gets index 0 and the down icon index 1, and
// ShowSorting picks them by these numbers. The image list keeps copies, so the icons are destroyed
// at once.
HIMAGELIST LoadSortIcons() {
    const HIMAGELIST images = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 2, 0);
    for (const int icon : {bitmaps::kSortedUpIcon, bitmaps::kSortedDownIcon}) {
        const HICON picture = static_cast<HICON>(
            LoadImageW(GetImageResourceModule(), MAKEINTRESOURCEW(icon), IMAGE_ICON, kIconSize, kIconSize, 0));
        ImageList_ReplaceIcon(images, -1, picture);
        if (picture) DestroyIcon(picture);
    }
    return images;
}

// The tip of the list's cut cell under the mouse.
struct CellTip {
    // Kept with the list's own window and not with the dialog, so the leave message can hide it
    // without looking up the dialog.
    TrackingTip tip;
};

LRESULT CALLBACK WatchCells(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
    switch (message) {
        case WM_MOUSEMOVE:
            if (Dialog* dialog = Dialog::Of(GetParent(list))) {
                TRACKMOUSEEVENT leaving{.cbSize = sizeof leaving, .dwFlags = TME_LEAVE, .hwndTrack = list};
                // A leave request is used up by the one WM_MOUSELEAVE that it brings, so it is
                // renewed at every move; without it the tip would stay after the mouse has gone.
                TrackMouseEvent(&leaving);
                reinterpret_cast<const ListView*>(data)->TrackCell(*dialog,
                                                                   {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            }
            break;
        case WM_MOUSELEAVE: WindowLocal<CellTip>(list).tip.Hide(); break;
        case WM_NCDESTROY: RemoveWindowSubclass(list, WatchCells, id); break;
        default: break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// A header does not own its image list: this one goes with the header.
LRESULT CALLBACK SortedHeaderProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        // Setting a null list returns the one in use, so taking it off the header and destroying
        // it are one step.
        ImageList_Destroy(Header_SetImageList(header, nullptr));
        RemoveWindowSubclass(header, SortedHeaderProc, id);
    }
    return DefSubclassProc(header, message, wParam, lParam);
}

// What the header paints of the sorting: the column, and whether it is sorted, packed into the subclass's data.
DWORD_PTR PackSorting(ListView::Sorting sorting) {
    // The direction takes the low two bits and the column the rest: column 2 with a direction of
    // value 1 packs to 2 * 4 + 1 = 9, and UnpackSorting gets 9 >> 2 = 2 and 9 & 3 = 1 back. A
    // direction above 3 would spill into the column.
    return static_cast<DWORD_PTR>(sorting.column) << 2 | static_cast<DWORD_PTR>(sorting.direction);
}

ListView::Sorting UnpackSorting(DWORD_PTR packed) {
    return {static_cast<int>(packed >> 2), static_cast<ListView::Direction>(packed & 3)};
}

constexpr COLORREF kSortMarkColour = RGB(190, 190, 190);
constexpr int kSortMarkGap = 12;      // from the end of the title to the tip of the mark
constexpr int kSortMarkMargin = 5;    // the least room that the mark leaves at the right edge
constexpr int kSortMarkMinRoom = 10;  // behind the title's start, or no mark
constexpr int kSortMarkWidth = 8;

// A flat title: the face, a shadow line at the bottom, an etched line at the right edge, the title in its alignment,
// and on the sorted column a grey triangle behind the title, up while sorted, down while back in the items' order.
void DrawSortedHeaderItem(const DRAWITEMSTRUCT& item, ListView::Sorting sorting) {
    const HDC dc = item.hDC;
    const RECT cell = item.rcItem;
    FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
    const auto line = [dc](int colour, int x0, int y0, int x1, int y1) {
        // FillRect leaves out the right and bottom edges, so one is added to include both end
        // points; a horizontal line with y0 = y1 = 19 fills the strip from 19 to 20. The end
        // points may come in either order.
        const RECT stroke{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
        FillRect(dc, &stroke, GetSysColorBrush(colour));
    };
    line(COLOR_BTNSHADOW, cell.left, cell.bottom - 1, cell.right - 1, cell.bottom - 1);
    // Two neighbouring lines, shadow then highlight, make the etched edge; they stop short of the
    // top and bottom of the title.
    line(COLOR_BTNSHADOW, cell.right - 2, cell.top + 3, cell.right - 2, cell.bottom - 4);
    line(COLOR_BTNHIGHLIGHT, cell.right - 1, cell.top + 3, cell.right - 1, cell.bottom - 4);

    wchar_t title[260] = {};
    HDITEMW entry{.mask = HDI_TEXT | HDI_FORMAT, .pszText = title, .cchTextMax = static_cast<int>(std::size(title))};
    Header_GetItem(item.hwndItem, item.itemID, &entry);
    const bool sorted = static_cast<int>(item.itemID) == sorting.column;
    const bool pressed = item.itemState & ODS_SELECTED;
    RECT text = cell;
    // An unsorted title starts 4 pixels in and a sorted one 1 pixel, which leaves more room for
    // the mark; a pressed title moves 2 pixels right and down.
    text.left += 1 + (pressed ? 2 : 0) + (sorted ? 0 : 3);
    text.top += pressed ? 2 : 0;
    text.right -= 2;
    const UINT alignment = (entry.fmt & HDF_JUSTIFYMASK) == HDF_CENTER  ? DT_CENTER
                           : (entry.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT
                                                                        : DT_LEFT;
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, title, -1, &text, alignment | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (sorted && text.right - text.left > kSortMarkMinRoom) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, title, static_cast<int>(wcslen(title)), &extent);
        // Where the drawn title ends, by its alignment. A centred title 40 pixels wide between 1
        // and 99 ends at (1 + 99 + 40) / 2 = 70. The extent is that of the uncut title, so the end
        // may lie beyond the cell and is limited in the next step.
        const int titleEnd = alignment == DT_LEFT    ? text.left + extent.cx
                             : alignment == DT_RIGHT ? text.right
                                                     : (text.left + text.right + extent.cx) / 2;
        // In a cell from 0 to 100, a left-aligned title 40 wide ends at 41, so the mark reaches
        // from 45 to 53. A title 120 wide would end at 121; that is cut to 98, plus the gap makes
        // 110, and the margin brings it back to 95, so the mark covers the end of the text.
        const int right =
            std::min<int>(std::min<int>(titleEnd, text.right) + kSortMarkGap, cell.right - kSortMarkMargin);
        const int left = std::max<int>(right - kSortMarkWidth, text.left);
        const int middle = (cell.top + cell.bottom) / 2 + (pressed ? 1 : 0);
        const int half = (right - left) / 2;
        const bool up = sorting.direction != ListView::Direction::None;
        // Two corners form the base and the third the tip. With left 45, right 53 and middle 10,
        // half is 4, so the upward mark has its base at height 12 and its tip at 49, 7.
        const POINT corners[] = {{left, up ? middle + half / 2 : middle - half / 2},
                                 {right, up ? middle + half / 2 : middle - half / 2},
                                 {left + half, up ? middle - half / 2 - 1 : middle + half / 2 + 1}};
        const HBRUSH brush = CreateSolidBrush(kSortMarkColour);
        const HGDIOBJ oldBrush = SelectObject(dc, brush);
        const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        Polygon(dc, corners, static_cast<int>(std::size(corners)));
        // The old pen and brush go back first, because a brush must not be deleted while it is
        // selected into a device context.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(dc, font);
}

// What is to be painted of a row, from the left edge of the list to its right edge.
void WidenUpdateToRows(HWND list) {
    RECT update, client;
    // Must run before the default painting, which validates the update region. An update from 40
    // to 90 in a client area 300 wide becomes 0 to 300 with its top and bottom unchanged; with
    // nothing to update, nothing is invalidated. The background is not marked for erasing.
    if (GetUpdateRect(list, &update, FALSE) && GetClientRect(list, &client)) {
        update.left = client.left;
        update.right = client.right;
        InvalidateRect(list, &update, FALSE);
    }
}

// For lists without a sortable header; SortedListProc does the same widening itself. Both use
// subclass id 0, which is no conflict, since a subclass is known by its procedure and id together.
LRESULT CALLBACK WholeRowsProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_PAINT) WidenUpdateToRows(list);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(list, WholeRowsProc, id);
    return DefSubclassProc(list, message, wParam, lParam);
}

// The list view of a sortable header repaints a changed row whole, and paints its header's titles.
LRESULT CALLBACK SortedListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
    switch (message) {
        case WM_PAINT: WidenUpdateToRows(list); break;
        // An owner-drawn header sends this to its parent, which is the list view and not the
        // dialog, so it has to be caught here. `data` holds the sorting as ShowSorting last packed
        // it. Other control types go on to the default handling.
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType != ODT_HEADER) break;
            DrawSortedHeaderItem(item, UnpackSorting(data));
            return TRUE;
        }
        case WM_NCDESTROY: RemoveWindowSubclass(list, SortedListProc, id); break;
        default: break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

void SetListStyle(HWND list, DWORD style, bool on) {
    const DWORD old = GetWindowLongW(list, GWL_STYLE);
    const DWORD wanted = on ? old | style : old & ~style;
    // Writing the style sends style-change messages to the list, so it is left alone when the bits
    // already stand as wanted.
    if (wanted != old) SetWindowLongW(list, GWL_STYLE, wanted);
}

// Column 0, and the list's background as far as it reaches, in the face colour; the other columns as the list has them.
LRESULT PaintLabelColumn(HWND list, NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: {
            RECT client;
            GetClientRect(list, &client);
            // With items, only the width of column 0 is filled; an empty list gets the face colour
            // across its whole client area.
            const int right = ListView_GetItemCount(list) > 0 ? ListView_GetColumnWidth(list, 0) : client.right;
            const RECT face{0, 0, right, draw.nmcd.rc.bottom};
            FillRect(draw.nmcd.hdc, &face, GetSysColorBrush(COLOR_BTNFACE));
            // The answers open the next stage in turn: this one asks for the item notifications,
            // and the item stage asks for those of its columns. Without both, the colours below
            // would not be set.
            return CDRF_NOTIFYITEMDRAW;
        }
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            if (draw.iSubItem == 0) {
                draw.clrTextBk = GetSysColor(COLOR_BTNFACE);
                return CDRF_NEWFONT;
            }
            // The background set for column 0 would otherwise carry over to the columns painted
            // after it.
            draw.clrTextBk = CLR_DEFAULT;
            return CDRF_DODEFAULT;
        default: return CDRF_DODEFAULT;
    }
}

}  // namespace

ListColumn TitledColumn(std::string_view textKey, int alignment) {
    // The title is looked up at every call, so Show picks up a changed text. The lambda keeps only
    // a view of the key, whose characters must outlive the column.
    return {[textKey](Dialog& dialog) { return dialog.Text(textKey); }, alignment};
}

std::wstring ListViewText(HWND list, int item, int column) {
    // A longer text is cut to 259 characters, so FitColumns and TrackCell measure no more than
    // that.
    wchar_t text[260] = {};
    ListView_GetItemText(list, item, column, text, static_cast<int>(std::size(text)));
    return text;
}

void RepaintRowsWhole(HWND list) {
    SetWindowSubclass(list, WholeRowsProc, 0, 0);
}

int ListViewKey(HWND list, int item) {
    LVITEMW entry{.mask = LVIF_PARAM, .iItem = item};
    // A negative item, such as SelectedItem gives without a selection, and an item that cannot be
    // read both become kNoLine.
    return item >= 0 && ListView_GetItem(list, &entry) ? static_cast<int>(entry.lParam) : kNoLine;
}

// Searches from the top, so the first item with the key wins; -1 means that none has it. Keys are
// used because an item's index changes with the sorting.
int FindListViewKey(HWND list, int key) {
    for (int item = 0; item < ListView_GetItemCount(list); ++item) {
        if (ListViewKey(list, item) == key) return item;
    }
    return -1;
}

void ListView::FitColumns(HWND list, int count, int extra, int minimum) {
    const HWND header = ListView_GetHeader(list);
    const int margin = static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
    // Never goes past the columns that the header really has, whatever `count` says.
    for (int column = 0; column < std::min(count, Header_GetItemCount(header)); ++column) {
        int widest = 0;
        for (int item = 0; item < ListView_GetItemCount(list); ++item) {
            widest = std::max(widest, ListView_GetStringWidth(list, ListViewText(list, item, column).c_str()));
        }
        // Nor narrower than its title, which an empty list would otherwise cut.
        wchar_t title[64] = {};
        LVCOLUMNW described{.mask = LVCF_TEXT, .pszText = title, .cchTextMax = static_cast<int>(std::size(title))};
        ListView_GetColumn(list, column, &described);
        const int titleWidth = ListView_GetStringWidth(list, title) + 2 * margin;
        // With a margin of 6, a widest text of 80, an extra of 20 and a minimum of 50, column 0
        // needs 80 + 6 + 20 = 106. A title 100 wide needs 100 + 2 * 6 = 112 and decides the width.
        // The extra applies to column 0 alone.
        const int fitted = std::max(minimum, widest + margin + (column == 0 ? extra : 0));
        ListView_SetColumnWidth(list, column, std::max(fitted, titleWidth));
    }
}

ListView::ListView(int listId, std::string_view featureName, Setting selection, ItemSource items,
                   std::vector<ListColumn> columns)
    : RowOf(listId, ControlType::None, featureName), items_(std::move(items)), columns_(std::move(columns)) {
    settings.push_back(selection);
    commit = Commit::Unchecked;
}

ListView&& ListView::PaintedRows(int height, ItemPainter painter) && {
    return std::move(*this).PaintedRows([height](UINT) { return static_cast<UINT>(height); }, std::move(painter));
}

ListView&& ListView::PaintedRows(RowHeightRule height, ItemPainter painter) && {
    // Set together with the painter, so OnMeasure may call the rule whenever a painter exists.
    rowHeight_ = std::move(height);
    painter_ = std::move(painter);
    return std::move(*this);
}

ListView::Sorting ListView::SortingOf(Dialog& dialog, int listId) {
    // Looking up a list that has no entry yet creates one with the default sorting. The caller
    // gets a copy; ClickColumn goes to the stored entry itself to change it.
    return dialog.Local<Sortings>()[listId];
}

std::vector<ListItem> ListView::ShownItems(Dialog& dialog) const {
    std::vector<ListItem> items = items_(dialog);
    const Sorting sorting = sortable_ ? SortingOf(dialog, id) : Sorting{};
    // Unsorted means the order of the source, which is why the third click on a title can bring it
    // back without having stored it.
    if (sorting.direction == Direction::None) return items;
    const int sign = sorting.direction == Direction::Descending ? -1 : 1;
    std::ranges::stable_sort(items, [&](const ListItem& a, const ListItem& b) {
        const int order = CompareOrdinal(ColumnText(a, sorting.column), ColumnText(b, sorting.column));
        // The sign turns only the clicked column round; ties are settled by column 0, ascending in
        // both directions. Descending by the second column, (B, 1), (A, 1), (C, 2) becomes C, A,
        // B. Items equal in both keep the source's order through the stable sort. Numbers compare
        // as text, so "10" comes before "9".
        return order != 0 ? order * sign < 0 : CompareOrdinal(ColumnText(a, 0), ColumnText(b, 0)) < 0;
    });
    return items;
}

// Ascending, descending, unsorted; another column starts ascending.
void ListView::ClickColumn(Dialog& dialog, int column) const {
    Sorting& sorting = dialog.Local<Sortings>()[id];
    if (column != sorting.column) {
        sorting = {column, Direction::Ascending};
    } else {
        // The remainder keeps the value within 0 to 2 and closes the cycle: 2 + 1 = 3 gives 0. The
        // column stays stored, so the header can still mark it once the list is back in its own
        // order.
        sorting.direction = static_cast<Direction>((static_cast<int>(sorting.direction) + 1) % 3);
    }
    // Show sorts the items anew and passes the new state on to the header.
    dialog.Show(id);
}

void ListView::ShowSorting(Dialog& dialog) const {
    const HWND header = ListView_GetHeader(dialog.Control(id));
    const Sorting sorting = SortingOf(dialog, id);
    for (int column = 0; column < Header_GetItemCount(header); ++column) {
        HDITEMW item{.mask = HDI_FORMAT | HDI_IMAGE};
        Header_GetItem(header, column, &item);
        // The image flags are cleared on every column first, so the column sorted before loses its
        // icon. The owner-draw flag is what makes the header ask for DrawSortedHeaderItem.
        item.fmt = (item.fmt & ~(HDF_IMAGE | HDF_BITMAP_ON_RIGHT)) | HDF_OWNERDRAW;
        if (column == sorting.column && sorting.direction != Direction::None) {
            item.fmt |= HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
            item.iImage = sorting.direction == Direction::Ascending ? 0 : 1;
        }
        Header_SetItem(header, column, &item);
    }
    // For a procedure and id already installed this only replaces the data, so calling it at every
    // Show updates the sorting and does not stack subclasses. The header is invalidated afterwards
    // because new data alone repaints nothing.
    SetWindowSubclass(dialog.Control(id), SortedListProc, 0, PackSorting(sorting));
    InvalidateRect(header, nullptr, TRUE);
}

void ListView::Open(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    // Installed only when there is an indent rule, which TrackCell calls without a test. The row's
    // address goes along as data, so the row must outlive the window.
    if (cellIndent_) SetWindowSubclass(list, WatchCells, 0, reinterpret_cast<DWORD_PTR>(this));
    if (!labelColumn_) ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const HWND header = ListView_GetHeader(list);
    if (flatHeader_) SetWindowLongW(header, GWL_STYLE, GetWindowLongW(header, GWL_STYLE) & ~HDS_BUTTONS);
    if (sortable_) {
        // The call returns the list that the header had before, which is destroyed here because
        // nobody else would do it. SortedHeaderProc later does the same for the new one.
        ImageList_Destroy(Header_SetImageList(header, LoadSortIcons()));
        SetWindowSubclass(header, SortedHeaderProc, 0, 0);
    }
    const int margin = static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
    int index = 0;
    for (const ListColumn& column : columns_) {
        std::wstring title = column.title(dialog);
        LVCOLUMNW entry{.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH,
                        .fmt = column.alignment,
                        .cx = ListView_GetStringWidth(list, title.c_str()) + 2 * margin,
                        .pszText = title.data()};
        ListView_InsertColumn(list, index++, &entry);
    }
    if (!icons_.empty()) {
        // The list view destroys it with itself.
        const HIMAGELIST images = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1);
        // An item's `image` is an index into this list, so the order of `icons_` decides which
        // picture it means.
        for (const int icon : icons_) {
            const HICON picture = static_cast<HICON>(
                LoadImageW(GetImageResourceModule(), MAKEINTRESOURCEW(icon), IMAGE_ICON, kIconSize, kIconSize, 0));
            ImageList_ReplaceIcon(images, -1, picture);
            if (picture) DestroyIcon(picture);
        }
        ListView_SetImageList(list, images, LVSIL_SMALL);
    }
}

void ListView::TrackCell(Dialog& dialog, POINT point) const {
    const HWND list = dialog.Control(id);
    TrackingTip& tip = WindowLocal<CellTip>(list).tip;
    LVHITTESTINFO hit{.pt = point};
    // No tip beside or below the cells, where the hit test finds no item.
    if (ListView_SubItemHitTest(list, &hit) < 0 || hit.iItem < 0 || hit.iSubItem < 0) return tip.Hide();
    RECT cell{};
    ListView_GetSubItemRect(list, hit.iItem, hit.iSubItem, LVIR_BOUNDS, &cell);
    // The bounds of the first column are those of the whole row.
    if (hit.iSubItem == 0) cell.right = cell.left + ListView_GetColumnWidth(list, 0);
    const std::wstring text = ListViewText(list, hit.iItem, hit.iSubItem);
    const int indent = cellIndent_(dialog, list, hit.iItem, hit.iSubItem);
    // In a cell 100 pixels wide with an indent of 20, a text of 80 still fits and hides the tip,
    // while one of 81 shows it. The tip starts behind the indent, over the text itself.
    if (text.empty() || ListView_GetStringWidth(list, text.c_str()) <= Width(cell) - indent) return tip.Hide();
    POINT corner{cell.left + indent, cell.top};
    ClientToScreen(list, &corner);
    tip.Show(dialog.Window(), corner, text);
}

std::string ListView::Appearance(Dialog& dialog) const {
    std::string bytes = Row::Appearance(dialog);
    for (const ListColumn& column : columns_) {
        const std::wstring title = column.title(dialog);
        bytes.append(reinterpret_cast<const char*>(title.data()), title.size() * sizeof(wchar_t));
        bytes.push_back('\0');
    }
    if (widths_) {
        for (const int width : widths_(dialog, dialog.Control(id))) AppendBytes(bytes, width);
    }
    // Uses the sorted items, so a change of the sorting that reorders them alters the bytes even
    // when the source is unchanged.
    for (const ListItem& item : ShownItems(dialog)) {
        AppendBytes(bytes, item.key);
        AppendBytes(bytes, item.image);
        for (const std::wstring& text : item.columns) {
            bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
            bytes.push_back('\0');
        }
    }
    return bytes;
}

void ListView::Show(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    const std::vector<ListItem> items = ShownItems(dialog);
    // Drawing stays off until the list is filled, selected and sized, so the intermediate states
    // are not seen.
    SetWindowRedraw(list, FALSE);
    ListView_DeleteAllItems(list);
    for (int index = 0; const ListColumn& column : columns_) {
        std::wstring title = column.title(dialog);
        LVCOLUMNW entry{.mask = LVCF_TEXT, .pszText = title.data()};
        ListView_SetColumn(list, index, &entry);
        // A list view may leave its header's alignment behind when it renews a title, and keeps the first one left.
        const HWND header = ListView_GetHeader(list);
        HDITEMW format{.mask = HDI_FORMAT};
        Header_GetItem(header, index, &format);
        // The alignment bits of a column format have the same values as those of a header item, so
        // they are copied across without translation. The other format flags are kept.
        format.fmt = (format.fmt & ~HDF_JUSTIFYMASK) | (column.alignment & LVCFMT_JUSTIFYMASK);
        Header_SetItem(header, index++, &format);
    }
    int index = 0;
    for (const ListItem& item : items) {
        // A copy, because the structure wants a writable pointer; an item without texts gets an
        // empty first column.
        std::wstring first = item.columns.empty() ? std::wstring() : item.columns.front();
        // A negative image leaves the image flag out, so `iImage` is ignored for that item.
        LVITEMW entry{.mask = LVIF_TEXT | LVIF_PARAM | (item.image >= 0 ? LVIF_IMAGE : 0u),
                      .iItem = index,
                      .pszText = first.data(),
                      .iImage = item.image,
                      .lParam = item.key};
        const int inserted = ListView_InsertItem(list, &entry);
        // Column 0 was set by the insertion; the others are subitems and can only be filled once
        // the item exists.
        for (size_t column = 1; column < item.columns.size(); ++column) {
            SetItemText(list, inserted, static_cast<int>(column), item.columns[column]);
        }
        ++index;
    }
    // Deleting the items lost the selection, so it is looked up by the setting's key. If no item
    // has that key, nothing is selected and the setting is not touched here.
    const int selected = FindListViewKey(list, Value(dialog));
    if (selected >= 0) {
        ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, selected, FALSE);
    }
    // Runs after the fill, because it measures the items' texts. Widths from `widths_` come last
    // and so override the fitted ones.
    if (fitted_.count > 0) FitColumns(list, fitted_.count, fitted_.firstExtra, fitted_.minimum);
    if (widths_) {
        for (int column = 0; const int width : widths_(dialog, list)) ListView_SetColumnWidth(list, column++, width);
    }
    if (sortable_) ShowSorting(dialog);
    if (labelColumn_) {
        // An empty label list shows neither header nor horizontal scroll bar; the header comes
        // back as soon as there are items.
        SetListStyle(list, LVS_NOCOLUMNHEADER, items.empty());
        if (items.empty()) ShowScrollBar(list, SB_HORZ, FALSE);
    }
    // Without a selection to scroll to, the list starts at its first item.
    if (labelColumn_ && !items.empty() && selected < 0) ListView_EnsureVisible(list, 0, FALSE);
    SetWindowRedraw(list, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

bool ListView::Read(Dialog& dialog, Reading) const {
    // With nothing selected the setting becomes kNoLine.
    SetValue(dialog, ListViewKey(dialog.Control(id), SelectedItem(dialog.Control(id))));
    return true;
}

bool ListView::OnNotify(Dialog& dialog, const NMHDR& header) const {
    if (static_cast<int>(header.idFrom) != id) return false;
    if (header.code == NM_CUSTOMDRAW && labelColumn_) {
        // The drawing code has to reach the list as the message's result and not as a mere
        // "handled". The const_cast is needed because PaintLabelColumn writes colours into the
        // structure, which the list reads back.
        return SetMessageResult(
            dialog.Window(),
            PaintLabelColumn(dialog.Control(id),
                             const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header))));
    }
    if (header.code == LVN_COLUMNCLICK && sortable_) {
        ClickColumn(dialog, reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        return true;
    }
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Compares the selected bit before and after, so a change of focus alone counts as neither.
    // Moving the selection from one item to another comes as separate changes, one losing it and
    // one gaining it.
    const bool losesSelection = (change.uOldState & LVIS_SELECTED) && !(change.uNewState & LVIS_SELECTED);
    const bool selects = (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED);
    if (header.code == LVN_ITEMCHANGING && (change.uChanged & LVIF_STATE)) {
        // A result of TRUE makes the list refuse the change. `keepSelection_` is asked only when
        // the selected bit would change, so other state changes pass.
        return (losesSelection || selects) && keepSelection_ && keepSelection_(dialog) &&
               SetMessageResult(dialog.Window(), TRUE);
    }
    if (header.code == LVN_ITEMCHANGED && (change.uChanged & LVIF_STATE) && (selects || losesSelection)) {
        Edited(dialog, id);
        return true;
    }
    return false;
}

bool ListView::OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const {
    // Without a painter the row reports the drawing as not handled.
    if (!painter_) return false;
    painter_(dialog, item);
    return true;
}

bool ListView::OnMeasure(MEASUREITEMSTRUCT& item) const {
    if (!painter_) return false;
    item.itemHeight = rowHeight_(item.itemHeight);
    return true;
}

}  // namespace orbelis::ui
