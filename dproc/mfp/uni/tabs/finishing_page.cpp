#include "dproc/mfp/uni/tabs/finishing_page.h"

#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/combo_hooks.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/perfect_binding.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/finishing.h"
#include "resources/list_bitmap_ids.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

using Capabilities = ModelCapabilities;

// The two modes that fold several sheets together, in two and in three.
constexpr int kFoldSheetsInHalf = 19;
constexpr int kFoldSheetsInThree = 21;

ItemPicture FoldModePicture(Dialog&, const OptionRecord& mode) {
    namespace b = bitmaps;
    switch (mode.nValue) {
        case 1:
        case 2: return {b::kFoldZPicture};
        case 3: return {b::icons::kFoldHalf};
        case 4:
        case 18:
        case 19: return {b::kFoldLetterOutPicture};
        case 5:
        case 20:
        case 21: return {b::kFoldTriPicture};
        case 6: return {b::kFoldMode6Picture};
        case 7: return {b::kFoldMode7Picture};
        case 8: return {b::kFoldMode8Picture};
        case 9: return {b::kFoldMode9Picture};
        case 10: return {b::kFoldMode10Picture};
        case 11: return {b::kFoldMode11Picture};
        case 12: return {b::kFoldMode12Picture};
        case 13: return {b::kFoldMode13Picture};
        case 14: return {b::kFoldMode14Picture};
        case 15: return {b::kFoldMode15Picture};
        default: return {b::kFrontCoverModeStrip};  // its first picture stands for a mode without one of its own
    }
}

bool FoldsSheetsTogether(Dialog& page) {
    const DocDMode& settings = page.Settings();
    return settings.bFolding &&
           (settings.nFoldingMode == kFoldSheetsInHalf || settings.nFoldingMode == kFoldSheetsInThree);
}

// The count is kept in a byte.
void KeepFoldSheetsInByte(Dialog& page) {
    int16_t& sheets = page.Settings().nFoldPageNum;
    sheets = static_cast<int16_t>(sheets & 0xFF);
}

// Without stapling or dividing, a page count that the model does not allow would hold the user on the page with no
// way to mend it, so it goes back to the printer's own.
void DropUnusableDivision(Dialog& page) {
    DocDMode& settings = page.Settings();
    const ValueRange range = ModelRange<&ModelRanges::DivideFinish>();
    if (settings.bStaple || settings.bPageLoop) return;
    if (settings.nPageLoopNum >= range.min && settings.nPageLoopNum <= range.max) return;
    settings.nPageLoopNum = page.Defaults().settings.nPageLoopNum;
    page.Check(0);
}

Number DivisionRow() {
    Number row =
        Number(IDC_DIVIDE_PAGES, "DivideFinish", DOC_FIELD(nPageLoopNum), ModelRange<&ModelRanges::DivideFinish>)
            .Label(IDC_DIVIDE_PAGES_LABEL)
            .Spinner(IDC_DIVIDE_PAGES_SPINNER)
            .RangeLabel(IDC_DIVIDE_PAGES_RANGE, "DivideFinishRange")
            .RangeMessage(kMessageSetSizeRange)
            .Commits(Commit::CheckedOnLeave)
            .EnabledIf(IsOn(DOC_FIELD(bPageLoop)))
            .Help(12260);
    // The range has a help of its own.
    for (RowControl& control : row.controls) {
        if (control.id == IDC_DIVIDE_PAGES_RANGE) control.helpTopic = 12270;
    }
    return row;
}

// What the popup has set may call for what the page does as it comes to the front.
void RefreshAfterPerfectBinding(Dialog& page) {
    page.Load();
}

Rows FoldingRows() {
    return {
        Check(IDC_FOLDING, "Folding", DOC_FIELD(bFolding)).StopIcon(IDC_FOLDING_STOP).Help(12220),
        Combo(IDC_FOLDING_MODE, "Folding_op", DOC_FIELD(nFoldingMode), CapabilityList(&Capabilities::pFoldingList))
            .PictureItems(FoldModePicture)
            .EnabledIf(IsOn(DOC_FIELD(bFolding)))
            .Help(12220),
        Check(IDC_TRIM, "Trim", DOC_FIELD(bTrim)).StopIcon(IDC_TRIM_STOP).Help(12240),
        Check(IDC_DIVIDE, "DivideOutput", DOC_FIELD(bPageLoop))
            .StopIcon(IDC_DIVIDE_STOP)
            .OnChanged(DropUnusableDivision)
            .Help(12250),
        DivisionRow(),
        Number(IDC_FOLD_SHEETS, "FoldPageFinish", DOC_FIELD(nFoldPageNum), GetFoldPageRange)
            .Label(IDC_FOLD_SHEETS_LABEL)
            .Spinner(IDC_FOLD_SHEETS_SPINNER)
            .RangeLabel(IDC_FOLD_SHEETS_RANGE, "FoldPageFinishRange")
            .RangeMessage(kMessageFoldSheetsRange)
            .Commits(Commit::Unchecked)
            .EnabledIf(FoldsSheetsTogether)
            .OnStored(KeepFoldSheetsInByte)
            .Help(12221),
    };
}

Rows DeliveryRows() {
    return {
        Check(IDC_PILE, "PileMode", DOC_FIELD(bPileMode)).StopIcon(IDC_PILE_STOP).Help(12300),
        Check(IDC_TANDEM, "Tandem", DOC_FIELD(bTandem)).StopIcon(IDC_TANDEM_STOP).Help(12310),
        Check(IDC_PERFECT_BINDING, "PerfectBinding", DOC_FIELD(bPerfectBinding))
            .StopIcon(IDC_PERFECT_BINDING_STOP)
            .Help(12330),
        PopupButton(IDC_PERFECT_BINDING_DETAILS, "SetPerfectBinding", OpenPerfectBindingDlg)
            .ShowsLiveSettings()
            .EnabledIf(IsOn(DOC_FIELD(bPerfectBinding)))
            .OnChanged(RefreshAfterPerfectBinding)
            .Help(12340),
        Combo(IDC_ARRANGEMENT, "PaperArrangement", DOC_FIELD(bPaperArrangement),
              CapabilityList(&Capabilities::pPaperArrangementList))
            .IconItems()
            .Label(IDC_ARRANGEMENT_LABEL)
            .StopIcon(IDC_ARRANGEMENT_STOP)
            .Help(12320),
    };
}

// The spinner and the range of the fold count go with its edit.
bool IsAvailable(Dialog& page, int controlId) {
    const bool ofFoldSheets = controlId == IDC_FOLD_SHEETS_SPINNER || controlId == IDC_FOLD_SHEETS_RANGE;
    return IsTabControlAvailable(page, ofFoldSheets ? IDC_FOLD_SHEETS : controlId);
}

// Staples and holes that the page turns to the binding as it comes to the front mark the sheet changed; the chosen
// favourite stays chosen unless it applies the paper settings, among which they are.
template <bool (*fit)(DocDMode&)>
bool FitToBinding(Dialog& page) {
    if (!fit(page.Settings())) return false;
    const EasySetPreset* favourite = SheetEasySetList(page.Context()).current;
    page.MarkChanged(favourite && favourite->header.switches.paper != 0);
    return false;  // marked here
}

Opening FinishingOpening() {
    return {.fits = {ResetUnsupportedLayouts, FitToBinding<FitStapleModeToBinding>, FitToBinding<FitPunchNumToBinding>},
            .checkAfterFits = true};
}

// Defaults turns the staples and holes to the binding only when it took them.
void FitDefaultsToBinding(Dialog& page) {
    if (page.TookDefault(IDC_STAPLE_MODE)) FitStapleModeToBinding(page.Settings());
    if (page.TookDefault(IDC_PUNCH_MODE)) FitPunchNumToBinding(page.Settings());
}

// With the one-colour quality pages or the print-on-demand finisher the fold, tray and order lists of the full page
// name entries that can be wider than the list; those show whole in a tip beside the open list.
void WatchWideEntries(Dialog& page) {
    if (!IsUiVariantKey("_PRP_QUALTY_MFP_M") && !IsUiVariantKey("_PRP_FINISHER_POD")) return;
    constexpr int kFoldPictureMargin = 32;  // beside the dialog's base width, the room of a fold mode's picture
    constexpr int kListIconMargin = 20;
    SubclassPageCombo(page.Window(), IDC_FOLDING_MODE, {LOWORD(GetDialogBaseUnits()) + kFoldPictureMargin});
    SubclassPageCombo(page.Window(), IDC_OUTPUT_TRAY, {kListIconMargin});
    SubclassPageCombo(page.Window(), IDC_OUTPUT_ORDER, {kListIconMargin});
}

}  // namespace

const DialogDescriptor& FinishingPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_FINISHING,
        .texts = "Property_12",
        .caption = "Prop_Finisher",
        .helpTopic = 12001,
        .diagnosticName = L"Finish Tab",
        .logo = 2,
        .rows = FinishingRows(DropUnusableDivision) + FoldingRows() + DeliveryRows(),
        .panes = DocumentPanes(),
        .opening = FinishingOpening(),
        // A bad entry in a list that its switch has disabled never keeps the user on the page: it is passed over.
        .page = {.leaveChecks =
                     std::vector<int>{IDC_STAPLE_MODE, IDC_PUNCH_MODE, IDC_OUTPUT_TRAY, IDC_OUTPUT_ORDER,
                                      IDC_FOLDING_MODE, IDC_DIVIDE_PAGES, IDC_PERFECT_BINDING, IDC_FOLD_SHEETS}},
        .isAvailable = IsAvailable,
        .onOpen = WatchWideEntries,
        .onChecked = MarkFinisherConflicts,
        .onDefaults = FitDefaultsToBinding,
        .locked = LockedWithPanes({IDC_STAPLE,
                                   IDC_STAPLE_MODE,
                                   IDC_PUNCH,
                                   IDC_PUNCH_MODE,
                                   IDC_CENTER_STAPLE,
                                   IDC_CENTER_ERASE,
                                   IDC_FOLDING,
                                   IDC_FOLDING_MODE,
                                   IDC_TRIM,
                                   IDC_DIVIDE,
                                   IDC_DIVIDE_PAGES_LABEL,
                                   IDC_DIVIDE_PAGES,
                                   IDC_DIVIDE_PAGES_RANGE,
                                   IDC_FOLD_SHEETS,
                                   IDC_FOLD_SHEETS_SPINNER,
                                   IDC_OUTPUT_TRAY_LABEL,
                                   IDC_OUTPUT_TRAY,
                                   IDC_OUTPUT_ORDER_LABEL,
                                   IDC_OUTPUT_ORDER,
                                   IDC_PILE,
                                   IDC_TANDEM,
                                   IDC_PERFECT_BINDING,
                                   IDC_ARRANGEMENT_LABEL,
                                   IDC_ARRANGEMENT,
                                   IDC_DEFAULTS}),
    };
    return page;
}

const DialogDescriptor& FinishingPageType1() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_FINISHING_T1,
        .texts = "Property_12",
        .caption = "Prop_Finisher",
        .helpTopic = 12000,
        .logo = 2,
        .rows = FinishingRows(),
        .panes = DocumentPanes(),
        .opening = FinishingOpening(),
        .page = {.leaveChecks = std::vector<int>{IDC_STAPLE_MODE, IDC_PUNCH_MODE, IDC_OUTPUT_TRAY, IDC_OUTPUT_ORDER}},
        .isAvailable = IsTabControlAvailable,
        .onChecked = MarkFinisherConflicts,
        .onDefaults = FitDefaultsToBinding,
        // Defaults stays usable here.
        .locked = LockedWithPanes({IDC_STAPLE, IDC_STAPLE_MODE, IDC_PUNCH, IDC_PUNCH_MODE, IDC_CENTER_STAPLE,
                                   IDC_CENTER_ERASE, IDC_OUTPUT_TRAY_LABEL, IDC_OUTPUT_TRAY, IDC_OUTPUT_ORDER_LABEL,
                                   IDC_OUTPUT_ORDER}),
    };
    return page;
}

}  // namespace orbelis::ui

// A procedure whose type the build does not show answers nothing.
extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T2(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_FINISHER_TYPE2")) return 0;
    return RunDialogMessage(orbelis::ui::FinishingPage, window, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T1(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_FINISHER_TYPE1")) return 0;
    return RunDialogMessage(orbelis::ui::FinishingPageType1, window, message, wParam, lParam);
}
