/*
 * Runs the popup in which the user chooses, manages and deletes overlay form entries. The entry
 * list belongs to the sheet and is edited in place, while the settings hold the choice twice: as a
 * position among the listed entries, and as a file name with a location. Positions shift when the
 * list changes, so after a change the choice is either found again by name and location or reset
 * to the first entry, and TakeChosenFormEntry then brings name and location in line with the
 * position. Changes of the list are also saved for the printer at once, so Cancel cannot undo them
 * and takes back only the choices.
 */
#include "dproc/mfp/uni/popups/overlay_form_entries.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/exports/ui_dialog_exports.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/overlay_delete.h"
#include "dproc/mfp/uni/popups/overlay_forms.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_forms.h"

namespace orbelis::ui {
namespace {

// Set once the list may have changed while the popup is open; OnMessage then handles Cancel
// differently.
struct EntriesState {
    bool formsChanged = false;
};

// Points to a source that the opener owns; null when none was lent, and Manage then uses a default
// one.
struct PendingDevice {
    const DeviceFormSource* source = nullptr;
};

// Returns the sheet's own list, not a copy: erasing from it takes effect for everyone who reads
// the list through the sheet.
FormEntryList& Entries(Dialog& dialog) {
    return LoadSheetLists(dialog.Context()).formEntries;
}

// Counts listed entries only, so a list whose entries all lack the stored flag is treated as
// empty.
bool HasEntries(Dialog& dialog) {
    return !ListedFormEntries(dialog).empty();
}

// The chosen entry, found again by its file name and location after the list was made anew.
void FindChosenAgain(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const std::vector<const FormListEntry*> listed = ListedFormEntries(dialog);
    // The entries hold ANSI names and the settings a wide one, so the name is converted once
    // before the search. Case is ignored, but the location must match too, since the same file
    // name may occur at two locations.
    const std::string name = ToAnsi(TextOf(settings.szOvlFname_PS));
    const auto found = std::ranges::find_if(listed, [&](const FormListEntry* entry) {
        return entry->dwSrcType == settings.dwOvlSrcType && EqualsNoCase(TextOf(entry->szFname), name);
    });
    // When the entry is gone the first one takes its place, or kNoForm if nothing is listed.
    settings.nFormListPos = static_cast<int16_t>(found != listed.end() ? found - listed.begin()
                                                 : listed.empty()      ? kNoForm
                                                                       : 0);
    // Needed for the fallback above: name and location would otherwise still describe the entry
    // that is gone.
    TakeChosenFormEntry(dialog);
}

// The entry manager gives new entries the default location through the settings: the chosen entry is found again by
// the name and location that it had before.
void Manage(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    // Copied out of the settings, because the manager writes to the same buffer.
    const std::wstring name(TextOf(settings.szOvlFname_PS));
    const int32_t location = settings.dwOvlSrcType;
    const DeviceFormSource* device = SheetLocal<PendingDevice>(dialog.Context()).source;
    if (OpenManageOvlFormDlg(dialog.Window(), dialog.Context(), device ? *device : DeviceFormSource()) != IDOK) return;
    dialog.Local<EntriesState>().formsChanged = true;
    CopyText(settings.szOvlFname_PS, name);
    settings.dwOvlSrcType = location;
    FindChosenAgain(dialog);
    SaveFormEntries(dialog.Printer(), Entries(dialog));
}

// Deletes through a separate popup where the model has one, otherwise directly after a question.
// Both ways end with position, name and location describing the same entry.
void Delete(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    if (dialog.Capabilities().bOverlayInfoDelButton) {
        const size_t count = ListedFormEntries(dialog).size();
        // A full copy, since the delete popup works on these same settings and moves the position
        // to its own selection.
        const DocDMode before = settings;
        OpenOverlayDeleteDlg(dialog.Window(), dialog.Context());
        // The popup has its own idea of the chosen entry: ours is found again by its name and location.
        CopyText(settings.szOvlFname_PS, TextOf(before.szOvlFname_PS));
        settings.dwOvlSrcType = before.dwOvlSrcType;
        // An unchanged count means that nothing was deleted. The old position is then still valid,
        // and with name and location already put back the whole choice is as before.
        if (ListedFormEntries(dialog).size() == count) {
            settings.nFormListPos = before.nFormListPos;
            return;
        }
        dialog.Local<EntriesState>().formsChanged = true;
        FindChosenAgain(dialog);
    } else {
        if (!RemoveListedFormEntry(dialog, settings.nFormListPos)) return;
        dialog.Local<EntriesState>().formsChanged = true;
        // The removed entry was the chosen one, so there is nothing to find again: deleting
        // position 2 of three entries moves the choice to 0.
        settings.nFormListPos = static_cast<int16_t>(HasEntries(dialog) ? 0 : kNoForm);
        TakeChosenFormEntry(dialog);
    }
    // The list is disabled when it has no entries, so the focus then goes to the manage button.
    SetDlgItemFocus(dialog.Window(), HasEntries(dialog) ? IDC_FORM_LIST : IDC_FORM_MANAGE);
}

// Steps in only for Cancel after a change of the list; everything else, a Cancel without changes
// included, is left unhandled by returning nullopt. Ending with IDOK tells the opener that there
// is something to take over.
std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND || wParam != IDCANCEL || !dialog.Local<EntriesState>().formsChanged) return std::nullopt;
    CopyOverlayFormChoices(dialog.Settings(), dialog.Backup().settings);
    EndDialog(dialog.Window(), IDOK);
    return TRUE;
}

}  // namespace

// A position in the settings is an index into this filtered list, not into the full one: with A
// and C stored and B not, C is at position 1. The pointers lead into the sheet's list, so fetch
// them again after anything has been added or removed.
std::vector<const FormListEntry*> ListedFormEntries(Dialog& dialog) {
    std::vector<const FormListEntry*> listed;
    for (const FormListEntry& entry : Entries(dialog).entries) {
        if (entry.stored) listed.push_back(&entry);
    }
    return listed;
}

// Keys count up from 0 in list order, so a line's key equals its entry's position in
// ListedFormEntries. The form name appears in brackets after the file name, and is left out with
// its brackets when empty.
std::vector<ListLine> FormEntryLines(Dialog& dialog) {
    std::vector<ListLine> lines;
    for (int key = 0; const FormListEntry* entry : ListedFormEntries(dialog)) {
        std::wstring location;
        GetFormLocationText(entry->dwSrcType, location);
        const std::wstring file = FromAnsi(TextOf(entry->szFname)), form = FromAnsi(TextOf(entry->szFormName));
        lines.push_back(
            {form.empty() ? Format(L"%s %s", file, location) : Format(L"%s (%s) %s", file, form, location), key++});
    }
    return lines;
}

// Returns false, with the list untouched, for a position outside the list or any answer but Yes.
// On success the position in the settings is left alone; callers must set it anew.
bool RemoveListedFormEntry(Dialog& dialog, int position) {
    const std::vector<const FormListEntry*> listed = ListedFormEntries(dialog);
    if (position < 0 || static_cast<size_t>(position) >= listed.size()) return false;
    // This must be a copy: the erase below moves entries about while its predicate still compares
    // against the chosen one.
    const FormListEntry chosen = *listed[position];
    const std::wstring file = FromAnsi(TextOf(chosen.szFname)), form = FromAnsi(TextOf(chosen.szFormName));
    if (ShowMessageBoxById(dialog.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessageOverlayEntryTail,
                           MB_ICONQUESTION | MB_YESNO, {file.c_str(), form.c_str()}) != IDYES) {
        return false;
    }
    // Listed entries with the same name and location go together, so the count can fall by more
    // than one. Entries without the stored flag stay even if they match.
    std::erase_if(Entries(dialog).entries, [&](const FormListEntry& entry) {
        return entry.stored && entry.dwSrcType == chosen.dwSrcType &&
               EqualsNoCase(TextOf(entry.szFname), TextOf(chosen.szFname));
    });
    SaveFormEntries(dialog.Printer(), Entries(dialog));
    return true;
}

void TakeChosenFormEntry(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const std::vector<const FormListEntry*> listed = ListedFormEntries(dialog);
    // Checked before indexing, as the position may be kNoForm or left over from a longer list.
    const bool chosen = settings.nFormListPos >= 0 && static_cast<size_t>(settings.nFormListPos) < listed.size();
    CopyText(settings.szOvlFname_PS, chosen ? FromAnsi(TextOf(listed[settings.nFormListPos]->szFname)) : L"");
    settings.dwOvlSrcType = chosen ? listed[settings.nFormListPos]->dwSrcType : dialog.Defaults().settings.dwOvlSrcType;
}

const DialogDescriptor& OverlayFormEntriesPopup() {
    static const DialogDescriptor popup{
        .id = IDD_OVERLAY_FORM_ENTRIES,
        .texts = "Dlg_OverlayInfo",
        .helpTopic = 4010,
        .defaultsHelpTopic = kFormListDefaultsHelp,
        .rows =
            {
                ListBox(IDC_FORM_LIST, "Ovl_SelectForm", DOC_FIELD(nFormListPos), FormEntryLines)
                    .PaintedLines(kIconItemHeight, [](Dialog&, const DRAWITEMSTRUCT& item,
                                                      const ListLine& line) { DrawPlainItemText(item, line.text); })
                    .Also(DOC_FIELD(szOvlFname_PS))
                    .Also(DOC_FIELD(dwOvlSrcType))
                    .Label(IDC_FORM_LIST_LABEL, {}, kFormListLabelHelp)
                    .StopIcon(IDC_FORM_LIST_STOP)
                    .EnabledIf(HasEntries)
                    .DefaultsIf([](Dialog&) { return false; })
                    .OnStored(TakeChosenFormEntry)
                    .Help(4053),
                Button(IDC_FORM_MANAGE, "Ovl_ManageForm", Manage).Help(4142),
                Button(IDC_FORM_DELETE, "Ovl_Del", Delete).EnabledIf(HasEntries).Help(4070),
                Button(IDC_FORM_DOWNLOAD_MANAGER, "Ovl_Download",
                       [](Dialog& dialog) {
                           StartDLManagerOrWarn(dialog.Window(), kMessageJobCaption, kMessageDownloadManagerNotStarted);
                       })
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPrinterOverlay_DLMgr; })
                    .EnabledIf([](Dialog& dialog) { return IsInstalledDLManager(dialog.Printer()) != FALSE; })
                    .NeverLocked()
                    .Help(4144),
                Combo(IDC_FORM_PAGES, "Ovl_Pages", DOC_FIELD(nOverlay), ModelOptions("Ovl_Pages"))
                    .Only([](Dialog& dialog, const OptionRecord& option) {
                        // The offered pages end before the first option without a keyword or with
                        // the value 0: of the values 1, 2, 0, 3 only 1 and 2 are offered. Options
                        // are compared by address, so both lists must refer to the same records,
                        // not to copies.
                        for (const OptionRecord& page : ModelOptions("Ovl_Pages")(dialog)) {
                            if (page.szKeyword.empty() || page.nValue == 0) return false;
                            if (&page == &option) return true;
                        }
                        return false;
                    })
                    .IconItems()
                    .Label(IDC_FORM_PAGES_LABEL)
                    .StopIcon(IDC_FORM_PAGES_STOP)
                    .EnabledIf(HasEntries)
                    .Help(4030),
                // The placement and the second form are the printer's form's too, though the template does not show
                // them.
                Unshown(DOC_FIELD(nFormLaying)),
                Unshown(DOC_FIELD(bEnable2p)),
            },
        .checkAfterDefaults = false,
        .onDefaults = CheckTakenDefaults,
        .onMessage = OnMessage,
    };
    return popup;
}

INT_PTR CALLBACK OverlayFormEntriesDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(OverlayFormEntriesPopup, window, message, wParam, lParam);
}

// Manage reaches the device through the sheet while the popup runs, so `lent` must be a named
// local that outlives RunPopup.
INT_PTR OpenOverlayFormEntriesDlg(HWND parent, const PageContext* context, const DeviceFormSource& device) {
    const LentToSheet lent(context, &PendingDevice::source, device);
    return RunPopup(parent, IDD_OVERLAY_FORM_ENTRIES, OverlayFormEntriesDlgProc, context);
}

}  // namespace orbelis::ui
