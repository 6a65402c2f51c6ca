#include "dproc/mfp/uni/popups/edit_easy_set.h"

#include <commctrl.h>
#include <windowsx.h>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/easy_set_options.h"
#include "dproc/mfp/uni/popups/easy_set_summary.h"
#include "dproc/mfp/uni/settings/preset_file_dialog.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/easy_set.h"

namespace orbelis::ui {
namespace {

constexpr size_t kNameLimit = 30;
constexpr size_t kCommentLimit = 255;
constexpr int kLineHeight = 18;

// The entry that the fields show, by its place in the list. The entries themselves are the dialog's, in
// EditorState; lines and rows know them only by their places.
struct EditedEntry {
    int32_t current;
    wchar_t name[32];
    wchar_t comment[256];
    int32_t showsIcon;
    int32_t iconNumber;
    int32_t shared;
};

struct EditorEntry {
    EasySetPreset preset;
    bool wasCurrent = false;
    std::optional<SettingsBundle> summary;
};

struct EditorState {
    EditedEntry edited{};
    std::vector<EditorEntry> entries;
    std::vector<OptionRecord> icons;
    SummaryLabels labels;
    bool loaded = false;
    bool summaryShown = true;  // as the template has it
};

EditorState& State(Dialog& dialog) {
    return dialog.Local<EditorState>();
}

EditedEntry& Edited(Dialog& dialog) {
    return dialog.Working<EditedEntry>();
}

EditorEntry* Current(Dialog& dialog) {
    EditorState& state = State(dialog);
    const int32_t current = Edited(dialog).current;
    return current >= 0 && current < static_cast<int32_t>(state.entries.size()) ? &state.entries[current] : nullptr;
}

size_t CountStored(Dialog& dialog, bool perUser) {
    return std::ranges::count_if(State(dialog).entries, [&](const EditorEntry& entry) {
        return !entry.preset.isDefault && entry.preset.perUser == perUser;
    });
}

bool IsAdministrator(Dialog& dialog) {
    return IsPrinterAdministrator(dialog.Context());
}

// A user's own, or a shared one for an administrator; never the printer's default one.
bool IsEditable(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    return entry && !entry->preset.isDefault && (entry->preset.perUser || IsAdministrator(dialog));
}

bool MayMoveStore(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    if (!IsEditable(dialog)) return false;
    return entry->preset.perUser ? IsAdministrator(dialog) && CountStored(dialog, false) < kMaxPrinterEasySets
                                 : CountStored(dialog, true) < kMaxUserEasySets;
}

bool HasName(Dialog& dialog) {
    return Edited(dialog).name[0] != L'\0';
}

void PublishFacts(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    EditedList facts{.ownCount = CountStored(dialog, true), .sharedCount = CountStored(dialog, false)};
    if (entry)
        facts.selection = EditedList::Selection{.shared = !entry->preset.perUser,
                                                .predefined = entry->preset.isDefault,
                                                .factory = entry->preset.header.defaultPreset != 0};
    dialog.Local<DialogFacts>().list = facts;
}

// The sheet's settings show the current favourite, for the picture and the rules.
void ShowEntrySettings(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    dialog.Settings() = entry && entry->summary ? entry->summary->settings : dialog.Backup().settings;
    PublishFacts(dialog);
    InvalidateRect(dialog.Control(IDC_PREVIEW), nullptr, FALSE);
}

void ShowSummary(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    if (!entry) return;
    const HWND tabs = dialog.Control(IDC_EASYSET_SUMMARY_TABS), list = dialog.Control(IDC_EASYSET_SUMMARY);
    // A favourite whose settings cannot be read shows nothing, rather than what the one before it sets.
    if (!entry->summary) {
        ListView_DeleteAllItems(list);
        return;
    }
    TCITEMW item{.mask = TCIF_PARAM};
    if (!TabCtrl_GetItem(tabs, TabCtrl_GetCurSel(tabs), &item)) return;
    const SummaryLabels& labels = State(dialog).labels;
    switch (static_cast<SummaryTab>(item.lParam)) {
        case SummaryTab::Basic: return ShowBasicTabSummary(dialog.Context(), list, labels, *entry->summary);
        case SummaryTab::Layout: return ShowLayoutTabSummary(dialog.Context(), list, labels, *entry->summary);
        case SummaryTab::Finisher: return ShowFinisherTabSummary(list, labels, *entry->summary);
        case SummaryTab::Cover: return ShowCoverTabSummary(list, labels, *entry->summary);
        case SummaryTab::Other: return ShowOtherTabSummary(list, labels, *entry->summary);
        case SummaryTab::WatermarksForms: return ShowWatermarkFormsTabSummary(list, labels, *entry->summary);
        case SummaryTab::Quality: return ShowQualityTabSummary(dialog.Context(), list, labels, *entry->summary);
        default: ListView_DeleteAllItems(list);
    }
}

// The fields take the current entry's header.
void ShowFields(Dialog& dialog) {
    EditedEntry& edited = Edited(dialog);
    const EditorEntry* entry = Current(dialog);
    const SettingsFileHeader header = entry ? entry->preset.header : SettingsFileHeader{};
    std::ranges::copy(header.name, edited.name);
    std::ranges::copy(header.comment, edited.comment);
    edited.showsIcon = header.showsIcon;
    edited.iconNumber = header.iconNumber;
    edited.shared = entry && !entry->preset.perUser;
}

// And the sheet's settings its own.
void LoadFields(Dialog& dialog) {
    ShowFields(dialog);
    ShowEntrySettings(dialog);
    ShowSummary(dialog);
}

// The fields go back into the current entry, and so into its line.
void StoreFields(Dialog& dialog) {
    EditorEntry* entry = Current(dialog);
    if (!entry || entry->preset.isDefault) return;
    const EditedEntry& edited = Edited(dialog);
    SettingsFileHeader& header = entry->preset.header;
    std::ranges::copy(edited.name, header.name);
    std::ranges::copy(edited.comment, header.comment);
    header.showsIcon = static_cast<uint16_t>(edited.showsIcon != 0);
    header.iconNumber = static_cast<uint16_t>(edited.iconNumber);
    entry->preset.perUser = !edited.shared;
    PublishFacts(dialog);
}

std::optional<SettingsBundle> SummaryOf(Dialog& dialog, const EasySetPreset& preset) {
    return BuildPresetSummaryRecord(dialog.Printer(), preset, dialog.Backup().settings,
                                    LoadSheetLists(dialog.Context()).fixed);
}

EditedEntry& LoadEntries(Dialog& dialog) {
    EditorState& state = State(dialog);
    if (state.loaded) return state.edited;
    state.loaded = true;
    const EasySetList& list = SheetEasySetList(dialog.Context());
    for (const EasySetPreset& preset : list.presets) {
        state.entries.push_back({preset, &preset == list.current, std::nullopt});
    }
    const auto current = std::ranges::find(state.entries, true, &EditorEntry::wasCurrent);
    state.edited.current =
        state.entries.empty()
            ? kNoLine
            : static_cast<int32_t>(current == state.entries.end() ? 0 : current - state.entries.begin());
    state.icons = EasySetIconChoices(dialog.Capabilities());
    state.labels = SummaryLabels::Load();
    return state.edited;
}

// Unique in its store; an empty name fails without a word.
bool CheckName(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    if (!entry || entry->preset.isDefault) return true;
    const std::wstring_view name = entry->preset.Name();
    if (name.empty()) return false;
    const auto& entries = State(dialog).entries;
    const bool taken = std::ranges::any_of(entries, [&](const EditorEntry& other) {
        return &other != entry && other.preset.perUser == entry->preset.perUser && other.preset.Name() == name;
    });
    if (!taken) return true;
    const std::wstring shown(name);
    ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageNameTaken, kMessageAnotherName,
                       MB_ICONWARNING, {shown.c_str()});
    return false;
}

// Before the current entry is left: its name must do, and its text takes the new header.
bool LeaveEntry(Dialog& dialog) {
    EditorEntry* entry = Current(dialog);
    if (!entry || entry->preset.isDefault) return true;
    if (!CheckName(dialog)) {
        SetDlgItemFocus(dialog.Window(), IDC_EASYSET_NAME);
        return false;
    }
    RefreshEasySetText(entry->preset);
    return true;
}

void ChangeSelection(Dialog& dialog) {
    if (!LeaveEntry(dialog)) return dialog.Show(IDC_EASYSET_LIST);
    dialog.Change(IDC_EASYSET_LIST);
    dialog.Recheck();
}

std::vector<ListLine> LinesOf(Dialog& dialog) {
    std::vector<ListLine> lines;
    int index = 0;
    for (const EditorEntry& entry : State(dialog).entries)
        lines.push_back({std::wstring(entry.preset.Name()), index++});
    return lines;
}

void Move(Dialog& dialog, int step) {
    EditedEntry& edited = Edited(dialog);
    auto& entries = State(dialog).entries;
    const int target = edited.current + step;
    if (!Current(dialog) || target < 0 || target >= static_cast<int>(entries.size())) return;
    std::swap(entries[edited.current], entries[target]);
    edited.current = target;
}

bool MayMoveUp(Dialog& dialog) {
    return Current(dialog) && Edited(dialog).current > 0;
}

bool MayMoveDown(Dialog& dialog) {
    return Current(dialog) && Edited(dialog).current + 1 < static_cast<int32_t>(State(dialog).entries.size());
}

void DeleteEntry(Dialog& dialog) {
    const EditorEntry* entry = Current(dialog);
    if (!entry) return;
    const std::wstring name(entry->preset.Name());
    if (ShowMessageBoxById(dialog.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessageFavoriteTail,
                           MB_YESNO | MB_ICONQUESTION, {name.c_str()}) != IDYES) {
        return;
    }
    auto& entries = State(dialog).entries;
    EditedEntry& edited = Edited(dialog);
    entries.erase(entries.begin() + edited.current);
    edited.current = entries.empty() ? kNoLine : std::min<int32_t>(edited.current, entries.size() - 1);
    LoadFields(dialog);
    dialog.Recheck();
    SetDlgItemFocus(dialog.Window(), entries.empty() ? IDOK : IDC_EASYSET_LIST);
}

void ShowFileFailure(Dialog& dialog, int textId) {
    wchar_t caption[256] = {};
    GetWindowTextW(dialog.Window(), caption, static_cast<int>(std::size(caption)));
    MessageBoxW(dialog.Window(), GetMessageStr(textId).c_str(), caption, MB_ICONWARNING);
}

bool MayImport(Dialog& dialog) {
    return HasName(dialog) && CountStored(dialog, true) < kMaxUserEasySets;
}

bool MayExport(Dialog& dialog) {
    return HasName(dialog) && IsEditable(dialog);
}

// A settings file becomes one of the user's own, at the end of the list.
void ImportEntry(Dialog& dialog) {
    if (!LeaveEntry(dialog)) return;
    EasySetList names;
    for (const EditorEntry& entry : State(dialog).entries) names.AppendEasySet(entry.preset, entry.preset.perUser);
    PresetFileDialogRecord record{
        .owner = dialog.Window(), .import = true, .printer = dialog.Printer(), .presets = &names};
    if (!ShowPresetFileDialog(record)) return;
    auto preset = LoadEasySetFromFile(record.file, record.name, record.comment);
    if (!preset || !preset->header.IsOurs()) return ShowFileFailure(dialog, kMessageFavoriteNotRead);
    preset->perUser = true;
    auto& entries = State(dialog).entries;
    auto summary = SummaryOf(dialog, *preset);
    entries.push_back({std::move(*preset), false, std::move(summary)});
    Edited(dialog).current = static_cast<int32_t>(entries.size() - 1);
    LoadFields(dialog);
    dialog.Recheck();
}

// As often as the chosen file cannot be written, the user may choose another.
void ExportEntry(Dialog& dialog) {
    if (!LeaveEntry(dialog)) return;
    const EditorEntry* entry = Current(dialog);
    if (!entry) return;
    for (;;) {
        PresetFileDialogRecord record{.owner = dialog.Window(),
                                      .import = false,
                                      .file = std::wstring(entry->preset.Name()),
                                      .name = std::wstring(entry->preset.Name()),
                                      .comment = std::wstring(TextOf(entry->preset.header.comment)),
                                      .printer = dialog.Printer()};
        if (!ShowPresetFileDialog(record)) return;
        auto store = SettingsTextStore::ParseSettingsText(entry->preset.text);
        if (store) WritePresetSwitches(*store, entry->preset.header.switches);
        if (store && store->WriteSettingsTextFile(record.file)) return;
        ShowFileFailure(dialog, kMessageFavoriteNotWritten);
    }
}

// The groups that the current favourite applies; its text takes them when it is left.
void EditOptions(Dialog& dialog) {
    EditorEntry* entry = Current(dialog);
    if (!entry) return;
    PresetSectionSwitches options = entry->preset.header.switches;
    if (OpenEasySetOptDlg(dialog.Window(), dialog.Context(), options) != IDOK) return;
    entry->preset.header.switches = options;
    InvalidateRect(dialog.Control(IDC_PREVIEW), nullptr, FALSE);
}

std::wstring RoomText(Dialog& dialog) {
    const size_t shared =
        IsAdministrator(dialog) ? kMaxPrinterEasySets - std::min(CountStored(dialog, false), kMaxPrinterEasySets) : 0;
    const size_t own = kMaxUserEasySets - std::min(CountStored(dialog, true), kMaxUserEasySets);
    return FormatOrKeep(dialog.Text("EditEasy_Num"), {static_cast<int>(shared + own)});
}

bool ShowsSummary(Dialog& dialog) {
    return State(dialog).summaryShown;
}

// The summary shows below the fields, or is folded away with the foot moved up to the toggle.
void ToggleSummary(Dialog& dialog) {
    const HWND window = dialog.Window(), tabs = dialog.Control(IDC_EASYSET_SUMMARY_TABS);
    RECT client{}, strip{}, toggle{};
    GetClientRect(window, &client);
    GetWindowRect(tabs, &strip);
    GetWindowRect(dialog.Control(IDC_EASYSET_SUMMARY_TOGGLE), &toggle);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&strip), 2);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&toggle), 2);
    const bool collapse = ShowsSummary(dialog);
    RECT list{};
    GetWindowRect(dialog.Control(IDC_EASYSET_SUMMARY), &list);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&list), 2);
    State(dialog).summaryShown = !collapse;
    dialog.Show(IDC_EASYSET_SUMMARY_TABS);
    const LONG buttonsTop = collapse ? toggle.top : list.bottom + 5;
    LONG bottom = 0;
    for (const int id : {IDOK, IDCANCEL, IDHELP}) {
        RECT button{};
        GetWindowRect(dialog.Control(id), &button);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
        SetWindowPos(dialog.Control(id), nullptr, button.left, buttonsTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        bottom = buttonsTop + (button.bottom - button.top);
    }
    const LONG clientBottom = collapse ? std::max(bottom, toggle.bottom) + 12 : bottom + 17;
    RECT frame{};
    GetWindowRect(window, &frame);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top + clientBottom - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
    SetDlgItemTextW(window, IDC_EASYSET_SUMMARY_TOGGLE,
                    dialog.Text(collapse ? "EditEasy_ShowSetting" : "EditEasy_HideSetting").c_str());
}

void OpenEditor(Dialog& dialog) {
    InitPresetSummaryTabs(dialog.Control(IDC_EASYSET_SUMMARY_TABS));
    InitPresetSummaryColumns(dialog.Control(IDC_EASYSET_SUMMARY));
    FitListViewToWholeRows(dialog.Control(IDC_EASYSET_SUMMARY));
    EditorState& state = State(dialog);
    for (EditorEntry& entry : state.entries) entry.summary = SummaryOf(dialog, entry.preset);
    ToggleSummary(dialog);
    ShowFields(dialog);
    PublishFacts(dialog);
    ShowSummary(dialog);
}

// The backup holds the sheet's settings as they were, before even the first constraint pass, so that the sheet has
// them again when the editor closes; only then do they take those of the favourite, which the pass checks.
bool ShowFirstEntry(Dialog& dialog) {
    ShowEntrySettings(dialog);
    dialog.Check(0);
    return false;
}

// The sheet's list and both stores take the entries in their order. What a store refused is undone in the sheet's
// list, and the user told.
bool StoreEntries(Dialog& dialog) {
    if (!LeaveEntry(dialog)) return false;
    EasySetList& list = SheetEasySetList(dialog.Context());
    EasySetList rebuilt;
    for (const EditorEntry& entry : State(dialog).entries) {
        EasySetPreset* added = rebuilt.AppendEasySet(entry.preset, entry.preset.perUser);
        if (added) added->isDefault = entry.preset.isDefault;
        if (added && entry.wasCurrent) rebuilt.current = added;
    }
    const HANDLE printer = dialog.Printer();
    const bool stored = rebuilt.SaveUserEasySets(printer) &&
                        (!IsAdministrator(dialog) || rebuilt.SavePrinterEasySetsByName(PrinterNameOf(printer)));
    if (!stored) {
        const DWORD error = GetLastError();
        list.SaveUserEasySets(printer);
        if (IsAdministrator(dialog)) list.SavePrinterEasySetsByName(PrinterNameOf(printer));
        ShowSystemErrorBox(dialog.Window(), kMessageInputErrorCaption, error);
        return false;
    }
    rebuilt.SaveEasySetOrder(printer);
    list = std::move(rebuilt);
    dialog.Settings() = dialog.Backup().settings;
    return true;
}

// A favourite may name an icon that the model does not offer, such as one made for another model. None is chosen
// then, and reading takes the first, so that the favourite can be stored.
class IconCombo : public Combo {
public:
    IconCombo(Combo row) : Combo(std::move(row)) {}

    bool Read(Dialog& dialog, Reading reading) const override {
        const HWND combo = dialog.Control(id);
        if (ComboBox_GetCurSel(combo) < 0 && ComboBox_GetCount(combo) > 0) ComboBox_SetCurSel(combo, 0);
        return Combo::Read(dialog, reading);
    }
};

void DrawLine(Dialog& dialog, const DRAWITEMSTRUCT& item, const ListLine& line) {
    const auto& entries = State(dialog).entries;
    if (line.key < 0 || line.key >= static_cast<int>(entries.size())) return;
    DrawEasySetItemForeground(item, &entries[line.key].preset, line.text);
}

void DrawPicture(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    if (Current(dialog)) DrawPageView(IDD_BASIC, dialog.Window(), item.hDC, item.rcItem, dialog.Context(), false);
}

std::optional<INT_PTR> OnEditorMessage(Dialog& dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.idFrom == IDC_EASYSET_SUMMARY_TABS && header.code == static_cast<UINT>(TCN_SELCHANGE)) {
            ShowSummary(dialog);
            return TRUE;
        }
    }
    return std::nullopt;
}

}  // namespace

const DialogDescriptor& EditEasySetPopup() {
    static const DialogDescriptor popup{
        .id = IDD_EDIT_EASY_SET,
        .hookId = kNotHooked,
        .texts = "Dlg_EditEasySet",
        .helpTopic = 9645,
        .rows =
            {
                // Its label tells of the list, as the list's own help does, and takes the list's text.
                Readout(IDC_EASYSET_ROOM, RoomText)
                    .With(IDC_EASYSET_ROOM_LABEL, "EditEasy_List", 9650)
                    .StopIcon(IDC_EASYSET_FULL_STOP)
                    .Help(9660),
                ListBox(IDC_EASYSET_LIST, "EditEasy_List", RECORD_FIELD(EditedEntry, current), LinesOf)
                    .PaintedLines(kLineHeight, DrawLine)
                    .OnStored(LoadFields)
                    .OnEdit(ChangeSelection)
                    .EnabledIf(HasName)
                    .StopIcon(IDC_EASYSET_LIST_STOP)
                    .NeverLocked()
                    .Help(9650),
                Button(IDC_EASYSET_UP, "EditEasy_Up", [](Dialog& dialog) { Move(dialog, -1); })
                    .EnabledIf([](Dialog& dialog) { return HasName(dialog) && MayMoveUp(dialog); })
                    .NeverLocked()
                    .Help(9670),
                Button(IDC_EASYSET_DOWN, "EditEasy_Down", [](Dialog& dialog) { Move(dialog, 1); })
                    .EnabledIf([](Dialog& dialog) { return HasName(dialog) && MayMoveDown(dialog); })
                    .NeverLocked()
                    .Help(9680),
                Button(IDC_EASYSET_DELETE, "EditEasy_Del", DeleteEntry).EnabledIf(IsEditable).NeverLocked().Help(9690),
                Button(IDC_EASYSET_IMPORT, "EditEasy_Import", ImportEntry)
                    .EnabledIf(MayImport)
                    .NeverLocked()
                    .Help(9700),
                Button(IDC_EASYSET_EXPORT, "EditEasy_Export", ExportEntry)
                    .EnabledIf(MayExport)
                    .NeverLocked()
                    .Help(9710),
                TextEdit(IDC_EASYSET_NAME, "EditEasy_Name", RECORD_FIELD(EditedEntry, name))
                    .Limit(kNameLimit)
                    .Label(IDC_EASYSET_NAME_LABEL)
                    .OnStored(StoreFields)
                    .EnabledIf(IsEditable)
                    .NeverLocked()
                    .Help(9720),
                TextEdit(IDC_EASYSET_COMMENT, "EditEasy_Comment", RECORD_FIELD(EditedEntry, comment))
                    .Limit(kCommentLimit)
                    .Label(IDC_EASYSET_COMMENT_LABEL)
                    .OnStored(StoreFields)
                    .EnabledIf(IsEditable)
                    .NeverLocked()
                    .Help(9730),
                Check(IDC_EASYSET_SHOW_ICON, "EditEasy_Icon", RECORD_FIELD(EditedEntry, showsIcon))
                    .OnStored(StoreFields)
                    .EnabledIf([](Dialog& dialog) { return IsEditable(dialog) && !State(dialog).icons.empty(); })
                    .NeverLocked()
                    .Help(9740),
                IconCombo(
                    Combo(IDC_EASYSET_ICON, "EditEasy_IconList", RECORD_FIELD(EditedEntry, iconNumber),
                          [](Dialog& dialog) { return OptionList(State(dialog).icons); })
                        .PaintedItems(kIconItemHeight,
                                      [](Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& icon) {
                                          DrawEasySetIcon(item, icon.nValue);
                                      })
                        .OnStored(StoreFields)
                        .EnabledIf([](Dialog& dialog) { return IsEditable(dialog) && Edited(dialog).showsIcon != 0; })
                        .NeverLocked()
                        .Help(9740)),
                Check(IDC_EASYSET_SHARED, "EditEasy_Sharing", RECORD_FIELD(EditedEntry, shared))
                    .OnStored(StoreFields)
                    .EnabledIf(MayMoveStore)
                    .NeverLocked()
                    .Help(9750),
                Button(IDC_EASYSET_OPTIONS, "EditEasy_Option", EditOptions)
                    .EnabledIf(IsEditable)
                    .NeverLocked()
                    .Help(9760),
                Button(IDC_EASYSET_SUMMARY_TOGGLE, "EditEasy_ShowSetting", ToggleSummary).NeverLocked().Help(9770),
                // Filled by ShowSummary; the tabs have help, their list has none.
                Caption(IDC_EASYSET_SUMMARY_TABS, "EditEasy_Summary")
                    .With(IDC_EASYSET_SUMMARY, {}, kNoHelp)
                    .ShownIf(ShowsSummary)
                    .NeverLocked()
                    .Help(9780),
                Picture(IDC_PREVIEW, DrawPicture),
            },
        .records = {Working(LoadEntries)},
        .opening = {.check = false, .fits = {ShowFirstEntry}},
        .onOpen = OpenEditor,
        .onUpdate = [](Dialog& dialog) { EnableWindow(dialog.Control(IDOK), HasName(dialog)); },
        .onAccept = StoreEntries,
        .onMessage = OnEditorMessage,
    };
    return popup;
}

INT_PTR CALLBACK EditEasySetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(EditEasySetPopup, window, message, wParam, lParam);
}

INT_PTR OpenEditEasySetDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_EDIT_EASY_SET, EditEasySetDlgProc, context);
}

}  // namespace orbelis::ui
