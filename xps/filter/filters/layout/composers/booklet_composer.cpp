#include "xps/filter/filters/layout/composers/booklet_composer.h"

#include "xps/filter/filters/layout/composers/page_markup.h"

namespace orbelis::xps {

CBookletSheetComposer::CBookletSheetComposer(const CBookletCellArranger& arranger, bool border, Resolution resolution)
    : CPageComposer(PagePlacement(arranger.Grid().Sheet())),
      arranger_(arranger),
      halves_(arranger.Grid(), resolution),
      border_(border) {}

void CBookletSheetComposer::AddPageComposer(std::unique_ptr<CPageComposer> half, CellShift shift,
                                            std::optional<NupBorder> nupBorder) {
    const size_t index = halves_.Count();
    halves_.AddCell(std::move(half), arranger_.PlacementOf(index, shift), nupBorder);
    frames_.push_back(arranger_.FrameOf(index, shift));
}

void CBookletSheetComposer::WriteBody(CMarkupWriter& out) const {
    StartCanvas(out, Placement());
    halves_.WriteBody(out);
    if (border_) {
        for (const Rect& frame : frames_) {
            StartStroke(out, L"#FF000000", kBorderThickness);
            out.Attribute(L"Data", Outline(CornersOf(frame))).EndElement();
        }
    }
    out.EndElement();
}

}  // namespace orbelis::xps
