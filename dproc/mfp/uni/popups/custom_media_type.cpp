#include "dproc/mfp/uni/popups/custom_media_type.h"

#include <commctrl.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/custom_media.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/report_rows.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/custom_media_type.h"

namespace orbelis::ui {
namespace {

constexpr size_t kNameLimit = 127;

// The list shows all but the last record, which OK writes back as it was.
constexpr int kShownRows = static_cast<int>(kCustomMediaCount) - 1;

// The columns take these parts of the list's width, the first a little more.
constexpr int kColumnPercents[] = {5, 56, 30};
constexpr int kFirstColumnExtra = 20;

// The records, the number of the one being edited and a copy of it, which the name and the base type edit.
struct CustomMediaWork {
    CustomMedia records[kCustomMediaCount];
    int32_t current;
    CustomMedia entry;
};

// The row in use when the popup last closed, where it opens again.
struct LastRow {
    int32_t row = 0;
};

// Whether the last refused move has told the user why: the next one passes without a second message.
struct MoveNotice {
    bool told = false;
};

CustomMediaWork& LoadWork(Dialog& dialog) {
    CustomMediaWork& work = dialog.Local<CustomMediaWork>();
    std::ranges::copy(dialog.DeviceOptions().CustomMediaList, work.records);
    work.current = std::clamp(dialog.Model().State<LastRow>().row, 0, kShownRows - 1);
    work.entry = work.records[work.current];
    return work;
}

CustomMediaWork& Work(Dialog& dialog) {
    return dialog.Working<CustomMediaWork>();
}

bool IsShownRow(int row) {
    return row >= 0 && row < kShownRows;
}

void SyncEntry(Dialog& dialog) {
    CustomMediaWork& work = Work(dialog);
    if (IsShownRow(work.current)) work.records[work.current] = work.entry;
}

// Between losing one row and selecting the next, the list has none; the entry stays that of the last.
void LoadEntry(Dialog& dialog) {
    CustomMediaWork& work = Work(dialog);
    if (!IsShownRow(work.current)) return;
    work.entry = work.records[work.current];
    dialog.Model().State<LastRow>().row = work.current;
}

// A type that the list lacks shows as the list's first.
std::wstring BaseTypeText(Dialog& dialog, int value) {
    const auto& types = dialog.Capabilities().pMediaTypeList;
    const auto found = std::ranges::find(types, value, &MediaTypeEntry::nValue);
    return found != types.end() ? found->szText : types.empty() ? L"" : types.front().szText;
}

std::vector<ListItem> RowsOf(Dialog& dialog) {
    const CustomMediaWork& work = Work(dialog);
    std::vector<ListItem> items;
    for (int row = 0; row < kShownRows; ++row) {
        const CustomMedia& record = work.records[row];
        items.push_back(
            {{std::to_wstring(row + 1), std::wstring(TextOf(record.name)), BaseTypeText(dialog, record.media)}, row});
    }
    return items;
}

// A row may not be left without a name. The first refusal says why; the next one passes the check by.
bool KeepsEmptyRow(Dialog& dialog) {
    if (!TextOf(Work(dialog).entry.name).empty()) return false;
    MoveNotice& notice = dialog.Local<MoveNotice>();
    if (notice.told) {
        notice.told = false;
    } else {
        notice.told = !CheckEditByRule(dialog.Window(), IDC_CUSTOM_MEDIA_NAME, {.maxLength = kNameLimit});
    }
    return true;
}

// Name and base type come from the device while the device options are read from it.
bool IsEditable(Dialog& dialog) {
    return !(dialog.DeviceOptions().AutoAcquisition && dialog.Sheet().deviceReached);
}

void PaintRow(Dialog&, const DRAWITEMSTRUCT& item) {
    const HWND list = item.hwndItem;
    const int saved = SaveDC(item.hDC);
    if (item.itemID == static_cast<UINT>(-1)) {
        DrawFocusRect(item.hDC, &item.rcItem);
        RestoreDC(item.hDC, saved);
        return;
    }
    const bool disabled = !IsWindowEnabled(list) || (item.itemState & ODS_DISABLED);
    const bool selected = item.itemState & ODS_SELECTED;
    COLORREF face = ListView_GetTextBkColor(list);
    if (face == CLR_NONE || face == CLR_DEFAULT) face = GetSysColor(COLOR_WINDOW);
    const COLORREF background = disabled ? GetSysColor(COLOR_BTNFACE) : selected ? GetSysColor(COLOR_HIGHLIGHT) : face;
    const COLORREF text = disabled   ? GetSysColor(COLOR_GRAYTEXT)
                          : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                     : GetSysColor(COLOR_WINDOWTEXT);
    const RECT client = ClientRectOf(list);
    RECT row{item.rcItem.left + 1, item.rcItem.top, client.right - 1, item.rcItem.bottom};
    SetBkColor(item.hDC, background);
    ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    SetTextColor(item.hDC, text);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    for (int column = 0; column < columns; ++column) {
        RECT cell{};
        ListView_GetSubItemRect(list, item.itemID, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, &cell);
        if (column == columns - 1) cell.right = client.right;
        const std::wstring label = ListViewText(list, item.itemID, column);
        RECT place = cell;
        place.left += column == 0 ? 4 : 3;
        place.top += column == 0 ? 1 : 0;
        DrawTextW(item.hDC, label.c_str(), -1, &place, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if ((item.itemState & ODS_FOCUS) && GetFocus() == list) DrawFocusRect(item.hDC, &row);
    RestoreDC(item.hDC, saved);
}

// The last column gives up what would pass the list's room beside its scroll bar, which its rows always need.
std::vector<int> ColumnWidths(Dialog&, HWND list) {
    const int width = Width(WindowRectOf(list));
    std::vector<int> widths;
    for (const int percent : kColumnPercents) widths.push_back(width * percent / 100);
    widths.front() += kFirstColumnExtra;
    const int room = width - 2 * GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
    const int over = std::accumulate(widths.begin(), widths.end(), 0) - room;
    if (over > 0) widths.back() -= over;
    return widths;
}

OptionList BaseTypes(Dialog& dialog) {
    return OptionList(dialog.Capabilities().pCustomMediaTypeList);
}

// The records go back, the model's lists take their names, and a tray whose type is no longer usable takes the
// default.
bool Accept(Dialog& dialog) {
    if (!CheckEditByRule(dialog.Window(), IDC_CUSTOM_MEDIA_NAME, {.maxLength = kNameLimit})) return false;
    DevOption& options = dialog.DeviceOptions();
    SyncEntry(dialog);
    const CustomMediaWork& work = Work(dialog);
    for (size_t row = 0; row < kCustomMediaCount; ++row) {
        options.CustomMediaList[row] = {};
        CopyText(options.CustomMediaList[row].name, TextOf(work.records[row].name));
        options.CustomMediaList[row].media = work.records[row].media;
    }
    ApplyCustomMediaNames(dialog.Model(), options);
    const int16_t defaultType = static_cast<int16_t>(dialog.Model().DocDModeDefault.nMediaType);
    for (TrayPaper& tray : options.Trays) {
        if (!IsMediaTypeUsable(tray.PaperType, options)) tray.PaperType = defaultType;
    }
    return true;
}

}  // namespace

const DialogDescriptor& CustomMediaTypePopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_CUSTOM_MEDIA_TYPE,
        .hookId = IDD_TRAY_MEDIA_TYPE,  // the device library knows the custom media types as the media type list
        .texts = "Dlg_CustomMediaTypeSetting",
        .helpTopic = 7500,
        .rows =
            {
                ListView(IDC_CUSTOM_MEDIA_LIST, "CustomMediaTypeInfo", RECORD_FIELD(CustomMediaWork, current), RowsOf,
                         {TitledColumn("CustomMediaList_ID"), TitledColumn("CustomMediaList_Name"),
                          TitledColumn("CustomMediaList_Type")})
                    .FlatHeader()
                    .PaintedRows(ReportRowHeight, PaintRow)
                    .ColumnWidths(ColumnWidths)
                    .KeepSelectionIf(KeepsEmptyRow)
                    .Label(IDC_CUSTOM_MEDIA_LIST_LABEL)
                    .OnStored(LoadEntry)
                    .Help(7510),
                TextEdit(IDC_CUSTOM_MEDIA_NAME, "CustomMediaTypeName", RECORD_FIELD(CustomMediaWork, entry.name))
                    .Limit(kNameLimit)
                    .Label(IDC_CUSTOM_MEDIA_NAME_LABEL)
                    .OnStored(SyncEntry)
                    .EnabledIf(IsEditable)
                    .Help(7530),
                // A base type that the list lacks is kept, and lets the popup close.
                KeptWithoutSelection(
                    Combo(IDC_CUSTOM_MEDIA_BASE, "CustomMediaTypeSelect", RECORD_FIELD(CustomMediaWork, entry.media),
                          BaseTypes)
                        .Only([](Dialog&, const OptionRecord& type) { return type.nValue < kMediaTypeFirstCustomTwin; })
                        .IconItems()
                        .Label(IDC_CUSTOM_MEDIA_BASE_LABEL)
                        .OnStored(SyncEntry)
                        .EnabledIf(IsEditable)
                        .Help(7540)),
            },
        .records = {Working(LoadWork)},
        .opening = {.check = false, .hint = false},
        .onOpen = [](Dialog& dialog) { FitListViewToWholeRows(dialog.Control(IDC_CUSTOM_MEDIA_LIST)); },
        .onAccept = Accept,
    };
    return popup;
}

INT_PTR CALLBACK CustomMediaTypeSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CustomMediaTypePopup, window, message, wParam, lParam);
}

INT_PTR OpenCustomMediaTypeDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_CUSTOM_MEDIA_TYPE, CustomMediaTypeSettingDlgProc, context);
}

}  // namespace orbelis::ui
