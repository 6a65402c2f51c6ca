// A sheet of paper as it lies before the reader. Lengths are in 1/96 inch.
#pragma once

#include "xps/filter/filters/layout/settings/layout_settings.h"
#include "xps/filter/framework/markup/geometry.h"

namespace orbelis::xps {

struct PageFrame {
    Size size;
    Rect content;  // what the device can print on
    Orientation orientation = Orientation::Portrait;

    PageFrame Turned() const {
        return {
            {size.height, size.width}, {content.y, content.x, content.height, content.width}, Opposite(orientation)};
    }
    PageFrame TurnedTo(Orientation wanted) const { return wanted == orientation ? *this : Turned(); }
};

inline PageFrame FrameOf(const PaperSizeInfo& paper, Orientation orientation, Resolution resolution) {
    return PageFrame{PaperExtent(paper, resolution), PrintableRect(paper, resolution)}.TurnedTo(orientation);
}

inline PageFrame OutputFrame(const LayoutSettings& settings, Resolution resolution) {
    return FrameOf(settings.paper.output, settings.orientation, resolution);
}

/// Where lines are drawn, so that their whole width is still printed.
inline Rect DeflateRectByDots(const Rect& rect, Resolution resolution) {
    const double inset = DotsToDip(2, resolution);
    return {rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset};
}

/// A page is scaled about the corner of its content, and then moved.
struct CellPlacement {
    double scale = 1;
    Point offset;
};

}  // namespace orbelis::xps
