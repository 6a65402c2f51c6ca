// What the settings do to a placement: scaling to the output paper, the room for binding, and the shifts and turns.
#pragma once

#include "xps/filter/filters/layout/plan/page_placement.h"

namespace orbelis::xps {

/// A page on its output paper, fitted or scaled by hand. What a manual scale pushes out of the fitted area is cut off.
PagePlacement ScaledToOutputPaper(const LayoutSettings& settings, const JobSettings& job);

/// Makes room at `edge`. For a poster this comes before the page is enlarged.
void ApplyBindShift(PagePlacement& placement, const LayoutSettings& settings, const JobSettings& job, BindingEdge edge,
                    Side side);
void ApplyImageShift(PagePlacement& placement, const LayoutSettings& settings, Side side);
void ApplyRotate180(PagePlacement& placement, const LayoutSettings& settings);

/// The piece of the page that a poster shows on one sheet.
PagePlacement PosterTile(PagePlacement page, int tilesPerSide, int column, int row);

BindingEdge Mirrored(BindingEdge edge);

}  // namespace orbelis::xps
