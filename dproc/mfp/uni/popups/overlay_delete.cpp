#include "dproc/mfp/uni/popups/overlay_delete.h"

#include <commctrl.h>

#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/model/capabilities/feature_settings.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/overlay_form_entries.h"
#include "dproc/mfp/uni/popups/overlay_forms.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_forms.h"

namespace orbelis::ui {
namespace {

constexpr size_t kDetailRows = 5;

struct DeleteWork {
    int32_t detailsRow = kNoLine;  // no row can be selected
};

struct DeleteState {
    bool deleted = false;
};

DeleteWork& LoadWork(Dialog& dialog) {
    return dialog.Local<DeleteWork>();
}

// The forms that the printer keeps are entries of the user's list, without files and so without details.
bool OfPrinter(Dialog& dialog) {
    return dialog.Capabilities().nOverlay_DlgType == kPrinterOverlay;
}

int FormCount(Dialog& dialog) {
    return OfPrinter(dialog) ? static_cast<int>(ListedFormEntries(dialog).size()) : OverlayFormCount(dialog);
}

bool HasForms(Dialog& dialog) {
    return FormCount(dialog) > 0;
}

bool IsListed(Dialog& dialog, int position) {
    return position >= 0 && position < FormCount(dialog);
}

// The first item stands for the selection while there is none.
int Shown(Dialog& dialog) {
    const int selected = dialog.Settings().nFormListPos;
    return IsListed(dialog, selected) ? selected : HasForms(dialog) ? 0 : kNoForm;
}

std::vector<ListLine> Lines(Dialog& dialog) {
    return OfPrinter(dialog) ? FormEntryLines(dialog) : OverlayFormLines(dialog);
}

void PaintLine(Dialog& dialog, const DRAWITEMSTRUCT& item, const ListLine& line) {
    if (OfPrinter(dialog)) return DrawPlainItemText(item, line.text);
    PaintOverlayFormLine(dialog, item, line);
}

std::span<const std::wstring> Labels(Dialog& dialog) {
    return std::span(dialog.Model().texts.aszOverlayPageLabels).subspan(1, kDetailRows);
}

std::vector<ListItem> Details(Dialog& dialog) {
    return Shown(dialog) == kNoForm || OfPrinter(dialog) ? std::vector<ListItem>{}
                                                         : OverlayFormDetails(dialog, Labels(dialog), {Shown(dialog)});
}

std::vector<int> DetailWidths(Dialog& dialog, HWND list) {
    RECT client;
    GetClientRect(list, &client);
    const int labels = WidestLabel(list, std::span(dialog.Model().texts.aszOverlayInfoLabels).first(kDetailRows)) + 12;
    return {labels, std::max(0, static_cast<int>(client.right) - labels), 0};
}

// Choosing a form only says which one the details show and Delete takes: the rules are told, and whatever they
// answer the choice stands.
void AskAboutSelection(Dialog& dialog) {
    if (!OfPrinter(dialog)) dialog.Check(0);
    dialog.Check(IDC_DELETE_LIST);
}

void DeleteForm(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const int position = Shown(dialog);
    if (OfPrinter(dialog)) {
        if (!RemoveListedFormEntry(dialog, position)) return;
    } else if (!ConfirmOverlayFormDelete(dialog, position) || !RemoveOverlayForm(dialog, position)) {
        return;
    }
    dialog.Local<DeleteState>().deleted = true;
    settings.nFormListPos = static_cast<int16_t>(HasForms(dialog) ? 0 : kNoForm);
    if (OfPrinter(dialog)) {
        TakeChosenFormEntry(dialog);
    } else {
        // The second form follows too, so that no reference names a form that is gone.
        const int second = FollowRemoval(settings.nFormListPos2p, position);
        settings.nFormListPos2p = static_cast<int16_t>(second != kNoForm ? second : settings.nFormListPos);
    }
    if (HasForms(dialog)) SetDlgItemFocus(dialog.Window(), IDC_DELETE_LIST);
}

// The popup starts at the first form, whichever the settings name: the openers find their own choice again.
bool SelectFirstForm(Dialog& dialog) {
    const int16_t first = HasForms(dialog) ? 0 : kNoForm;
    return std::exchange(dialog.Settings().nFormListPos, first) != first;
}

void Close(Dialog& dialog) {
    if (!IsListed(dialog, dialog.Settings().nFormListPos)) dialog.Settings().nFormListPos = kNoForm;
    EndDialog(dialog.Window(), IDOK);
}

// After a deletion the list has changed whatever Cancel does: only the pages and the placement go back.
std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND || wParam != IDCANCEL || !dialog.Local<DeleteState>().deleted) return std::nullopt;
    dialog.Settings().nOverlay = dialog.Backup().settings.nOverlay;
    dialog.Settings().nFormLaying = dialog.Backup().settings.nFormLaying;
    EndDialog(dialog.Window(), IDOK);
    return TRUE;
}

}  // namespace

const DialogDescriptor& OverlayDeletePopup() {
    static const DialogDescriptor popup{
        .id = IDD_OVERLAY_DELETE,
        .texts = "Dlg_OverlayDelete",
        .helpTopic = 4200,
        .rows =
            {
                ListBox(IDC_DELETE_LIST, "OvlDel_SelectForm", DOC_FIELD(nFormListPos), Lines)
                    .PaintedLines(kIconItemHeight, PaintLine)
                    .Commits(Commit::Unchecked)
                    .OnChanged(AskAboutSelection)
                    .Label(IDC_DELETE_LIST_LABEL, {}, 4210)
                    .StopIcon(IDC_DELETE_LIST_STOP)
                    .EnabledIf(HasForms)
                    .Help(4211),
                Button(IDC_DELETE_FORM, "OvlDel_Del", DeleteForm)
                    .EnabledIf([](Dialog& dialog) {
                        return HasForms(dialog) && (OfPrinter(dialog) || !IsSharedOverlayForm(dialog, Shown(dialog)));
                    })
                    .Help(4212),
                Button(IDC_DELETE_CLOSE, "OvlDel_Close", Close).NeverLocked(),
                ListView(IDC_DELETE_DETAILS, "OvlDel_Info", RECORD_FIELD(DeleteWork, detailsRow), Details,
                         {{[](Dialog&) { return std::wstring(); }},
                          {[](Dialog& dialog) {
                              return Shown(dialog) == kNoForm ? std::wstring()
                                                              : dialog.Model().texts.aszOverlayPageLabels[0];
                          }},
                          {[](Dialog&) { return std::wstring(); }}})
                    .LabelColumn()
                    .FlatHeader()
                    .ColumnWidths(DetailWidths)
                    .KeepSelectionIf([](Dialog&) { return true; })
                    .Label(IDC_DELETE_DETAILS_LABEL, {}, 4213)
                    .ShownIf([](Dialog& dialog) { return !OfPrinter(dialog); })
                    .NeverLocked()
                    .Help(4214),
            },
        .records = {Working(LoadWork)},
        .opening = {.fits = {[](Dialog& dialog) { return !OfPrinter(dialog) && CheckStoredOverlayForm(dialog); },
                             SelectFirstForm}},
        // The popup opens on Close, its default button; the list is where the user goes to choose.
        .onOpen = [](Dialog& dialog) { SetDlgItemFocus(dialog.Window(), IDC_DELETE_CLOSE); },
        .onMessage = OnMessage,
        // The label of the details too, while the details and Close stay usable.
        .locked = {{IDC_DELETE_LIST_LABEL, IDC_DELETE_LIST, IDC_DELETE_DETAILS_LABEL, IDC_DELETE_FORM}},
    };
    return popup;
}

INT_PTR CALLBACK OverlayDeleteDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(OverlayDeletePopup, window, message, wParam, lParam);
}

INT_PTR OpenOverlayDeleteDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_OVERLAY_DELETE, OverlayDeleteDlgProc, context);
}

}  // namespace orbelis::ui
