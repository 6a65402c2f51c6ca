/*
 * Boils the settings record down to the few answers that the preview painters branch on, so that
 * they agree on what the sheet is. The functions keep no state; the booklet test comes before the
 * poster test, and the bound side is read from whichever field the model uses.
 */
#include "dproc/mfp/uni/view/preview_facts.h"

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"

namespace orbelis::ui {

bool IsBookletSheet(const DocDMode& settings) {
    return settings.nDuplex == kDuplexBooklet || settings.nDuplex == kDuplexBookletNoReduction;
}

bool IsPosterSheet(const DocDMode& settings) {
    return !IsBookletSheet(settings) && settings.bNup && settings.nNup >= kNupPoster2x2 &&
           settings.nNup <= kNupPoster4x4;
}

// With bNup off the answer is 0 even if nNup still holds a code. PlanWatermark uses the result as
// an index into six grids.
int PreviewNupCode(const DocDMode& settings) {
    // The poster codes lie above kNup16.
    return settings.bNup && settings.nNup <= kNup16 ? settings.nNup : 0;
}

bool IsLayoutOn(const DocDMode& settings) {
    return settings.bLayout && settings.nLayoutMode <= kCombinationRepeatReversedDown;
}

// The left and right reversed modes show their halves on a landscape sheet, the up and down ones
// on an upright sheet.
bool IsLayoutHalfShown(const DocDMode& settings, bool landscape) {
    if (!settings.bLayout) return false;
    switch (settings.nLayoutMode) {
        case kCombinationTwoInOne:
        case kCombinationRepeat: return true;
        case kCombinationRepeatReversedLeft:
        case kCombinationRepeatReversedRight: return landscape;
        case kCombinationRepeatReversedUp:
        case kCombinationRepeatReversedDown: return !landscape;
        default: return false;
    }
}

int GetLayoutClass(const DocDMode& settings) {
    if (!settings.bLayout) return 0;
    switch (settings.nLayoutMode) {
        case kCombinationRepeat: return 1;
        case kCombinationRepeatReversedLeft:
        case kCombinationRepeatReversedUp: return 2;
        case kCombinationRepeatReversedRight:
        case kCombinationRepeatReversedDown: return 3;
        default: return 0;
    }
}

bool HasBookletOrder(const ModelCapabilities& capabilities) {
    return capabilities.bBookletPrint;
}

bool IsBookletBoundRight(const PreviewFacts& facts) {
    return HasBookletOrder(facts.capabilities) ? facts.settings.nBookletOrder == kBookletRight
                                               : facts.settings.nBinding == kBindingRight;
}

// A model without a booklet order never binds at the bottom, whatever nBinding says.
bool IsBookletBoundBottom(const PreviewFacts& facts) {
    return HasBookletOrder(facts.capabilities) && facts.settings.nBookletOrder == kBookletBottom;
}

bool UsesColourPictures(const DocDMode& settings) {
    const int mode = settings.nColorMode;
    // The variant key overrides the colour mode, as it does for the watermark's colour.
    return (mode == 0 || mode == 2 || mode == 3 || mode == 4) && !IsUiVariantKey("_PRP_QUALTY_MFP_M");
}

}  // namespace orbelis::ui
