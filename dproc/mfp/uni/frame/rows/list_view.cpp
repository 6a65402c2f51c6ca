#include "dproc/mfp/uni/frame/rows/list_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"

namespace orbelis::ui {
namespace {

constexpr int kIconSize = 16;

int SelectedItem(HWND list) {
    return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void SetItemText(HWND list, int item, int column, const std::wstring& text) {
    ListView_SetItemText(list, item, column, const_cast<wchar_t*>(text.c_str()));
}

}  // namespace

ListColumn TitledColumn(std::string_view textKey) {
    return {[textKey](Dialog& dialog) { return dialog.Text(textKey); }};
}

std::wstring ListViewText(HWND list, int item, int column) {
    wchar_t text[260] = {};
    ListView_GetItemText(list, item, column, text, static_cast<int>(std::size(text)));
    return text;
}

int ListViewKey(HWND list, int item) {
    LVITEMW entry{.mask = LVIF_PARAM, .iItem = item};
    return item >= 0 && ListView_GetItem(list, &entry) ? static_cast<int>(entry.lParam) : kNoLine;
}

int FindListViewKey(HWND list, int key) {
    for (int item = 0; item < ListView_GetItemCount(list); ++item) {
        if (ListViewKey(list, item) == key) return item;
    }
    return -1;
}

void ListView::FitColumns(HWND list, int count, int extra, int minimum) {
    const HWND header = ListView_GetHeader(list);
    for (int column = 0; column < std::min(count, Header_GetItemCount(header)); ++column) {
        int widest = 0;
        for (int item = 0; item < ListView_GetItemCount(list); ++item) {
            widest = std::max(widest, ListView_GetStringWidth(list, ListViewText(list, item, column).c_str()));
        }
        const int margin = static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
        ListView_SetColumnWidth(list, column, std::max(minimum, widest + margin + (column == 0 ? extra : 0)));
    }
}

ListView::ListView(int listId, std::string_view featureName, Setting selection, ItemSource items,
                   std::vector<ListColumn> columns)
    : RowOf(listId, ControlType::None, featureName), items_(std::move(items)), columns_(std::move(columns)) {
    settings.push_back(selection);
    commit = Commit::Unchecked;
}

ListView&& ListView::PaintedRows(int height, ItemPainter painter) && {
    rowHeight_ = height;
    painter_ = std::move(painter);
    return std::move(*this);
}

void ListView::Open(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const HWND header = ListView_GetHeader(list);
    if (flatHeader_) SetWindowLongW(header, GWL_STYLE, GetWindowLongW(header, GWL_STYLE) & ~HDS_BUTTONS);
    const int margin = static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
    int index = 0;
    for (const ListColumn& column : columns_) {
        std::wstring title = column.title(dialog);
        LVCOLUMNW entry{.mask = LVCF_TEXT | LVCF_WIDTH,
                        .cx = ListView_GetStringWidth(list, title.c_str()) + 2 * margin,
                        .pszText = title.data()};
        ListView_InsertColumn(list, index++, &entry);
    }
    if (!icons_.empty()) {
        // The list view destroys it with itself.
        const HIMAGELIST images = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1);
        for (const int icon : icons_) {
            const HICON picture = static_cast<HICON>(
                LoadImageW(GetImageResourceModule(), MAKEINTRESOURCEW(icon), IMAGE_ICON, kIconSize, kIconSize, 0));
            ImageList_ReplaceIcon(images, -1, picture);
            if (picture) DestroyIcon(picture);
        }
        ListView_SetImageList(list, images, LVSIL_SMALL);
    }
}

std::string ListView::Appearance(Dialog& dialog) const {
    std::string bytes = Row::Appearance(dialog);
    for (const ListItem& item : items_(dialog)) {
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
    const std::vector<ListItem> items = items_(dialog);
    SetWindowRedraw(list, FALSE);
    ListView_DeleteAllItems(list);
    int index = 0;
    for (const ListItem& item : items) {
        std::wstring first = item.columns.empty() ? std::wstring() : item.columns.front();
        LVITEMW entry{.mask = LVIF_TEXT | LVIF_PARAM | (item.image >= 0 ? LVIF_IMAGE : 0u),
                      .iItem = index,
                      .pszText = first.data(),
                      .iImage = item.image,
                      .lParam = item.key};
        const int inserted = ListView_InsertItem(list, &entry);
        for (size_t column = 1; column < item.columns.size(); ++column) {
            SetItemText(list, inserted, static_cast<int>(column), item.columns[column]);
        }
        ++index;
    }
    const int selected = FindListViewKey(list, Value(dialog));
    if (selected >= 0) {
        ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, selected, FALSE);
    }
    if (fitted_.count > 0) FitColumns(list, fitted_.count, fitted_.firstExtra, fitted_.minimum);
    SetWindowRedraw(list, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

bool ListView::Read(Dialog& dialog, Reading) const {
    SetValue(dialog, ListViewKey(dialog.Control(id), SelectedItem(dialog.Control(id))));
    return true;
}

bool ListView::OnNotify(Dialog& dialog, const NMHDR& header) const {
    if (static_cast<int>(header.idFrom) != id) return false;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    const bool losesSelection = (change.uOldState & LVIS_SELECTED) && !(change.uNewState & LVIS_SELECTED);
    const bool selects = (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED);
    if (header.code == LVN_ITEMCHANGING && (change.uChanged & LVIF_STATE)) {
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
    if (!painter_) return false;
    painter_(dialog, item);
    return true;
}

bool ListView::OnMeasure(MEASUREITEMSTRUCT& item) const {
    if (!painter_) return false;
    item.itemHeight = rowHeight_;
    return true;
}

}  // namespace orbelis::ui
