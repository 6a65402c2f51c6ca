#include "dproc/mfp/uni/popups/overlay_form_list.h"

#include <commctrl.h>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/constraints/resolution_classes.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/overlay_delete.h"
#include "dproc/mfp/uni/popups/overlay_forms.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_forms.h"

namespace orbelis::ui {
namespace {

constexpr int kDetailRows = 5;
constexpr std::string_view kFirstPage = "Ovl_FirstPage";
constexpr std::string_view kAllPages = "Ovl_AllPage";
constexpr size_t kFirstPageOnlyItem = 4;  // of Ovl_Pages, whose text stands for kFirstPage with a second form

// What the popup keeps while it is open.
struct FormListState {
    bool formsChanged = false;
    int16_t readFirst = kNoForm;  // the positions as they were read after the last change of the forms
    int16_t readSecond = kNoForm;
};

// The details list has rows, none of which can be selected.
struct DetailsWork {
    int32_t row = kNoLine;
};

// Where the launcher leaves the file dialog for the popup that it opens.
struct PendingFileDialog {
    const FileDialog* choose = nullptr;
};

DetailsWork& LoadDetails(Dialog& dialog) {
    return dialog.Local<DetailsWork>();
}

FormListState& State(Dialog& dialog) {
    return dialog.Local<FormListState>();
}

bool HasForms(Dialog& dialog) {
    return OverlayFormCount(dialog) > 0;
}

bool HasSecondForm(Dialog& dialog) {
    return dialog.Control(IDC_SECOND_FORM) != nullptr;
}

bool ShowsSecondForm(Dialog& dialog) {
    return HasSecondForm(dialog) && dialog.Settings().bEnable2p;
}

std::span<const std::wstring> Labels(Dialog& dialog) {
    return std::span(dialog.Model().texts.aszOverlayInfoLabels).first(kDetailRows);
}

OptionList Pages(Dialog& dialog) {
    return ModelOptions("Ovl_Pages")(dialog);
}

// The list ends before the first option without a keyword or with the value 0.
bool IsOfferedPage(Dialog& dialog, const OptionRecord& option) {
    for (const OptionRecord& page : Pages(dialog)) {
        if (page.szKeyword.empty() || page.nValue == 0) return false;
        if (&page == &option) return true;
    }
    return false;
}

// With a second form, the first page alone is all that the first form gets.
std::wstring PageText(Dialog& dialog, const OptionRecord& option) {
    const OptionList pages = Pages(dialog);
    if (option.szKeyword == kFirstPage && HasSecondForm(dialog) && pages.size() > kFirstPageOnlyItem) {
        return pages[kFirstPageOnlyItem].szText;
    }
    return option.szText;
}

std::vector<ListItem> Details(Dialog& dialog) {
    const DocDMode& settings = dialog.Settings();
    if (!OverlayFormAt(dialog, settings.nFormListPos)) return {};
    if (ShowsSecondForm(dialog)) {
        return OverlayFormDetails(dialog, Labels(dialog), {settings.nFormListPos, settings.nFormListPos2p});
    }
    return OverlayFormDetails(dialog, Labels(dialog), {settings.nFormListPos});
}

std::wstring FirstColumnTitle(Dialog& dialog) {
    const OptionRecord* page = FindOptionByValue(Pages(dialog), dialog.Settings().nOverlay);
    if (!page) return L"";
    if (page->szKeyword == kAllPages && ShowsSecondForm(dialog)) return dialog.Model().texts.aszOverlayInfoLabels[7];
    return PageText(dialog, *page);
}

std::wstring SecondColumnTitle(Dialog& dialog) {
    return ShowsSecondForm(dialog) ? dialog.Model().texts.aszOverlayInfoLabels[8] : L"";
}

// The labels' column as wide as its widest; the forms share the rest.
std::vector<int> DetailWidths(Dialog& dialog, HWND list) {
    RECT client;
    GetClientRect(list, &client);
    const int labels = WidestLabel(list, Labels(dialog)) + 12;
    const int rest = std::max(0, static_cast<int>(client.right) - labels);
    return ShowsSecondForm(dialog) ? std::vector{labels, rest / 2, rest - rest / 2} : std::vector{labels, rest, 0};
}

void ReadBack(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    if (HasSecondForm(dialog) && settings.nFormListPos2p == kNoForm) settings.bEnable2p = 0;
    State(dialog).readFirst = settings.nFormListPos;
    State(dialog).readSecond = settings.nFormListPos2p;
}

bool MayDeleteFirst(Dialog& dialog) {
    return dialog.Capabilities().bOverlayInfoDelButton || !IsSharedOverlayForm(dialog, dialog.Settings().nFormListPos);
}

void AddForm(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    FormFileRequest request{.mode = FormFileMode::Open, .owner = dialog.Window()};
    const std::wstring printerName = PrinterNameOf(dialog.Printer());
    const std::wstring driverName = DriverNameOf(dialog.Printer());
    request.printerName = printerName.c_str();
    request.driverName = driverName.c_str();
    request.vendorName = dialog.Model().szMakerName.c_str();
    if (const FormFile* chosen = OverlayFormAt(dialog, settings.nFormListPos)) CopyText(request.path, chosen->path);
    const FileDialog* pending = SheetLocal<PendingFileDialog>(dialog.Context()).choose;
    const FileDialog system = [](OPENFILENAMEW& file) { return GetOpenFileNameW(&file) != FALSE; };
    const FileDialog& choose = pending && *pending ? *pending : system;
    if (!ChooseFormFile(request, dialog.Printer(), choose, {})) return;
    const std::wstring path(TextOf(request.path));
    if (const int listed = FindOverlayForm(dialog, path); listed != kNoForm) {
        settings.nFormListPos = static_cast<int16_t>(listed);
    } else {
        FormFileList& forms = LoadSheetLists(dialog.Context()).formFiles;
        // A file that is no form changes nothing: the user did not pick a form that could print.
        if (!forms.AddFormFile(path)) return;
        settings.nFormListPos = static_cast<int16_t>(OverlayFormCount(dialog) - 1);
        if (settings.nFormListPos2p == kNoForm) settings.nFormListPos2p = settings.nFormListPos;
        SaveFormFileList(dialog.Printer(), forms);
    }
    State(dialog).formsChanged = true;
    ReadBack(dialog);
}

// The removed form's references follow it, the first form to the list's first when it was the one removed.
void FollowDeletion(Dialog& dialog, int removed) {
    DocDMode& settings = dialog.Settings();
    const int count = OverlayFormCount(dialog);
    settings.nFormListPos =
        static_cast<int16_t>(count > 0 ? std::max(0, FollowRemoval(settings.nFormListPos, removed)) : kNoForm);
    const int second = FollowRemoval(settings.nFormListPos2p, removed);
    if (second == kNoForm && HasSecondForm(dialog)) {
        settings.nFormListPos2p = static_cast<int16_t>(count > 0 ? 0 : kNoForm);
        settings.bEnable2p = 0;
    } else {
        settings.nFormListPos2p = static_cast<int16_t>(second);
    }
}

std::wstring PathAt(Dialog& dialog, int position) {
    const FormFile* form = OverlayFormAt(dialog, position);
    return form ? form->path : L"";
}

// A form is printed only at a resolution of its own class: a choice whose form went takes the first form of the
// settings' class, and there may be none.
int16_t FirstFormOfSettingsClass(Dialog& dialog) {
    for (int position = 0; position < OverlayFormCount(dialog); ++position) {
        const FormFileHeader& header = OverlayFormAt(dialog, position)->header;
        const std::string_view formType(header.magic, sizeof header.magic);
        if (IsFormResolutionMatching(dialog.Capabilities(), dialog.Settings(), formType, 0)) {
            return static_cast<int16_t>(position);
        }
    }
    return kNoForm;
}

// The popup has its own backup, and its own idea of the chosen forms: ours follow the forms by their paths.
int16_t FollowByPath(Dialog& dialog, const std::wstring& path) {
    const int found = path.empty() ? kNoForm : FindOverlayForm(dialog, path);
    return found != kNoForm ? static_cast<int16_t>(found) : FirstFormOfSettingsClass(dialog);
}

void DeleteForm(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    if (dialog.Capabilities().bOverlayInfoDelButton) {
        const int16_t first = settings.nFormListPos;
        const std::wstring kept = PathAt(dialog, first);
        const std::wstring keptSecond = PathAt(dialog, settings.nFormListPos2p);
        const int count = OverlayFormCount(dialog);
        OpenOverlayDeleteDlg(dialog.Window(), dialog.Context());
        // Its Close takes its own selection, which is not this list's choice.
        if (OverlayFormCount(dialog) == count) {
            settings.nFormListPos = first;
            return;
        }
        settings.nFormListPos = FollowByPath(dialog, kept);
        if (HasSecondForm(dialog)) {
            settings.nFormListPos2p = FollowByPath(dialog, keptSecond);
        } else if (!OverlayFormAt(dialog, settings.nFormListPos2p)) {
            settings.nFormListPos2p = settings.nFormListPos;
        }
        State(dialog).formsChanged = true;
        ReadBack(dialog);
        if (settings.nFormListPos == kNoForm) SetDlgItemFocus(dialog.Window(), IDC_FORM_ADD);
        return;
    }
    const int position = settings.nFormListPos;
    if (!ConfirmOverlayFormDelete(dialog, position) || !RemoveOverlayForm(dialog, position)) return;
    State(dialog).formsChanged = true;
    FollowDeletion(dialog, position);
    ReadBack(dialog);
    SetDlgItemFocus(dialog.Window(), HasForms(dialog) ? IDC_FORM_LIST : IDC_FORM_ADD);
}

// After forms were added or deleted the list has changed whatever Cancel does: only the choices of this popup go back.
std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND || wParam != IDCANCEL || !State(dialog).formsChanged) return std::nullopt;
    DocDMode& settings = dialog.Settings();
    CopyOverlayFormChoices(settings, dialog.Backup().settings);
    settings.nFormListPos = State(dialog).readFirst;
    settings.nFormListPos2p = State(dialog).readSecond;
    EndDialog(dialog.Window(), IDOK);
    return TRUE;
}

bool Never(Dialog&) {
    return false;
}

bool Always(Dialog&) {
    return true;
}

// "label<TAB>value" lines, with an empty line after the folder.
std::wstring InformationText(Dialog& dialog) {
    const std::vector<ListItem> rows = OverlayFormDetails(dialog, Labels(dialog), {dialog.Settings().nFormListPos});
    if (!OverlayFormAt(dialog, dialog.Settings().nFormListPos)) return L"";
    std::wstring text;
    for (size_t row = 0; row < rows.size(); ++row) {
        text += rows[row].columns[0] + L"\t" + rows[row].columns[1] + L"\r\n";
        if (row == 2) text += L"\r\n";
    }
    return text;
}

// Whether the first form has a form before it, or after it, in its own list: the shared or the local one.
bool HasNeighbour(Dialog& dialog, int step) {
    const int position = dialog.Settings().nFormListPos;
    const int neighbour = position + step;
    return OverlayFormAt(dialog, position) && OverlayFormAt(dialog, neighbour) &&
           IsSharedOverlayForm(dialog, position) == IsSharedOverlayForm(dialog, neighbour);
}

// Chooses the first form's neighbour, as a click on its line of the list would: the details then show it.
void StepFirstForm(Dialog& dialog, int step) {
    if (!HasNeighbour(dialog, step)) return;
    dialog.Change(IDC_FORM_LIST, [step](Dialog& changed) {
        changed.Settings().nFormListPos += step;
        return true;
    });
}

// One tab stop behind the widest label, in dialog units.
void SetInformationTabStop(Dialog& dialog) {
    const HWND edit = dialog.Control(IDC_FORM_INFO);
    if (!edit) return;
    const HDC dc = GetDC(edit);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const std::wstring& label : Labels(dialog)) {
        SIZE size{};
        GetTextExtentPoint32W(dc, label.c_str(), static_cast<int>(label.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    // In the edit's own units, which are those of the dialog's font: the system's base units would fall short.
    RECT four{0, 0, 4, 0};
    MapDialogRect(dialog.Window(), &four);
    const int stop = widest * 4 / std::max<int>(1, four.right) + 4;
    SendMessageW(edit, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

// The rows that both templates have.
Rows CommonRows() {
    return {
        ListBox(IDC_FORM_LIST, "Ovl_SelectForm", DOC_FIELD(nFormListPos), OverlayFormLines)
            .PaintedLines(kIconItemHeight, PaintOverlayFormLine)
            .Label(IDC_FORM_LIST_LABEL, {}, kFormListLabelHelp)
            .StopIcon(IDC_FORM_LIST_STOP)
            .EnabledIf(HasForms)
            .DefaultsIf(Never)
            .Help(4053),
        Button(IDC_FORM_ADD, "Ovl_Browse", AddForm).Help(4060),
        Button(IDC_FORM_DELETE, "Ovl_Del", DeleteForm)
            .EnabledIf([](Dialog& dialog) { return HasForms(dialog) && MayDeleteFirst(dialog); })
            .Help(4070),
        Combo(IDC_FORM_PAGES, "Ovl_Pages", DOC_FIELD(nOverlay), ModelOptions("Ovl_Pages"))
            .Only(IsOfferedPage)
            .ItemText(PageText)
            .IconItems()
            .Label(IDC_FORM_PAGES_LABEL)
            .StopIcon(IDC_FORM_PAGES_STOP)
            .EnabledIf(HasForms)
            .Help(4030),
        Combo(IDC_FORM_PLACEMENT, "Ovl_Placement", DOC_FIELD(nFormLaying), ModelOptions("Ovl_Placement"))
            .IconItems()
            .Label(IDC_FORM_PLACEMENT_LABEL)
            .StopIcon(IDC_FORM_PLACEMENT_STOP)
            .EnabledIf(HasForms)
            .Help(4040),
    };
}

// The second form, and the details in a list, of the template that has them.
Rows TwoFormRows() {
    return {
        Check(IDC_SECOND_FORM, "Ovl_OtherPages", DOC_FIELD(bEnable2p))
            .StopIcon(IDC_SECOND_FORM_STOP)
            .EnabledIf(HasForms)
            .Help(4150),
        ListBox(IDC_SECOND_FORM_LIST, "Ovl_OtherPagesForm", DOC_FIELD(nFormListPos2p), OverlayFormLines)
            .PaintedLines(kIconItemHeight, PaintOverlayFormLine)
            .EnabledIf([](Dialog& dialog) { return HasForms(dialog) && dialog.Settings().bEnable2p; })
            .DefaultsIf(Never)
            .Help(4054),
        ListView(IDC_FORM_DETAILS, "OvlInfo_Info", RECORD_FIELD(DetailsWork, row), Details,
                 {{[](Dialog&) { return std::wstring(); }}, {FirstColumnTitle}, {SecondColumnTitle}})
            .LabelColumn()
            .FlatHeader()
            .ColumnWidths(DetailWidths)
            .KeepSelectionIf(Always)
            .Label(IDC_FORM_DETAILS_LABEL, {}, 4022)
            .NeverLocked()
            .Help(4101),
    };
}

// The details of the first form as lines of an edit, and the buttons that tell whether it has neighbours. The second
// form's switch has no control here, yet Defaults gives it back as the other template's does.
Rows InformationRows() {
    return {
        Unshown(DOC_FIELD(bEnable2p)),
        Readout(IDC_FORM_INFO, InformationText).With(IDC_FORM_INFO_LABEL, "OvlInfo_Info").Help(4100),
        Button(IDC_FORM_PREVIOUS, "Ovl_Previous", [](Dialog& dialog) { StepFirstForm(dialog, -1); })
            .EnabledIf([](Dialog& dialog) { return HasNeighbour(dialog, -1); })
            .Help(4110),
        Button(IDC_FORM_NEXT, "Ovl_Next", [](Dialog& dialog) { StepFirstForm(dialog, 1); })
            .EnabledIf([](Dialog& dialog) { return HasNeighbour(dialog, 1); })
            .Help(4120),
    };
}

// Without permission the user may still read the details of the chosen forms, their label aside; the second form is
// a choice of the settings like the first, and is locked with it.
const std::vector<int> kLockedWithoutPermission{
    IDC_FORM_LIST_LABEL,    IDC_FORM_LIST,        IDC_FORM_INFO_LABEL, IDC_FORM_INFO,
    IDC_FORM_PREVIOUS,      IDC_FORM_NEXT,        IDC_FORM_DELETE,     IDC_FORM_ADD,
    IDC_FORM_DETAILS_LABEL, IDC_FORM_PAGES_LABEL, IDC_FORM_PAGES,      IDC_FORM_PLACEMENT_LABEL,
    IDC_FORM_PLACEMENT,     IDC_DEFAULTS,         IDC_SECOND_FORM,     IDC_SECOND_FORM_LIST,
};

DialogDescriptor FormList(int templateId, Rows rows) {
    return {
        .id = templateId,
        .hookId = 119,
        .texts = "Dlg_OverlayInfo",
        .helpTopic = 4010,
        .defaultsHelpTopic = kFormListDefaultsHelp,
        .rows = std::move(rows),
        .records = {Working(LoadDetails)},
        .opening = {.fits = {CheckStoredOverlayForm}},
        .checkAfterDefaults = false,
        .marksOpener = true,  // each change of the settings marks the sheet at once, whatever ends the popup
        .onOpen = SetInformationTabStop,
        .onDefaults = CheckTakenDefaults,
        .onAccept = [](Dialog& dialog) { return ReadBack(dialog), true; },
        .onMessage = OnMessage,
        .locked = kLockedWithoutPermission,
    };
}

}  // namespace

const DialogDescriptor& OverlayFormListPopup() {
    static const DialogDescriptor popup = FormList(IDD_OVERLAY_FORMS_T2, CommonRows() + TwoFormRows());
    return popup;
}

const DialogDescriptor& OverlayFormListT1Popup() {
    static const DialogDescriptor popup = FormList(IDD_OVERLAY_FORMS, CommonRows() + InformationRows());
    return popup;
}

INT_PTR CALLBACK OverlayFormListDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(OverlayFormListPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK OverlayFormListT1DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(OverlayFormListT1Popup, window, message, wParam, lParam);
}

INT_PTR OpenOverlayFormListDlg(HWND parent, const PageContext* context, const FileDialog& chooseFile) {
    const LentToSheet lent(context, &PendingFileDialog::choose, chooseFile);
    if (CurrentModel().pCapabilities->nSoftOverlay_DlgType == 2) {
        return RunPopup(parent, IDD_OVERLAY_FORMS_T2, OverlayFormListDlgProc, context);
    }
    return RunPopup(parent, IDD_OVERLAY_FORMS, OverlayFormListT1DlgProc, context);
}

}  // namespace orbelis::ui
