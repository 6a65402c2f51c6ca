// The watermark fit: the size at which the watermark is printed at each of the model's resolutions, kept with the
// sheet, and the notice that the watermark does not fit the page.
//
// For each resolution the fit counts down from the watermark's size to the first size at which the text can be laid
// out on the printable area, single or repeated (rotated_text.h), down to 1 point at least; a size that shrank raises
// the notice. Laying out asks whether every character can be measured in the font, which an outline font always
// allows, so in practice the watermark keeps its size. A resolution whose font cannot be made keeps the size it had.
// Every tab that fits watermarks runs this one routine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/model/capabilities/capability_entries.h"
#include "common/records/doc_dmode.h"
#include "common/records/watermark_record.h"

namespace orbelis::ui {

class Dialog;

// One size in points for each entry of the model's resolution list; zero for one not fitted yet. Per sheet.
struct WatermarkSizes {
    std::vector<uint16_t> sizes;
};

// The paper that a watermark is fitted to: its printable size in tenths of a millimetre, and the settings' resolution.
struct WatermarkPaper {
    int width = 0, height = 0;
    int resolutionX = 0, resolutionY = 0;
};

// The printable area and resolution of the settings.
WatermarkPaper WatermarkPaperOf(const DocDMode& settings);

// The notice of a watermark that had to shrink: the resolution and the size at it.
using WatermarkNotice = std::pair<int, int>;

// Fits `watermark` at each resolution into `sizes`, which takes one entry for each resolution. The notice is that of
// the first resolution that shrank and whose vertical resolution is the paper's.
std::optional<WatermarkNotice> FitWatermarkSizes(const WatermarkRecord& watermark, const WatermarkPaper& paper,
                                                 std::span<const ResolutionEntry> resolutions,
                                                 std::vector<uint16_t>& sizes);

// The fit of the page's sheet after the watermark or the resolution changed: the notice is cleared, and with the
// watermark on the sizes are fitted and the notice set. With it off, `fillWhenOff` gives every resolution the
// watermark's size, as a change of the resolution does; otherwise the sizes stay.
void FitPageWatermark(Dialog& page, bool fillWhenOff);

}  // namespace orbelis::ui
