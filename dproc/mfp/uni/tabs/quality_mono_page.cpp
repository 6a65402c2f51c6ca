#include "dproc/mfp/uni/tabs/quality_mono_page.h"

#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/quality.h"

namespace orbelis::ui {
namespace {

using Capabilities = ModelCapabilities;

// A level is chosen while its switch is on, and when there is a choice.
Condition ChoosesLevel(uint8_t DocDMode::*on, OptionTable Capabilities::*levels) {
    return [on, levels](Dialog& page) {
        return page.Settings().*on && OptionList(page.Capabilities().*levels).size() != 1;
    };
}

}  // namespace

const DialogDescriptor& QualityMonoPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_QUALITY_MONO,
        .texts = "Property_6",
        .caption = "Prop_Quality",
        .helpTopic = 6000,
        .logo = 6,
        .rows =
            Rows{
                ResolutionRow(false),
                Check(IDC_SMOOTHING, "Smoothing", DOC_FIELD(bSmoothing)).StopIcon(IDC_SMOOTHING_STOP).Help(6084),
                Combo(IDC_SMOOTHING_LEVEL, "Smoothing_op", DOC_FIELD(nSmoothing),
                      CapabilityList(&Capabilities::pSmoothing_opList))
                    .IconItems()
                    .EnabledIf(ChoosesLevel(&DocDMode::bSmoothing, &Capabilities::pSmoothing_opList))
                    .Help(6084),
                Check(IDC_DRAFT, "Dnst_DraftPrint", DOC_FIELD(bDraftPrint)).StopIcon(IDC_DRAFT_STOP).Help(6083),
                Check(IDC_THINNING, "Thinning", DOC_FIELD(bThinning)).StopIcon(IDC_THINNING_STOP).Help(6085),
                Combo(IDC_THINNING_LEVEL, "Thinning_op", DOC_FIELD(nThinning),
                      CapabilityList(&Capabilities::pThinning_opList))
                    .IconItems()
                    .EnabledIf(ChoosesLevel(&DocDMode::bThinning, &Capabilities::pThinning_opList))
                    .Help(6085),
                PatternRow(),
                CompressionRow(),
                ImageAdjustmentRow(),
                FontsRow(),
            } +
            MonochromeBlackRows(),
        .panes = DocumentPanes(),
        .opening = {.fits = {ResetUnsupportedLayouts}, .checkAfterFits = true},
        // Every row is read when the page is left, and the page is left whatever they hold: a list whose setting it
        // lacks keeps the setting.
        .page = {.validatesOnLeave = false, .readsOnLeave = true},
        .isAvailable = IsTabControlAvailable,
        // The image adjustment and fonts buttons open popups, which lock their own controls.
        .locked =
            LockedWithPanes({IDC_SMOOTHING, IDC_SMOOTHING_LEVEL, IDC_TONER_SAVE, IDC_DRAFT, IDC_RESOLUTION_LABEL,
                             IDC_RESOLUTION, IDC_PATTERN_LABEL, IDC_PATTERN, IDC_COMPRESSION_LABEL, IDC_COMPRESSION,
                             IDC_THINNING, IDC_THINNING_LEVEL, IDC_PRINT_BLACK, IDC_PRINT_BLACK_MODE, IDC_DEFAULTS}),
    };
    return page;
}

}  // namespace orbelis::ui

// Only a monochrome model has this page.
extern "C" INT_PTR CALLBACK Prc_DocQualityMonoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_QUALTY_MFP_M")) return 0;
    return RunDialogMessage(orbelis::ui::QualityMonoPage, window, message, wParam, lParam);
}
