#include "dproc/mfp/uni/tabs/quality_printer_mono_page.h"

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/quality.h"

namespace orbelis::ui {
namespace {

bool HasDetails(int colorMatch) {
    return colorMatch == kColorMatchIcm || colorMatch == kColorMatchCustom;
}

bool OffersDetails(Dialog& page) {
    const OptionList settings = page.Model().options["ColorSetting"];
    return std::ranges::any_of(settings, [](const OptionRecord& option) { return HasDetails(option.nValue); });
}

// The matching of the system has its details only while the host does not track changes.
bool HasChosenDetails(Dialog& page) {
    const int colorMatch = page.Settings().nColorMatch;
    return colorMatch == kColorMatchCustom || (colorMatch == kColorMatchIcm && !IsChangeTrackingOn(page.Context()));
}

// The details and their icon are there while the list of colour settings offers any.
bool IsAvailable(Dialog& page, int controlId) {
    return controlId == IDC_COLOR_DETAIL || controlId == IDC_COLOR_DETAIL_STOP ||
           IsTabControlAvailable(page, controlId);
}

// The colour matching of each kind of object goes with the colour setting.
void ResetObjectColors(Dialog& page) {
    DocDMode& settings = page.Settings();
    const DocDMode& defaults = page.Defaults().settings;
    settings.ColorImage = defaults.ColorImage;
    settings.ColorChar = defaults.ColorChar;
    settings.ColorGraphics = defaults.ColorGraphics;
}

}  // namespace

const DialogDescriptor& QualityPrinterMonoPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_QUALITY_PRINTER_MONO,
        .texts = "Property_6",
        .caption = "Prop_Quality",
        .helpTopic = 6000,
        .logo = 6,
        .rows =
            Rows{
                ColorSettingRow(),
                ColorDetailRow().ShownIf(OffersDetails).EnabledIf(HasChosenDetails),
                ImageAdjustmentRow(),
                FontsRow(),
                ResolutionRow(false),
                PatternRow(),
                CompressionRow(),
            } +
            MonochromeBlackRows(),
        .panes = DocumentPanes(),
        .opening = {.fits = {ResetUnsupportedLayouts}, .checkAfterFits = true},
        // Every row is read when the page is left, and the page is left whatever they hold: a list whose setting it
        // lacks keeps the setting.
        .page = {.validatesOnLeave = false, .readsOnLeave = true},
        .isAvailable = IsAvailable,
        .onDefaults = ResetObjectColors,
        // The colour detail, image adjustment and fonts buttons open popups, which lock their own controls.
        .locked = LockedWithPanes({IDC_COLOR_SETTING_LABEL, IDC_COLOR_SETTING, IDC_PRINT_BLACK, IDC_PRINT_BLACK_MODE,
                                   IDC_TONER_SAVE, IDC_RESOLUTION_LABEL, IDC_RESOLUTION, IDC_PATTERN_LABEL, IDC_PATTERN,
                                   IDC_COMPRESSION_LABEL, IDC_COMPRESSION, IDC_DEFAULTS}),
    };
    return page;
}

}  // namespace orbelis::ui

// Only a monochrome printer has this page.
extern "C" INT_PTR CALLBACK Prc_DocQualityPrnMonoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_QUALTY_PRN_M")) return 0;
    return RunDialogMessage(orbelis::ui::QualityPrinterMonoPage, window, message, wParam, lParam);
}
