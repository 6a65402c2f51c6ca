/*
 * Derives dmColor and dmDuplex of a DEVMODE from the private settings and the model's
 * capabilities, and checks the public fields against their ranges. The checks read and change
 * nothing; the two Sync functions overwrite their field whether or not dmFields announces it, and
 * leave dmFields alone.
 */
#include "common/devmode/public_fields.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "common/model/ui_variants.h"
#include "common/paper/binding.h"

namespace orbelis {
namespace {

// The first rule that matches wins, so the order matters: booklet, then one-sided, then
// bMusenToji.
short DuplexOf(const ModelCapabilities& capabilities, const DocDMode& settings, short current) {
    if (IsBookletDuplex(settings.nDuplex)) return DMDUP_VERTICAL;
    if (settings.nDuplex == kDuplexOneSided) return DMDUP_SIMPLEX;
    if (settings.bMusenToji && !capabilities.bBindingEdge) return DMDUP_VERTICAL;
    // For any other value of nDuplex, a model without bBindingEdge keeps what dmDuplex already
    // holds.
    if (settings.nDuplex != kDuplexTwoSided) return capabilities.bBindingEdge ? DMDUP_SIMPLEX : current;
    return IsLongEdgeBinding(capabilities, settings.nOrientation, settings) ? DMDUP_VERTICAL : DMDUP_HORIZONTAL;
}

}  // namespace

bool IsPublicFieldInRange(const DEVMODEW& devMode, DWORD field) {
    const auto fits = [](int64_t value, int least, int greatest = SHRT_MAX) {
        return value >= least && value <= greatest;
    };
    switch (field) {
        case DM_ORIENTATION: return fits(devMode.dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE);
        case DM_COPIES: return fits(devMode.dmCopies, 1);
        case DM_PAPERLENGTH: return fits(devMode.dmPaperLength, 1);
        case DM_PAPERWIDTH: return fits(devMode.dmPaperWidth, 1);
        case DM_SCALE: return fits(devMode.dmScale, 1);
        case DM_PRINTQUALITY:
            // Takes the four named qualities, -4 to -1, or a positive resolution such as 600; 0
            // fails both tests.
            return fits(devMode.dmPrintQuality, DMRES_HIGH, DMRES_DRAFT) || devMode.dmPrintQuality > 0;
        case DM_COLOR: return fits(devMode.dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR);
        case DM_DUPLEX: return fits(devMode.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL);
        case DM_YRESOLUTION: return fits(devMode.dmYResolution, 1);
        case DM_TTOPTION: return fits(devMode.dmTTOption, DMTT_BITMAP, DMTT_DOWNLOAD_OUTLINE);
        case DM_COLLATE: return fits(devMode.dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE);
        case DM_NUP: return fits(devMode.dmNup, DMNUP_SYSTEM, DMNUP_ONEUP);
        default: return true;
    }
}

bool IsPublicDevModeValid(const DEVMODEW* devMode) {
    if (!devMode) return false;
    // Walks the 32 flags from 1 upwards and ends when the top bit is shifted out, leaving 0.
    for (DWORD field = 1; field != 0; field <<= 1) {
        if ((devMode->dmFields & field) && !IsPublicFieldInRange(*devMode, field)) return false;
    }
    return true;
}

void SyncDevModeColor(const ModelCapabilities& capabilities, const DocDMode& settings, DEVMODEW& devMode) {
    const bool grayChosen = capabilities.nColorType == ColorType::Selectable && capabilities.bColorDevice &&
                            !IsMonoVariant() && settings.nColorMode == kColorModeGrayscale;
    // A Monochrome model gets DMCOLOR_MONOCHROME whatever nColorMode says.
    devMode.dmColor =
        capabilities.nColorType == ColorType::Monochrome || grayChosen ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
}

bool SyncDevModeDuplex(const ModelCapabilities& capabilities, const DocDMode& settings, DEVMODEW& devMode) {
    const short duplex = DuplexOf(capabilities, settings, devMode.dmDuplex);
    // The exchange stores the new value and hands back the old one, so storing 2 over 1 answers
    // true and 2 over 2 false.
    return std::exchange(devMode.dmDuplex, duplex) != duplex;
}

}  // namespace orbelis
