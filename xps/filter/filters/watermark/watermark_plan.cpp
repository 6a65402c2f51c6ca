/*
 * Computes the geometry of a watermark from settings, paper and text measurements. PlanStamp sizes
 * the box, places the glyphs and finds the tile around the turned stamp; PlanWatermark then maps
 * it to the page through a viewbox in stamp coordinates and a viewport in page coordinates. A
 * single stamp maps one tile, while a grid maps the whole page.
 */
#include "xps/filter/filters/watermark/watermark_plan.h"

#include <algorithm>
#include <cmath>

#include "base/exception.h"

namespace orbelis::xps {
namespace {

constexpr double kBoxScale = 1.5;
constexpr double kStrokePerPoint = 0.16;
constexpr double kTileMargin = 16;
constexpr double kMostTiles = 10'000;

// Where the first tile of a row or column begins, at or before the page's edge, when one is centred on `centre`.
double GridStart(double centre, double pitch) {
    // With centre 400 and pitch 300, 850 modulo 300 is 250, which becomes -50. Tiles then start at
    // -50, 250 and so on, and the second is centred on 400.
    const double start = std::fmod(centre + 1.5 * pitch, pitch);
    return start > 0 ? start - pitch : start;
}

void PlanStamp(WatermarkPlan& plan, const WatermarkSettings& settings, const TextMetrics& text) {
    const bool boxed = settings.box != WatermarkBox::None;
    const double scale = boxed ? kBoxScale : 1;
    const auto [width, height] = text.extent;
    plan.stroke = boxed ? kStrokePerPoint * settings.size : 0;
    // The box is never narrower than it is high, which matters for very short texts. A text of 200
    // by 20 gets a box of 300 by 30.
    plan.box = {std::max(width, height) * scale, height * scale};
    // Glyphs are placed by their baseline, so the ascent is added to the top of the centred text.
    plan.glyphOrigin = {(plan.box.width - width) / 2 + text.offset.x,
                        (plan.box.height - height) / 2 + text.ascent + text.offset.y};

    const double rim = plan.stroke * scale / 4;
    const Rect turned =
        RotatedBounds({-rim, -rim, plan.box.width + 2 * rim, plan.box.height + 2 * rim}, -1.0 * settings.angle);
    plan.tile = {turned.x - kTileMargin, turned.y - kTileMargin, turned.width + 2 * kTileMargin,
                 turned.height + 2 * kTileMargin};
}

}  // namespace

WatermarkPlan PlanWatermark(const WatermarkSettings& settings, Resolution resolution, const TextMetrics& text) {
    WatermarkPlan plan{.page = PaperExtent(settings.paper, resolution)};
    Rect area = PrintableRect(settings.paper, resolution);
    if (settings.orientation == Orientation::Landscape) {
        std::swap(plan.page.width, plan.page.height);
        area = {area.y, area.x, area.height, area.width};
    }
    if (plan.page.width <= 0 || plan.page.height <= 0) throw CXDException(E_FAIL);
    PlanStamp(plan, settings, text);

    const Rect& tile = plan.tile;
    const Point centre{area.x + area.width / 2, area.y + area.height / 2};
    // Page coordinates grow downwards while positionY counts upwards, hence the negative divisor.
    const Point shift{settings.positionX / 100.0, settings.positionY / -100.0};
    if (!settings.repeat) {
        plan.viewbox = tile;
        // In an area 800 wide, position 50 puts a tile of 200 at centre + (400 - 200) / 2, so its
        // middle lies 200 right of the centre, halfway to the edge.
        plan.viewport = {centre.x + (shift.x * area.width - tile.width) / 2,
                         centre.y + (shift.y * area.height - tile.height) / 2, tile.width, tile.height};
        return plan;
    }
    // In a grid the shift is a share of the tile, not of the printable area, so a position of 100
    // gives the same grid as 0.
    const Point start{GridStart(centre.x + shift.x * tile.width, tile.width),
                      GridStart(centre.y + shift.y * tile.height, tile.height)};
    const double columns = std::ceil((plan.page.width - start.x) / tile.width);
    const double rows = std::ceil((plan.page.height - start.y) / tile.height);
    // Written as a negation so that a NaN is refused too, and tested before the casts, which are
    // undefined for values beyond int.
    if (!(columns * rows <= kMostTiles)) throw CXDException(E_FAIL);
    plan.columns = static_cast<int>(columns);
    plan.rows = static_cast<int>(rows);
    // Offsets the view so that the first tile, at tile.x in stamp coordinates, lands at start.x on
    // the page.
    plan.viewbox = {tile.x - start.x, tile.y - start.y, plan.page.width, plan.page.height};
    plan.viewport = {0, 0, plan.page.width, plan.page.height};
    return plan;
}

}  // namespace orbelis::xps
