// VELDRW_S: the icons of the custom tab, its button and its customise dialog, each drawn in 16 units.
#include "resources/icon_ids.h"
#include "tools/pictures/library_pictures.h"
#include "tools/pictures/shapes.h"

namespace orbelis::pictures {
namespace {

// A dialog page behind its tab.
void TabPage(Canvas& canvas) {
    // The tab reaches down to row 4, where the page begins, so that the two outlines overlap.
    canvas.Box({1, 1, 7, 4}, Ink::Button, Ink::Outline);
    canvas.Box({1, 4, 14, 11}, Ink::White, Ink::Outline);
    // Opens the tab into the page: it wipes the shared outline in row 4 between the tab's sides,
    // columns 2 to 6. It has to follow both boxes.
    canvas.Fill({2, 4, 5, 1}, Ink::White);
    canvas.Fill({3, 7, 6, 1}, Ink::TextLine);
    canvas.Fill({3, 9, 5, 1}, Ink::TextLine);
    canvas.Fill({3, 11, 6, 1}, Ink::TextLine);
}

// Two columns of the custom tab, one of them lit.
void Columns(Canvas& canvas, bool left) {
    for (const int column : {0, 1}) {
        // True for the column that was asked for: with left false, column 1 gives false == false
        // and is lit.
        const bool lit = (column == 0) == left;
        const Rect place{1 + 7 * column, 2, 7, 12};
        canvas.Box(place, lit ? Ink::Screen : Ink::White, lit ? Ink::Info : Ink::Outline);
        for (int row = 0; row < 4; ++row)
            canvas.Fill({place.x + 2, place.y + 2 + 2 * row, 3, 1}, lit ? Ink::Info : Ink::TextLine);
    }
}

}  // namespace

void AddDialogIcons(PictureSet& set) {
    set.Icon(resource_icons::kCustomTab, [](Canvas& canvas) {
        TabPage(canvas);
        // Ten corners, tips and notches in turn. The star follows the page, whose white box would
        // otherwise cover it.
        canvas.Polygon({{12, 5.5},
                        {13.2, 8.4},
                        {16, 8.6},
                        {13.8, 10.5},
                        {14.6, 13.5},
                        {12, 11.8},
                        {9.4, 13.5},
                        {10.2, 10.5},
                        {8, 8.6},
                        {10.8, 8.4}},
                       Ink::Notice);
    });
    // Up and down use the same two ends in opposite order; the order of the points gives the
    // direction.
    set.Icon(resource_icons::kMoveUp, [](Canvas& canvas) { Arrow(canvas, {8, 14.5}, {8, 1.5}, 4, 6); });
    set.Icon(resource_icons::kMoveDown, [](Canvas& canvas) { Arrow(canvas, {8, 1.5}, {8, 14.5}, 4, 6); });
    set.Icon(resource_icons::kMoveRight, [](Canvas& canvas) { Arrow(canvas, {1.5, 8}, {14.5, 8}, 4, 6); });
    // Two thinner arrows in opposite directions, in rows 5 and 11, so that both fit into 16 units.
    set.Icon(resource_icons::kSwapColumns, [](Canvas& canvas) {
        Arrow(canvas, {1, 5}, {15, 5}, 2, 4);
        Arrow(canvas, {15, 11}, {1, 11}, 2, 4);
    });
    set.Icon(resource_icons::kInLeftColumn, [](Canvas& canvas) { Columns(canvas, true); });
    set.Icon(resource_icons::kInRightColumn, [](Canvas& canvas) { Columns(canvas, false); });
    set.Icon(resource_icons::kCustomise, [](Canvas& canvas) {
        TabPage(canvas);
        // A pencil across the page.
        canvas.Polygon({{15.5, 6}, {16, 7.5}, {9, 14.5}, {7.5, 14}}, Ink::Orange);
        // The tip shares two corners with the shaft, which leaves no gap between them.
        canvas.Polygon({{7.5, 14}, {9, 14.5}, {6.5, 15.5}}, Ink::Outline);
    });
}

}  // namespace orbelis::pictures
