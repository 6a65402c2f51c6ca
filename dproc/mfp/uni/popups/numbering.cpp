#include "dproc/mfp/uni/popups/numbering.h"

#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/numbering.h"

namespace orbelis::ui {
namespace {

// The mono multifunction models print the number in a density, the others in a colour.
bool PrintsInDensity() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_M");
}

bool OffersType(Dialog& dialog) {
    return dialog.Capabilities().bNumberDlg_Type;
}

bool OffersColour(Dialog& dialog) {
    return dialog.Capabilities().bNumberDlg_Color && !PrintsInDensity();
}

bool OffersDensity(Dialog& dialog) {
    return dialog.Capabilities().bNumberDlg_Color && PrintsInDensity();
}

// The type and the list that stands for the colour are read whether shown or not.
bool HiddenListsHold(Dialog& dialog) {
    return HiddenChoicesHold(dialog,
                             {IDC_NUMBERING_TYPE, PrintsInDensity() ? IDC_NUMBERING_DENSITY : IDC_NUMBERING_COLOR});
}

// The lists that the model lacks leave no gap between those that it has.
void FoldMissingLists(Dialog& dialog) {
    std::vector<int> missing;
    if (!OffersType(dialog)) missing.push_back(IDC_NUMBERING_TYPE);
    if (!OffersColour(dialog)) missing.push_back(IDC_NUMBERING_COLOR);
    if (!OffersDensity(dialog)) missing.push_back(IDC_NUMBERING_DENSITY);
    FoldRowsWithStopIcons(dialog.Window(), missing);
}

}  // namespace

const DialogDescriptor& NumberingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_NUMBERING,
        .texts = "Dlg_NumberingEdit",
        .helpTopic = 5441,
        .rows =
            {
                Combo(IDC_NUMBERING_TYPE, "NME_Type", DOC_FIELD(nNumberingType), ModelOptions("NME_Type"))
                    .Label(IDC_NUMBERING_TYPE_LABEL)
                    .IconItems()
                    .StopIcon(IDC_NUMBERING_TYPE_STOP)
                    .ShownIf(OffersType)
                    .Help(5440),
                Combo(IDC_NUMBERING_COLOR, "NME_Color", DOC_FIELD(nNumberingColor), ModelOptions("NME_Color"))
                    .Label(IDC_NUMBERING_COLOR_LABEL)
                    .IconItems()
                    .StopIcon(IDC_NUMBERING_COLOR_STOP)
                    .ShownIf(OffersColour)
                    .DefaultsIf([](Dialog&) { return !PrintsInDensity(); })
                    .Help(5450),
                Combo(IDC_NUMBERING_DENSITY, "NME_Density", DOC_FIELD(nNumberingDensity),
                      CapabilityList(&ModelCapabilities::pNME_DensityList))
                    .Label(IDC_NUMBERING_DENSITY_LABEL)
                    .IconItems()
                    .StopIcon(IDC_NUMBERING_DENSITY_STOP)
                    .ShownIf(OffersDensity)
                    .Help(5450),
                Combo(IDC_NUMBERING_PAGES, "NME_PagetoPrint", DOC_FIELD(nNumberingMode),
                      ModelOptions("NME_PagetoPrint"))
                    .Label(IDC_NUMBERING_PAGES_LABEL)
                    .IconItems()
                    .StopIcon(IDC_NUMBERING_PAGES_STOP)
                    .Help(5420),
                // Typing keeps the digits alone; the number is taken at OK. Without the data file's range only 0
                // can be entered.
                Number(IDC_NUMBERING_START, "NME_StartNumber", DOC_FIELD(nNumberingStartNum), GetNumberingValueRange)
                    .Label(IDC_NUMBERING_START_LABEL)
                    .Spinner(IDC_NUMBERING_START_SPINNER)
                    .RangeLabel(IDC_NUMBERING_START_RANGE, "NME_StartNumberRange")
                    .StopIcon(IDC_NUMBERING_START_STOP)
                    .Commits(Commit::AtEnd)
                    .RangeMessage(kMessageNumberRange)
                    .Help(5430),
            },
        .checkAfterDefaults = false,
        .onOpen = FoldMissingLists,
        .onDefaults = CheckTakenDefaults,
        .onAccept = HiddenListsHold,
    };
    return popup;
}

INT_PTR CALLBACK NumberingEditDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(NumberingPopup, window, message, wParam, lParam);
}

INT_PTR OpenNumberingDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_NUMBERING, NumberingEditDlgProc, context);
}

}  // namespace orbelis::ui
