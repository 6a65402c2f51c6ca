// Where some content ends up on its sheet: a transform that grows step by step, and a clip that moves along with it.
// A step that would leave nothing to see, such as a scale of zero, throws CXDException(E_INVALIDARG).
#pragma once

#include <array>

#include "xps/filter/filters/layout/plan/page_frame.h"

namespace orbelis::xps {

using Corners = std::array<Point, 4>;

/// Clockwise from the top left.
Corners CornersOf(const Rect& rect);

class PagePlacement {
public:
    /// Unmoved, and clipped to the frame's content.
    explicit PagePlacement(const PageFrame& frame) : frame_(frame), clip_(CornersOf(frame.content)) {}

    const PageFrame& Frame() const { return frame_; }
    const CMatrix& Transform() const { return transform_; }
    /// In the coordinates of the content, before the transform.
    const Corners& Clip() const { return clip_; }

    void AppendTransform(const CMatrix& next) { transform_.Multiply(next); }
    void Translate(Point offset) { transform_.Translate(offset.x, offset.y); }
    void ScaleAbout(double scale, Point centre);
    void Place(const CellPlacement& cell);
    void Rotate180();
    /// Turns the frame as well: a portrait one clockwise, a landscape one the other way.
    void Rotate90() { Rotate90(frame_.orientation); }
    /// The same, in the direction that a frame of that orientation takes.
    void Rotate90(Orientation direction);

    void SetClipRect(const Rect& rect) { clip_ = CornersOf(rect); }
    /// Cuts off what now lies outside the frame's content.
    void ClipToContent();

private:
    PageFrame frame_;
    CMatrix transform_;
    Corners clip_;
};

}  // namespace orbelis::xps
