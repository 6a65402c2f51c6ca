// One side of a booklet's sheet: two halves, each a page, an N-up sheet or blank.
#pragma once

#include <memory>
#include <vector>

#include "xps/filter/filters/layout/composers/sheet_composer.h"
#include "xps/filter/filters/layout/plan/booklet_side.h"

namespace orbelis::xps {

class CBookletSheetComposer final : public CPageComposer {
public:
    CBookletSheetComposer(const LayoutSettings& job, Side side, Resolution resolution)
        : CBookletSheetComposer(CBookletCellArranger(job, side, resolution), job.duplex.bookletBorder, resolution) {}

    void AddPageComposer(std::unique_ptr<CPageComposer> half, CellShift shift, std::optional<NupBorder> nupBorder);
    void AddBlankCell() { halves_.AddBlankCell(); }
    bool IsBlankSheet() const { return frames_.empty(); }

    void WriteBody(CMarkupWriter& out) const override;
    void CopyResourcesTo(IFixedPage& page) const override { halves_.CopyResourcesTo(page); }

private:
    CBookletSheetComposer(const CBookletCellArranger& arranger, bool border, Resolution resolution);

    CBookletCellArranger arranger_;
    CSheetComposer halves_;
    bool border_;
    std::vector<Rect> frames_;  // of the halves that are not blank
};

}  // namespace orbelis::xps
