/*
 * Runs the popup for colour settings from tables of controls: an entry gives a control's kind and
 * the place and width of its field in the settings record, so that Show and Read can move values
 * between screen and record. HandleColourSettingsMessage keeps one Popup per window, made at
 * WM_INITDIALOG and dropped at WM_DESTROY. A user's change goes into the page's settings at once
 * and is taken back if the constraints refuse it. OK reads the controls once more, and Cancel
 * copies back the record saved at opening.
 */
#include "ddproc/mfp/uni/dialogs/colour_settings.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "common/dialogs/colour_variants.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/help.h"
#include "common/dialogs/item_painting.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/doc_dmode.h"
#include "common/settings/default_settings.h"
#include "common/stores/profile_store.h"
#include "ddproc/mfp/uni/dialogs/dialog_texts.h"
#include "ddproc/mfp/uni/dialogs/ui_services.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/colour_settings.h"

namespace orbelis::device {
namespace {

using namespace ui;
using Kind = ColourControlKind;

// Sent by the UI library when its profile manager has changed the registered profiles.
constexpr UINT kProfilesChanged = WM_USER + 100;

// Item data of the registered profiles behind the model's entries.
constexpr int kFirstRegisteredRgb = 256;
// Registered profile n has the item data 128 + n, so n = 2 gives 130. A one-byte field holds that
// up to n = 127, while the 256 of the RGB sources needs a two-byte field, as SetValue would cut it
// to 0 in a byte.
constexpr int kFirstRegisteredProfile = 128;
// Stored for whichever registered destination is chosen: the number says no more than that there
// is one, and the record that goes with it tells which.
constexpr int kRegisteredDestination = 128;

constexpr int kItemHeight = 16, kMaxMeasuredHeight = 20;

// Painted by the UI library; read and written by nobody here.
constexpr int kIconControls[] = {1400, 1401, 1402, 1403, 1482, 1486, 1503, 1505, 1508, 1510, 1512, 1515,
                                 1518, 1521, 1527, 1529, 1530, 1587, 1594, 1601, 1629, 1636, 2513, 2515};

// Never shown in the popup of dialog type 4.
constexpr int kSimulationPart[] = {
    IDC_CS_SIM_GROUP,   IDC_CS_SIM_STOP,         IDC_CS_SIM_LABEL,      IDC_CS_SIM,     IDC_CS_SIM_PROFILE_STOP,
    IDC_CS_MATCH_PAPER, IDC_CS_MATCH_PAPER_STOP, IDC_CS_SIM_GRAY_LABEL, IDC_CS_SIM_GRAY};

// What an open window keeps between messages. An item's number is an index into the registered
// lists as they were when Fill ran, so whoever loads them anew must also refill the combos, or the
// item data point at other profiles. The array is indexed by ProfileKind, whose values must
// therefore stay below the number of kProfileKinds.
struct Popup {
    const ColourVariant* variant = nullptr;
    const PageContext* context = nullptr;
    HWND tooltip = nullptr;
    std::array<std::vector<ResidentProfileRecord>, std::size(kProfileKinds)> registered;
};

// UI thread only, as every dialog.
std::map<HWND, Popup> popups;

// --- The fields of a control ------------------------------------------------------------------------------------

uint8_t* At(DocDMode& settings, size_t offset) {
    // The offset must be that of a DocDMode member, from the control's entry or from offsetof,
    // since nothing checks it here.
    return reinterpret_cast<uint8_t*>(&settings) + offset;
}

// A one-byte field is read unsigned, so 0xFF gives 255; any other width is taken as a signed
// 16-bit field, where 0xFFFF gives -1. The memcpy makes no demand on the field's alignment.
int ValueOf(const DocDMode& settings, const ColourControl& control) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&settings) + control.field;
    if (control.width == 1) return *bytes;
    int16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void SetValue(DocDMode& settings, const ColourControl& control, int value) {
    if (control.width == 1) {
        *At(settings, control.field) = static_cast<uint8_t>(value);
        return;
    }
    const auto narrow = static_cast<int16_t>(value);
    std::memcpy(At(settings, control.field), &narrow, sizeof narrow);
}

// A value in its field's width, as the item data of its entry is compared with it.
bool IsValueOf(const ColourControl& control, LRESULT itemData, int value) {
    // Both sides are narrowed alike: an entry with the value -1 matches a byte field that reads
    // back as 255, which a comparison of the full integers would miss.
    return control.width == 1 ? static_cast<uint8_t>(itemData) == static_cast<uint8_t>(value)
                              : static_cast<int16_t>(itemData) == static_cast<int16_t>(value);
}

// A reference into the settings themselves, so that an assignment to it replaces the whole profile
// record in place.
ResidentProfileRecord& RecordOf(DocDMode& settings, const ColourControl& control) {
    return *reinterpret_cast<ResidentProfileRecord*>(At(settings, control.record));
}

// --- Lists ------------------------------------------------------------------------------------------------------

ProfileKind RegisteredKindOf(const ColourControl& control) {
    switch (control.kind) {
        case Kind::Simulation: return ProfileKind::Simulation;
        case Kind::Destination: return ProfileKind::Destination;
        default: return ProfileKind::RgbSource;
    }
}

int FirstRegisteredItem(const ColourControl& control) {
    return control.kind == Kind::RgbProfile ? kFirstRegisteredRgb : kFirstRegisteredProfile;
}

// Fill, FindRegistered and DrawEntry must go by the same list, so the choice for a page of the own
// block is made here for them. A control without a list gets an empty table, which callers can
// loop over like any other.
const OptionTable& ModelEntries(const Popup& popup, const ColourControl& control) {
    static const OptionTable none;
    if (!control.list) return none;
    const bool ownPage = IsKind0Page(popup.context) && control.ownPageList;
    return CurrentModel().options[ownPage ? *control.ownPageList : *control.list];
}

// The registered profiles that the combo lists after the model's entries: none on a page of the own block for the
// RGB sources, and none in a popup that does not list them.
const std::vector<ResidentProfileRecord>& RegisteredEntries(const Popup& popup, const ColourControl& control) {
    static const std::vector<ResidentProfileRecord> none;
    const bool listed = popup.variant->registered && control.kind != Kind::List &&
                        !(control.kind == Kind::RgbProfile && IsKind0Page(popup.context));
    return listed ? popup.registered[static_cast<size_t>(RegisteredKindOf(control))] : none;
}

std::wstring LocationText(int sourceType) {
    const auto& locations = CurrentModel().pCapabilities->pProf_LocationList;
    const auto found = std::ranges::find(locations, sourceType, &OptionRecord::nValue);
    return found == locations.end() ? L"" : found->szText;
}

// Download name "P1", profile name "Photo" and location "Disk" give "P1 (Photo) Disk"; without a
// profile name it is "P1 Disk". A source type that the model does not list leaves the location
// empty.
std::wstring RegisteredText(const ResidentProfileRecord& profile) {
    const std::wstring download(TextOf(profile.szDownloadName)), name(TextOf(profile.szProfileName));
    const std::wstring location = LocationText(profile.dwSrcType);
    return name.empty() ? download + L" " + location : download + L" (" + name + L") " + location;
}

// A record that names a list entry: nothing but the entry's text.
ResidentProfileRecord RecordNaming(std::wstring_view text) {
    // Zeroed first, so that the download name stays empty: by that, FindRegistered and
    // IsMovedProfile tell this record from a registered profile's.
    ResidentProfileRecord record{};
    CopyText(record.szProfileName, text);
    return record;
}

HWND Combo(HWND dialog, const ColourControl& control) {
    return GetDlgItem(dialog, control.id);
}

LRESULT ItemData(HWND combo, int index) {
    return ComboBox_GetItemData(combo, index);
}

void Fill(HWND dialog, const Popup& popup, const ColourControl& control) {
    const HWND combo = Combo(dialog, control);
    if (!combo) return;
    SetWindowRedraw(combo, FALSE);
    // The reset also drops the selection, so Show has to follow, as it does in ShowAll. The
    // model's entries go in first and the registered ones behind them, an order that
    // FindRegistered counts on.
    ComboBox_ResetContent(combo);
    for (const OptionRecord& entry : ModelEntries(popup, control)) {
        ComboBox_SetItemData(combo, ComboBox_AddString(combo, entry.szText.c_str()), entry.nValue);
    }
    const auto& registered = RegisteredEntries(popup, control);
    for (size_t index = 0; index < registered.size(); ++index) {
        const int item = ComboBox_AddString(combo, RegisteredText(registered[index]).c_str());
        ComboBox_SetItemData(combo, item, FirstRegisteredItem(control) + static_cast<int>(index));
    }
    SetWindowRedraw(combo, TRUE);
}

// The first match wins when entries share a value. For an empty combo, or when the count itself is
// an error, the loop does not run and the result is CB_ERR.
int FindItem(HWND combo, const std::function<bool(LRESULT)>& matches) {
    const int count = ComboBox_GetCount(combo);
    for (int index = 0; index < count; ++index) {
        if (matches(ItemData(combo, index))) return index;
    }
    return CB_ERR;
}

// The position of the registered profile that has the stored one's download name, behind the model's entries.
int FindRegistered(const Popup& popup, const ColourControl& control, const ResidentProfileRecord& stored) {
    const auto& registered = RegisteredEntries(popup, control);
    const std::wstring_view name = TextOf(stored.szDownloadName);
    if (name.empty()) return CB_ERR;  // a list entry's record, which names no registered profile
    for (size_t index = 0; index < registered.size(); ++index) {
        // The result is a position in the combo, not item data: behind 5 entries of the model, the
        // registered profile with index 2 stands at position 7, while its item data are 130 or
        // 258.
        if (EqualsNoCase(TextOf(registered[index].szDownloadName), name))
            return static_cast<int>(ModelEntries(popup, control).size() + index);
    }
    return CB_ERR;
}

// Whether the registered profile at the item's place is another than the stored one, which is the one that prints:
// the profile manager has moved the stored one since, and it is found again by its download name. A record without a
// download name leaves the place to say which profile is meant.
bool IsMovedProfile(const Popup& popup, const ColourControl& control, DocDMode& settings, LRESULT item) {
    const auto& registered = RegisteredEntries(popup, control);
    const int first = FirstRegisteredItem(control);
    const std::wstring_view stored = TextOf(RecordOf(settings, control).szDownloadName);
    if (stored.empty() || item < first || static_cast<size_t>(item - first) >= registered.size()) return false;
    // Say the settings hold 257 and the name B, from a time when the list was A, B. If the list is
    // now A, C, B, item 257 is C; the answer is true, and Show then finds B by name in the third
    // registered place.
    return !EqualsNoCase(TextOf(registered[item - first].szDownloadName), stored);
}

// --- Reading and showing ----------------------------------------------------------------------------------------

void ReadProfile(DocDMode& settings, const Popup& popup, const ColourControl& control, LRESULT item,
                 std::wstring_view text) {
    SetValue(settings, control, static_cast<int>(item));
    // Without registered profiles in the popup, or without a record for the control, the number
    // alone is the setting, and a record that exists stays as it was.
    if (!popup.variant->registered || control.record == kNoRecord) return;
    const auto& registered = RegisteredEntries(popup, control);
    const int first = FirstRegisteredItem(control);
    const size_t index = static_cast<size_t>(item - first);
    // Item 258 with a first item of 256 copies registered[2], so the settings carry the profile
    // itself and not just its place in a list that may change. Any other item leaves a record with
    // its text alone, and so wipes a registered profile that was chosen before.
    RecordOf(settings, control) = item >= first && index < registered.size() ? registered[index] : RecordNaming(text);
}

// Item 130 means registered[2]: the field gets 128 and the record gets the profile. An item that
// is no registered profile clears both, whatever its own value, and Show later takes that 0 for
// the first entry.
void ReadDestination(DocDMode& settings, const Popup& popup, const ColourControl& control, LRESULT item) {
    const auto& registered = RegisteredEntries(popup, control);
    const size_t index = static_cast<size_t>(item - kFirstRegisteredProfile);
    if (item >= kFirstRegisteredProfile && index < registered.size()) {
        SetValue(settings, control, kRegisteredDestination);
        RecordOf(settings, control) = registered[index];
    } else {
        SetValue(settings, control, 0);
        RecordOf(settings, control) = {};
    }
}

void CopyFollowedObject(HWND dialog, DocDMode& settings, const Popup& popup);

void Read(HWND dialog, DocDMode& settings, const Popup& popup, const ColourControl& control) {
    switch (control.kind) {
        case Kind::Check: SetValue(settings, control, IsDlgChecked(dialog, control.id)); return;
        case Kind::Radio:
            // The one button decides for both: checked gives 1, otherwise 0, whichever of the two
            // was clicked. The copy has to come after, since it goes by the new value.
            settings.nColorGraphics = IsDlgChecked(dialog, IDC_CS_GRAPH_AS_IMAGE) ? 1 : 0;
            CopyFollowedObject(dialog, settings, popup);
            return;
        case Kind::Button: return;
        default: break;
    }
    const HWND combo = Combo(dialog, control);
    const int index = combo ? ComboBox_GetCurSel(combo) : CB_ERR;
    // No selection leaves the setting untouched. That is how an object's list keeps a value that
    // the model does not offer, even when ReadAll passes over it.
    if (index == CB_ERR) return;
    const LRESULT item = ItemData(combo, index);
    switch (control.kind) {
        case Kind::List: SetValue(settings, control, static_cast<int>(item)); return;
        case Kind::Destination: ReadDestination(settings, popup, control, item); return;
        default: ReadProfile(settings, popup, control, item, ListEntryText(combo, index)); return;
    }
}

// Graphics that follow the photos or the text take what those controls hold.
void CopyFollowedObject(HWND dialog, DocDMode& settings, const Popup& popup) {
    const bool asImage = settings.nColorGraphics == 1;
    const std::pair<int, int> kFollowed[] = {{IDC_CS_IMAGE_MATCH, IDC_CS_TEXT_MATCH},
                                             {IDC_CS_IMAGE_GRAY, IDC_CS_TEXT_GRAY},
                                             {IDC_CS_IMAGE_SCREEN, IDC_CS_TEXT_SCREEN},
                                             {IDC_CS_IMAGE_RGB, IDC_CS_TEXT_RGB}};
    const int kGraphics[] = {IDC_CS_GRAPH_MATCH, IDC_CS_GRAPH_GRAY, IDC_CS_GRAPH_SCREEN, IDC_CS_GRAPH_RGB};
    const auto& controls = popup.variant->controls;
    // Row n of the two tables belongs together: with nColorGraphics at 1 and n at 0, the item
    // selected in IDC_CS_IMAGE_MATCH goes into the field of IDC_CS_GRAPH_MATCH. The settings
    // change here, while the graphics' own combos on the screen do not.
    for (size_t n = 0; n < std::size(kFollowed); ++n) {
        const int source = asImage ? kFollowed[n].first : kFollowed[n].second;
        const HWND combo = GetDlgItem(dialog, source);
        const int index = combo ? ComboBox_GetCurSel(combo) : CB_ERR;
        // A source that the variant does not have, or that has no selection, leaves its graphics
        // field as it stands.
        if (std::ranges::find(controls, source) == controls.end() || index == CB_ERR) continue;
        const ColourControl& graphics = *FindColourControl(kGraphics[n]);
        const LRESULT item = ItemData(combo, index);
        if (graphics.kind != Kind::RgbProfile) {
            SetValue(settings, graphics, static_cast<int>(item));
            continue;
        }
        // The text is looked up in the graphics' own list and is empty for an item that the list
        // lacks. Where that item is a registered profile, ReadProfile copies its record and does
        // not use the text.
        const OptionTable& entries = ModelEntries(popup, graphics);
        const auto entry = std::ranges::find(entries, static_cast<int>(item), &OptionRecord::nValue);
        ReadProfile(settings, popup, graphics, item, entry == entries.end() ? L"" : entry->szText);
    }
}

// Selects `index`, or when that is none the first entry, which then becomes the setting.
void SelectOrFirst(HWND dialog, DocDMode& settings, const Popup& popup, const ColourControl& control, int index) {
    const HWND combo = Combo(dialog, control);
    ComboBox_SetCurSel(combo, index == CB_ERR ? 0 : index);
    // The Read makes the settings agree with what the screen now shows, so merely opening the
    // popup can change them. An empty combo has nothing to read, and its setting stays.
    if (index == CB_ERR && ComboBox_GetCount(combo) > 0) Read(dialog, settings, popup, control);
}

void Show(HWND dialog, DocDMode& settings, const Popup& popup, const ColourControl& control) {
    const int value = ValueOf(settings, control);
    switch (control.kind) {
        case Kind::Button: return;
        case Kind::Check: CheckDlgButton(dialog, control.id, value != 0 ? BST_CHECKED : BST_UNCHECKED); return;
        case Kind::Radio:
            CheckRadioButton(dialog, IDC_CS_GRAPH_AS_TEXT, IDC_CS_GRAPH_AS_IMAGE,
                             settings.nColorGraphics == 1 ? IDC_CS_GRAPH_AS_IMAGE : IDC_CS_GRAPH_AS_TEXT);
            return;
        default: break;
    }
    const HWND combo = Combo(dialog, control);
    if (!combo) return;
    const int index = FindItem(combo, [&](LRESULT item) { return IsValueOf(control, item, value); });
    switch (control.kind) {
        case Kind::List:
            // The blocks of the objects stay without a selection, and keep their value.
            if (control.id == IDC_CS_COMMON_RGB || control.id == IDC_CS_SIM_GRAY) {
                SelectOrFirst(dialog, settings, popup, control, index);
            } else {
                ComboBox_SetCurSel(combo, index);
            }
            return;
        case Kind::RgbProfile:
        case Kind::Simulation:
            // The number is tried first, then the download name, then the first entry. When the
            // name finds the profile in a new place, the settings keep the old number until the
            // combo is next read, while the record already names the right profile.
            SelectOrFirst(dialog, settings, popup, control,
                          index != CB_ERR && !IsMovedProfile(popup, control, settings, ItemData(combo, index))
                              ? index
                              : FindRegistered(popup, control, RecordOf(settings, control)));
            return;
        case Kind::Destination:
            // Zero selects the first entry without a search. Any other value is looked up by the
            // record's name, since the stored 128 does not tell which profile it is. If that name
            // is no longer registered, the first entry is selected and read into the settings.
            SelectOrFirst(dialog, settings, popup, control,
                          value == 0 ? 0 : FindRegistered(popup, control, RecordOf(settings, control)));
            return;
        default: return;
    }
}

// --- The popup --------------------------------------------------------------------------------------------------

std::vector<const ColourControl*> ControlsOf(const ColourVariant& variant) {
    std::vector<const ColourControl*> controls;
    // Each ID of a variant needs an entry that FindColourControl knows, since the callers use
    // these pointers as they come.
    for (const int id : variant.controls) controls.push_back(FindColourControl(id));
    return controls;
}

// `refill` is needed once the registered profiles have been loaded; without it the entries stay,
// and just the selections and checks follow the settings. A list is filled before its control is
// shown, as Show searches the entries for the stored value.
void ShowAll(HWND dialog, const Popup& popup, bool refill) {
    DocDMode* settings = GetSettingsRecord(popup.context);
    if (!settings) return;
    for (const ColourControl* control : ControlsOf(*popup.variant)) {
        if (refill) Fill(dialog, popup, *control);
        Show(dialog, *settings, popup, *control);
    }
}

void ReadAll(HWND dialog, const Popup& popup) {
    DocDMode* settings = GetSettingsRecord(popup.context);
    if (!settings) return;
    // Where the variant has the radio buttons, what this loop reads from the graphics' own combos
    // is replaced further down by the values of the object that the graphics follow.
    for (const ColourControl* control : ControlsOf(*popup.variant)) {
        if (control->kind != Kind::Radio) Read(dialog, *settings, popup, *control);
    }
    // The rule of the graphics last, since it copies what the other controls hold.
    if (std::ranges::find(popup.variant->controls, IDC_CS_GRAPH_AS_IMAGE) != popup.variant->controls.end())
        Read(dialog, *settings, popup, *FindColourControl(IDC_CS_GRAPH_AS_IMAGE));
}

void LoadRegisteredProfiles(Popup& popup) {
    if (!popup.variant->registered) return;
    const HANDLE printer = GetPagePrinterHandle(popup.context);
    for (const ProfileKind kind : kProfileKinds)
        popup.registered[static_cast<size_t>(kind)] = ReadResidentProfiles(printer, kind);
}

void SetTexts(HWND dialog, const ColourVariant& variant) {
    SetPageTexts(dialog);
    std::vector<std::pair<int, std::string_view>> texts;
    for (const ColourHeading& heading : ColourHeadings()) texts.push_back({heading.id, heading.textKey});
    for (const ColourControl* control : ControlsOf(variant)) {
        if (!control->textKey.empty()) texts.push_back({control->id, control->textKey});
        if (control->label) texts.push_back({control->label, control->labelTextKey});
    }
    SetDialogTexts(dialog, "Dlg_ColorSetting", texts);
}

void DisableWithoutPermission(HWND dialog, const Popup& popup) {
    if (CanChangeSettings(popup.context)) return;
    for (const int id : DisabledWithoutPermission(*popup.variant)) EnableDlgItemIfVisible(dialog, id, false);
}

INT_PTR Open(HWND dialog, LPARAM parameter, const ColourVariant& variant) {
    // Under the UI library's frame the page's context is there already.
    if (!GetWindowLongPtrW(dialog, DWLP_USER)) SetWindowLongPtrW(dialog, DWLP_USER, parameter);
    // The entry is filled afresh, also in case the system hands out a former window's handle
    // again. The reference stays good while other popups come and go, as a std::map does not move
    // its elements.
    Popup& popup = popups[dialog];
    popup = {.variant = &variant,
             .context = reinterpret_cast<const PageContext*>(GetWindowLongPtrW(dialog, DWLP_USER))};
    const HANDLE printer = GetPagePrinterHandle(popup.context);
    SetTexts(dialog, variant);
    if (BindUiServices()) {
        popup.tooltip = CreateDialogTooltip(dialog, printer);
        StoreStopIconRects(dialog, printer);
        // Called with 0 in place of a control's ID, and with the result dropped, as no single
        // change stands to be taken back.
        IsRefusedByConstraints(dialog, popup.tooltip, 0);
        ShowHints(dialog, popup.context, variant.hintPage);
    }
    DocDMode* settings = GetSettingsRecord(popup.context);
    // The backup has to be taken before ShowAll, which may put a first entry in place of a setting
    // that the lists do not offer. Cancel then undoes that as well.
    if (DocDMode* backup = GetCancelBackupRecord(popup.context); settings && backup) *backup = *settings;
    LoadRegisteredProfiles(popup);
    ShowAll(dialog, popup, true);

    const auto& controls = variant.controls;
    if (std::ranges::find(controls, IDC_CS_DOWNLOAD) != controls.end() && !IsDownloadManagerInstalled(printer))
        EnableWindow(GetDlgItem(dialog, IDC_CS_DOWNLOAD), FALSE);
    for (const int id : HiddenByModel(variant, *CurrentModel().pCapabilities)) ShowDlgItem(dialog, id, false);
    if (variant.id == IDD_COLOR_SETTINGS_T4) {
        for (const int id : kSimulationPart) ShowDlgItem(dialog, id, false);
        // and what stands below closes up
        RemoveDialogBand(dialog, IDC_CS_SIM_GROUP, IDC_CS_DOWNLOAD);
    }
    DisableWithoutPermission(dialog, popup);
    return 0;
}

// A change of one control, checked against the constraints; a refusal puts the settings back as they were.
INT_PTR Change(HWND dialog, const Popup& popup, const ColourControl& control) {
    DocDMode* settings = GetSettingsRecord(popup.context);
    if (!settings) return 1;
    // The whole record is kept because one control can write several fields: a profile its number
    // and its record, the radio buttons the rule and the settings of the graphics.
    const DocDMode before = *settings;
    // A change in a list for photos or text does not yet reach graphics that follow it; ReadAll
    // copies it over at OK.
    Read(dialog, *settings, popup, control);
    if (IsRefusedByConstraints(dialog, popup.tooltip, control.id)) {
        *settings = before;
        // Read has altered the settings but no other control on the screen, so showing this one
        // again is enough.
        Show(dialog, *settings, popup, control);
    }
    ShowHints(dialog, popup.context, popup.variant->hintPage);
    return control.id == IDC_CS_SIM || control.id == IDC_CS_MATCH_PAPER ? 0 : 1;
}

void CopyBytes(DocDMode& to, const DocDMode& from, size_t offset, size_t size) {
    std::memcpy(At(to, offset), reinterpret_cast<const uint8_t*>(&from) + offset, size);
}

// Relies on the names `settings` and `defaults` in TakeDefaults. Going by the member's own offset
// and size, it copies plain numbers and whole records in the same way.
#define COPY(member) CopyBytes(settings, defaults, offsetof(DocDMode, member), sizeof(DocDMode::member))

// The bits of `groups` add up: kImageColours brings ColorImage alone, while kImageBlock brings
// ColorImage together with the RGB number and its record. Groups that share a member may be
// combined, since copying it twice from the same defaults changes nothing.
void TakeDefaults(DocDMode& settings, const DocDMode& defaults, uint32_t groups) {
    if (groups & (kImageBlock | kImageColours)) COPY(ColorImage);
    if (groups & (kTextBlock | kTextColours)) COPY(ColorChar);
    if (groups & (kGraphicsBlock | kGraphicsColours)) COPY(ColorGraphics);
    if (groups & kImageBlock) COPY(nImageRGBColor), COPY(ImageRGBSc);
    if (groups & kTextBlock) COPY(nCharRGBColor), COPY(CharRGBSc);
    if (groups & kGraphicsBlock) COPY(nGraphicsRGBColor), COPY(GraphRGBSc);
    if (groups & kRgbRecords) COPY(CharRGBSc), COPY(ImageRGBSc), COPY(GraphRGBSc);
    if (groups & kObjectDestinations) {
        COPY(nCharDestColor), COPY(nImageDestColor), COPY(nGraphDestColor);
    }
    // With kObjectDestinations the records come along, so that a default mode does not stand
    // beside the record of a profile chosen earlier. kObjectDestinationRecords resets the records
    // and leaves the modes.
    if (groups & (kObjectDestinations | kObjectDestinationRecords)) {
        COPY(CharDestSc), COPY(ImageDestSc), COPY(GraphDestSc);
    }
    if (groups & kGraphicsDestinationRecord) COPY(GraphDestSc);
    if (groups & kGraphicsRule) COPY(nColorGraphics);
    if (groups & kSimulation) COPY(nSimProfileMode), COPY(SimProfile), COPY(bMatchPaperColor), COPY(nSimCMYKGray);
    if (groups & kDestination) COPY(nDestProfileMode), COPY(DestProfile);
    if (groups & kEdges) COPY(bImageEdgeEnhance), COPY(bCharEdgeEnhance), COPY(bGraphEdgeEnhance);
    if (groups & kCommonRgb) COPY(nCommonRGBColor);
}

#undef COPY

std::optional<INT_PTR> RestoreDefaults(HWND dialog, const Popup& popup) {
    DocDMode* settings = GetSettingsRecord(popup.context);
    if (!settings) return std::nullopt;
    FocusDlgItemIfNeeded(dialog, IDC_DEFAULTS);
    TakeDefaults(*settings, ReadDefaultSettings(GetPagePrinterHandle(popup.context)), popup.variant->defaults);
    IsRefusedByConstraints(dialog, popup.tooltip, 0);
    ShowHints(dialog, popup.context, popup.variant->hintPage);
    // The entries have not changed, so nothing is refilled. The backup is not touched either, and
    // Cancel still brings back the settings from before the defaults.
    ShowAll(dialog, popup, false);
    return 0;
}

std::optional<INT_PTR> OnCommand(HWND dialog, Popup& popup, int id, int notification) {
    switch (id) {
        case IDOK:
            // Accepted changes are in the settings already. This pass adds the new number of a
            // profile that has moved and what the graphics take from the object that they follow.
            ReadAll(dialog, popup);
            EndDialog(dialog, IDOK);
            return 1;
        case IDCANCEL: {
            DocDMode* settings = GetSettingsRecord(popup.context);
            const DocDMode* backup = GetCancelBackupRecord(popup.context);
            if (settings && backup) *settings = *backup;
            EndDialog(dialog, IDCANCEL);
            return 1;
        }
        case IDHELP: ShowHelp(dialog, popup.variant->helpTopic); return 0;
        case IDC_DEFAULTS: return RestoreDefaults(dialog, popup);
        default: break;
    }
    const auto& controls = popup.variant->controls;
    const ColourControl* control = FindColourControl(id);
    if (!control || std::ranges::find(controls, id) == controls.end()) return std::nullopt;
    const bool isCombo = control->kind != Kind::Check && control->kind != Kind::Radio && control->kind != Kind::Button;
    // CBN_SELENDOK comes when a choice is accepted, not for one given up with Esc. The selection
    // that Show sets sends no such notification, so showing a control does not set off another
    // Change. A click on a control of the Button kind ends in nullopt and is left to the caller.
    if (isCombo ? notification == CBN_SELENDOK : control->kind != Kind::Button && notification == BN_CLICKED)
        return Change(dialog, popup, *control);
    return std::nullopt;
}

bool IsPaintedCombo(const Popup& popup, int id) {
    const ColourControl* control = FindColourControl(id);
    return control && std::ranges::find(popup.variant->controls, id) != popup.variant->controls.end() &&
           control->kind != Kind::Check && control->kind != Kind::Radio && control->kind != Kind::Button;
}

// The entry's mark where the model's list has the item, the registered profile's text where it does not.
void DrawEntry(const Popup& popup, const DRAWITEMSTRUCT& item) {
    // The pointer may be used untested, because OnDrawItem comes here after IsPaintedCombo has
    // found the ID in the table.
    const ColourControl& control = *FindColourControl(static_cast<int>(item.CtlID));
    DrawListItem(item, [&] {
        const OptionTable& entries = ModelEntries(popup, control);
        const auto entry = std::ranges::find(entries, static_cast<int>(item.itemData), &OptionRecord::nValue);
        const int icon = entry != entries.end() ? MarkIconOf(*entry) : kNoIcon;
        DrawSystemIconText(item, icon, ListEntryText(item.hwndItem, static_cast<int>(item.itemID)));
    });
}

std::optional<INT_PTR> OnDrawItem(HWND dialog, const Popup& popup, const DRAWITEMSTRUCT& item) {
    if (IsPaintedCombo(popup, static_cast<int>(item.CtlID))) {
        DrawEntry(popup, item);
        return 1;
    }
    // What is neither a list of this variant nor one of the icons is left to the caller.
    if (std::ranges::find(kIconControls, static_cast<int>(item.CtlID)) == std::end(kIconControls)) return std::nullopt;
    DrawStopIcon(dialog, item, GetPagePrinterHandle(popup.context));
    return 1;
}

}  // namespace

std::optional<INT_PTR> HandleColourSettingsMessage(int dialogId, HWND dialog, UINT message, WPARAM wParam,
                                                   LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The variant depends on the dialog and on the model. Without one, no entry is made in
        // `popups`, and the later messages of that window go back unhandled too.
        const ColourVariant* variant = FindColourVariant(dialogId, CurrentModel().pCapabilities->nColorSettingDlgType);
        return variant ? std::optional(Open(dialog, lParam, *variant)) : std::nullopt;
    }
    // Windows sends a dialog some messages, such as WM_SETFONT, before WM_INITDIALOG; they find no
    // entry yet and are left to the caller.
    const auto found = popups.find(dialog);
    if (found == popups.end()) return std::nullopt;
    Popup& popup = found->second;
    switch (message) {
        case WM_DESTROY:
            ReleaseUiServices();
            // This destroys what `popup` refers to, so nothing may use it from here on.
            popups.erase(found);
            return 0;
        case WM_COMMAND: return OnCommand(dialog, popup, LOWORD(wParam), HIWORD(wParam));
        case WM_ACTIVATE:
            if (!popup.variant->activates) return std::nullopt;
            if (popup.context && LOWORD(wParam) != WA_INACTIVE) {
                IsRefusedByConstraints(dialog, popup.tooltip, 0);
                ShowHints(dialog, popup.context, popup.variant->hintPage);
                if (popup.variant->registered) LoadRegisteredProfiles(popup);
                // Each accepted change is in the settings already, so showing them afresh loses no
                // input. The lists are refilled where the registered profiles were loaded anew, as
                // the item data are places in those lists.
                ShowAll(dialog, popup, popup.variant->registered);
                DisableWithoutPermission(dialog, popup);
            }
            return 0;
        case WM_DRAWITEM: return OnDrawItem(dialog, popup, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_MEASUREITEM: {
            auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (!IsPaintedCombo(popup, static_cast<int>(item.CtlID))) return std::nullopt;
            // A height of 18 becomes 16, while one of 24 is above the limit of 20 and stays as it
            // is.
            if (item.itemHeight <= kMaxMeasuredHeight) item.itemHeight = kItemHeight;
            return 1;
        }
        case WM_HELP:
            ShowControlHelp(static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle), HELP_WM_HELP,
                            HelpTableOf(*popup.variant));
            return 0;
        case WM_CONTEXTMENU:
            ShowControlHelp(reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, HelpTableOf(*popup.variant));
            return 0;
        case kProfilesChanged:
            if (!popup.variant->refreshes) return std::nullopt;
            LoadRegisteredProfiles(popup);
            // Old item data would point into the former list, hence the refill; Show then finds a
            // stored profile by its download name if its place has changed.
            ShowAll(dialog, popup, true);
            return 1;
        default: return std::nullopt;
    }
}

}  // namespace orbelis::device
