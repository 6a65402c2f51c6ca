#include "common/dialogs/media_list.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

enum Image { kPortraitImage, kLandscapeImage, kWarningImage, kImageCount };

constexpr int kImageSize = 16;
constexpr int kOrientationColumn = 2;
constexpr size_t kCellTextLength = 260;

// One line: its tray, under the name that the model's tray list gives it.
struct TrayRow {
    const OptionRecord* trayName;  // whose mark tells that the tray's paper conflicts with the settings
    std::wstring name;
};

struct MediaListState {
    const DevOption* options = nullptr;
    std::vector<TrayRow> rows;
};

MediaListState& StateOf(HWND dialog) {
    return WindowLocal<MediaListState>(dialog);
}

const OptionRecord* LastTrayName(const ModelCapabilities& capabilities, int tray) {
    const OptionRecord* found = nullptr;
    for (const OptionRecord& entry : capabilities.pMediaTypeList_TrayList) {
        if (entry.nValue == tray) found = &entry;
    }
    return found;
}

std::wstring TextOfValue(const std::vector<MediaTypeItem>& list, int value) {
    const MediaTypeItem* item = FindOptionByValue(list, value);
    return item ? item->szText : std::wstring();
}

// The texts of a tray's columns after the first, as the model shows them.
std::vector<std::wstring> CellTexts(const ModelContext& model, const TrayPaper& paper) {
    const MediaTypeLists& media = *model.pMediaTypes;
    const ModelCapabilities& capabilities = *model.pCapabilities;
    std::vector<std::wstring> cells = {TextOfValue(media.size, paper.PaperSize),
                                       TextOfValue(media.orient, paper.PaperDir),
                                       TextOfValue(media.type, paper.PaperType)};
    if (IsMediaWeightColumnOn(capabilities)) cells.push_back(TextOfValue(media.weight, paper.PaperWeight));
    if (IsMediaColorColumnOn(capabilities)) cells.push_back(TextOfValue(media.color, paper.PaperColor));
    if (IsMediaHoleColumnOn(capabilities)) cells.push_back(TextOfValue(media.hole, paper.PaperPrePunched));
    return cells;
}

bool IsColumnBuilt(const ModelCapabilities& capabilities, std::string_view key) {
    if (key == "MediaTypeList_Weight") return IsMediaWeightColumnOn(capabilities);
    if (key == "MediaTypeList_Color") return IsMediaColorColumnOn(capabilities);
    if (key == "MediaTypeList_Hole") return IsMediaHoleColumnOn(capabilities);
    return true;
}

// The name of the tray that a line shows: the model's name for it in the media lists, else its own.
std::wstring_view TrayName(const ModelCapabilities& capabilities, const NamedOption& tray) {
    const OptionRecord* name = LastTrayName(capabilities, tray.nValue);
    return name ? name->szText : tray.szText;
}

int CellIndent() {
    return LOWORD(GetDialogBaseUnits()) / 4;
}

// Wide enough for the longest tray name beside its mark, so that no name runs into the next column.
int TrayColumnWidth(HWND list, const ModelCapabilities& capabilities) {
    int widest = 0;
    for (const NamedOption& tray : capabilities.pInTrayList) {
        if (tray.nValue == kTrayAuto) continue;
        const std::wstring name(TrayName(capabilities, tray));
        widest = std::max(widest, ListView_GetStringWidth(list, name.c_str()));
    }
    return widest + kImageSize + 3 * CellIndent();
}

HICON LoadListIcon(int iconId) {
    const HMODULE module = GetImageResourceModule();
    return module ? static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, kImageSize, kImageSize,
                                                  LR_DEFAULTCOLOR))
                  : nullptr;
}

// A missing icon leaves its slot empty, so that the others keep their places.
void SetUpImageList(HWND list) {
    const HIMAGELIST images = ImageList_Create(kImageSize, kImageSize, ILC_MASK | ILC_COLOR32, kImageCount, 0);
    if (!images) return;
    const UniqueIcon portrait(LoadListIcon(bitmaps::kPortraitPaperIcon));
    const UniqueIcon landscape(LoadListIcon(bitmaps::kLandscapePaperIcon));
    const HICON warning = LoadIconW(nullptr, MAKEINTRESOURCEW(kWarningIconId));
    const std::vector<BYTE> clear(kImageSize * kImageSize / 8, 0xFF);
    const UniqueBitmap emptyMask(CreateBitmap(kImageSize, kImageSize, 1, 1, clear.data()));
    const UniqueBitmap emptyImage(CreateBitmap(kImageSize, kImageSize, 1, 1, std::vector<BYTE>(clear.size()).data()));
    for (const HICON icon : {portrait.Get(), landscape.Get(), warning}) {
        if (!icon || ImageList_AddIcon(images, icon) < 0) ImageList_Add(images, emptyImage.Get(), emptyMask.Get());
    }
    // The view owns its image lists and destroys them with itself.
    if (const HIMAGELIST old = ListView_SetImageList(list, images, LVSIL_SMALL)) ImageList_Destroy(old);
}

void DrawMediaListIcon(HWND list, Image image, HDC dc, int left, const RECT& row) {
    ImageList_Draw(ListView_GetImageList(list, LVSIL_SMALL), image, dc, left, row.top + (Height(row) - kImageSize) / 2,
                   ILD_TRANSPARENT);
}

const TrayRow* FindRowNamed(HWND dialog, std::wstring_view name) {
    const std::vector<TrayRow>& rows = StateOf(dialog).rows;
    const auto found = std::ranges::find_if(rows, [&](const TrayRow& row) { return EqualsNoCase(row.name, name); });
    return found == rows.end() ? nullptr : &*found;
}

void DrawMediaListRow(HWND dialog, HWND list, const DRAWITEMSTRUCT& item, int columnCount, bool disabled) {
    const int line = static_cast<int>(item.itemID);
    const DevOption* options = StateOf(dialog).options;
    const LPARAM tray = GetMediaListItemParam(dialog, line, 0, GetDlgCtrlID(list));
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    const COLORREF colour = SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    const int mode = SetBkMode(item.hDC, TRANSPARENT);
    const int indent = CellIndent();
    int columnLeft = item.rcItem.left;
    for (int column = 0; column < columnCount; ++column) {
        const int width = ListView_GetColumnWidth(list, column);
        RECT cell{columnLeft, item.rcItem.top, columnLeft + width, item.rcItem.bottom};
        if (column == 0 || column == kOrientationColumn) cell.left += kImageSize;
        const std::wstring text = GetMediaListCellText(list, line, column);
        if (column == 0) {
            if (const TrayRow* row = FindRowNamed(dialog, text); row && row->trayName && row->trayName->bMarked) {
                DrawMediaListIcon(list, kWarningImage, item.hDC, columnLeft, item.rcItem);
            }
        }
        if (column == kOrientationColumn) {
            if (options && tray >= 0 && tray < std::ssize(options->Trays)) {
                const int orientation = options->Trays[tray].PaperDir;
                if (orientation == kOrientationPortrait) {
                    DrawMediaListIcon(list, kPortraitImage, item.hDC, columnLeft, item.rcItem);
                }
                if (orientation == kOrientationLandscape) {
                    DrawMediaListIcon(list, kLandscapeImage, item.hDC, columnLeft, item.rcItem);
                }
            }
        }
        ExtTextOutW(item.hDC, cell.left + indent, cell.top + (Height(cell) - metrics.tmHeight) / 2, ETO_CLIPPED, &cell,
                    text.c_str(), static_cast<UINT>(text.size()), nullptr);
        columnLeft += width;
    }
    SetBkMode(item.hDC, mode);
    SetTextColor(item.hDC, colour);
}

}  // namespace

std::wstring GetMediaListCellText(HWND list, int line, int column) {
    std::wstring text(kCellTextLength, L'\0');
    ListView_GetItemText(list, line, column, text.data(), static_cast<int>(text.size()));
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

void InitMediaListColumns(HWND dialog, int listId, bool build, int columnPadding) {
    const HWND list = GetDlgItem(dialog, listId);
    if (!list) return;
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    const HWND header = ListView_GetHeader(list);
    SetWindowLongW(header, GWL_STYLE, GetWindowLongW(header, GWL_STYLE) & ~HDS_BUTTONS);
    if (build) {
        const ModelContext& model = CurrentModel();
        int column = 0;
        for (const ListColumnEntry& entry : model.texts.MediaTypeListColumns) {
            if (!IsColumnBuilt(*model.pCapabilities, entry.szKey)) continue;
            std::wstring title = entry.szTitle;
            int width = ListView_GetStringWidth(list, title.c_str()) +
                        2 * static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0)) + columnPadding;
            if (column == 0) width = std::max(width, TrayColumnWidth(list, *model.pCapabilities));
            LVCOLUMNW facts{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = title.data()};
            ListView_InsertColumn(list, column++, &facts);
        }
    }
    ListView_DeleteAllItems(list);
    SetUpImageList(list);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

int FillTrayMediaList(HWND dialog, const PageContext* context, int listId) {
    const HWND list = GetDlgItem(dialog, listId);
    DevOption* options = GetDevOptionRecord(context);
    if (!list || !options) return 0;
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const int lastVisible = ListView_GetTopIndex(list) + ListView_GetCountPerPage(list) - 1;
    ListView_DeleteAllItems(list);

    MediaListState& state = StateOf(dialog);
    state.options = options;
    state.rows.clear();
    for (const NamedOption& tray : capabilities.pInTrayList) {
        if (tray.nValue == kTrayAuto || state.rows.size() == std::size(options->Trays)) continue;
        TrayPaper& paper = options->Trays[state.rows.size()];
        CopyText(paper.szKey, tray.szKeyword);
        paper.nValue = tray.nValue;
        state.rows.push_back({LastTrayName(capabilities, tray.nValue), std::wstring(TrayName(capabilities, tray))});
    }
    // The first entry without a keyword ends the table.
    for (size_t rest = state.rows.size(); rest < std::size(options->Trays); ++rest) {
        options->Trays[rest].szKey[0] = '\0';
    }

    int columns = 0;
    for (size_t index = 0; index < state.rows.size(); ++index) {
        std::wstring name = state.rows[index].name;
        LVITEMW line{.mask = LVIF_TEXT | LVIF_PARAM,
                     .iItem = static_cast<int>(index),
                     .pszText = name.data(),
                     .lParam = static_cast<LPARAM>(index)};
        const int at = ListView_InsertItem(list, &line);
        std::vector<std::wstring> cells = CellTexts(model, options->Trays[index]);
        for (size_t column = 0; column < cells.size(); ++column) {
            ListView_SetItemText(list, at, static_cast<int>(column + 1), cells[column].data());
        }
        columns = static_cast<int>(cells.size()) + 1;
    }

    const bool scrollsSideways = GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL;
    const int visible = std::min(lastVisible - (scrollsSideways ? 1 : 0), ListView_GetItemCount(list) - 1);
    if (visible >= 0) ListView_EnsureVisible(list, visible, FALSE);
    return columns;
}

bool IsMediaListColumnShown(const ModelCapabilities& capabilities, std::string_view columnKey) {
    const bool weight = columnKey == "MediaTypeList_Weight";
    const bool colour = columnKey == "MediaTypeList_Color";
    const bool hole = columnKey == "MediaTypeList_Hole";
    if (columnKey == "MediaTypeList_Size" || columnKey == "MediaTypeList_Orient") return false;
    if ((weight && !capabilities.bMediaWeight) || (colour && !capabilities.bMediaColor) ||
        (hole && !capabilities.bMediaPrePunched)) {
        return false;
    }
    switch (capabilities.nDlg_MediaType) {
        case 1: return true;
        case 2: return !weight;
        case 3: return !weight && !colour && !hole;
        default: return false;
    }
}

LPARAM GetMediaListItemParam(HWND dialog, int row, int column, int listId) {
    wchar_t text[kCellTextLength] = {};
    LVITEMW line{.mask = LVIF_TEXT | LVIF_PARAM,
                 .iItem = row,
                 .iSubItem = column,
                 .pszText = text,
                 .cchTextMax = static_cast<int>(std::size(text)),
                 .lParam = -1};
    const HWND list = GetDlgItem(dialog, listId);
    return list && ListView_GetItem(list, &line) ? line.lParam : -1;
}

void DrawMediaListItem(HWND dialog, const DRAWITEMSTRUCT& item, int columnCount, int listId, bool focus,
                       bool disabled) {
    const HWND list = GetDlgItem(dialog, listId);
    if (!list) return;
    if (item.itemID == static_cast<UINT>(-1)) return DrawItemFocusRect(item);
    disabled = disabled || (item.itemState & ODS_DISABLED);
    // Neither CLR_NONE nor CLR_DEFAULT is a colour.
    const COLORREF background = ListView_GetTextBkColor(list);
    const bool ownColour = (background & 0xFF000000) == 0;
    const UniqueBrush brush(CreateSolidBrush(disabled    ? GetSysColor(COLOR_BTNFACE)
                                             : ownColour ? background
                                                         : GetSysColor(COLOR_WINDOW)));
    const RECT row{item.rcItem.left + 1, item.rcItem.top, ClientRectOf(list).right - 1, item.rcItem.bottom};
    FillRect(item.hDC, &row, brush.Get());
    DrawMediaListRow(dialog, list, item, columnCount, disabled);
    if (focus && (item.itemState & ODS_FOCUS)) DrawItemFocusRect(item);
}

}  // namespace orbelis::ui
