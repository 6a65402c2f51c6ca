// The bounds of the numbers that the user types or slides, for the current model. Those that the data file gives
// under their own names are read with ModelRange.
#pragma once

#include "common/model/model_context.h"
#include "common/model/model_ranges.h"

namespace orbelis::ui {

// For a row: ModelRange<&ModelRanges::BindShift_Front>.
template <ValueRange ModelRanges::*kRange>
ValueRange ModelRange() {
    return CurrentModel().ranges.*kRange;
}

template <auto kMin, auto kMax>
ValueRange CapabilityRange() {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    return {capabilities.*kMin, capabilities.*kMax};
}

#define CAPABILITY_RANGE(stem) CapabilityRange<&ModelCapabilities::stem##Min, &ModelCapabilities::stem##Max>
inline constexpr auto GetZoomRange = CAPABILITY_RANGE(nZoom);
inline constexpr auto GetCopiesRange = CAPABILITY_RANGE(nCopies);
inline constexpr auto GetFoldPageRange = CAPABILITY_RANGE(nFoldPageFinish);
inline constexpr auto GetDensityRange = CAPABILITY_RANGE(nDnst_Density);
inline constexpr auto GetNumberingValueRange = CAPABILITY_RANGE(nNME_StartNumber);
inline constexpr auto GetPageNumStartPageRange = CAPABILITY_RANGE(nPageNumStartPage);
inline constexpr auto GetPageNumStartNumRange = CAPABILITY_RANGE(nPageNumStartNum);
inline constexpr auto GetPageNumChapterRange = CAPABILITY_RANGE(nPageNumThird);
inline constexpr auto GetCpeStartNumberRange = CAPABILITY_RANGE(nCPE_StartNumber);
#undef CAPABILITY_RANGE

// For colour matching; narrower than the stored ones for one type of colour adjustment.
ValueRange GetBrightnessRange();
ValueRange GetContrastRange();

// For the monochrome adjustment: the bounds cut, towards zero, to multiples of the step.
ValueRange GetBrightnessStepRange(int step);
ValueRange GetContrastStepRange(int step);

}  // namespace orbelis::ui
