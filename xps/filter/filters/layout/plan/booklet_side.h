// The two halves of one side of a booklet's sheet. Half 0 gets the slot from the front of the booklet, half 1 the one
// from its end.
#pragma once

#include "xps/filter/filters/layout/plan/nup_grid.h"

namespace orbelis::xps {

/// Room between the fold and a page.
struct CellShift {
    double length = 0;
    BindShiftMode mode = BindShiftMode::Auto;
};

class CBookletCellArranger {
public:
    CBookletCellArranger(const LayoutSettings& job, Side side, Resolution resolution);

    const NupGrid& Grid() const { return grid_; }

    CellPlacement PlacementOf(size_t half, CellShift shift) const;
    /// The border around the half.
    Rect FrameOf(size_t half, CellShift shift) const;

private:
    Size AvailableSize(const Rect& content, double gutter) const;
    double CellScale(double gutter) const;
    bool IsBeforeFold(size_t half) const { return grid_.CellOf(half) == GridPoint{}; }
    bool IsStacked() const { return grid_.Rows() > grid_.Columns(); }

    NupGrid grid_;
    Resolution resolution_;
    // Worked out for halves that lie side by side: stacked ones are the same with x and y exchanged.
    PageFrame sheet_;
};

}  // namespace orbelis::xps
