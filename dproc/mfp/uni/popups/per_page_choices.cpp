#include "dproc/mfp/uni/popups/per_page_choices.h"

#include "base/format.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/per_page_entries.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/per_page.h"

namespace orbelis::ui {
namespace {

constexpr size_t kNameLimit = 16;

// The name that the popup edits; it goes into the list at OK.
struct ListNameWork {
    wchar_t name[17];
};

InterSheetList& CurrentList(Dialog& dialog) {
    return PerPageSessionOf(dialog.Context()).List();
}

ListNameWork& LoadName(Dialog& dialog) {
    ListNameWork& work = dialog.Local<ListNameWork>();
    CopyText(work.name, TextOf(CurrentList(dialog).InterSheetListName));
    return work;
}

// The name of the list's option, or "List 0" for the first list when the model has none.
void DefaultName(Dialog& dialog, ListNameWork& work) {
    const PerPageSession& session = PerPageSessionOf(dialog.Context());
    const OptionRecord* option =
        FindOptionByValue(dialog.Model().options["PerPageListSlots"], dialog.Settings().CoverMFP.nPerPageList);
    CopyText(work.name, option ? option->szText : Format(L"List %d", session.list));
}

bool StoreName(Dialog& dialog) {
    const ListNameWork& work = dialog.Working<ListNameWork>();
    const std::wstring_view name = TextOf(work.name);
    if (name.empty()) {
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable, kMessageListNameMissing,
                           MB_ICONWARNING);
        SetDlgItemFocus(dialog.Window(), IDC_PP_NAME);
        return false;
    }
    PerPageSession& session = PerPageSessionOf(dialog.Context());
    for (int list = 0; list < kInterSheetListCount; ++list) {
        if (list == session.list || TextOf(session.lists[list].InterSheetListName) != name) continue;
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageNameTaken, kMessageListNameTaken,
                           MB_ICONWARNING, {work.name});
        SetDlgItemFocus(dialog.Window(), IDC_PP_NAME);
        return false;
    }
    CopyText(session.List().InterSheetListName, name);
    return true;
}

using FinishingList = std::vector<FinishingEntry> ModelCapabilities::*;

// The finisher popups edit the job's own position, which the entries take "as the body".
// A position that the list lacks shows no choice, and OK keeps it. A change in either popup tells the opener's
// favourites that they no longer name the settings: the hole punch is as much the job's setting as the staple.
// The popup's list starts without marks: the opening pass and the binding mark anew what is out of reach now, and a
// mark left from another binding would keep an available position marked.
DialogDescriptor FinisherPopup(int templateId, std::string_view texts, int helpTopic, std::wstring_view diagnosis,
                               KeptWithoutSelection row, bool (*fit)(DocDMode&), FinishingList list) {
    return {
        .id = templateId,
        .texts = texts,
        .helpTopic = helpTopic,
        .diagnosticName = diagnosis,
        .rows = {std::move(row)},
        .opening = {.fits = {Fitting(fit),
                             [](Dialog& dialog) {
                                 FacePerPageSession(dialog);
                                 UpdateFinisherOptionFlags(dialog.Capabilities(), dialog.Settings());
                                 return false;
                             }},
                    .cancelKeepsFits = true},
        .onOpen =
            [list](Dialog& dialog) {
                for (FinishingEntry& option : dialog.Capabilities().*list) option.bMarked = false;
            },
        .onChecked = [](Dialog& dialog) { UpdateFinisherOptionFlags(dialog.Capabilities(), dialog.Settings()); },
    };
}

// Defaults gives the first hole punch when the model lacks the default one.
void DefaultPunchOfList(Dialog& dialog) {
    const auto& punches = dialog.Capabilities().pHolePunchList;
    if (!punches.empty() && !FindOptionByValue(punches, dialog.Settings().nPunchNum))
        dialog.Settings().nPunchNum = static_cast<uint8_t>(punches.front().nValue);
}

}  // namespace

const DialogDescriptor& PerPageListNamePopup() {
    static const DialogDescriptor popup{
        .id = IDD_PER_PAGE_LIST_NAME,
        .texts = "Dlg_PerPageEditListName",
        .caption = "Dlg_PerPageListName",
        .helpTopic = 3410,
        .diagnosticName = L"Per Page List Name Dialog",
        .rows = {TextEdit(IDC_PP_NAME, "PerPageEditListName", RECORD_FIELD(ListNameWork, name))
                     .Limit(kNameLimit)
                     .RuleMaximum(sizeof ListNameWork::name)
                     .Label(IDC_PP_NAME_LABEL)
                     .NeverLocked()
                     .Help(3400)},
        .records = {Working(LoadName, DefaultName)},
        .opening = {.check = false, .hint = false, .fits = {[](Dialog& dialog) {
                                                       FacePerPageSession(dialog);
                                                       return false;
                                                   }}},
        .extendedCombos = false,
        .onAccept = StoreName,
    };
    return popup;
}

const DialogDescriptor& PerPagePunchPopup() {
    static const DialogDescriptor popup =
        FinisherPopup(IDD_PER_PAGE_PUNCH, "Dlg_PerPagePunch", 3500, L"Hole-Punch Settings Dialog",
                      Combo(IDC_PP_PUNCH_MODE, "PerPagePunch", DOC_FIELD(nPunchNum),
                            CapabilityList(&ModelCapabilities::pHolePunchList))
                          .IconItems()
                          .Label(IDC_PP_PUNCH_LABEL)
                          .OnStored(Fitting(FitPunchNumToBinding))
                          .Help(3510),
                      FitPunchNumToBinding, &ModelCapabilities::pHolePunchList);
    static const DialogDescriptor withDefaults = [] {
        DialogDescriptor descriptor = popup;
        descriptor.onDefaults = DefaultPunchOfList;
        return descriptor;
    }();
    return withDefaults;
}

const DialogDescriptor& PerPageStaplePopup() {
    static const DialogDescriptor popup =
        FinisherPopup(IDD_PER_PAGE_STAPLE, "Dlg_PerPageStaple", 3700, L"Staple Settings Dialog",
                      Combo(IDC_PP_STAPLE_MODE, "PerPageStaple", DOC_FIELD(nStapleMode),
                            CapabilityList(&ModelCapabilities::pStapleList))
                          .IconItems()
                          .Label(IDC_PP_STAPLE_LABEL)
                          .OnStored(Fitting(FitStapleModeToBinding))
                          .Help(3710),
                      FitStapleModeToBinding, &ModelCapabilities::pStapleList);
    return popup;
}

INT_PTR CALLBACK PerPageListNameDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PerPageListNamePopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK PerPagePunchDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PerPagePunchPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK PerPageStapleDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PerPageStaplePopup, window, message, wParam, lParam);
}

INT_PTR OpenPerPageListNameDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PER_PAGE_LIST_NAME, PerPageListNameDlgProc, context);
}

INT_PTR OpenPerPagePunchDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PER_PAGE_PUNCH, PerPagePunchDlgProc, context);
}

INT_PTR OpenPerPageStapleDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PER_PAGE_STAPLE, PerPageStapleDlgProc, context);
}

}  // namespace orbelis::ui
