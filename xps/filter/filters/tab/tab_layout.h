// Where things stand on a sheet of tab paper, in 1/96 inch. The tabs run down the right edge of the portrait sheet.
#pragma once

#include "xps/filter/filters/tab/tab_settings.h"
#include "xps/filter/framework/text/text_measure.h"

namespace orbelis::xps {

struct TabLayout {
    // On the sheet as it lies
    Size page;
    Rect contentBox;
    Rect contentClip;  ///< keeps the page's own content clear of the tabs
    // On the portrait sheet
    Rect strip;
    Rect tab;
    CMatrix toSheet;
};

/// `position` counts from 1.
TabLayout PlanTabLayout(const TabGroupSettings& group, int position, Orientation orientation, Resolution resolution);

struct TextBlock {
    std::vector<Point> origins;  ///< of the lines
    CMatrix transform;           ///< turns the block and puts it on its tab
};

/// `ascents` are the lines measured without their descent.
TextBlock PlanTextBlock(const TabTextSettings& text, const Rect& tab, std::span<const TextMeasure> lines,
                        std::span<const TextMeasure> ascents);

}  // namespace orbelis::xps
