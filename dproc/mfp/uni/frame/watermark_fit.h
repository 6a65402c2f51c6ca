// The watermark fit: the size at which the watermark is printed at each of the model's resolutions, kept with the
// sheet, and the notice that the watermark does not fit the page.
//
// The layout test behind the fit looks only at whether each character of the text can be measured in the
// watermark's font, which no size changes: so the watermark's own size is the answer for every resolution whose font
// can be made, whether the test passes or not, and the fit never shrinks a size nor raises the notice. A resolution
// whose font cannot be made keeps the size it had. Every tab that fits watermarks runs this one routine.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/model/capabilities/capability_entries.h"
#include "common/records/watermark_record.h"

namespace orbelis::ui {

class Dialog;

// One size in points for each entry of the model's resolution list; zero for one not fitted yet. Per sheet.
struct WatermarkSizes {
    std::vector<uint16_t> sizes;
};

// Fits `watermark` at each resolution into `sizes`, which takes one entry for each resolution.
void FitWatermarkSizes(const WatermarkRecord& watermark, std::span<const ResolutionEntry> resolutions,
                       std::vector<uint16_t>& sizes);

// The fit of the page's sheet after the watermark or the resolution changed: the notice is cleared, and with the
// watermark on the sizes are fitted. With it off, `fillWhenOff` gives every resolution the watermark's size, as a
// change of the resolution does; otherwise the sizes stay.
void FitPageWatermark(Dialog& page, bool fillWhenOff);

}  // namespace orbelis::ui
