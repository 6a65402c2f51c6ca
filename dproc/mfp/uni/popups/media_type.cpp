#include "dproc/mfp/uni/popups/media_type.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/media_list.h"
#include "common/paper/tray_media.h"
#include "common/records/option_values.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/media_type.h"

namespace orbelis::ui {
namespace {

constexpr int kRowHeight = 18;
constexpr int kIconInset = 3;
constexpr int kTrayTextInset = 20;
constexpr int kCellInset = 3;
constexpr size_t kKeywordBytes = sizeof(PaperTypeInfo::szKey);
constexpr int kUnknownValue = -1;
constexpr uint8_t kUnknownHole = 255;
constexpr int kMediaRowPitch = 16;  // dialog units from one media combo to the next

// The tray that the list has selected, and a copy of its entry, which the combos edit.
struct TrayMediaWork {
    int32_t tray;
    int32_t slot;  // in PTInfoEach; kTrayCount for a tray without an entry
    PaperTypeInfo entry;
};

struct TrayMediaState {
    TrayMediaWork work{kNoLine, static_cast<int32_t>(kTrayCount), {}};
    int16_t openedTray = 0;
    int16_t openedMediaType = 0;
    int deviceColumns = 0;
    // The records before the last change of the tray, with the new tray only in the list's work.
    std::optional<RecordCopy> beforeTray;
    int previousTray = kNoLine;
    bool forced = false;  // the constraints took the tray, but on their own terms: its media stay as they are
};

TrayMediaState& StateOf(Dialog& dialog) {
    return dialog.Local<TrayMediaState>();
}

TrayMediaWork& LoadWork(Dialog& dialog) {
    return StateOf(dialog).work;
}

// The trays of the list: those of the model but the automatic one, ten at most.
std::vector<const NamedOption*> ListedTrays(const ModelCapabilities& capabilities) {
    std::vector<const NamedOption*> trays;
    for (const NamedOption& tray : capabilities.pInTrayList) {
        if (tray.nValue != kTrayAuto && trays.size() < kTrayCount) trays.push_back(&tray);
    }
    return trays;
}

// The entry of a tray: the one of its code, and otherwise the one of its row.
size_t SlotOf(Dialog& dialog, int tray) {
    const size_t slot = FindCustomPaperSlot(dialog.Capabilities(), tray, dialog.Settings());
    if (slot < kTrayCount) return slot;
    const auto trays = ListedTrays(dialog.Capabilities());
    const auto found = std::ranges::find(trays, tray, &NamedOption::nValue);
    return found == trays.end() ? kTrayCount : static_cast<size_t>(found - trays.begin());
}

// The rules are asked about the paper of the tray that the combos edit.
void SelectTray(Dialog& dialog, int tray) {
    TrayMediaWork& work = LoadWork(dialog);
    const size_t slot = tray == kNoLine ? kTrayCount : SlotOf(dialog, tray);
    work.tray = tray;
    work.slot = static_cast<int32_t>(slot);
    work.entry = slot < kTrayCount ? dialog.Settings().PTInfoEach[slot] : PaperTypeInfo{};
    DialogFacts& facts = dialog.Local<DialogFacts>();
    facts.editedTray.reset();
    if (tray == kNoLine) return;
    dialog.Settings().nDefaultSource = static_cast<int16_t>(tray);
    facts.editedTray = tray;
}

// The tray of the settings, unless it is the automatic tray or one that the constraints have marked: then the first
// unmarked tray after it, or before it, or the first of all. A model without trays leaves nothing selected.
int OpeningTray(Dialog& dialog) {
    const auto trays = ListedTrays(dialog.Capabilities());
    if (trays.empty()) return kNoLine;
    const int current = dialog.Settings().nDefaultSource;
    const auto& all = dialog.Capabilities().pInTrayList;
    const auto at = std::ranges::find(all, current, &NamedOption::nValue);
    if (at != all.end() && at->nValue != kTrayAuto && !at->bMarked) return current;
    const auto usable = [](const NamedOption& tray) { return tray.nValue != kTrayAuto && !tray.bMarked; };
    const auto after = std::find_if(at == all.end() ? all.begin() : at, all.end(), usable);
    if (after != all.end() && std::ranges::find(trays, &*after) != trays.end()) return after->nValue;
    const auto first = std::ranges::find_if(trays, [&](const NamedOption* tray) { return usable(*tray); });
    return (first == trays.end() ? trays.front() : *first)->nValue;
}

bool OpenTrays(Dialog& dialog) {
    TrayMediaState& state = StateOf(dialog);
    state.openedTray = dialog.Settings().nDefaultSource;
    state.openedMediaType = dialog.Settings().nMediaType;
    SelectTray(dialog, OpeningTray(dialog));
    return false;
}

void TakeTray(Dialog& dialog) {
    const int tray = LoadWork(dialog).tray;
    if (tray != kNoLine) SelectTray(dialog, tray);
}

void TakePickedTray(Dialog& dialog) {
    TrayMediaState& state = StateOf(dialog);
    if (state.work.tray != dialog.Settings().nDefaultSource) {
        state.previousTray = dialog.Settings().nDefaultSource;
        state.beforeTray.emplace(dialog.Records());
    }
    TakeTray(dialog);
}

// A tray that the constraints refuse gives way to the one before it, with all as it was; one that they take only on
// their own terms keeps its media as they are, until another tray is picked.
void CheckTray(Dialog& dialog) {
    TrayMediaState& state = StateOf(dialog);
    state.forced = false;
    const CheckResult result = dialog.Check(IDC_MEDIA_TRAYS);
    if (result == CheckResult::Forbidden) state.forced = true;
    if (result != CheckResult::Declined || !state.beforeTray) return;
    state.beforeTray->CopyTo(dialog.Records());
    SelectTray(dialog, state.previousTray);
}

bool HasEntry(Dialog& dialog) {
    return static_cast<size_t>(LoadWork(dialog).slot) < kTrayCount;
}

bool IsEntryFree(Dialog& dialog) {
    return HasEntry(dialog) && !StateOf(dialog).forced;
}

void StoreEntry(Dialog& dialog) {
    const TrayMediaWork& work = LoadWork(dialog);
    if (static_cast<size_t>(work.slot) < kTrayCount) dialog.Settings().PTInfoEach[work.slot] = work.entry;
}

void StoreEntryType(Dialog& dialog) {
    StoreEntry(dialog);
    if (HasEntry(dialog)) dialog.Settings().nMediaType = LoadWork(dialog).entry.nPaperType2;
}

void TakeDefaultEntry(Dialog& dialog) {
    TrayMediaWork& work = LoadWork(dialog);
    if (static_cast<size_t>(work.slot) >= kTrayCount) return;
    const PaperTypeInfo& stored = dialog.Defaults().settings.PTInfoEach[work.slot];
    work.entry.nPaperType2 = stored.nPaperType2;
    work.entry.nPaperWeight = stored.nPaperWeight;
    work.entry.nPaperColor = stored.nPaperColor;
    work.entry.nPaperPrePunched = stored.nPaperPrePunched;
    dialog.Settings().PTInfoEach[work.slot] = work.entry;
}

// The columns of the media, by their keys in the model's column list.
struct MediaColumn {
    std::string_view key;
    int labelId, comboId;
};

constexpr MediaColumn kMediaColumns[] = {
    {"MediaTypeList_Type", IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TYPE},
    {"MediaTypeList_Weight", IDC_MEDIA_WEIGHT_LABEL, IDC_MEDIA_WEIGHT},
    {"MediaTypeList_Color", IDC_MEDIA_COLOR_LABEL, IDC_MEDIA_COLOR},
    {"MediaTypeList_Hole", IDC_MEDIA_HOLE_LABEL, IDC_MEDIA_HOLE},
};

Condition ColumnShown(std::string_view key) {
    return [key](Dialog& dialog) { return IsMediaListColumnShown(dialog.Capabilities(), key); };
}

std::wstring ColumnTitle(Dialog& dialog, std::string_view key, std::wstring_view fallback) {
    for (const ListColumnEntry& column : dialog.Model().texts.MediaTypeListColumns) {
        if (EqualsNoCase(column.szKey, key) && !column.szTitle.empty()) return column.szTitle;
    }
    return std::wstring(fallback);
}

// The media columns that the model shows, in their order.
std::vector<size_t> ShownColumns(const ModelCapabilities& capabilities) {
    std::vector<size_t> shown;
    for (size_t index = 0; index < std::size(kMediaColumns); ++index) {
        if (IsMediaListColumnShown(capabilities, kMediaColumns[index].key)) shown.push_back(index);
    }
    return shown;
}

// The tray, then the media columns that are shown; the list drops the rest when it opens.
std::vector<ListColumn> TrayColumns() {
    std::vector<ListColumn> columns = {
        {[](Dialog& dialog) { return ColumnTitle(dialog, "MediaTypeList_Tray", L"Tray"); }}};
    constexpr std::wstring_view kTitles[] = {L"Type", L"Weight", L"Color", L"Hole"};
    for (size_t place = 0; place < std::size(kMediaColumns); ++place) {
        columns.push_back({[place, kTitles](Dialog& dialog) {
            const auto shown = ShownColumns(dialog.Capabilities());
            if (place >= shown.size()) return std::wstring();
            return ColumnTitle(dialog, kMediaColumns[shown[place]].key, kTitles[shown[place]]);
        }});
    }
    return columns;
}

// Each column a share of the list's width, in percent; the tray's column also has room for its icon.
std::vector<int> TrayColumnWidths(Dialog& dialog, HWND list) {
    constexpr int kTrayShare = 20, kTrayExtra = 20;
    constexpr int kShares[] = {25, 20, 15, 10};
    RECT client{};
    GetClientRect(list, &client);
    const int width = client.right;
    std::vector<int> widths = {width * kTrayShare / 100 + kTrayExtra};
    for (const size_t index : ShownColumns(dialog.Capabilities())) widths.push_back(width * kShares[index] / 100);
    return widths;
}

void DropUnshownColumns(Dialog& dialog) {
    const HWND list = dialog.Control(IDC_MEDIA_TRAYS);
    const int wanted = 1 + static_cast<int>(ShownColumns(dialog.Capabilities()).size());
    for (int column = Header_GetItemCount(ListView_GetHeader(list)) - 1; column >= wanted; --column)
        ListView_DeleteColumn(list, column);
}

std::wstring TextOf(OptionList options, int value) {
    const OptionRecord* option = FindOptionByValue(options, value);
    return option ? option->szText : std::wstring();
}

// The texts of a tray's entry in the columns that are shown.
std::vector<std::wstring> EntryTexts(Dialog& dialog, const PaperTypeInfo& entry) {
    ModelCapabilities& capabilities = dialog.Capabilities();
    const std::wstring texts[] = {TextOf(capabilities.pMediaTypeList, entry.nPaperType2),
                                  TextOf(capabilities.pMediaWeightList, entry.nPaperWeight),
                                  TextOf(capabilities.pMediaColorList, entry.nPaperColor),
                                  TextOf(capabilities.pMediaPrePunchedList, entry.nPaperPrePunched)};
    std::vector<std::wstring> shown;
    for (const size_t index : ShownColumns(capabilities)) shown.push_back(texts[index]);
    return shown;
}

std::vector<ListItem> TrayItems(Dialog& dialog) {
    std::vector<ListItem> items;
    for (const NamedOption* tray : ListedTrays(dialog.Capabilities())) {
        const size_t slot = SlotOf(dialog, tray->nValue);
        ListItem item{.columns = {tray->szText}, .key = tray->nValue};
        if (slot < kTrayCount) {
            for (std::wstring& text : EntryTexts(dialog, dialog.Settings().PTInfoEach[slot]))
                item.columns.push_back(std::move(text));
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Where a cell's text starts: the tray's name behind the room of the warning sign, the others a little way in.
int TrayCellIndent(Dialog&, HWND, int, int column) {
    return column == 0 ? kIconInset + kTrayTextInset : kCellInset;
}

void PaintTrayRow(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    const HWND list = item.hwndItem;
    const bool disabled = (item.itemState & ODS_DISABLED) || !IsWindowEnabled(list);
    const bool selected = item.itemState & ODS_SELECTED;
    RECT row = item.rcItem;
    RECT client{};
    GetClientRect(list, &client);
    row.left += 1;
    row.right = client.right - 1;
    const COLORREF listBackground = ListView_GetTextBkColor(list);
    const COLORREF background = disabled                        ? GetSysColor(COLOR_BTNFACE)
                                : selected                      ? GetSysColor(COLOR_HIGHLIGHT)
                                : (listBackground & 0xFF000000) ? GetSysColor(COLOR_WINDOW)
                                                                : listBackground;
    SetBkColor(item.hDC, background);
    ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int tray = ListViewKey(list, static_cast<int>(item.itemID));
    const NamedOption* option = FindOptionByValue(dialog.Capabilities().pInTrayList, tray);
    if (option && option->bMarked) {
        DrawIconEx(item.hDC, item.rcItem.left + kIconInset, row.top + (row.bottom - row.top - 16) / 2,
                   LoadIconW(nullptr, MAKEINTRESOURCEW(kWarningIconId)), 16, 16, 0, nullptr, DI_NORMAL);
    }
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    for (int column = 0; column < columns; ++column) {
        RECT cell{};
        ListView_GetSubItemRect(list, item.itemID, column, LVIR_BOUNDS, &cell);
        if (column == 0) cell.right = cell.left + ListView_GetColumnWidth(list, 0);
        cell.left += TrayCellIndent(dialog, list, static_cast<int>(item.itemID), column);
        cell.top += 1;
        const std::wstring text = ListViewText(list, static_cast<int>(item.itemID), column);
        DrawTextW(item.hDC, text.c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if ((item.itemState & ODS_FOCUS) && GetFocus() == list) DrawFocusRect(item.hDC, &row);
}

// Whether the text of a tray's keyword, as the device wrote it into its 32 bytes, is that of the entry.
bool SameKeyword(const char (&device)[kKeywordBytes], const char (&entry)[kKeywordBytes]) {
    const std::string_view left(device, strnlen(device, kKeywordBytes));
    const std::string_view right(entry, strnlen(entry, kKeywordBytes));
    return !left.empty() && EqualsNoCase(left, right);
}

// Each tray's entry takes what the device reports in that tray, where it knows it.
void TakeOverDeviceMedia(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const DevOption& options = dialog.DeviceOptions();
    const ModelCapabilities& capabilities = dialog.Capabilities();
    for (const NamedOption* tray : ListedTrays(capabilities)) {
        for (const TrayPaper& paper : options.Trays) {
            if (!EqualsNoCase(std::string_view(paper.szKey, strnlen(paper.szKey, kKeywordBytes)), tray->szKeyword))
                continue;
            for (PaperTypeInfo& entry : settings.PTInfoEach) {
                if (!entry.szKey[0]) break;
                if (!SameKeyword(paper.szKey, entry.szKey)) continue;
                if (paper.PaperType != kUnknownValue && IsMediaListColumnShown(capabilities, "MediaTypeList_Type"))
                    entry.nPaperType2 = paper.PaperType;
                if (paper.PaperWeight != kUnknownValue && IsMediaListColumnShown(capabilities, "MediaTypeList_Weight"))
                    entry.nPaperWeight = paper.PaperWeight;
                if (paper.PaperColor != kUnknownValue && IsMediaListColumnShown(capabilities, "MediaTypeList_Color"))
                    entry.nPaperColor = paper.PaperColor;
                if (paper.PaperPrePunched != kUnknownHole && IsMediaListColumnShown(capabilities, "MediaTypeList_Hole"))
                    entry.nPaperPrePunched = paper.PaperPrePunched;
                break;
            }
        }
    }
    TakeTray(dialog);
}

// The device's trays, as the sheet read them when it was built; without them the list shows what DevOption holds.
void FillDeviceMedia(Dialog& dialog) {
    RepaintRowsWhole(dialog.Control(IDC_MEDIA_DEVICE_LIST));
    ListView_SetBkColor(dialog.Control(IDC_MEDIA_DEVICE_LIST), GetSysColor(COLOR_BTNFACE));
    if (const TrayInfoCache* cache = GetPageTrayInfoCache(dialog.Context()); cache && cache->valid) {
        std::ranges::copy(cache->trays, dialog.DeviceOptions().Trays);
    }
    InitMediaListColumns(dialog.Window(), IDC_MEDIA_DEVICE_LIST, true);
    StateOf(dialog).deviceColumns = FillTrayMediaList(dialog.Window(), dialog.Context(), IDC_MEDIA_DEVICE_LIST);
}

bool HasDeviceReport(Dialog& dialog) {
    return dialog.Capabilities().bDlg_MediaType_DevStatus;
}

// Without the device's report its list, label and button go, and what stood below moves up into their place.
void FoldDeviceMedia(Dialog& dialog) {
    if (HasDeviceReport(dialog)) return;
    for (const int id : {IDC_MEDIA_DEVICE_LABEL, IDC_MEDIA_DEVICE_LIST, IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TAKE_OVER})
        ShowWindow(dialog.Control(id), SW_HIDE);
    RemoveDialogBand(dialog.Window(), IDC_MEDIA_DEVICE_LABEL, IDC_MEDIA_TRAYS_LABEL);
}

// The rows of the columns that the model does not show go, and what stood below them moves up.
void FoldUnshownMediaRows(Dialog& dialog) {
    RECT pitch{.bottom = kMediaRowPitch};
    MapDialogRect(dialog.Window(), &pitch);
    for (size_t index = std::size(kMediaColumns); index-- > 0;) {
        if (IsMediaListColumnShown(dialog.Capabilities(), kMediaColumns[index].key)) continue;
        RemoveDialogStrip(dialog.Window(), GetDlgItemClientRect(dialog.Window(), kMediaColumns[index].comboId).top,
                          pitch.bottom);
    }
}

void OpenTrayPopup(Dialog& dialog) {
    dialog.Local<DialogFacts>().mediaDialog = MediaDialog::Trays;
    RepaintRowsWhole(dialog.Control(IDC_MEDIA_TRAYS));
    DropUnshownColumns(dialog);
    FillDeviceMedia(dialog);
    FoldDeviceMedia(dialog);
    FoldUnshownMediaRows(dialog);
}

void RestoreOpenedTray(Dialog& dialog) {
    const TrayMediaState& state = StateOf(dialog);
    dialog.Settings().nDefaultSource = state.openedTray;
    dialog.Settings().nMediaType = state.openedMediaType;
}

std::optional<INT_PTR> DrawDeviceMedia(Dialog& dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_DRAWITEM) return std::nullopt;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item.CtlID != IDC_MEDIA_DEVICE_LIST) return std::nullopt;
    // Drawn as the dialog's face, and never with a focus: what the device reports can only be read.
    DrawMediaListItem(dialog.Window(), item, StateOf(dialog).deviceColumns, IDC_MEDIA_DEVICE_LIST, false, true);
    return TRUE;
}

// The four combos of a media entry, each with its label and shown with its column. The type also becomes the
// settings' media type.
struct MediaRowHooks {
    Action storedType, stored;
    Condition enabled, defaults;
    std::array<int, 4> helpTopics;
};

Rows MediaRows(std::array<Setting, 4> fields, const MediaRowHooks& hooks) {
    const auto row = [&](Combo combo, size_t index) {
        return std::move(combo)
            .IconItems()
            .Label(kMediaColumns[index].labelId)
            .ShownIf(ColumnShown(kMediaColumns[index].key))
            .EnabledIf(hooks.enabled)
            .DefaultsIf(hooks.defaults)
            .OnStored(index == 0 ? hooks.storedType : hooks.stored)
            .Help(hooks.helpTopics[index]);
    };
    return {
        row(Combo(IDC_MEDIA_TYPE, "MediaType", fields[0], CapabilityList(&ModelCapabilities::pMediaTypeList))
                .Only(IsMediaTypeOffered),
            0),
        row(Combo(IDC_MEDIA_WEIGHT, "MediaWeight", fields[1], CapabilityList(&ModelCapabilities::pMediaWeightList)), 1),
        row(Combo(IDC_MEDIA_COLOR, "MediaColor", fields[2], CapabilityList(&ModelCapabilities::pMediaColorList)), 2),
        row(Combo(IDC_MEDIA_HOLE, "MediaPrePunched", fields[3],
                  CapabilityList(&ModelCapabilities::pMediaPrePunchedList)),
            3),
    };
}

// What the device reports only shows; without permission it can still be scrolled through.
Caption DeviceMediaList() {
    return Caption(IDC_MEDIA_DEVICE_LIST, {}).NeverLocked();
}

bool Never(Dialog&) {
    return false;
}

bool Always(Dialog&) {
    return true;
}

void KeepMediaType(Dialog& dialog) {
    dialog.Settings().nMediaType = dialog.Settings().PTInfoAuto.nPaperType2;
}

// The rules see the paper of the automatic tray, whichever tray the job has.
void OpenAutoPopup(Dialog& dialog) {
    dialog.Local<DialogFacts>().mediaDialog = MediaDialog::AutomaticTray;
    FillDeviceMedia(dialog);
    FoldUnshownMediaRows(dialog);
}

INT_PTR CALLBACK TrayMediaTypeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(TrayMediaTypePopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK AutoTrayMediaTypeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(AutoTrayMediaTypePopup, window, message, wParam, lParam);
}

}  // namespace

const DialogDescriptor& TrayMediaTypePopup() {
    static const DialogDescriptor popup{
        .id = IDD_TRAY_MEDIA_TYPE,
        .texts = "Dlg_MediaType",
        .helpTopic = 1500,
        .rows =
            Rows{
                Caption(IDC_MEDIA_DEVICE_LABEL, "MediaInfo").ShownIf(HasDeviceReport).Help(1510),
                DeviceMediaList().ShownIf(HasDeviceReport).Help(1510),
                Button(IDC_MEDIA_TAKE_OVER, "DevStatusCopy", TakeOverDeviceMedia).ShownIf(HasDeviceReport).Help(1550),
                Caption(IDC_MEDIA_TRAYS_LABEL, "MediaSettings").Help(1520),
                // Without permission the trays can still be looked through, each with its media.
                ListView(IDC_MEDIA_TRAYS, "InTray", RECORD_FIELD(TrayMediaWork, tray), TrayItems, TrayColumns())
                    .FlatHeader()
                    .PaintedRows(kRowHeight, PaintTrayRow)
                    .ColumnWidths(TrayColumnWidths)
                    .TipsCutCells(TrayCellIndent)
                    .NeverLocked()
                    .Commits(Commit::Unchecked)
                    // Asked as a change of the job's tray: the rules may refuse a tray, but force nothing for it,
                    // since picking one only chooses the paper that the combos edit.
                    .CheckedAs(control::kPaperTray)
                    .OnStored(TakePickedTray)
                    .OnChanged(CheckTray)
                    .DefaultsIf(Never)
                    .Help(1520),
            } +
            MediaRows(
                {RECORD_FIELD(TrayMediaWork, entry.nPaperType2), RECORD_FIELD(TrayMediaWork, entry.nPaperWeight),
                 RECORD_FIELD(TrayMediaWork, entry.nPaperColor), RECORD_FIELD(TrayMediaWork, entry.nPaperPrePunched)},
                {StoreEntryType, StoreEntry, IsEntryFree, Never, {1530, 1570, 1535, 1540}}),
        .records = {Working(LoadWork)},
        // The rules are asked of the tray that the popup opens on.
        .opening = {.check = false, .fits = {OpenTrays}, .checkAfterFits = true},
        .onOpen = OpenTrayPopup,
        .onDefaults = TakeDefaultEntry,
        .onDestroy = RestoreOpenedTray,
        .onMessage = DrawDeviceMedia,
        // The trays and Defaults stay usable, so that each tray's media can be looked at.
        .locked = std::vector<int>{IDC_MEDIA_TRAYS_LABEL, IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TYPE, IDC_MEDIA_WEIGHT_LABEL,
                                   IDC_MEDIA_WEIGHT, IDC_MEDIA_COLOR_LABEL, IDC_MEDIA_COLOR, IDC_MEDIA_HOLE_LABEL,
                                   IDC_MEDIA_HOLE, IDC_MEDIA_TAKE_OVER, IDC_MEDIA_DEVICE_LABEL},
    };
    return popup;
}

const DialogDescriptor& AutoTrayMediaTypePopup() {
    static const DialogDescriptor popup{
        .id = IDD_AUTO_TRAY_MEDIA_TYPE,
        .texts = "Dlg_MediaTypeAuto",
        .helpTopic = 1560,
        .rows =
            Rows{
                Caption(IDC_MEDIA_DEVICE_LABEL, "MediaInfo").Help(1600),
                DeviceMediaList().Help(1600),
            } +
            MediaRows({DOC_FIELD(PTInfoAuto.nPaperType2), DOC_FIELD(PTInfoAuto.nPaperWeight),
                       DOC_FIELD(PTInfoAuto.nPaperColor), DOC_FIELD(PTInfoAuto.nPaperPrePunched)},
                      {KeepMediaType, {}, Always, Always, {1610, 1620, 1630, 1640}}),
        .onOpen = OpenAutoPopup,
        .onMessage = DrawDeviceMedia,
        .locked = std::vector<int>{IDC_MEDIA_DEVICE_LABEL, IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TYPE, IDC_MEDIA_WEIGHT_LABEL,
                                   IDC_MEDIA_WEIGHT, IDC_MEDIA_COLOR_LABEL, IDC_MEDIA_COLOR, IDC_MEDIA_HOLE_LABEL,
                                   IDC_MEDIA_HOLE, IDC_DEFAULTS},
    };
    return popup;
}

bool IsMediaTypeOffered(Dialog& dialog, const OptionRecord& type) {
    const size_t slot = type.nValue - kMediaTypeFirstCustom;
    if (!dialog.Capabilities().bCustomMediaType || type.nValue < kMediaTypeFirstCustom) return true;
    return IsMediaTypeUsable(type.nValue, dialog.DeviceOptions()) &&
           FindOptionByValue(dialog.Capabilities().pMediaTypeList, dialog.DeviceOptions().CustomMediaList[slot].media);
}

INT_PTR OpenTrayMediaTypeDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_TRAY_MEDIA_TYPE, TrayMediaTypeDlgProc, context);
}

INT_PTR OpenAutoTrayMediaTypeDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_AUTO_TRAY_MEDIA_TYPE, AutoTrayMediaTypeDlgProc, context);
}

}  // namespace orbelis::ui
