#include "common/devmode/public_fields.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "common/devmode/mono_driver.h"
#include "common/paper/binding.h"

namespace orbelis {
namespace {

short DuplexOf(const ModelCapabilities& capabilities, const DocDMode& settings, short current) {
    if (IsBookletDuplex(settings.nDuplex)) return DMDUP_VERTICAL;
    if (settings.nDuplex == kDuplexOneSided) return DMDUP_SIMPLEX;
    if (settings.bMusenToji && !capabilities.bBindingEdge) return DMDUP_VERTICAL;
    if (settings.nDuplex != kDuplexTwoSided) return capabilities.bBindingEdge ? DMDUP_SIMPLEX : current;
    return IsLongEdgeBinding(capabilities, settings.nOrientation, settings) ? DMDUP_VERTICAL : DMDUP_HORIZONTAL;
}

}  // namespace

bool IsPublicDevModeValid(const DEVMODEW* devMode) {
    if (!devMode) return false;
    const auto fits = [&](DWORD field, int64_t value, int least, int greatest = SHRT_MAX) {
        return !(devMode->dmFields & field) || (value >= least && value <= greatest);
    };
    return fits(DM_ORIENTATION, devMode->dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE) &&
           fits(DM_COPIES, devMode->dmCopies, 1) && fits(DM_PAPERLENGTH, devMode->dmPaperLength, 1) &&
           fits(DM_PAPERWIDTH, devMode->dmPaperWidth, 1) && fits(DM_SCALE, devMode->dmScale, 1) &&
           (fits(DM_PRINTQUALITY, devMode->dmPrintQuality, DMRES_HIGH, DMRES_DRAFT) || devMode->dmPrintQuality > 0) &&
           fits(DM_COLOR, devMode->dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR) &&
           fits(DM_DUPLEX, devMode->dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL) &&
           fits(DM_YRESOLUTION, devMode->dmYResolution, 1) &&
           fits(DM_TTOPTION, devMode->dmTTOption, DMTT_BITMAP, DMTT_DOWNLOAD_OUTLINE) &&
           fits(DM_COLLATE, devMode->dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE) &&
           fits(DM_NUP, devMode->dmNup, DMNUP_SYSTEM, DMNUP_ONEUP);
}

void SyncDevModeColor(const ModelCapabilities& capabilities, const DocDMode& settings, DEVMODEW& devMode) {
    const bool grayChosen = capabilities.nColorType == ColorType::Selectable && capabilities.bColorDevice &&
                            !IsMonoVariant() && settings.nColorMode == kColorModeGrayscale;
    devMode.dmColor =
        capabilities.nColorType == ColorType::Monochrome || grayChosen ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
}

bool SyncDevModeDuplex(const ModelCapabilities& capabilities, const DocDMode& settings, DEVMODEW& devMode) {
    const short duplex = DuplexOf(capabilities, settings, devMode.dmDuplex);
    return std::exchange(devMode.dmDuplex, duplex) != duplex;
}

}  // namespace orbelis
