/*
 * Carries out the steps of a placement on its transform, its frame and its clip. Each step is
 * appended after the earlier ones and so works in sheet coordinates, while the clip stays in those
 * of the content. ClipToContent therefore has to go through the transform and back.
 */
#include "xps/filter/filters/layout/plan/page_placement.h"

#include <algorithm>

#include "base/exception.h"

namespace orbelis::xps {
namespace {

// Exact, where sines and cosines would leave "-0.000000" in the markup.
constexpr CMatrix kClockwise{0, 1, -1, 0};
constexpr CMatrix kHalfTurn{-1, 0, 0, -1};
constexpr CMatrix kAnticlockwise{0, -1, 1, 0};

// Takes opposite corners in either order, as a turn can exchange them.
Rect Between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {x, y, std::max(0.0, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0.0, std::min(a.y + a.height, b.y + b.height) - y)};
}

}  // namespace

Corners CornersOf(const Rect& rect) {
    const double right = rect.x + rect.width;
    const double bottom = rect.y + rect.height;
    return {{{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}};
}

void PagePlacement::ScaleAbout(double scale, Point centre) {
    // Written this way round so that NaN is refused too.
    if (!(scale > 0)) throw CXDException(E_INVALIDARG);
    AppendTransform({scale, 0, 0, scale, (1 - scale) * centre.x, (1 - scale) * centre.y});
}

void PagePlacement::Place(const CellPlacement& cell) {
    ScaleAbout(cell.scale, {frame_.content.x, frame_.content.y});
    Translate(cell.offset);
}

void PagePlacement::Rotate180() {
    // The half turn about the origin leaves the sheet at negative coordinates; the shift by its
    // full size brings it back.
    transform_.Multiply(kHalfTurn).Translate(frame_.size.width, frame_.size.height);
}

void PagePlacement::Rotate90(Orientation direction) {
    if (direction == Orientation::Portrait) {
        transform_.Multiply(kClockwise).Translate(frame_.size.height, 0);
    } else {
        transform_.Multiply(kAnticlockwise).Translate(0, frame_.size.width);
    }
    // Last, because the shifts above need the size from before the turn.
    frame_ = frame_.Turned();
}

void PagePlacement::ClipToContent() {
    const auto back = transform_.Inverse();
    if (!back) throw CXDException(E_INVALIDARG);
    // Two corners are enough as long as the transform keeps the sides parallel to the axes.
    const Rect onSheet = Between(transform_.Transform(clip_[0]), transform_.Transform(clip_[2]));
    SetClipRect(IntersectRects(onSheet, frame_.content));
    for (Point& corner : clip_) corner = back->Transform(corner);
}

}  // namespace orbelis::xps
