#include "dproc/mfp/uni/popups/easy_set_options.h"

#include "common/exports/ui_dialog_exports.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/easy_set.h"

namespace orbelis::ui {
namespace {

// Where the launcher leaves the choice for the popup that it opens.
struct PendingOptions {
    PresetSectionSwitches* options = nullptr;
};

PresetSectionSwitches& Options(Dialog& dialog) {
    return dialog.Working<PresetSectionSwitches>();
}

PresetSectionSwitches& LocatePending(Dialog& dialog) {
    static PresetSectionSwitches none{};
    PresetSectionSwitches* pending = SheetLocal<PendingOptions>(dialog.Context()).options;
    return pending ? *pending : none;
}

bool IsAdministrator(Dialog& dialog) {
    return IsPrinterAdministrator(dialog.Context());
}

// The shared watermarks come only with the user's own, and only for an administrator; for anyone else they show as
// not chosen, and stay as they were.
bool MayApplySharedWatermarks(Dialog& dialog) {
    return Options(dialog).watermarks && IsAdministrator(dialog);
}

bool OffersTrayMedia(Dialog& dialog) {
    return dialog.Capabilities().bPaperSourceTraySetting;
}

bool OffersForms(Dialog& dialog) {
    const int type = dialog.Capabilities().nOverlay_DlgType;
    return type == kSoftOverlay || type == kSoftAndPrinter2Overlay;
}

bool OffersPerPageLists(Dialog& dialog) {
    return dialog.Capabilities().bPerPageSetting;
}

bool OffersWatermarks(Dialog&) {
    return !IsUiVariantKey("_PRP_SYNCMP_DISABLE");
}

// Every group that the user may choose. The colour profiles are never chosen, and the shared watermarks only by an
// administrator: where these are not chosen they stay as they were.
void ApplyAllGroups(Dialog& dialog) {
    PresetSectionSwitches& options = Options(dialog);
    options.paper = options.copies = options.paperTypes = options.overlayForms = options.interSheetLists =
        options.watermarks = 1;
    if (IsAdministrator(dialog)) options.publicWatermarks = 1;
}

constexpr EasySetOptionKeys kOptionKeys{
    .group = "EasyOpt_CallItem",
    .paper = "EasyOpt_Paper",
    .copies = "EasyOpt_Copies",
    .paperTypes = "EasyOpt_PaperTypeList",
    .forms = "EasyOpt_OverlayList",
    .perPage = "EasyOpt_PerPageList",
    .watermarks = "EasyOpt_WMList",
    .sharedWatermarks = "EasyOpt_WMPub",
    .all = "EasyOpt_SelectAll",
};

}  // namespace

Rows EasySetOptionRows(const EasySetOptionKeys& keys, const EasySetOptionHelp& help) {
    int topic = help.first;
    const auto option = [&](int id, std::string_view key, Setting setting) {
        const int own = std::exchange(topic, topic + help.step);
        return Check(id, key, setting).NeverLocked().Help(own);
    };
    return {
        Caption(IDC_EASYSET_OPTIONS_GROUP, keys.group).Help(help.group),
        option(IDC_EASYSET_APPLY_PAPER, keys.paper, RECORD_FIELD(PresetSectionSwitches, paper)),
        option(IDC_EASYSET_APPLY_COPIES, keys.copies, RECORD_FIELD(PresetSectionSwitches, copies)),
        option(IDC_EASYSET_APPLY_PAPER_TYPES, keys.paperTypes, RECORD_FIELD(PresetSectionSwitches, paperTypes))
            .ShownIf(OffersTrayMedia),
        option(IDC_EASYSET_APPLY_FORMS, keys.forms, RECORD_FIELD(PresetSectionSwitches, overlayForms))
            .ShownIf(OffersForms),
        option(IDC_EASYSET_APPLY_PER_PAGE, keys.perPage, RECORD_FIELD(PresetSectionSwitches, interSheetLists))
            .ShownIf(OffersPerPageLists),
        option(IDC_EASYSET_APPLY_WATERMARKS, keys.watermarks, RECORD_FIELD(PresetSectionSwitches, watermarks))
            .ShownIf(OffersWatermarks),
        option(IDC_EASYSET_APPLY_SHARED_WATERMARKS, keys.sharedWatermarks,
               RECORD_FIELD(PresetSectionSwitches, publicWatermarks))
            .ShownIf(OffersWatermarks)
            .EnabledIf(MayApplySharedWatermarks)
            .CheckedOnlyIf(IsAdministrator)
            .DefaultsIf(IsAdministrator),
        Button(IDC_EASYSET_APPLY_ALL, keys.all, ApplyAllGroups).NeverLocked().Help(help.all),
    };
}

void ClearEasySetOptions(Dialog&, PresetSectionSwitches& options) {
    options = {};
}

const DialogDescriptor& EasySetOptionsPopup() {
    static const DialogDescriptor popup{
        .id = IDD_EASY_SET_OPTIONS,
        .texts = "Dlg_EasySetOpt",
        .helpTopic = 9845,
        .rows = EasySetOptionRows(kOptionKeys, {.group = 9850, .first = 9860, .step = 10, .all = 9923}),
        .records = {Working(LocatePending, ClearEasySetOptions)},
        .opening = {.check = false, .hint = false},
        .extendedCombos = false,
        .checkAfterDefaults = false,
    };
    return popup;
}

namespace {

// The popup's parameter, as the runner knows it for this template: the sheet of the editor that opens it first.
struct OptionsParameter {
    const PageContext* context;
    PresetSectionSwitches* options;
};

}  // namespace

INT_PTR CALLBACK EasySetOptDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return RunDialogMessage(EasySetOptionsPopup, window, message, wParam, lParam);
    // The frame works on the sheet, and edits the favourite's groups in place.
    const auto& parameter = *reinterpret_cast<const OptionsParameter*>(lParam);
    const LentToSheet lent(parameter.context, &PendingOptions::options, *parameter.options);
    return RunDialogMessage(EasySetOptionsPopup, window, message, wParam, reinterpret_cast<LPARAM>(parameter.context));
}

INT_PTR OpenEasySetOptDlg(HWND parent, const PageContext* context, PresetSectionSwitches& options) {
    OptionsParameter parameter{context, &options};
    return MyDialogBox(GetDialogResourceModule(), parent, IDD_EASY_SET_OPTIONS, EasySetOptDlgProc,
                       reinterpret_cast<LPARAM>(&parameter));
}

}  // namespace orbelis::ui
