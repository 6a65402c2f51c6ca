#include "common/paper/orientation.h"

namespace orbelis {
namespace {

int Turned(int orientation) {
    return orientation == kOrientationPortrait ? kOrientationLandscape : kOrientationPortrait;
}

bool IsDriverBooklet(const ModelCapabilities& capabilities, const DocDMode& settings) {
    return capabilities.bBookletPrint && IsBookletDuplex(settings.nDuplex);
}

}  // namespace

int EffectiveNup(const DocDMode& settings) {
    return settings.bNup && !IsPosterNup(settings.nNup) ? settings.nNup : 0;
}

SheetOrientation GetNupSheetOrientation(int orientation, const DocDMode& settings) {
    const int nup = EffectiveNup(settings);
    if (nup > kNup16) return SheetOrientation::Unknown;
    const bool turns = nup == kNup2 || nup == kNup6;
    return (orientation == kOrientationPortrait) == turns ? SheetOrientation::Landscape : SheetOrientation::Portrait;
}

SheetOrientation GetSheetOrientationClassCore(const DocDMode& settings) {
    return GetNupSheetOrientation(settings.nOrientation, settings);
}

int GetNupOrientation(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    if (IsDriverBooklet(capabilities, settings)) return Turned(orientation);
    switch (GetNupSheetOrientation(orientation, settings)) {
        case SheetOrientation::Portrait: return kOrientationPortrait;
        case SheetOrientation::Landscape: return kOrientationLandscape;
        default: return orientation;
    }
}

int GetOutputOrientation(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    const int sheet = GetNupOrientation(capabilities, orientation, settings);
    const bool poster = settings.bNup && IsPosterNup(settings.nNup);
    const bool combined =
        settings.bLayout && !poster && EffectiveNup(settings) <= kNup16 && !IsDriverBooklet(capabilities, settings);
    return combined ? Turned(sheet) : sheet;
}

}  // namespace orbelis
