/*
 * Recognises a monochrome printer by its driver's name, or by the UI variant together with a model
 * that is no colour device, and turns the colour choices in the settings to black or grayscale.
 */
#include "common/devmode/mono_driver.h"

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "platform/spooler.h"

namespace orbelis {

bool IsMonoDriver(HANDLE printer) {
    // The comparison is case-sensitive: a name ending in "mono" does not count.
    return printer && DriverNameOf(printer).ends_with(L"Mono");
}

bool ApplyMonoDriverSettings(const ModelCapabilities& capabilities, HANDLE printer, DocDMode& settings) {
    // This test needs no printer, so it also works with a null handle.
    const bool monoModel = IsUiVariantKey("_PRP_QUALTY_MFP_C") && !capabilities.bColorDevice;
    if (!monoModel && !IsMonoDriver(printer)) return false;

    constexpr int kDeviceOverlayBlack = 2;
    settings.DevOvlInfo.DevOvlSurface.nDevOvlColor = kDeviceOverlayBlack;
    settings.DevOvlInfo.DevOvlBack.nDevOvlColor = kDeviceOverlayBlack;
    settings.nHFE_TextColor = kStampColorBlack;
    settings.DateTimePageNo.nPN_PrintNumColor = kStampColorBlack;
    settings.DateTimePageNo.nDT_Color = kStampColorBlack;
    settings.nCPE_SS_Color = kStampColorBlack;
    settings.nCPE_CP_Color = kStampColorBlack;
    settings.nColorMode = kColorModeGrayscale;
    return true;
}

}  // namespace orbelis
