// Where a watermark goes on its page, in 1/96 inch. The stamp is the text with its box, upright at the origin; a tile
// is the room that the turned stamp takes.
#pragma once

#include "xps/filter/filters/watermark/watermark_settings.h"

namespace orbelis::xps {

struct TextMetrics {
    Size extent;
    double ascent = 0;
    Point offset;
};

struct WatermarkPlan {
    Size page;
    Point glyphOrigin;
    Size box;
    double stroke = 0;
    Rect tile;
    int columns = 1;
    int rows = 1;
    Rect viewbox;
    Rect viewport;
};

/// Throws CXDException(E_FAIL) for a paper without a size, or one so large that its grid would know no end.
WatermarkPlan PlanWatermark(const WatermarkSettings& settings, Resolution resolution, const TextMetrics& text);

}  // namespace orbelis::xps
