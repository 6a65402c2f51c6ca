/*
 * Turns the settings of a page into steps on its PagePlacement. ScaledToOutputPaper makes the
 * placement, and the Apply functions append to its transform, so the order of the calls changes
 * the result. Where binding shrinks the page, the fit is computed afresh from the settings instead
 * of being read from the placement, so that step counts on a page that still lies where the fit
 * put it.
 */
#include "xps/filter/filters/layout/plan/page_adjustments.h"

#include <algorithm>

namespace orbelis::xps {
namespace {

// The printable area of the paper, fitted into that of the output paper.
struct Fit {
    Rect source;
    Rect target;
    double scale;
    Point offset;  // from the corner of `target`
};

// The tighter direction decides the scale, and the room left in the other is halved. A source of
// 800 by 1000 on a target of 400 by 600 gives min(0.5, 0.6) = 0.5 and the offset (0, 50).
Fit FitToOutputPaper(const LayoutSettings& settings, const JobSettings& job) {
    const Rect source = FrameOf(settings.paper.paper, settings.orientation, job.resolution).content;
    const Rect target = OutputFrame(settings, job.resolution).content;
    const double scale = std::min(target.width / source.width, target.height / source.height);
    const Point offset{(target.width - scale * source.width) / 2, (target.height - scale * source.height) / 2};
    return {source, target, job.fullBleed ? 1 : scale, offset};
}

// The sign points from the edge into the sheet, with y growing downwards. Without a binding edge
// nothing moves.
Point AwayFrom(BindingEdge edge, double length) {
    switch (edge) {
        case BindingEdge::Left: return {length, 0};
        case BindingEdge::Right: return {-length, 0};
        case BindingEdge::Top: return {0, length};
        case BindingEdge::Bottom: return {0, -length};
        default: return {};
    }
}

// If the box fills a target of 400 by 600 and the gutter is 40 at the left, the room is 360 wide
// and the scale 0.9. The page becomes 360 by 540 and moves by 40 across and 30 down.
void ShrinkAwayFromGutter(PagePlacement& placement, const Fit& fit, Point gutter) {
    const Rect box{fit.target.x + fit.offset.x, fit.target.y + fit.offset.y, fit.source.width * fit.scale,
                   fit.source.height * fit.scale};
    const Rect room{fit.target.x + std::max(gutter.x, 0.0), fit.target.y + std::max(gutter.y, 0.0),
                    fit.target.width - std::abs(gutter.x), fit.target.height - std::abs(gutter.y)};
    // Capped at 1, so a page that already fits is only centred again. A gutter that takes the
    // whole target leaves no positive scale, and ScaleAbout throws.
    const double scale = std::min({room.width / box.width, room.height / box.height, 1.0});
    placement.ScaleAbout(scale, {box.x, box.y});
    placement.Translate({room.x - box.x + (room.width - box.width * scale) / 2,
                         room.y - box.y + (room.height - box.height * scale) / 2});
}

}  // namespace

PagePlacement ScaledToOutputPaper(const LayoutSettings& settings, const JobSettings& job) {
    const Fit fit = FitToOutputPaper(settings, job);
    const double scale = settings.manualScale ? *settings.manualScale / 100.0 : fit.scale;
    // The share of the source that stays visible each way. At a manual 100 percent where the fit
    // is 0.5, the top left half of the width and height is kept; a manual scale below the fit
    // keeps it all.
    const double kept = std::min(fit.scale / scale, 1.0);
    PagePlacement placement(OutputFrame(settings, job.resolution));
    // Must come before Place, which scales about the corner of the output paper's content: the
    // page's corner has to be there already.
    placement.Translate({fit.target.x - fit.source.x, fit.target.y - fit.source.y});
    placement.Place({scale, fit.offset});
    placement.SetClipRect({fit.source.x, fit.source.y, fit.source.width * kept, fit.source.height * kept});
    placement.ClipToContent();
    return placement;
}

void ApplyBindShift(PagePlacement& placement, const LayoutSettings& settings, const JobSettings& job, BindingEdge edge,
                    Side side) {
    if (!settings.bindShift) return;
    // A poster enlarges the shift along with the page: 20 on a poster of 2 tiles a side is 10
    // here, and 20 again afterwards.
    const Point gutter = AwayFrom(edge, settings.bindShift->Length(side) / settings.nup.TilesPerSide());
    if (settings.bindShift->mode == BindShiftMode::Parallel) {
        placement.Translate(gutter);
    } else {
        ShrinkAwayFromGutter(placement, FitToOutputPaper(settings, job), gutter);
    }
}

void ApplyImageShift(PagePlacement& placement, const LayoutSettings& settings, Side side) {
    placement.Translate(side == Side::Back ? settings.imageShift.back : settings.imageShift.front);
}

void ApplyRotate180(PagePlacement& placement, const LayoutSettings& settings) {
    if (settings.rotate180) placement.Rotate180();
}

PagePlacement PosterTile(PagePlacement page, int tilesPerSide, int column, int row) {
    const Rect content = page.Frame().content;
    // With 2 tiles a side and a content 400 wide, column 1 moves the doubled page left by 400,
    // which brings its right half onto the sheet. The clip is not narrowed here.
    page.Place({static_cast<double>(tilesPerSide), {-column * content.width, -row * content.height}});
    return page;
}

BindingEdge Mirrored(BindingEdge edge) {
    switch (edge) {
        case BindingEdge::Left: return BindingEdge::Right;
        case BindingEdge::Right: return BindingEdge::Left;
        case BindingEdge::Top: return BindingEdge::Bottom;
        case BindingEdge::Bottom: return BindingEdge::Top;
        default: return edge;
    }
}

}  // namespace orbelis::xps
