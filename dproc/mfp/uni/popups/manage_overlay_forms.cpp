#include "dproc/mfp/uni/popups/manage_overlay_forms.h"

#include <commctrl.h>

#include <cstring>

#include "base/encoding.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_queries.h"
#include "common/exports/sibling.h"
#include "common/model/model_context.h"
#include "common/stores/device_address.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/frame/blocking_query.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/popups/overlay_forms.h"
#include "dproc/mfp/uni/popups/report_rows.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_forms.h"

namespace orbelis::ui {
namespace {

constexpr size_t kFileNameLimit = 40;
constexpr size_t kFormNameLimit = 31;  // typed; the entry holds longer names that a printer gives
constexpr int kPlainFileNames = 2;     // "PrinterOverlay_FileName" of 8.3 names
constexpr int kMarkWidth = 16;         // before the file name, for the device's mark
constexpr int kNarrowestColumn = 50;

// The entry being edited, a copy of the selected listed row.
struct ManageWork {
    int32_t device = kNoLine;  // rows of the device's list
    int32_t listed = kNoLine;  // rows of the user's list
    wchar_t fileName[kFileNameLimit + 1];
    wchar_t formName[64];
    int32_t location;
};

struct ManageState {
    ManageWork work{};
    std::vector<FormListEntry> device, listed;
    bool locationLocked = false;  // the stop icon of the location was shown at the start
    bool loaded = false;
};

struct PendingDeviceForms {
    const DeviceFormSource* source = nullptr;
};

ManageState& State(Dialog& dialog) {
    return dialog.Local<ManageState>();
}

ManageWork& Work(Dialog& dialog) {
    return dialog.Working<ManageWork>();
}

FormListEntry* SelectedListed(Dialog& dialog) {
    const int row = Work(dialog).listed;
    auto& listed = State(dialog).listed;
    return row >= 0 && static_cast<size_t>(row) < listed.size() ? &listed[row] : nullptr;
}

std::vector<FormListEntry> AskDevice(HANDLE printer) {
    const std::string address = GetPrinterDeviceAddress(printer);
    if (address.empty()) return {};
    return AskDeviceForms(address, std::string(GetSnmpReadCommunity(printer).View()));
}

ManageWork& LoadWork(Dialog& dialog) {
    ManageState& state = State(dialog);
    if (std::exchange(state.loaded, true)) return state.work;
    // New entries go to the model's own default location, whatever defaults the printer was given.
    const int32_t location = dialog.Model().DocDModeDefault.dwOvlSrcType;
    dialog.Settings().dwOvlSrcType = location;
    state.work.location = location;
    FormEntryList& entries = LoadSheetLists(dialog.Context()).formEntries;
    const DeviceFormSource* pending = SheetLocal<PendingDeviceForms>(dialog.Context()).source;
    const DeviceFormSource source = pending && *pending ? *pending : DeviceFormSource(AskDevice);
    const HANDLE printer = dialog.Printer();
    const auto reported = AskWhileWaiting<std::vector<FormListEntry>>(printer, dialog.Window(),
                                                                      [source, printer] { return source(printer); });
    entries.MergeDeviceFormEntries(reported.value_or(std::vector<FormListEntry>{}));
    for (const FormListEntry& entry : entries.entries) {
        if (entry.stored)
            state.listed.push_back(entry);
        else if (entry.onDevice)
            state.device.push_back(entry);
    }
    return state.work;
}

std::wstring LocationText(int location) {
    std::wstring text;
    GetFormLocationText(location, text);
    return text;
}

std::vector<ListItem> ItemsOf(const std::vector<FormListEntry>& entries) {
    std::vector<ListItem> items;
    for (int key = 0; const FormListEntry& entry : entries) {
        items.push_back(
            {{FromAnsi(TextOf(entry.szFname)), FromAnsi(TextOf(entry.szFormName)), LocationText(entry.dwSrcType)},
             key++});
    }
    return items;
}

// No other row of either list has the same file name at the same location.
bool IsNameUsable(Dialog& dialog) {
    const FormListEntry* edited = SelectedListed(dialog);
    if (!edited) return true;
    const std::string_view name = TextOf(edited->szFname);
    if (name.empty()) return false;
    const auto same = [&](const FormListEntry& other) {
        return &other != edited && other.dwSrcType == edited->dwSrcType && EqualsNoCase(TextOf(other.szFname), name);
    };
    const ManageState& state = State(dialog);
    if (std::ranges::any_of(state.listed, same) || std::ranges::any_of(state.device, same)) return false;
    return dialog.Capabilities().nPrinterOverlay_FileName != kPlainFileNames || IsValid83FileName(FromAnsi(name));
}

bool IsHandMade(Dialog& dialog) {
    const FormListEntry* entry = SelectedListed(dialog);
    return entry && !entry->onDevice;
}

void LoadEntry(Dialog& dialog) {
    ManageWork& work = Work(dialog);
    const FormListEntry* entry = SelectedListed(dialog);
    CopyText(work.fileName, entry ? FromAnsi(TextOf(entry->szFname)) : L"");
    CopyText(work.formName, entry ? FromAnsi(TextOf(entry->szFormName)) : L"");
    work.location = entry ? entry->dwSrcType : dialog.Settings().dwOvlSrcType;
}

// The edits go back into the selected row, cut to what the entry holds.
void StoreEntry(Dialog& dialog) {
    FormListEntry* entry = SelectedListed(dialog);
    if (!entry) return;
    const ManageWork& work = Work(dialog);
    std::string file = ToAnsi(TextOf(work.fileName)), form = ToAnsi(TextOf(work.formName));
    file.resize(std::min(file.size(), sizeof entry->szFname - 1));
    form.resize(std::min(form.size(), sizeof entry->szFormName - 1));
    // Editing the entry ends the choice in the printer's list, as it is not what Take would take.
    if (TextOf(entry->szFname) != file || TextOf(entry->szFormName) != form || entry->dwSrcType != work.location) {
        Work(dialog).device = kNoLine;
    }
    CopyText(entry->szFname, file);
    CopyText(entry->szFormName, form);
    entry->dwSrcType = work.location;
}

void TakeOver(Dialog& dialog, size_t row) {
    ManageState& state = State(dialog);
    FormListEntry entry = state.device[row];
    entry.stored = true;
    state.device.erase(state.device.begin() + row);
    state.listed.push_back(entry);
}

void TakeSelected(Dialog& dialog) {
    ManageWork& work = Work(dialog);
    if (work.device < 0 || static_cast<size_t>(work.device) >= State(dialog).device.size()) return;
    TakeOver(dialog, work.device);
    work.listed = static_cast<int32_t>(State(dialog).listed.size() - 1);
    const int left = static_cast<int>(State(dialog).device.size());
    work.device = left == 0 ? kNoLine : std::min(work.device, left - 1);
    LoadEntry(dialog);
    SetDlgItemFocus(dialog.Window(), left == 0 ? IDOK : IDC_DEVICE_FORMS);
}

void TakeAll(Dialog& dialog) {
    while (!State(dialog).device.empty()) TakeOver(dialog, 0);
    Work(dialog).device = kNoLine;
    Work(dialog).listed = static_cast<int32_t>(State(dialog).listed.size() - 1);
    LoadEntry(dialog);
}

// Only Yes removes. A form of the printer goes back to the printer's list; one made by hand is gone.
void RemoveSelected(Dialog& dialog) {
    ManageState& state = State(dialog);
    ManageWork& work = Work(dialog);
    FormListEntry* entry = SelectedListed(dialog);
    if (!entry) return;
    // The question names the entry as its edits show it: a form name that a printer gave longer is cut.
    const std::wstring file = FromAnsi(TextOf(entry->szFname)).substr(0, kFileNameLimit);
    const std::wstring form = FromAnsi(TextOf(entry->szFormName)).substr(0, kFormNameLimit);
    if (ShowMessageBoxById(dialog.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessageOverlayEntryTail,
                           MB_ICONQUESTION | MB_YESNO, {file.c_str(), form.c_str()}) != IDYES) {
        return;
    }
    FormListEntry removed = *entry;
    state.listed.erase(state.listed.begin() + work.listed);
    work.device = kNoLine;
    if (removed.onDevice) {
        removed.stored = false;
        state.device.push_back(removed);
        work.device = static_cast<int32_t>(state.device.size() - 1);
    }
    const int left = static_cast<int>(state.listed.size());
    work.listed = left == 0 ? kNoLine : std::min(work.listed, left - 1);
    LoadEntry(dialog);
    SetDlgItemFocus(dialog.Window(), left == 0 ? IDOK : IDC_LISTED_FORMS);
}

void NewEntry(Dialog& dialog) {
    ManageState& state = State(dialog);
    state.listed.push_back(FormListEntry{.dwSrcType = dialog.Settings().dwOvlSrcType, .stored = true});
    Work(dialog).device = kNoLine;
    Work(dialog).listed = static_cast<int32_t>(state.listed.size() - 1);
    LoadEntry(dialog);
    SetDlgItemFocus(dialog.Window(), IDC_FORM_FILE_NAME);
}

// The sheet's list becomes the rows: the printer's, then the user's; a second row of one name and location is left out.
bool Accept(Dialog& dialog) {
    if (!IsNameUsable(dialog)) return false;
    FormEntryList entries;
    for (const auto* rows : {&State(dialog).device, &State(dialog).listed}) {
        for (const FormListEntry& row : *rows) entries.AddFormEntry(row);
    }
    LoadSheetLists(dialog.Context()).formEntries = std::move(entries);
    return true;
}

// What the constraints said of the location as the popup opened holds while it is open.
bool NoteLocationLock(Dialog& dialog) {
    State(dialog).locationLocked = !IsStopIconOff(dialog.Window(), IDC_FORM_LOCATION_STOP);
    return false;
}

Condition WhileNameUsable(Condition also = {}) {
    return [also](Dialog& dialog) { return IsNameUsable(dialog) && (!also || also(dialog)); };
}

// The two templates differ in their looks only.
DialogDescriptor ManageOverlayForms(int templateId) {
    return {
        .id = templateId,
        // As it opens, the hint tells whether the printer has forms to take over; after a hand edit, what the
        // edited entry's name lacks. Choosing, taking over and removing leave it as it was.
        .hintId = IDH_FORM_LIST,
        .texts = "Dlg_ManageOvlForm",
        .helpTopic = 4190,
        .rows =
            {
                ListView(IDC_DEVICE_FORMS, "OvlForm_Available", RECORD_FIELD(ManageWork, device),
                         [](Dialog& dialog) { return ItemsOf(State(dialog).device); },
                         {TitledColumn("OvlForm_FileNameList"), TitledColumn("OvlForm_FormNameList"),
                          TitledColumn("OvlForm_LocationList")})
                    .FlatHeader()
                    .PaintedRows(kIconItemHeight,
                                 [](Dialog&, const DRAWITEMSTRUCT& item) { PaintDeviceEntryRow(item, true); })
                    .FitsColumns(2, kMarkWidth, kNarrowestColumn)
                    .Label(IDC_DEVICE_FORMS_LABEL)
                    .EnabledIf(WhileNameUsable())
                    .NeverLocked()
                    .KeepsHint()
                    .Help(4300),
                Button(IDC_TAKE_FORM, "OvlForm_Add", TakeSelected)
                    .EnabledIf(WhileNameUsable([](Dialog& dialog) { return Work(dialog).device != kNoLine; }))
                    .Help(4310),
                Button(IDC_TAKE_ALL_FORMS, "OvlForm_AddAll", TakeAll)
                    .EnabledIf(WhileNameUsable([](Dialog& dialog) { return !State(dialog).device.empty(); }))
                    .Help(4320),
                ListView(IDC_LISTED_FORMS, "OvlForm_DrvList", RECORD_FIELD(ManageWork, listed),
                         [](Dialog& dialog) { return ItemsOf(State(dialog).listed); },
                         {TitledColumn("OvlForm_FileNameList"), TitledColumn("OvlForm_FormNameList"),
                          TitledColumn("OvlForm_LocationList")})
                    .FlatHeader()
                    .PaintedRows(kIconItemHeight,
                                 [](Dialog& dialog, const DRAWITEMSTRUCT& item) {
                                     const auto& listed = State(dialog).listed;
                                     const size_t key = item.itemData;
                                     PaintDeviceEntryRow(item, key < listed.size() && listed[key].onDevice);
                                 })
                    .FitsColumns(2, kMarkWidth, kNarrowestColumn)
                    .Label(IDC_LISTED_FORMS_LABEL)
                    .EnabledIf(WhileNameUsable())
                    .OnStored(LoadEntry)
                    .NeverLocked()
                    .KeepsHint()
                    .Help(4340),
                Button(IDC_NEW_FORM, "OvlForm_New", NewEntry)
                    .EnabledIf(WhileNameUsable())
                    .HintPage(IDH_FORM_ENTRY)
                    .Help(4350),
                Button(IDC_REMOVE_FORM, "OvlForm_Remove", RemoveSelected)
                    .EnabledIf(WhileNameUsable([](Dialog& dialog) { return SelectedListed(dialog) != nullptr; }))
                    .Help(4330),
                TextEdit(IDC_FORM_FILE_NAME, "OvlForm_FileName", RECORD_FIELD(ManageWork, fileName))
                    .Limit(kFileNameLimit)
                    .Label(IDC_FORM_FILE_NAME_LABEL)
                    .With(IDC_FORM_ENTRY_GROUP, "OvlForm_Edit", 4260)
                    .EnabledIf(IsHandMade)
                    .OnStored(StoreEntry)
                    .HintPage(IDH_FORM_ENTRY)
                    .Help(4380),
                TextEdit(IDC_FORM_NAME_EDIT, "OvlForm_FormName", RECORD_FIELD(ManageWork, formName))
                    .TypingLimit(kFormNameLimit)
                    .Label(IDC_FORM_NAME_LABEL)
                    .EnabledIf([](Dialog& dialog) { return SelectedListed(dialog) != nullptr; })
                    .OnStored(StoreEntry)
                    .HintPage(IDH_FORM_ENTRY)
                    .Help(4360),
                Combo(IDC_FORM_LOCATION, "OvlForm_Location", RECORD_FIELD(ManageWork, location),
                      CapabilityList(&ModelCapabilities::pOvlForm_LocationList))
                    .Label(IDC_FORM_LOCATION_LABEL)
                    .StopIcon(IDC_FORM_LOCATION_STOP)
                    .EnabledIf([](Dialog& dialog) {
                        return !State(dialog).locationLocked &&
                               dialog.Capabilities().pOvlForm_LocationList.size() >= 2 && IsHandMade(dialog);
                    })
                    .OnStored(StoreEntry)
                    .HintPage(IDH_FORM_ENTRY)
                    .Help(4370),
            },
        .records = {Working(LoadWork)},
        .opening = {.fits = {NoteLocationLock}},
        .onUpdate = [](Dialog& dialog) { EnableWindow(GetDlgItem(dialog.Window(), IDOK), IsNameUsable(dialog)); },
        .onAccept = Accept,
        .onDestroy = [](Dialog& dialog) { LoadSheetLists(dialog.Context()).formEntries.RemoveDeviceOnlyFormEntries(); },
    };
}

}  // namespace

// The device is asked for its form files (kind 1) only once it says that it is a model of this driver.
std::vector<FormListEntry> AskDeviceForms(const std::string& address, const std::string& community) {
    constexpr int kFormFiles = 1;
    std::vector<FormListEntry> forms;
    const auto isModel = SIBLING_EXPORT(Sibling::Device, MIB_IsModelOK);
    const auto request = SIBLING_EXPORT(Sibling::Device, MIB_OverlayRequest);
    const auto release = SIBLING_EXPORT(Sibling::Device, MIB_FreeOverlayInfo);
    if (!isModel || !request || !release || !isModel(address.c_str(), community.c_str())) return forms;
    MibOverlayList* list = request(address.c_str(), kFormFiles, community.c_str());
    if (!list) return forms;
    const auto& locations = CurrentModel().pCapabilities->pOvlForm_LocationList;
    for (const MibOverlayEntry& item : std::span(list->entries, list->count)) {
        FormListEntry& entry = forms.emplace_back(FormListEntry{.onDevice = true});
        CopyText(entry.szFname, TextOf(item.name).substr(0, kFileNameLimit));
        CopyText(entry.szFormName, TextOf(item.text));
        const auto location = std::ranges::find(locations, TextOf(item.label), &NamedOption::szKeyword);
        entry.dwSrcType = location == locations.end() ? 0 : location->nValue;
    }
    release(list);
    return forms;
}

const DialogDescriptor& ManageOverlayFormsPopup() {
    static const DialogDescriptor popup = ManageOverlayForms(IDD_MANAGE_FORMS);
    return popup;
}

const DialogDescriptor& ManageOverlayFormsT2Popup() {
    static const DialogDescriptor popup = ManageOverlayForms(IDD_MANAGE_FORMS_T2);
    return popup;
}

INT_PTR CALLBACK ManageOvlFormDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ManageOverlayFormsPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK ManageOvlFormT2DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ManageOverlayFormsT2Popup, window, message, wParam, lParam);
}

INT_PTR OpenManageOvlFormDlg(HWND parent, const PageContext* context, const DeviceFormSource& device) {
    const LentToSheet lent(context, &PendingDeviceForms::source, device);
    if (CurrentModel().pCapabilities->nPrinterOverlay_MgrType == 2) {
        return RunPopup(parent, IDD_MANAGE_FORMS_T2, ManageOvlFormT2DlgProc, context);
    }
    return RunPopup(parent, IDD_MANAGE_FORMS, ManageOvlFormDlgProc, context);
}

}  // namespace orbelis::ui
