#include "dproc/mfp/uni/view/preset_pane.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/locals.h"
#include "common/paper/paper_geometry.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/combo_hooks.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/page_startup.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/edit_easy_set.h"
#include "dproc/mfp/uni/popups/save_easy_set.h"
#include "dproc/mfp/uni/settings/easy_set_selection.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/tabs/core_choices.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/view/picture_canvas.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "platform/os_version.h"
#include "resources/dialog_ids.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kKindIconSize = 16;
constexpr int kItemHeight = 18;
// Of the list and its label.
constexpr int kPresetsHelp = 9570;

// The sheet's presets, loaded by its first page.
struct SheetPresets {
    std::optional<EasySetList> list;
    bool choosing = false;      // a preset is being loaded: its changes are its own
    HWND orderSaver = nullptr;  // the first page that applies, for the whole sheet
};

/// The windows of the pages that show the presets, of all sheets, in the order they were made. A walk over the
/// descendants of a window to find them would ask every one of its controls, on every constraint pass.
std::vector<HWND>& PresetPages() {
    static std::vector<HWND> pages;
    return pages;
}

SheetPresets& PresetsOf(Dialog& page) {
    return SheetLocal<SheetPresets>(page.Context());
}

// A text in front of a picture of this size.
void DrawTextBehind(const DRAWITEMSTRUCT& item, LONG x, std::wstring_view text) {
    const bool selected = item.itemState & ODS_SELECTED, disabled = item.itemState & ODS_DISABLED;
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    SetBkMode(item.hDC, TRANSPARENT);
    RECT place{x, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    DrawTextW(item.hDC, text.data(), static_cast<int>(text.size()), &place,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

HWND Combo(Dialog& page) {
    return page.Control(IDC_EASYSET);
}

// Beside the highlighted entry of the open list, the preset's comment.
struct CommentTip : ComboItemTip {};

// The preset of an entry; none for the current settings' entry, and for no entry at all.
const EasySetPreset* PresetAt(HWND combo, int index) {
    const LRESULT data = index >= 0 ? ComboBox_GetItemData(combo, index) : CB_ERR;
    return data != CB_ERR ? reinterpret_cast<const EasySetPreset*>(data) : nullptr;
}

std::wstring CommentOf(HWND combo, int index) {
    const EasySetPreset* preset = PresetAt(combo, index);
    return preset ? std::wstring(TextOf(preset->header.comment)) : L"";
}

void FillEasySetCombo(Dialog& page) {
    const HWND combo = Combo(page);
    const SheetPresets& presets = PresetsOf(page);
    if (!combo || !presets.list) return;
    ComboBox_ResetContent(combo);
    for (const EasySetPreset& preset : presets.list->presets) {
        const std::wstring name(preset.Name());
        const int index = ComboBox_AddString(combo, name.c_str());
        ComboBox_SetItemData(combo, index, &preset);
    }
}

// Selects the current preset, or else the entry of the current settings, which is there only for that.
void SelectCurrentEasySet(Dialog& page) {
    const HWND combo = Combo(page);
    const SheetPresets& presets = PresetsOf(page);
    if (!combo || !presets.list) return;
    for (int index = ComboBox_GetCount(combo) - 1; index >= 0; --index) {
        if (!ComboBox_GetItemData(combo, index)) ComboBox_DeleteString(combo, index);
    }
    const EasySetPreset* current = presets.list->current;
    for (int index = 0; current && index < ComboBox_GetCount(combo); ++index) {
        if (reinterpret_cast<const EasySetPreset*>(ComboBox_GetItemData(combo, index)) == current) {
            ComboBox_SetCurSel(combo, index);
            return;
        }
    }
    const int entry = ComboBox_AddString(combo, page.Model().texts.szUntitled.c_str());
    ComboBox_SetItemData(combo, entry, 0);
    ComboBox_SetCurSel(combo, entry);
}

// Shows every control from the settings, as when the page is turned to.
void ShowAgain(Dialog& page) {
    NMHDR notice{.hwndFrom = GetParent(page.Window()), .idFrom = 0, .code = static_cast<UINT>(PSN_SETACTIVE)};
    SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

void ShowPresets(Dialog& page) {
    FillEasySetCombo(page);
    SelectCurrentEasySet(page);
    EnableDlgItemIfVisible(page.Window(), IDC_EASYSET, page.MayChange() && PresetsOf(page).list.has_value());
}

void ChooseEasySet(Dialog& page) {
    SheetPresets& presets = PresetsOf(page);
    if (!presets.list) return;
    const HWND combo = Combo(page);
    const EasySetPreset* chosen = PresetAt(combo, ComboBox_GetCurSel(combo));
    // The current settings stay as they are.
    if (!chosen || chosen == presets.list->current) return ShowAgain(page);
    presets.choosing = true;
    const ScopeExit done([&] { presets.choosing = false; });
    if (!ApplyEasySet(*chosen, page.Context())) return;
    presets.list->current = const_cast<EasySetPreset*>(chosen);
    if (!IsKind0Page(page.Context())) SyncCoreDriverItems(page);
    page.Recheck();
    DocDMode& settings = page.Settings();
    if (!chosen->header.switches.paper && settings.bScaleAuto) FitZoom(page);
    SyncEasySetSelection(settings, *presets.list);
    page.MarkChanged();
    RefreshDeviceOptionsForPreset(page);
    ShowAgain(page);
    InvalidatePreviewArea(page.Window());
}

void PresetHook(Dialog& page, UINT message, WPARAM wParam, LPARAM lParam) {
    SheetPresets& presets = PresetsOf(page);
    switch (message) {
        case WM_INITDIALOG:
            PresetPages().push_back(page.Window());
            SheetEasySetList(page.Context());
            // The core writes the job from its own items, which no control has touched yet.
            if (AppliesAtOnce(page)) SyncCoreDriverItems(page);
            if (const HWND combo = Combo(page)) {
                ComboBox_SetItemHeight(combo, -1, kItemHeight);
                ComboBox_SetItemHeight(combo, 0, kItemHeight);
            }
            break;
        case WM_DESTROY: std::erase(PresetPages(), page.Window()); break;
        case WM_NOTIFY:
            switch (static_cast<int>(reinterpret_cast<const NMHDR*>(lParam)->code)) {
                case static_cast<int>(PSN_SETACTIVE):
                    ShowPresets(page);
                    FitPunchNumToBinding(page.Settings());
                    break;
                case static_cast<int>(PSN_APPLY):
                    if (!presets.orderSaver) presets.orderSaver = page.Window();
                    if (presets.orderSaver == page.Window() && presets.list)
                        presets.list->SaveEasySetOrder(page.Printer());
                    break;
                default: break;
            }
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlID != IDC_EASYSET || item.itemID == static_cast<UINT>(-1)) break;
            const auto* preset = reinterpret_cast<const EasySetPreset*>(item.itemData);
            const std::wstring name = preset ? std::wstring(preset->Name()) : page.Model().texts.szUntitled;
            DrawEasySetItem(item, preset, name);
            break;
        }
        case WM_TIMER:
            WindowLocal<CommentTip>(page.Window()).OnMessage(page.Window(), message, wParam, lParam, CommentOf);
            break;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDC_EASYSET) break;
            WindowLocal<CommentTip>(page.Window()).OnMessage(page.Window(), message, wParam, lParam, CommentOf);
            if (HIWORD(wParam) == CBN_SELCHANGE && GetOsClass() < OsClass::Windows2000)
                MoveCursorToComboSelection(page.Window(), IDC_EASYSET);
            if (HIWORD(wParam) == CBN_SELENDOK) ChooseEasySet(page);
            break;
        default: break;
    }
}

// A document's own sheet stores no presets of a printer that another machine shares.
bool MayStoreEasySets(Dialog& page) {
    return !IsNotUserDefaultSheet(page.Context()) || !GetHostEnvironment(page.Context()).connection;
}

// Room for one more: in either store for an administrator, else in the user's own.
bool MaySaveEasySet(Dialog& page) {
    if (!MayStoreEasySets(page)) return false;
    const EasySetList& list = SheetEasySetList(page.Context());
    if (list.current) return false;
    const size_t own = list.CountStoredEasySets(true);
    return IsPrinterAdministrator(page.Context())
               ? own + list.CountStoredEasySets(false) < kMaxUserEasySets + kMaxPrinterEasySets
               : own < kMaxUserEasySets;
}

// The settings name the list's current preset, and keep that name: another one is a change for the sheet to apply,
// though not one that makes the settings a preset no longer.
void TakeCurrentEasySet(Dialog& page) {
    if (SyncEasySetSelection(page.Settings(), SheetEasySetList(page.Context()))) page.MarkChanged(false);
}

// As when the page is left, its entries are checked first. The new preset is the current one. Whatever the popup
// did, the settings are checked again as a whole.
void SaveCurrentSettings(Dialog& page) {
    if (!page.Leave()) return;
    if (page.OpenPopup(OpenSaveEasySetDlg)) {
        TakeCurrentEasySet(page);
        ShowPresets(page);
        SetFocus(page.Window());
    }
    page.Recheck();
    page.Update();
}

// The edited list may have lost the current preset, or renamed it. The page's entries stay as they are: the presets
// are not the page's settings.
void EditEasySets(Dialog& page) {
    if (page.OpenPopup(OpenEditEasySetDlg)) {
        TakeCurrentEasySet(page);
        ShowPresets(page);
    }
    page.Recheck();
    page.Update();
    InvalidatePreviewArea(page.Window());
}

// After a change that was not the choice of a preset: the settings are a preset no longer.
void MarkEasySetModified(Dialog& page) {
    SheetPresets& presets = PresetsOf(page);
    if (!presets.list || presets.choosing) return;
    DocDMode& settings = page.Settings();
    settings.nFavoriteKind = kFavoriteNone;
    std::ranges::fill(settings.szFavoriteName, L'\0');
    presets.list->current = nullptr;
    SelectCurrentEasySet(page);
}

Dialog* PageWithPresets(HWND window) {
    Dialog* page = Dialog::Of(window);
    return page && page->Control(IDC_EASYSET) ? page : nullptr;
}

Dialog* ShownPageWithPresetsWithin(HWND window) {
    for (const HWND shown : PresetPages()) {
        if (!IsChild(window, shown) || !IsWindowVisible(shown)) continue;
        if (Dialog* page = PageWithPresets(shown)) return page;
    }
    return nullptr;
}

}  // namespace

EasySetList& SheetEasySetList(const PageContext* context) {
    std::optional<EasySetList>& list = SheetLocal<SheetPresets>(context).list;
    if (!list) list = LoadEasySetList(context);
    return *list;
}

bool IsPrinterAdministrator(const PageContext* context) {
    return GetHostEnvironment(context).administrator;
}

std::vector<OptionRecord> EasySetIconChoices(const ModelCapabilities& capabilities) {
    const int count = GetEasySetIconCount();
    std::vector<OptionRecord> choices;
    const auto add = [&](std::string keyword, int number) {
        if (number >= 0 && number < count) choices.push_back({std::move(keyword), number, Format(L"%03d", number)});
    };
    if (capabilities.pEasySet_Icon_CBList.empty()) {
        for (int number = 0; number < count; ++number) add({}, number);
    }
    // The model's order numbers the icons of the strip from 1.
    for (const EasySetIconEntry& icon : capabilities.pEasySet_Icon_CBList) add(icon.szKeyword, icon.nItemNumber - 1);
    return choices;
}

size_t DefaultEasySetIconChoice(const ModelCapabilities& capabilities, size_t choices) {
    constexpr size_t kWithoutList = 56;
    const size_t wanted = capabilities.pEasySet_Icon_CBList.empty()
                              ? kWithoutList
                              : static_cast<size_t>(std::max(capabilities.nEasySet_Icon_CBDefault - 1, 0));
    return wanted < choices ? wanted : 0;
}

void DrawEasySetIcon(const DRAWITEMSTRUCT& item, int iconNumber) {
    const POINT centre = CentreOf(item.rcItem);
    const LONG left = centre.x - kKindIconSize / 2, top = centre.y - kKindIconSize / 2;
    DrawBitmapPair(item.hDC, {left, top, left + kKindIconSize, top + kKindIconSize}, bitmaps::kPresetIconStrip,
                   POINT{0, iconNumber * kKindIconSize});
}

int EasySetKindOf(const EasySetPreset& preset) {
    if (preset.isDefault) return kFavoriteOfModel;
    return preset.perUser ? kFavoriteOfUser : kFavoriteOfPrinter;
}

bool SyncEasySetSelection(DocDMode& settings, const EasySetList& list) {
    const int kind = list.current ? EasySetKindOf(*list.current) : kFavoriteNone;
    const std::wstring_view name = list.current && !list.current->isDefault ? list.current->Name() : L"";
    if (settings.nFavoriteKind == kind && TextOf(settings.szFavoriteName) == name) return false;
    settings.nFavoriteKind = static_cast<uint8_t>(kind);
    std::ranges::fill(settings.szFavoriteName, L'\0');
    CopyText(settings.szFavoriteName, name);
    return true;
}

// The kind of the preset, then its own icon; in the list every name starts after room for both, so that the names
// stand in one column, while the selection field starts it after what it shows.
void DrawEasySetItemForeground(const DRAWITEMSTRUCT& item, const EasySetPreset* preset, std::wstring_view text) {
    constexpr LONG kOwnIconAt = 18;
    const int unit = LOWORD(GetDialogBaseUnits());
    const bool field = item.itemState & ODS_COMBOBOXEDIT;
    const bool ownIcon = preset && preset->header.showsIcon;
    const LONG x = item.rcItem.left + unit / 2;
    const LONG top = item.rcItem.top + (Height(item.rcItem) - kKindIconSize) / 2;
    if (preset) {
        const POINT cell{0, preset->perUser ? kKindIconSize : 0};
        DrawBitmapPair(item.hDC, {x, top, x + kKindIconSize, top + kKindIconSize}, bitmaps::kPresetKinds, cell);
    }
    if (ownIcon) {
        DrawBitmapPair(item.hDC, {x + kOwnIconAt, top, x + kOwnIconAt + kKindIconSize, top + kKindIconSize},
                       bitmaps::kPresetIconStrip, POINT{0, preset->header.iconNumber * kKindIconSize});
    }
    LONG textAt = x + kOwnIconAt + kKindIconSize + unit / 2;
    if (field && !preset) {
        textAt = x;
    } else if (field && !ownIcon) {
        textAt = x + kKindIconSize + unit / 2;
    }
    DrawTextBehind(item, textAt, text);
}

void DrawEasySetItem(const DRAWITEMSTRUCT& item, const EasySetPreset* preset, std::wstring_view text) {
    DrawListItem(item, [&] { DrawEasySetItemForeground(item, preset, text); });
}

void SyncCoreDriverItems(Dialog& page) {
    PublishPaper(page);
    PublishOrientation(page);
    PublishMediaType(page);
    PublishTray(page);
    PublishCopies(page);
    PublishCollate(page);
    PublishNup(page);
    PublishDuplex(page);
    PublishColorAndQuality(page);
}

void RefreshPresetPane(HWND window) {
    // A window over a page is owned by the sheet, which shows the page.
    for (HWND shown = window; shown;
         shown = GetWindow(shown, GW_OWNER) ? GetWindow(shown, GW_OWNER) : GetParent(shown)) {
        Dialog* page = PageWithPresets(shown);
        if (!page) page = ShownPageWithPresetsWithin(shown);
        if (page) return SelectCurrentEasySet(*page);
    }
}

const Pane& PresetPane() {
    static const Pane pane{
        .rows = {Caption(IDC_EASYSET_LABEL, "EasySet").Help(kPresetsHelp),
                 Button(IDC_SAVE_EASYSET, "SaveEasySet", SaveCurrentSettings).EnabledIf(MaySaveEasySet).Help(9580),
                 Button(IDC_EDIT_EASYSET, "EditEasySet", EditEasySets).EnabledIf(MayStoreEasySets).Help(9590)},
        .hook = PresetHook,
        .onChanged = MarkEasySetModified,
        // The list is the hook's, which fills it from the sheet's presets.
        .otherHelp = {{IDC_EASYSET, kPresetsHelp}},
        // Beside its text, an entry has the room of its icon.
        .diagnosedLists = {{IDC_EASYSET,
                            [] {
                                constexpr int kIconRoom = 34;
                                return ListDiagnosis{L"EasySet Combo", (LOWORD(GetDialogBaseUnits()) & ~1) + kIconRoom};
                            }}},
    };
    return pane;
}

}  // namespace orbelis::ui
