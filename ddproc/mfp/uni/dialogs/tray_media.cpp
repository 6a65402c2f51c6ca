/*
 * Runs the popup that sets the paper of each tray, opened by a button on the device options page.
 * A choice goes straight into the device option record, is tested against the constraints there
 * and is put back if refused. OK therefore only closes the popup, while Cancel writes back the
 * copy taken at opening. The list and the combos are views of the record, refreshed from it after
 * each change. What an open popup needs is kept by window handle from WM_INITDIALOG to WM_DESTROY,
 * and messages for an open popup attach its printer's model before they are handled.
 */
#include "ddproc/mfp/uni/dialogs/tray_media.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "base/guard.h"
#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/help.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/media_list.h"
#include "common/model/capabilities/media_type_lists.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/paper/custom_media.h"
#include "common/records/option_values.h"
#include "ddproc/mfp/uni/dialogs/dialog_texts.h"
#include "ddproc/mfp/uni/dialogs/ui_services.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/tray_media.h"

namespace orbelis::device {
namespace {

using namespace ui;

constexpr int kHintPage = IDD_TRAY_MEDIA;
constexpr int kPageHintPage = IDD_DEVICE_OPTIONS;
constexpr int kHelpTopic = 7300;
// A combo item that arrives at 18 is cut to 16, while one at 24 keeps its height. The list's rows
// are set to 16 whatever they arrive with, which is just the height of the orientation icon.
constexpr int kItemHeight = 16, kMaxMeasuredHeight = 20;
// The limit counts the name alone; the suffix of a second side is added after the cut, so a long
// name cannot push it out.
constexpr size_t kMaxCustomNameInList = 48;
constexpr int kComboRowPitch = 24;  // dialog units from one row of labelled combos to the next
constexpr int kColumnPadding = 20;  // narrower than the printer page's list, whose last column does not stretch

enum class Field { Size, Orientation, Type, Weight, Colour, Hole };

// A list of the popup, the model's entries that it offers, and where its value goes in a tray entry.
struct MediaCombo {
    int id;
    Field field;
    // A pointer to a member, not to a list: the table stays constant and is applied to whichever
    // model is current when the combos are filled.
    std::vector<MediaTypeItem> MediaTypeLists::*entries;
};

constexpr MediaCombo kCombos[] = {
    {IDC_TM_SIZE, Field::Size, &MediaTypeLists::size},     {IDC_TM_ORIENT, Field::Orientation, &MediaTypeLists::orient},
    {IDC_TM_TYPE, Field::Type, &MediaTypeLists::type},     {IDC_TM_WEIGHT, Field::Weight, &MediaTypeLists::weight},
    {IDC_TM_COLOR, Field::Colour, &MediaTypeLists::color}, {IDC_TM_HOLE, Field::Hole, &MediaTypeLists::hole},
};

// By the model's kind of media list.
struct TrayVariant {
    int mode;
    int templateId;
    // Also decides which combos are filled and whose notifications are obeyed. A field left out
    // here is neither changed nor restored by the popup, even if its control stands in the
    // template.
    std::vector<Field> fields;  // the combos, and what Cancel puts back
    std::vector<int> disabled;  // without permission
    HelpTable help;
};

// Pairs of control id and help topic. Controls may share a topic: 1859 and 1860 both lead to 7330.
const HelpTable kCommonHelp = {{1845, 7310}, {1844, 7320}, {1859, 7330}, {1860, 7330},
                               {1861, 7340}, {1862, 7340}, {1005, 7350}, {1003, 7350}};
const HelpTable kWeightHelp = {{1084, 7360}, {1086, 7360}};
const HelpTable kColourHelp = {{1089, 7370}, {1091, 7370}, {1097, 7380}, {1094, 7380}};
const HelpTable kCustomHelp = {{3256, 7390}, {3257, 7390}, {3258, 7390}};

HelpTable Joined(std::initializer_list<const HelpTable*> tables) {
    HelpTable all;
    for (const HelpTable* table : tables) all.insert(all.end(), table->begin(), table->end());
    return all;
}

// The mode must be 1, 2 or 3, because the result of the search is dereferenced without a test;
// IsMediaMode is the check to make first. The returned reference stays valid, so a popup can keep
// a pointer to it.
const TrayVariant& VariantOf(int mode) {
    using enum Field;
    // Built at the first call rather than at load, when the help tables above that it copies from
    // are already constructed.
    static const TrayVariant variants[] = {
        {1,
         IDD_TRAY_MEDIA,
         {Size, Orientation, Type, Weight, Colour, Hole},
         {1844, 1860, 1862, 1003, 1086, 1091, 1094, 3257},
         Joined({&kCommonHelp, &kWeightHelp, &kColourHelp, &kCustomHelp})},
        {2,
         IDD_TRAY_MEDIA_T2,
         {Size, Orientation, Type, Colour, Hole},
         {1844, 1860, 1862, 1003, 1091, 1094},
         Joined({&kCommonHelp, &kColourHelp})},
        {3, IDD_TRAY_MEDIA_T3, {Size, Orientation, Type}, {1844, 1860, 1862, 1003}, kCommonHelp},
    };
    return *std::ranges::find(variants, mode, &TrayVariant::mode);
}

bool IsMediaMode(int mode) {
    return mode >= 1 && mode <= 3;
}

struct TrayPopup {
    const TrayVariant* variant = nullptr;
    const PageContext* context = nullptr;
    // The trays as they were before the popup touched the record, custom type replacement
    // included.
    std::array<TrayPaper, kTrayCount> backup{};
    // The count from the last fill of the list; the row painter walks this many columns.
    int columns = 0;
};

// Map nodes do not move, so a reference to one popup's state holds while another is added, until
// its own entry is erased.
std::map<HWND, TrayPopup> popups;

// The place of a field in the entry: bytes for the pre-punching, 16 bits for all else.
template <class Paper>
auto& ShortField(Paper& paper, Field field) {
    // Hole must not reach this switch: it would fall into the default and yield the colour.
    // ValueOf and SetValue branch off for it beforehand. Being a template, this serves both the
    // const entry that is read and the one that is written.
    switch (field) {
        case Field::Size: return paper.PaperSize;
        case Field::Orientation: return paper.PaperDir;
        case Field::Type: return paper.PaperType;
        case Field::Weight: return paper.PaperWeight;
        default: return paper.PaperColor;
    }
}

int ValueOf(const TrayPaper& paper, Field field) {
    return field == Field::Hole ? paper.PaperPrePunched : ShortField(paper, field);
}

// The value is narrowed to the field's width without a check, so list values must fit: 0 to 255
// for the hole, signed 16 bits for the others.
void SetValue(TrayPaper& paper, Field field, int value) {
    if (field == Field::Hole) {
        paper.PaperPrePunched = static_cast<uint8_t>(value);
    } else {
        ShortField(paper, field) = static_cast<int16_t>(value);
    }
}

bool HasField(const TrayPopup& popup, Field field) {
    return std::ranges::find(popup.variant->fields, field) != popup.variant->fields.end();
}

// The second side of a custom type is offered only when the type it is based on is one of the model's own.
bool IsOfferedType(const DevOption& devOption, const MediaTypeItem& type) {
    // The rule applies only in mode 1 with custom types on; otherwise all types pass. A value
    // without a custom entry behind it passes too. For the rest, the base type must be in the
    // model's list and have a non-empty szKeyword2, which is what counts here as the model's own.
    const ModelContext& model = CurrentModel();
    if (model.pCapabilities->nDlg_MediaType != 1 || !model.pCapabilities->bCustomMediaType) return true;
    const CustomMedia* custom = FindCustomMedia(devOption, type.nValue, kMediaTypeFirstCustom);
    if (!custom) return true;
    const MediaTypeItem* base = FindOptionByValue(model.pMediaTypes->type, custom->media);
    return base && !base->szKeyword2.empty();
}

// The custom types take their names; a tray of a second side that can no longer be chosen takes the model's type.
void ApplyCustomNames(DevOption& devOption) {
    // Changes both the model's type list and the record. It has to run before the rows and combos
    // are filled, since they show these texts, and after the backup, so that Cancel also undoes a
    // replaced type.
    ModelContext& model = CurrentModel();
    if (model.pCapabilities->nDlg_MediaType != 1 || !model.pCapabilities->bCustomMediaType) return;
    for (size_t slot = 0; slot < kCustomMediaCount; ++slot) {
        const std::wstring_view name = TextOf(devOption.CustomMediaList[slot].name).substr(0, kMaxCustomNameInList);
        // A slot without a name leaves the texts of its two types as they are.
        if (name.empty()) continue;
        const auto rename = [&](int value, std::wstring text) {
            if (MediaTypeItem* type = FindOptionByValue(model.pMediaTypes->type, value)) type->szText = std::move(text);
        };
        // Each slot names two types at the same offset. Slot 2 called "Card" gives
        // kMediaTypeFirstCustomTwin + 2 the text "Card", and kMediaTypeFirstCustom + 2 "Card"
        // followed by the suffix.
        rename(kMediaTypeFirstCustomTwin + static_cast<int>(slot), std::wstring(name));
        rename(kMediaTypeFirstCustom + static_cast<int>(slot), std::wstring(name) + model.texts.szSide2Suffix);
    }
    for (size_t tray = 0; tray < kTrayCount; ++tray) {
        TrayPaper& paper = devOption.Trays[tray];
        const MediaTypeItem* type = FindOptionByValue(model.pMediaTypes->type, paper.PaperType);
        // Only a second side that is in the list but no longer offered is replaced. A value that
        // the list does not know stays untouched.
        if (FindCustomMedia(devOption, paper.PaperType, kMediaTypeFirstCustom) && type &&
            !IsOfferedType(devOption, *type))
            paper.PaperType = model.DevOptionDefault.Trays[tray].PaperType;
    }
}

// The row number serves directly as the index into Trays. It is -1 when no row is selected, so
// callers test both bounds before they use it.
int SelectedTray(HWND dialog) {
    return ListView_GetNextItem(GetDlgItem(dialog, IDC_TM_LIST), -1, LVNI_SELECTED);
}

// The item data is the address of an entry in the model's list, stored by FillCombos. It holds
// only while that list is not rebuilt or reallocated, and reading it as an OptionRecord needs that
// part to lie at the start of MediaTypeItem.
const OptionRecord* EntryOf(HWND combo, int index) {
    return index == CB_ERR ? nullptr : reinterpret_cast<const OptionRecord*>(ComboBox_GetItemData(combo, index));
}

void FillCombos(HWND dialog, const TrayPopup& popup) {
    const DevOption& devOption = *GetDevOptionRecord(popup.context);
    for (const MediaCombo& combo : kCombos) {
        const HWND control = GetDlgItem(dialog, combo.id);
        if (!control || !HasField(popup, combo.field)) continue;
        ComboBox_ResetContent(control);
        for (const MediaTypeItem& entry : (*CurrentModel().pMediaTypes).*combo.entries) {
            if (combo.field == Field::Type && !IsOfferedType(devOption, entry)) continue;
            // The index comes from AddString and not from a counter: skipped types, or a combo
            // that sorts, would make a counter point at the wrong line.
            ComboBox_SetItemData(control, ComboBox_AddString(control, entry.szText.c_str()),
                                 reinterpret_cast<LPARAM>(&entry));
        }
    }
}

void ShowCombos(HWND dialog, const TrayPopup& popup) {
    const DevOption& devOption = *GetDevOptionRecord(popup.context);
    const int tray = SelectedTray(dialog);
    for (const MediaCombo& combo : kCombos) {
        const HWND control = GetDlgItem(dialog, combo.id);
        if (!control || !HasField(popup, combo.field)) continue;
        // CB_ERR clears the combo, which is what the user sees when no tray is selected or when
        // the tray's value is not among the entries. If two entries have the same value, the later
        // one is shown.
        int shown = CB_ERR;
        for (int index = 0; tray >= 0 && tray < static_cast<int>(kTrayCount) && index < ComboBox_GetCount(control);
             ++index) {
            if (EntryOf(control, index)->nValue == ValueOf(devOption.Trays[tray], combo.field)) shown = index;
        }
        // Setting the selection from code sends no notification to the dialog, so a refresh cannot
        // be taken for a choice by the user.
        ComboBox_SetCurSel(control, shown);
    }
}

// Called as the last step of opening, changing and activating, so that its disabling stands after
// whatever the earlier steps did to the controls.
void DisableWithoutPermission(HWND dialog, const TrayPopup& popup) {
    if (CanChangePrinterSettings(popup.context)) return;
    for (const int id : popup.variant->disabled) EnableDlgItemIfVisible(dialog, id, false);
}

// The list fills the rest of its width with its last column.
void StretchLastColumn(HWND list, int columns) {
    if (columns <= 0) return;
    int used = 0;
    // Adds up all columns but the last. In a list 300 wide with 80, 60 and 60 before it, the last
    // gets 100; if the others already exceed the width, it gets 0 rather than a negative width.
    for (int column = 0; column < columns - 1; ++column) used += ListView_GetColumnWidth(list, column);
    ListView_SetColumnWidth(list, columns - 1, std::max(0, Width(ClientRectOf(list)) - used));
}

void FillRows(HWND dialog, TrayPopup& popup, int selected) {
    const HWND list = GetDlgItem(dialog, IDC_TM_LIST);
    popup.columns = FillTrayMediaList(dialog, popup.context, IDC_TM_LIST);
    // The selection is set anew after the fill, and a negative number selects nothing. Selecting a
    // row sends LVN_ITEMCHANGED, so the combos may be refreshed from within this call.
    if (selected >= 0) {
        ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, selected, FALSE);
    }
}

// One line of the tray list, across the list's whole width: greyed in a disabled list, in the highlight colours
// when it is the chosen tray. The orientation column begins with the icon of the tray's orientation.
void DrawTrayRow(const DRAWITEMSTRUCT& item, int columns, const DevOption& devOption) {
    constexpr int kOrientationColumn = 2, kIconSize = 16;
    constexpr int kPortraitIcon = 0, kLandscapeIcon = 1;
    const HWND list = item.hwndItem;
    const int line = static_cast<int>(item.itemID);
    if (line < 0) return;
    const bool disabled = !IsWindowEnabled(list);
    const bool selected = item.itemState & ODS_SELECTED;
    // Neither CLR_NONE nor CLR_DEFAULT is a colour.
    const COLORREF textBackground = ListView_GetTextBkColor(list);
    // Both of those have a non-zero top byte, 0xFF, where an RGB colour has 0; the window colour
    // replaces them. Disabled is tested before selected, so a greyed list shows no highlight.
    const COLORREF background = disabled                             ? GetSysColor(COLOR_BTNFACE)
                                : selected                           ? GetSysColor(COLOR_HIGHLIGHT)
                                : (textBackground & 0xFF000000) == 0 ? textBackground
                                                                     : GetSysColor(COLOR_WINDOW);
    // Runs to the edge of the client area, so the highlight also covers what lies to the right of
    // the last column.
    const RECT row{item.rcItem.left, item.rcItem.top, ClientRectOf(list).right, item.rcItem.bottom};
    const UniqueBrush brush(CreateSolidBrush(background));
    FillRect(item.hDC, &row, brush.Get());

    // The old text colour, like the background mode below, is kept and put back at the end,
    // because the device context belongs to the list.
    const COLORREF colour = SetTextColor(item.hDC, GetSysColor(disabled   ? COLOR_GRAYTEXT
                                                               : selected ? COLOR_HIGHLIGHTTEXT
                                                                          : COLOR_WINDOWTEXT));
    const int mode = SetBkMode(item.hDC, TRANSPARENT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    // A quarter of the average character width in the system font: 2 pixels when that width is 8.
    const int margin = LOWORD(GetDialogBaseUnits()) / 4;
    // The tray comes from the item's data, while the cell texts are fetched by row number. A
    // number outside the trays draws no icon instead of reading past the array.
    const size_t tray = item.itemData;
    int left = row.left;
    for (int column = 0; column < columns; ++column) {
        RECT cell{left, row.top, left + ListView_GetColumnWidth(list, column), row.bottom};
        // Taken before the icon moves the cell's left edge, so the next column starts in the right
        // place.
        left = cell.right;
        if (column == kOrientationColumn && tray < kTrayCount) {
            const int icon = devOption.Trays[tray].PaperDir == kOrientationPortrait ? kPortraitIcon : kLandscapeIcon;
            ImageList_Draw(ListView_GetImageList(list, LVSIL_SMALL), icon, item.hDC, cell.left,
                           cell.top + (Height(cell) - kIconSize) / 2, ILD_TRANSPARENT);
            // Keeps the text, and its clipping rectangle, clear of the icon.
            cell.left += kIconSize;
        }
        const std::wstring text = GetMediaListCellText(list, line, column);
        ExtTextOutW(item.hDC, cell.left + margin, cell.top + (Height(cell) - metrics.tmHeight) / 2, ETO_CLIPPED, &cell,
                    text.c_str(), static_cast<UINT>(text.size()), nullptr);
    }
    SetBkMode(item.hDC, mode);
    SetTextColor(item.hDC, colour);
    if ((item.itemState & ODS_FOCUS) && GetFocus() == list) DrawFocusRect(item.hDC, &row);
}

// Every repaint of the list takes whole lines, so that a line is never left half drawn.
LRESULT CALLBACK WholeLines(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    // The update area must be widened before the default handler runs, since the area that may be
    // painted is fixed once painting begins. A band from x 120 to 180 becomes the full client
    // width at the same height; an empty update area is left alone.
    if (message == WM_PAINT) {
        RECT band;
        if (GetUpdateRect(list, &band, FALSE)) {
            const RECT client = ClientRectOf(list);
            band.left = client.left;
            band.right = client.right;
            InvalidateRect(list, &band, FALSE);
        }
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// Whether the model shows a combo of the template's last row: colour and hole of the full list, the hole of the
// second; the third list has no such row.
bool IsLastRowShown(const TrayVariant& variant, const ModelCapabilities& capabilities) {
    switch (variant.mode) {
        case 1: return IsMediaColorColumnOn(capabilities) || IsMediaHoleColumnOn(capabilities);
        case 2: return IsMediaHoleColumnOn(capabilities);
        default: return true;
    }
}

// A last row with nothing to show goes with its controls, and what stood below it moves up: before the hint area
// and the stop icons take their places.
void FoldUnshownLastRow(HWND dialog, const TrayVariant& variant) {
    if (IsLastRowShown(variant, *CurrentModel().pCapabilities)) return;
    // Only the height matters here. MapDialogRect turns dialog units into pixels: with a base
    // height of 16, the 24 units become 24 * 16 / 8 = 48 pixels.
    RECT pitch{.bottom = kComboRowPitch};
    MapDialogRect(dialog, &pitch);
    FoldDialogStrip(dialog, GetDlgItemClientRect(dialog, IDC_TM_HOLE_LABEL).top, pitch.bottom);
}

// The order of the steps counts: the popup's entry must exist before the list is filled, as
// filling stores the column count there and may send notifications that look the entry up. Without
// a device option record no entry is made, and the popup's later messages find nothing.
INT_PTR Open(HWND dialog, LPARAM parameter) {
    SetWindowLongPtrW(dialog, DWLP_USER, parameter);
    const auto* context = reinterpret_cast<const PageContext*>(parameter);
    DevOption* devOption = GetDevOptionRecord(context);
    if (!devOption) return FALSE;
    TrayPopup& popup = popups[dialog];
    popup = {.variant = &VariantOf(CurrentModel().pCapabilities->nDlg_MediaType), .context = context};
    const HWND list = GetDlgItem(dialog, IDC_TM_LIST);
    SetWindowSubclass(list, WholeLines, 0, 0);

    SetPageTexts(dialog);
    std::vector<std::pair<int, std::string_view>> texts = {
        {IDC_TM_LIST_LABEL, "MediaType_Info"},          {IDC_TM_SIZE_LABEL, "MediaType_Size"},
        {IDC_TM_ORIENT_LABEL, "MediaType_Orientation"}, {IDC_TM_TYPE_LABEL, "MediaType_Paper"},
        {IDC_TM_WEIGHT_LABEL, "MediaType_Weight"},      {IDC_TM_COLOR_LABEL, "MediaType_Color"},
        {IDC_TM_HOLE_LABEL, "MediaType_Hole"}};
    SetDialogTexts(dialog, "Dlg_PaperSourceTraySetting", texts);
    FoldUnshownLastRow(dialog, *popup.variant);
    if (BindUiServices()) {
        StoreStopIconRects(dialog, GetPagePrinterHandle(context));
        // The answer is not used, because no value has just been written that could be put back.
        IsRefusedByConstraints(dialog, nullptr, 0);
        ShowHints(dialog, context, kHintPage);
    }
    std::copy_n(std::begin(devOption->Trays), kTrayCount, popup.backup.begin());
    ApplyCustomNames(*devOption);

    InitMediaListColumns(dialog, IDC_TM_LIST, true, kColumnPadding);
    // Selects the first tray, so that the combos have a tray to show from the start.
    FillRows(dialog, popup, 0);
    StretchLastColumn(list, popup.columns);
    FillCombos(dialog, popup);
    // Needed although FillRows has already selected a row: the combos were still empty at that
    // time.
    ShowCombos(dialog, popup);

    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (popup.variant->mode == 1) {
        ShowDlgItem(dialog, IDC_TM_WEIGHT_LABEL, IsMediaWeightColumnOn(capabilities));
        ShowDlgItem(dialog, IDC_TM_WEIGHT, IsMediaWeightColumnOn(capabilities));
        for (const int id : {IDC_TM_CUSTOM_GROUP, IDC_TM_CUSTOM_LABEL, IDC_TM_CUSTOM, IDC_TM_CUSTOM_NOTE})
            ShowDlgItem(dialog, id, false);
        // With the extended interface, the arrow keys do not step through the values of a closed
        // combo, so passing over entries does not write each one to the record.
        for (const MediaCombo& combo : kCombos) SendDlgItemMessageW(dialog, combo.id, CB_SETEXTENDEDUI, TRUE, 0);
    }
    if (popup.variant->mode != 3) {
        for (const int id : {IDC_TM_COLOR_LABEL, IDC_TM_COLOR})
            ShowDlgItem(dialog, id, IsMediaColorColumnOn(capabilities));
        for (const int id : {IDC_TM_HOLE_LABEL, IDC_TM_HOLE})
            ShowDlgItem(dialog, id, IsMediaHoleColumnOn(capabilities));
    }
    DisableWithoutPermission(dialog, popup);
    return TRUE;
}

// Writes first and tests afterwards, because the check is given only the dialog and the control
// id, not the value. If a weight goes from 3 to 5 and is refused, 3 is written back. The refresh
// that follows runs in both cases, so the combo returns to 3 as well.
void Change(HWND dialog, TrayPopup& popup, const MediaCombo& combo) {
    const int tray = SelectedTray(dialog);
    DevOption* devOption = GetDevOptionRecord(popup.context);
    const HWND control = GetDlgItem(dialog, combo.id);
    const OptionRecord* entry = EntryOf(control, ComboBox_GetCurSel(control));
    if (!devOption || tray < 0 || tray >= static_cast<int>(kTrayCount) || !entry) return;
    TrayPaper& paper = devOption->Trays[tray];
    const int before = ValueOf(paper, combo.field);
    SetValue(paper, combo.field, entry->nValue);
    if (IsRefusedByConstraints(dialog, nullptr, combo.id)) SetValue(paper, combo.field, before);
    ShowHints(dialog, popup.context, kPageHintPage);
    // The tray number read at the start is passed on, so the same row is selected after the
    // refill.
    FillRows(dialog, popup, tray);
    ShowCombos(dialog, popup);
    DisableWithoutPermission(dialog, popup);
}

// Puts back just the fields that this variant can change: in mode 3 weight, colour and hole are
// not written. Closing with IDCANCEL also keeps the page from being marked as changed.
void Cancel(HWND dialog, const TrayPopup& popup) {
    if (DevOption* devOption = GetDevOptionRecord(popup.context)) {
        for (size_t tray = 0; tray < kTrayCount; ++tray) {
            for (const Field field : popup.variant->fields)
                SetValue(devOption->Trays[tray], field, ValueOf(popup.backup[tray], field));
        }
    }
    EndDialog(dialog, IDCANCEL);
}

INT_PTR OnCommand(HWND dialog, TrayPopup& popup, int id, int notification) {
    switch (id) {
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        // Esc and the close box arrive here too, since the dialog manager turns them into
        // IDCANCEL; they restore the trays like the button.
        case IDCANCEL: Cancel(dialog, popup); return TRUE;
        case IDHELP: ShowHelp(dialog, kHelpTopic); return TRUE;
        default: break;
    }
    const auto combo = std::ranges::find(kCombos, id, &MediaCombo::id);
    // CBN_SELENDOK comes when the user has settled on an entry; moving through an open list or
    // leaving it with Esc changes nothing.
    if (combo == std::end(kCombos) || notification != CBN_SELENDOK || !HasField(popup, combo->field)) return FALSE;
    Change(dialog, popup, *combo);
    return TRUE;
}

bool IsCombo(int id) {
    return std::ranges::find(kCombos, id, &MediaCombo::id) != std::end(kCombos);
}

INT_PTR HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled ahead of everything else, because owner-drawn controls ask for their height while
    // the dialog is being created, before WM_INITDIALOG has made an entry for it.
    if (message == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlID == IDC_TM_LIST)
            item.itemHeight = kItemHeight;
        else if (IsCombo(static_cast<int>(item.CtlID)) && item.itemHeight <= kMaxMeasuredHeight)
            item.itemHeight = kItemHeight;
        return TRUE;
    }
    if (message == WM_INITDIALOG) {
        AttachModelByPrinterHandle(GetPagePrinterHandle(reinterpret_cast<const PageContext*>(lParam)));
        return Open(dialog, lParam);
    }
    // Messages that come before WM_INITDIALOG or after WM_DESTROY have no entry and go to the
    // default handling.
    const auto found = popups.find(dialog);
    if (found == popups.end()) return FALSE;
    TrayPopup& popup = found->second;
    // The current model may belong to another printer by now, so it is attached again before any
    // handler reads it.
    AttachModelByPrinterHandle(GetPagePrinterHandle(popup.context));
    switch (message) {
        case WM_COMMAND: return OnCommand(dialog, popup, LOWORD(wParam), HIWORD(wParam));
        case WM_NOTIFY: {
            const auto& notice = *reinterpret_cast<const NMLISTVIEW*>(lParam);
            // A change of selection is also reported for the row that loses it; only the one that
            // gains it counts. The sender and code are tested first, since uNewState exists only
            // in a list view's notice.
            if (notice.hdr.idFrom == IDC_TM_LIST && notice.hdr.code == LVN_ITEMCHANGED &&
                (notice.uNewState & LVIS_SELECTED))
                ShowCombos(dialog, popup);
            return FALSE;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlID == IDC_TM_LIST) {
                if (const DevOption* devOption = GetDevOptionRecord(popup.context))
                    DrawTrayRow(item, popup.columns, *devOption);
                return TRUE;
            }
            if (!IsCombo(static_cast<int>(item.CtlID))) return FALSE;
            DrawIconTextItem(item);
            return TRUE;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                // Other windows may have been used in the meantime, so constraints, hints and
                // combos are worked out again. The message is still reported as unhandled, which
                // leaves the dialog's own focus handling in place.
                IsRefusedByConstraints(dialog, nullptr, 0);
                ShowHints(dialog, popup.context, kHintPage);
                ShowCombos(dialog, popup);
                DisableWithoutPermission(dialog, popup);
            }
            return FALSE;
        case WM_HELP:
            ShowControlHelp(static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle), HELP_WM_HELP,
                            popup.variant->help);
            return TRUE;
        case WM_CONTEXTMENU:
            ShowControlHelp(reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, popup.variant->help);
            return TRUE;
        case WM_DESTROY:
            // The list still exists at this point, as a parent gets WM_DESTROY before its
            // children. The procedure and the id 0 must match those given in Open.
            RemoveWindowSubclass(GetDlgItem(dialog, IDC_TM_LIST), WholeLines, 0);
            // Ends the life of the popup reference taken above; nothing may use it after this.
            popups.erase(found);
            return FALSE;
        default: return FALSE;
    }
}

INT_PTR CALLBACK TrayMediaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // An exception must not pass through the system code that calls a dialog procedure, so all the
    // work is done inside Guard, with FALSE as the fallback result.
    return Guard(INT_PTR{FALSE}, [&] { return HandleMessage(dialog, message, wParam, lParam); });
}

}  // namespace

void HandleDeviceOptionPageMessage(HWND page, UINT message, WPARAM wParam) {
    // Compares the whole wParam, so the notification code in its high word must be 0, which is
    // BN_CLICKED.
    if (message != WM_COMMAND || wParam != IDC_TRAY_MEDIA_SETTINGS) return;
    const auto* context = reinterpret_cast<const PageContext*>(GetWindowLongPtrW(page, DWLP_USER));
    if (!context) return;
    AttachModelByPrinterHandle(GetPagePrinterHandle(context));
    const int mode = CurrentModel().pCapabilities->nDlg_MediaType;
    // For any other mode the button does nothing; this is also what makes the call of VariantOf
    // below valid.
    if (!IsMediaMode(mode)) return;
    // The popup has already written its values to the record. On OK the property sheet is told
    // that the page has changed, even if no combo was touched.
    if (RunUiPopup(page, VariantOf(mode).templateId, TrayMediaDlgProc, context) == IDOK)
        SendMessageW(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
}

}  // namespace orbelis::device
