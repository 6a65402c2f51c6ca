#include "xps/filter/filters/layout/plan/booklet_side.h"

#include <algorithm>

namespace orbelis::xps {
namespace {

// On the outside of a sheet that is bound at the left or the top, the earlier page comes after the fold.
NupLayout HalvesLayout(BookletBinding binding, Side side) {
    const bool boundAtStart = binding == BookletBinding::Left || binding == BookletBinding::Top;
    return {NupType::Up2, boundAtStart == (side == Side::Back) ? NupOrder::LeftToRight : NupOrder::RightToLeft};
}

// The output paper as the job lies, turned for the halves. Taken as stored, the paper of a landscape job would be
// turned once too often, and the halves would come out at a third of their size on a sheet that the ticket calls
// portrait.
PageFrame SheetFrame(const LayoutSettings& job, Resolution resolution) {
    const PageFrame paper = OutputFrame(job, resolution);
    return job.nup.IsSidewaysNup() ? paper : paper.Turned();
}

// What the shift takes from the half.
double Gutter(CellShift shift) {
    return shift.mode == BindShiftMode::Auto ? shift.length : 0;
}

// How far it pushes the page towards the edge of the sheet.
double Push(CellShift shift) {
    return shift.length - Gutter(shift);
}

}  // namespace

CBookletCellArranger::CBookletCellArranger(const LayoutSettings& job, Side side, Resolution resolution)
    : grid_(HalvesLayout(job.duplex.bookletBinding, side), SheetFrame(job, resolution)),
      resolution_(resolution),
      sheet_(grid_.Sheet().TurnedTo(Orientation::Landscape)) {}

// The page's content is centred in the room of its half, each way by its own margins: on a turned sheet the margin
// across the page is not the sheet's across.
CellPlacement CBookletCellArranger::PlacementOf(size_t half, CellShift shift) const {
    const double scale = CellScale(Gutter(shift));
    const Size available = AvailableSize(sheet_.content, Gutter(shift));
    const Rect content = sheet_.Turned().content;
    const double edge = std::max(sheet_.content.x, sheet_.content.y);  // where the room of the halves begins
    const double start = IsBeforeFold(half) ? -Push(shift) : sheet_.size.width / 2 - edge + shift.length;
    const double x = start + edge - content.x + (available.width - content.width * scale) / 2;
    const double y = edge - content.y + (available.height - content.height * scale) / 2;
    return {scale, IsStacked() ? Point{y, x} : Point{x, y}};
}

Rect CBookletCellArranger::FrameOf(size_t half, CellShift shift) const {
    const Rect area = DeflateRectByDots(sheet_.content, resolution_);
    const double available = AvailableSize(area, Gutter(shift)).width;
    const double width = shift.mode == BindShiftMode::Auto ? available : area.width / 2;
    const double height = area.height * CellScale(Gutter(shift)) / CellScale(0);
    const double edge = std::max(area.x, area.y);  // where the room of the halves begins, as for the pages
    const double x = IsBeforeFold(half) ? edge - Push(shift) : sheet_.size.width - edge - available + Push(shift);
    const double y = area.y + (area.height - height) / 2;
    return IsStacked() ? Rect{y, x, height, width} : Rect{x, y, width, height};
}

// A gutter that would leave nothing of the half is ignored.
Size CBookletCellArranger::AvailableSize(const Rect& content, double gutter) const {
    const double margins = 2 * std::max(content.x, content.y);
    const double half = (sheet_.size.width - margins) / 2;
    return {gutter < half ? half - gutter : half, sheet_.size.height - margins};
}

double CBookletCellArranger::CellScale(double gutter) const {
    const Size available = AvailableSize(sheet_.content, gutter);
    const Size page = sheet_.Turned().size;
    return std::min(available.width / page.width, available.height / page.height);
}

}  // namespace orbelis::xps
