/*
 * Supplies the bounds for brightness and contrast from two sources: the model's stored ranges,
 * narrowed in one case, and the capabilities' limits, cut to a step.
 */
#include "dproc/mfp/uni/frame/value_ranges.h"

#include "common/model/ui_variants.h"

namespace orbelis::ui {
namespace {

ValueRange ColorMatchRange(ValueRange stored) {
    constexpr int kCoarseAdjustment = 3;
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    // Only with one of these two variants, colour adjustment present and the coarse type does -3
    // to 3 replace the stored range.
    const bool colour = IsUiVariantKey("_PRP_QUALTY_MFP_C") || IsUiVariantKey("_PRP_QUALTY_PRN_C");
    return colour && capabilities.bColorAdjust && capabilities.nColorAdjustType == kCoarseAdjustment ? ValueRange{-3, 3}
                                                                                                     : stored;
}

ValueRange InSteps(int min, int max, int step) {
    // Integer division drops the remainder: -50 to 50 in steps of 20 gives -40 to 40. A step of 0
    // would divide by zero, so it leaves the bounds uncut.
    return step == 0 ? ValueRange{min, max} : ValueRange{min / step * step, max / step * step};
}

}  // namespace

ValueRange GetBrightnessRange() {
    return ColorMatchRange(CurrentModel().ranges.brightness);
}

ValueRange GetContrastRange() {
    return ColorMatchRange(CurrentModel().ranges.contrast);
}

ValueRange GetBrightnessStepRange(int step) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    return InSteps(capabilities.nColAdj_BrightnessMin, capabilities.nColAdj_BrightnessMax, step);
}

ValueRange GetContrastStepRange(int step) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    return InSteps(capabilities.nColAdj_ContrastMin, capabilities.nColAdj_ContrastMax, step);
}

}  // namespace orbelis::ui
