/*
 * Saves the sheet's settings as a named favourite, through a plain popup or one that also has
 * option switches. Describe builds both descriptors, whose rows edit a NewEasySet record that
 * starts from LoadEntry. Accepting runs StoreEasySet, which checks the input, builds the
 * favourite, appends it to the sheet's list and writes the store that the sharing box stands for.
 * SaveEasySetState, kept with the dialog, holds the starting values and the icon choices that the
 * rows and StoreEasySet read.
 */
#include "dproc/mfp/uni/popups/save_easy_set.h"

#include <windowsx.h>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/easy_set_options.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/easy_set.h"

namespace orbelis::ui {
namespace {

// Both limits leave room for the terminator in the arrays of NewEasySet: 30 in 32 and 255 in 256.
// Raising one needs a larger array as well.
constexpr size_t kNameLimit = 30;
constexpr size_t kCommentLimit = 255;

// What the popup edits; the settings themselves stay as they are.
struct NewEasySet {
    wchar_t name[32];
    wchar_t comment[256];
    int32_t showsIcon;
    int32_t iconNumber;
    // Nonzero stands for the store of all users; StoreEasySet negates it into the perUser argument
    // of the list's calls.
    int32_t shared;
};

struct SaveEasySetState {
    NewEasySet entry{};
    PresetSectionSwitches options{};
    std::vector<OptionRecord> icons;
    // Set by the first LoadEntry, so that later calls return the same entry instead of resetting
    // it and reading the icons again.
    bool loaded = false;
};

SaveEasySetState& State(Dialog& dialog) {
    return dialog.Local<SaveEasySetState>();
}

NewEasySet& Entry(Dialog& dialog) {
    return dialog.Working<NewEasySet>();
}

// The argument false counts the shared favourites. The comparison is strict because one more is
// about to be added: at kMaxPrinterEasySets there is no room left.
bool MayShare(Dialog& dialog) {
    return IsPrinterAdministrator(dialog.Context()) &&
           SheetEasySetList(dialog.Context()).CountStoredEasySets(false) < kMaxPrinterEasySets;
}

// Only an administrator with room in both stores has a choice; the store of all users comes first.
bool MayChooseStore(Dialog& dialog) {
    // When this is false the sharing box is disabled and keeps the value from LoadEntry. An
    // administrator whose own store is full thus saves for all users, and a user who is no
    // administrator saves in the own store.
    return MayShare(dialog) && SheetEasySetList(dialog.Context()).CountStoredEasySets(true) < kMaxUserEasySets;
}

NewEasySet& LoadEntry(Dialog& dialog) {
    SaveEasySetState& state = State(dialog);
    if (state.loaded) return state.entry;
    state.loaded = true;
    state.icons = EasySetIconChoices(dialog.Capabilities());
    NewEasySet& entry = state.entry;
    // The default choice is an index into the icons, not an icon number, so it is looked up only
    // when there are some. With no icons, both fields stay 0.
    if (!state.icons.empty()) {
        entry.showsIcon = 1;
        entry.iconNumber = state.icons[DefaultEasySetIconChoice(dialog.Capabilities(), state.icons.size())].nValue;
    }
    entry.shared = MayShare(dialog);
    const EasySetList& list = SheetEasySetList(dialog.Context());
    // These counts are taken once, before anything is added, so they describe the stores as the
    // popup found them.
    dialog.Local<DialogFacts>().list =
        EditedList{.ownCount = list.CountStoredEasySets(true), .sharedCount = list.CountStoredEasySets(false)};
    return entry;
}

// Nothing is read from the settings here: the switches start with the defaults of their type.
PresetSectionSwitches& LoadOptions(Dialog& dialog) {
    return State(dialog).options;
}

bool HasIcons(Dialog& dialog) {
    return !State(dialog).icons.empty();
}

bool ShowsIcon(Dialog& dialog) {
    return HasIcons(dialog) && Entry(dialog).showsIcon;
}

// Each row of the entry passes this to DefaultsIf, so that Defaults leaves the name, comment, icon
// and sharing alone.
bool Never(Dialog&) {
    return false;
}

// Returns false so that a check in StoreEasySet can move the focus to the faulty field and reject
// the input in one statement.
bool Refuse(Dialog& dialog, int controlId) {
    SetDlgItemFocus(dialog.Window(), controlId);
    return false;
}

// The user's store is written through the printer handle, the shared one through the printer's
// name.
bool WriteStore(const EasySetList& list, HANDLE printer, bool perUser) {
    return perUser ? list.SaveUserEasySets(printer) : list.SavePrinterEasySetsByName(PrinterNameOf(printer));
}

// The favourite joins the list only when its store could be written; otherwise the store is written again without it,
// so that nothing half-written remains, and the user learns why.
bool StoreEasySet(Dialog& dialog, bool withOptions) {
    const HWND window = dialog.Window();
    if (!CheckEditByRule(window, IDC_EASYSET_NAME, {.maxLength = kNameLimit}) ||
        !CheckEditByRule(window, IDC_EASYSET_COMMENT, {.maxLength = kCommentLimit})) {
        return false;
    }
    const NewEasySet& entry = Entry(dialog);
    const std::wstring name(TextOf(entry.name));
    if (name.empty()) {
        ShowMessageBoxById(window, kMessageInputErrorCaption, kMessageEntryUnusable, kMessageFavoriteNameMissing,
                           MB_ICONWARNING);
        return Refuse(dialog, IDC_EASYSET_NAME);
    }
    EasySetList& list = SheetEasySetList(dialog.Context());
    const bool perUser = !entry.shared;
    // The search is told which store was chosen, which is why the message suggests another place
    // as well as another name.
    if (list.FindEasySet(name, perUser)) {
        ShowMessageBoxById(window, kMessageInputErrorCaption, kMessageNameTaken, kMessageAnotherNameOrPlace,
                           MB_ICONWARNING, {name.c_str()});
        return Refuse(dialog, IDC_EASYSET_NAME);
    }
    // Without icons there is nothing to choose.
    if (HasIcons(dialog) && ComboBox_GetCurSel(dialog.Control(IDC_EASYSET_ICON)) < 0)
        return Refuse(dialog, IDC_EASYSET_ICON);

    const HANDLE printer = dialog.Printer();
    SettingsFileHeader header = MakeSettingsHeader(printer, name, TextOf(entry.comment));
    // The plain popup has no rows for the switches, so it saves their defaults rather than the
    // working record.
    header.switches = withOptions ? dialog.Working<PresetSectionSwitches>() : PresetSectionSwitches{};
    // Must follow the assignment above, which would otherwise bring the value back from the
    // working record.
    header.switches.colorProfiles = 0;
    header.showsIcon = static_cast<uint16_t>(entry.showsIcon != 0);
    // The number is kept even when the box for showing the icon is cleared; only a device without
    // icons gets 0.
    header.iconNumber = static_cast<uint16_t>(HasIcons(dialog) ? entry.iconNumber : 0);
    EasySetPreset* added = list.AppendEasySet(
        BuildEasySetFromSettings(header, dialog.Settings(), LoadSheetLists(dialog.Context())), perUser);
    if (!added) return false;
    if (!WriteStore(list, printer, perUser)) {
        // Read at once, since the erase and the second write may replace the thread's last error.
        const DWORD error = GetLastError();
        // Matched by address, which singles out the entry just added whatever its name. The
        // pointer must not be used after this.
        std::erase_if(list.presets, [&](const EasySetPreset& preset) { return &preset == added; });
        WriteStore(list, printer, perUser);
        ShowSystemErrorBox(window, kMessageInputErrorCaption, error);
        return false;
    }
    // Only reached once the store is written, so the current favourite never points at an entry
    // that was taken out again.
    list.current = added;
    // A favourite that is not in the order list is shown after the others, so it is there even when this fails.
    list.SaveEasySetOrder(printer);
    return true;
}

// Filled by position: the icon's topic stands before the sharing one, although its number is
// higher. The plain popup leaves out the last value and gets the common Defaults topic.
struct HelpTopics {
    int popup, name, comment, icon, shared;
    int defaults = kDefaultsHelpTopic;
};

// The keys of the entry's texts in the section of the popup; the popup with the options has keys of its own.
struct EntryKeys {
    std::string_view name, comment, icon, shared;
};

constexpr EntryKeys kPlainKeys{"SaveEasy_Name", "SaveEasy_Comment", "SaveEasy_Icon", "SaveEasy_Sharing"};
constexpr EntryKeys kOptionsKeys{"SaveEasy2_Name", "SaveEasy2_Comment", "SaveEasy2_Icon", "SaveEasy2_Sharing"};
constexpr EasySetOptionKeys kSaveOptionKeys{
    .group = "SaveEasy2_CallItem",
    .paper = "SaveEasy2_Paper",
    .copies = "SaveEasy2_Copies",
    .paperTypes = "SaveEasy2_PaperTypeList",
    .forms = "SaveEasy2_OverlayList",
    .perPage = "SaveEasy2_PerPageList",
    .watermarks = "SaveEasy2_WMList",
    .sharedWatermarks = "SaveEasy2_WMPub",
    .all = "SaveEasy2_SelectAll",
};

constexpr HelpTopics kPlainHelp{9595, 9600, 9610, 9630, 9620};
// With the options, Defaults clears them, and its help says so.
constexpr HelpTopics kOptionsHelp{9596, 9601, 9611, 9631, 9621, 9643};
constexpr EasySetOptionHelp kSaveOptionsHelp{.group = 9632, .first = 9633, .step = 1, .all = 9642};

// Both popups use these rows, so both templates need the same control ids. The icon list reads its
// choices from the dialog's state, which LoadEntry must have filled before, and it is enabled only
// while the box above it is ticked.
Rows EntryRows(const EntryKeys& keys, const HelpTopics& help) {
    return {
        TextEdit(IDC_EASYSET_NAME, keys.name, RECORD_FIELD(NewEasySet, name))
            .Limit(kNameLimit)
            .Label(IDC_EASYSET_NAME_LABEL)
            .DefaultsIf(Never)
            .NeverLocked()
            .Help(help.name),
        TextEdit(IDC_EASYSET_COMMENT, keys.comment, RECORD_FIELD(NewEasySet, comment))
            .Limit(kCommentLimit)
            .Label(IDC_EASYSET_COMMENT_LABEL)
            .DefaultsIf(Never)
            .NeverLocked()
            .Help(help.comment),
        Check(IDC_EASYSET_SHOW_ICON, keys.icon, RECORD_FIELD(NewEasySet, showsIcon))
            .EnabledIf(HasIcons)
            .DefaultsIf(Never)
            .NeverLocked()
            .Help(help.icon),
        Combo(IDC_EASYSET_ICON, "SaveEasy_IconList", RECORD_FIELD(NewEasySet, iconNumber),
              [](Dialog& dialog) { return OptionList(State(dialog).icons); })
            .PaintedItems(kIconItemHeight, [](Dialog&, const DRAWITEMSTRUCT& item,
                                              const OptionRecord& icon) { DrawEasySetIcon(item, icon.nValue); })
            .EnabledIf(ShowsIcon)
            .DefaultsIf(Never)
            .NeverLocked()
            .Help(help.icon),
        Check(IDC_EASYSET_SHARED, keys.shared, RECORD_FIELD(NewEasySet, shared))
            .StopIcon(IDC_EASYSET_SHARED_STOP)
            .EnabledIf(MayChooseStore)
            .DefaultsIf(Never)
            .NeverLocked()
            .Help(help.shared),
    };
}

// The lambda copies withOptions because the descriptor outlives this call. Both popups register
// the switches record, but only the one with options has rows that edit it.
DialogDescriptor Describe(int templateId, std::string_view texts, const HelpTopics& help, bool withOptions) {
    return {
        .id = templateId,
        .texts = texts,
        .defaultsText = withOptions ? "SaveEasy2_Default" : "",
        .helpTopic = help.popup,
        .defaultsHelpTopic = help.defaults,
        .rows = withOptions ? EntryRows(kOptionsKeys, help) + EasySetOptionRows(kSaveOptionKeys, kSaveOptionsHelp)
                            : EntryRows(kPlainKeys, help),
        .records = {Working(LoadEntry), Working(LoadOptions, ClearEasySetOptions)},
        .cancelRestores = false,
        .onAccept = [withOptions](Dialog& dialog) { return StoreEasySet(dialog, withOptions); },
    };
}

}  // namespace

// Built on the first call and kept from then on, so the returned reference stays valid between
// messages.
const DialogDescriptor& SaveEasySetPopup() {
    static const DialogDescriptor popup = Describe(IDD_SAVE_EASY_SET, "Dlg_SaveEasySet", kPlainHelp, false);
    return popup;
}

const DialogDescriptor& SaveEasySetOptionsPopup() {
    static const DialogDescriptor popup = Describe(IDD_SAVE_EASY_SET_T2, "Dlg_SaveEasySet2", kOptionsHelp, true);
    return popup;
}

INT_PTR CALLBACK SaveEasySetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(SaveEasySetPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK SaveEasySetOptionsDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(SaveEasySetOptionsPopup, window, message, wParam, lParam);
}

// Any type other than kEasySetTypeWithOptions opens the plain popup. Template and dialog procedure
// must be changed as a pair, because the procedure's descriptor names the same template and its
// controls.
INT_PTR OpenSaveEasySetDlg(HWND parent, const PageContext* context) {
    if (CurrentModel().pCapabilities->nDlg_EasySet == kEasySetTypeWithOptions)
        return RunPopup(parent, IDD_SAVE_EASY_SET_T2, SaveEasySetOptionsDlgProc, context);
    return RunPopup(parent, IDD_SAVE_EASY_SET, SaveEasySetDlgProc, context);
}

}  // namespace orbelis::ui
