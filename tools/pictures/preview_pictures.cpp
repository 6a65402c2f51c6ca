// VELDRW_R: the page preview and its marks. Every size follows from one page area of 96 x 132 (landscape 132 x 96);
// the content, frames and dividers fill 88 x 124 of it, the marks lie along its inside edges.
#include <cmath>
#include <string>

#include "resources/pane_bitmap_ids.h"
#include "tools/pictures/library_pictures.h"
#include "tools/pictures/shapes.h"

namespace orbelis::pictures {
namespace {

using namespace bitmaps;

// How far the shadow reaches beyond the paper, in pixels. Sheets and posters make their canvas
// larger by this much both ways, or the shadow would be cut off.
constexpr int kShadow = 4;

// Width and height, swapped for the other orientation.
struct Size {
    int width, height;

    Size Turned(bool turn) const { return turn ? Size{height, width} : *this; }
};
// These are landscape sizes; Turned(!landscape) gives the size for either orientation. The content
// is 8 smaller than the area both ways, which leaves 4 pixels on each side when it is centred.
constexpr Size kArea{132, 96}, kContent{124, 88}, kInside{130, 94};

void AddBackground(PictureSet& set) {
    set.Bitmap(kPreviewTile, 16, 16, [](Canvas& canvas) {
        canvas.Fill({0, 0, 16, 16}, Ink::Tile);
        // Two diagonals, 8 rows apart. The remainder wraps them at the tile's edge, so that they
        // run on unbroken when tiles are laid side by side: at i = 13 the first one is back at row
        // 0.
        for (int i = 0; i < 16; ++i) {
            canvas.Dot(i, (i + 3) % 16, Ink::Grain);
            canvas.Dot(i, (i + 11) % 16, Ink::Grain);
        }
    });
}

// The paper with its shadow at the right and bottom.
void ShadowedSheet(Canvas& canvas, Size paper) {
    // The shadow has the size of the paper and is drawn first; the paper then covers all but a
    // strip of kShadow pixels at the right and bottom. The top right and bottom left corners of
    // the canvas stay clear.
    canvas.Fill({kShadow, kShadow, paper.width, paper.height}, Ink::Shadow);
    canvas.Box({0, 0, paper.width, paper.height}, Ink::Paper, Ink::PaperEdge);
}

void AddSheets(PictureSet& set) {
    for (const bool landscape : {false, true}) {
        const Size paper = kArea.Turned(!landscape);
        set.Pair(landscape ? kSheetLandscape : kSheetPortrait, paper.width + kShadow, paper.height + kShadow,
                 [=](Canvas& canvas) { ShadowedSheet(canvas, paper); });
    }
    // A book seen from above: its cover, and the glued spine in front.
    const auto book = [](Size cover, Rect spine, Rect edge) {
        // Returns a drawing that keeps its own copies of the three rectangles, so one recipe
        // serves all the books below. Cover and spine must together fill the size given to Pair:
        // 132 + 30 = 162.
        return [=](Canvas& canvas) {
            canvas.Box({0, 0, cover.width, cover.height}, Ink::Paper, Ink::PaperEdge);
            canvas.Box(spine, Ink::Spine, Ink::PaperEdge);
            // The binding lines follow the long side of the spine, one every 6 pixels across its
            // short side. A spine 30 thick gets four, at 6, 12, 18 and 24, and the ends stay 2
            // pixels clear of its outline.
            const bool across = spine.width > spine.height;
            for (int line = 6; line < (across ? spine.height : spine.width); line += 6) {
                canvas.Fill(across ? Rect{spine.x + 2, spine.y + line, spine.width - 4, 1}
                                   : Rect{spine.x + line, spine.y + 2, 1, spine.height - 4},
                            Ink::Binding);
            }
            // An empty rectangle leaves the edge out. Where it is given, the picture is 10 wider,
            // 106 for a cover of 96, and the spine is widened to match.
            if (edge.width > 0) canvas.Box(edge, Ink::Cover, Ink::PaperEdge);
        };
    };
    set.Pair(kBoundBookLandscape, 162, 96, book({132, 96}, {132, 0, 30, 96}, {}));
    set.Pair(kBoundBookPortrait, 96, 162, book({96, 132}, {0, 132, 96, 30}, {}));
    set.Pair(kBoundBookPortraitEdge, 106, 162, book({96, 132}, {0, 132, 106, 30}, {96, 0, 10, 132}));

    for (const bool marginLine : {false, true}) {
        for (const bool landscape : {false, true}) {
            for (int tiles = 2; tiles <= 4; ++tiles) {
                const Size paper = kArea.Turned(!landscape);
                // The last index starts at 0 for two tiles, so the range of the tiles loop and the
                // table must change together.
                set.Pair(kPosters[marginLine][landscape][tiles - 2], paper.width + kShadow, paper.height + kShadow,
                         [=](Canvas& canvas) {
                             ShadowedSheet(canvas, paper);
                             for (int i = 0; i < tiles; ++i) {
                                 // The far edges of tile i in both directions. Multiplying before
                                 // dividing keeps rounding from adding up, and the last tile ends
                                 // exactly at the paper's edge: 132 in four gives 33, 66, 99 and
                                 // 132.
                                 const int right = paper.width * (i + 1) / tiles,
                                           bottom = paper.height * (i + 1) / tiles;
                                 // The last tile has no seam, since its far side is the edge of
                                 // the paper. The others run from 1 to one pixel short of the end,
                                 // so that they leave the paper's outline whole.
                                 if (i + 1 < tiles) {
                                     canvas.Fill({right, 1, 1, paper.height - 2}, Ink::Seam);
                                     canvas.Fill({1, bottom, paper.width - 2, 1}, Ink::Seam);
                                 }
                                 if (marginLine) {
                                     canvas.Dashes(right - 4, 1, paper.height - 2, false, Ink::MarginLine);
                                     canvas.Dashes(1, bottom - 4, paper.width - 2, true, Ink::MarginLine);
                                 }
                             }
                         });
            }
        }
    }
}

// The printed content: small pages, each upright in its cell of the grid.
struct Grid {
    int columns, rows;
};

// nup is an index from 0 to 5, not a number of pages: it stands for 1, 2, 4, 6, 9 and 16 pages.
// The table is for wide areas, and a tall one swaps columns and rows. Index 3 gives 3 x 2 on a
// wide area and 2 x 3 on a tall one.
Grid GridOf(int nup, bool wide) {
    constexpr Grid kGrids[] = {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 4}};
    const Grid grid = kGrids[nup];
    return wide ? grid : Grid{grid.rows, grid.columns};
}

// Draws from the outside in and leaves out what does not fit: first the chart, then the text as
// well. Without colour the same shapes are drawn in greys, so both versions have the same layout.
void SmallPage(Canvas& canvas, const Rect& page, bool colour) {
    canvas.Box(page, Ink::Paper, Ink::Case);
    // The margin is a tenth of the width. The lower limit of 1 matters for pages under 10 pixels
    // wide, where the division gives 0 and the title would touch the outline.
    const Rect inside = page.Inset(std::max(1, page.width / 10));
    const int title = std::max(1, inside.height / 9);
    canvas.Fill({inside.x, inside.y, inside.width * 2 / 3, title}, colour ? Ink::PageTitle : Ink::Dark);
    // A page tall enough keeps its foot clear for the page number that the preview puts there.
    const int foot = page.height >= 40 ? 11 : 0;
    // The text begins one pixel below the title. On a small page the height can come out tiny or
    // negative, which the next test catches before anything is drawn in it.
    const Rect text{inside.x, inside.y + title + 1, inside.width, inside.height - title - 1 - foot};
    if (text.height < 3) return;
    TextLines(canvas, text);
    if (text.width < 8 || text.height < 8) return;
    // A small chart at the bottom right.
    const int bar = std::max(1, text.width / 10), base = text.Bottom();
    // The chart is four bars wide and a third of the text high: bar, gap, bar, gap. For a text of
    // 70 x 60 a bar is 7 wide and the chart 28 x 20.
    const Rect chart{text.Right() - 4 * bar, base - text.height / 3, 4 * bar, text.height / 3};
    // Wipes out the text lines under the chart, which would otherwise show between the bars.
    canvas.Fill(chart, Ink::Paper);
    // The left bar starts a third lower than the right one, and both end at the foot of the text.
    // In a chart 20 high they are 14 and 20 high.
    canvas.Fill({chart.x, chart.y + chart.height / 3, bar, chart.height - chart.height / 3},
                colour ? Ink::Chart : Ink::Dark);
    canvas.Fill({chart.x + 2 * bar, chart.y, bar, chart.height}, colour ? Ink::Green : Ink::Shadow);
}

void PageGrid(Canvas& canvas, const Rect& area, int nup, bool colour) {
    // The shape of the area picks the grid, not the orientation of the sheet. Half of a landscape
    // spread is taller than wide, so its two pages lie one above the other.
    const Grid grid = GridOf(nup, area.width > area.height);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Both edges are worked out from the whole width, so neighbours meet exactly and the
            // rounding is spread out. A width of 88 in three columns has its edges at 0, 29, 58
            // and 88, so the last column is one pixel wider.
            const int left = area.x + area.width * column / grid.columns,
                      right = area.x + area.width * (column + 1) / grid.columns;
            const int top = area.y + area.height * row / grid.rows,
                      bottom = area.y + area.height * (row + 1) / grid.rows;
            SmallPage(canvas, Rect{left, top, right - left, bottom - top}.Inset(1), colour);
        }
    }
}

// Rows 2-7 of the table: two pages of one sheet, one of them perhaps upside down (0 none, 1 the first, 2 the second).
struct SheetRow {
    bool landscape;
    bool spread;
    int turned;
};
// The position in this table is the row index of kPageImages, so the order must not change. Rows 0
// and 1 are single pages, 2 and 3 plain spreads, 4 to 7 spreads with one page turned.
constexpr SheetRow kRows[] = {{true, false, 0}, {false, false, 0}, {true, true, 0},  {false, true, 0},
                              {true, true, 1},  {true, true, 2},   {false, true, 1}, {false, true, 2}};

void PageContent(Canvas& canvas, const Rect& area, const SheetRow& row, int nup, bool colour) {
    if (!row.spread) {
        PageGrid(canvas, area, nup, colour);
        return;
    }
    const bool sideBySide = area.width > area.height;
    // The second half takes what the division leaves over, so the two always fill the area. The
    // enlarged landscape content is 165 wide and splits into 82 and 83.
    const Rect halves[] = {sideBySide ? Rect{area.x, area.y, area.width / 2, area.height}
                                      : Rect{area.x, area.y, area.width, area.height / 2},
                           sideBySide
                               ? Rect{area.x + area.width / 2, area.y, area.width - area.width / 2, area.height}
                               : Rect{area.x, area.y + area.height / 2, area.width, area.height - area.height / 2}};
    for (int half = 0; half < 2; ++half) {
        PageGrid(canvas, halves[half], nup, colour);
        // Turning works on pixels already drawn, so it has to follow the PageGrid of the same
        // half. The other half is not touched.
        if (row.turned == half + 1) canvas.Turn(halves[half]);
    }
}

void AddPageImages(PictureSet& set) {
    for (const bool colour : {false, true}) {
        for (int nup = 0; nup < 6; ++nup) {
            for (int row = 0; row < 8; ++row) {
                const SheetRow& sheet = kRows[row];
                const Size fit = kContent.Turned(!sheet.landscape);
                // Three ids for each combination, in the order fit, above the fit, below the fit.
                // The three calls below rely on it.
                const int* ids = kPageImages[colour][nup][row];
                set.Bitmap(ids[0], fit.width, fit.height, [=](Canvas& canvas) {
                    PageContent(canvas, {0, 0, fit.width, fit.height}, sheet, nup, colour);
                });
                // Above the fit the content is larger than the page and cut at its edges.
                const Size above = Size{132, 96}.Turned(!sheet.landscape);
                set.Bitmap(ids[1], above.width, above.height, [=](Canvas& canvas) {
                    // Drawn a quarter larger on a canvas of its own, 165 x 120 for a page of 132 x
                    // 96, and only the top left part is copied. Drawing straight into the small
                    // canvas would fit the pages to it and cut nothing.
                    Canvas larger(above.width * 5 / 4, above.height * 5 / 4);
                    PageContent(larger, {0, 0, larger.Width(), larger.Height()}, sheet, nup, colour);
                    for (int y = 0; y < above.height; ++y) {
                        for (int x = 0; x < above.width; ++x) canvas.Dot(x, y, larger.At(x, y));
                    }
                });
                const Size below = Size{100, 72}.Turned(!sheet.landscape);
                set.Bitmap(ids[2], below.width, below.height, [=](Canvas& canvas) {
                    PageContent(canvas, {0, 0, below.width, below.height}, sheet, nup, colour);
                });
            }
        }
    }
}

// The two frames of a sheet of two pages, 60 x 88 with 4 between, or one above the other.
std::pair<Rect, Rect> SpreadHalves(bool landscape) {
    const Rect first = landscape ? Rect{0, 0, 60, 88} : Rect{0, 0, 88, 60};
    // The step of 64 is the 60 of a frame plus the gap of 4. Two frames then end at 64 + 60 = 124,
    // the long side of kContent.
    return {first, landscape ? first.Moved(64, 0) : first.Moved(0, 64)};
}

void Dividers(Canvas& canvas, const Rect& area, int nup) {
    // Uses the same grid and the same division as PageGrid, so over an equal area each line falls
    // on the border between two cells. Both must change together.
    const Grid grid = GridOf(nup, area.width > area.height);
    // Starts at 1, as the outer border belongs to the frame. A grid of one column or one row gets
    // no line in that direction.
    for (int column = 1; column < grid.columns; ++column) {
        canvas.Dashes(area.x + area.width * column / grid.columns, area.y, area.height, false, Ink::Divider);
    }
    for (int row = 1; row < grid.rows; ++row) {
        canvas.Dashes(area.x, area.y + area.height * row / grid.rows, area.width, true, Ink::Divider);
    }
}

void AddFramesAndNumbers(PictureSet& set) {
    for (const bool landscape : {true, false}) {
        const Size content = kContent.Turned(!landscape);
        set.Bitmap(landscape ? kPageFrameLandscape : kPageFramePortrait, content.width, content.height,
                   [=](Canvas& canvas) {
                       canvas.Frame({0, 0, content.width, content.height}, Ink::PageFrame);
                   });
        set.Bitmap(landscape ? kSpreadFrameLandscape : kSpreadFramePortrait, content.width, content.height,
                   [=](Canvas& canvas) {
                       const auto [first, second] = SpreadHalves(landscape);
                       canvas.Frame(first, Ink::PageFrame);
                       canvas.Frame(second, Ink::PageFrame);
                   });
        // Index 0, the single page, needs no divider, so the tables start at index 1 and are read
        // with nup - 1. Their second index is 0 for landscape and 1 for portrait.
        for (int nup = 1; nup <= 5; ++nup) {
            if (nup == 1) {
                // One line, laid from the centre by the painter.
                const Size line = landscape ? Size{1, content.height} : Size{content.width, 1};
                set.Bitmap(kPageDividers[0][!landscape], line.width, line.height, [=](Canvas& canvas) {
                    canvas.Dashes(0, 0, landscape ? line.height : line.width, !landscape, Ink::Divider);
                });
            } else {
                set.Bitmap(kPageDividers[nup - 1][!landscape], content.width, content.height, [=](Canvas& canvas) {
                    Dividers(canvas, {0, 0, content.width, content.height}, nup);
                });
            }
            set.Bitmap(kSpreadDividers[nup - 1][!landscape], content.width, content.height, [=](Canvas& canvas) {
                const auto [first, second] = SpreadHalves(landscape);
                Dividers(canvas, first, nup);
                Dividers(canvas, second, nup);
            });
        }
    }
    for (const auto& [number, pair] : kPageNumbers) {
        const std::string text = std::to_string(number);
        // Digits start 7 pixels apart, so 12 has its 1 at 0 and its 2 at 7 of the 13 pixels. A
        // third digit would start at 14, outside the picture.
        set.Pair(pair, text.size() == 1 ? 7 : 13, 10, [text](Canvas& canvas) {
            for (size_t i = 0; i < text.size(); ++i)
                canvas.Text(static_cast<int>(7 * i), 0, text.substr(i, 1), Ink::PageNumber, 2);
        });
    }
}

// A letterhead: a logo box at the top left, and ruled lines below.
void Letterhead(Canvas& canvas, Size size) {
    // The logo is a sixth of the width but at least 8. On 124 pixels it is 20 wide and 13 high,
    // the ruled lines start at y 24, and the line beside the logo ends 4 pixels before the right
    // edge like the others.
    const int logo = std::max(8, size.width / 6);
    canvas.Fill({4, 4, logo, logo * 2 / 3}, Ink::Overlay);
    canvas.Fill({logo + 8, 6, size.width - logo - 12, 2}, Ink::Overlay);
    // Stops short of the thicker foot line, so that the two never meet. At a height of 88 the last
    // ruled line is at 80 and the foot line at 83.
    for (int y = logo + 4; y < size.height - 6; y += 8) canvas.Fill({4, y, size.width - 8, 1}, Ink::Overlay);
    canvas.Fill({4, size.height - 5, size.width - 8, 2}, Ink::Overlay);
}

void AddOverlays(PictureSet& set) {
    for (const bool landscape : {true, false}) {
        const Size content = kContent.Turned(!landscape);
        set.Bitmap(landscape ? kOverlayLandscape : kOverlayPortrait, content.width, content.height,
                   [=](Canvas& canvas) { Letterhead(canvas, content); });
        const Size half = landscape ? Size{58, 88} : Size{88, 58};
        set.Pair(landscape ? kBookletOverlayLandscape : kBookletOverlayPortrait, half.width, half.height,
                 [=](Canvas& canvas) {
                     // The white ground counts as drawn, so the whole half sheet is opaque. Left
                     // clear, these pixels would come out black in an image that has a mask.
                     canvas.Fill({0, 0, half.width, half.height}, Ink::White);
                     Letterhead(canvas, half);
                 });
    }
}

// Holes and staples lie along a strip of the inside edge: across it (horizontal) or down it.
struct StripShape {
    Size size;
    bool across;
};

void AddPunchesAndStaples(PictureSet& set) {
    constexpr StripShape kPunchStrips[] = {{{10, 94}, false}, {{10, 130}, false}, {{130, 10}, true}, {{94, 10}, true}};
    // The distance between neighbouring holes as a share of the strip's length, for two, three and
    // four holes. It shrinks as the holes increase, which keeps the outer ones on the strip.
    constexpr double kGaps[] = {0.40, 0.30, 0.21};
    for (int strip = 0; strip < 4; ++strip) {
        for (int group = 0; group < 3; ++group) {
            const auto [size, across] = kPunchStrips[strip];
            set.Pair(kPunchHoles[strip][group], size.width, size.height, [=](Canvas& canvas) {
                const int holes = group + 2;
                const double length = across ? size.width : size.height, gap = length * kGaps[group];
                for (int hole = 0; hole < holes; ++hole) {
                    // Counts from the middle hole, or from the middle between two, so the row is
                    // centred for even and odd numbers. Two holes on 130 pixels have a gap of 52
                    // and lie at 39 and 91; three have a gap of 39 and lie at 26, 65 and 104.
                    const double along = length / 2 + (hole - (holes - 1) / 2.0) * gap;
                    PunchHole(canvas, across ? along : 5, across ? 5 : along, 3);
                }
            });
        }
    }

    // A staple slanted across the corner, 8 pixels long and 2 wide.
    const auto corner = [](bool right) {
        return [=](Canvas& canvas) {
            // Mirrors the staple for the right corner within the 12 pixel picture: 1 becomes 11
            // and 7 becomes 5.
            const auto x = [right](double at) { return right ? 12 - at : at; };
            canvas.Polygon({{x(1), 7}, {x(7), 1}, {x(8.6), 2.4}, {x(2.4), 8.6}}, Ink::Staple);
        };
    };
    set.Pair(kStapleCornerLandscape, 12, 12, corner(false));
    set.Pair(kStapleCornerPortrait, 12, 12, corner(false));
    set.Pair(kStapleTopRightLandscape, 12, 12, corner(true));
    set.Pair(kStapleTopRightPortrait, 12, 12, corner(true));
    set.Pair(kStapleParallelLandscape, 12, 12, [](Canvas& canvas) { canvas.Fill({1, 1, 8, 2}, Ink::Staple); });
    set.Pair(kStapleParallelPortrait, 12, 12, [](Canvas& canvas) { canvas.Fill({1, 1, 2, 8}, Ink::Staple); });

    // Two staples along the strip, 1 pixel from the named side.
    const auto two = [](Size size, Edge side) {
        return [=](Canvas& canvas) {
            const bool across = side == Edge::Top || side == Edge::Bottom;
            const int length = across ? size.width : size.height;
            // Each staple is 10 long, so taking off 5 centres it on a quarter point. On 130 pixels
            // they start at 27 and 92.
            for (const int at : {length / 4 - 5, length * 3 / 4 - 5}) {
                // At the right or bottom the staple starts 3 before the end: 2 for its thickness
                // and 1 left free. In a strip of 8 it fills pixels 5 and 6.
                const int depth = side == Edge::Left || side == Edge::Top ? 1 : (across ? size.height : size.width) - 3;
                canvas.Fill(across ? Rect{at, depth, 10, 2} : Rect{depth, at, 2, 10}, Ink::Staple);
            }
        };
    };
    set.Pair(kStaplesAlongLandscape, 130, 8, two({130, 8}, Edge::Top));
    set.Pair(kStaplesLeftPortrait, 8, 130, two({8, 130}, Edge::Left));
    set.Pair(kStaplesRightPortrait, 8, 130, two({8, 130}, Edge::Right));
    set.Pair(kStaplesAlongPortrait, 94, 8, two({94, 8}, Edge::Top));
    set.Pair(kStaplesDownLandscape, 8, 94, two({8, 94}, Edge::Left));
    set.Pair(kStaplesRightLandscape, 8, 94, two({8, 94}, Edge::Right));
    set.Pair(kStaplesFoldBottom, 94, 8, two({94, 8}, Edge::Bottom));
}

// A hatched band of `depth` in the middle of the strip, or a pale dashed line where the band would begin.
void MarginStrip(Canvas& canvas, Size size, bool set, int depth) {
    // The longer side gives the direction, so one function serves strips along and down the page.
    const bool across = size.width > size.height;
    const int from = ((across ? size.height : size.width) - depth) / 2;
    if (!set) {
        // The line lies on the last row or column of the band. In a strip of 8 with a depth of 6
        // the band covers 1 to 6, and the line is at 6.
        canvas.Dashes(across ? 0 : from + depth - 1, across ? from + depth - 1 : 0, across ? size.width : size.height,
                      across, Ink::MarginLine);
        return;
    }
    const Rect band = across ? Rect{0, from, size.width, depth} : Rect{from, 0, depth, size.height};
    canvas.Fill(band, Ink::MarginBand);
    for (int y = band.y; y < band.Bottom(); ++y) {
        for (int x = band.x; x < band.Right(); ++x) {
            // The sum of x and y is constant along a diagonal, so every fourth one is hatched. It
            // counts from the picture's corner, not from the band's.
            if ((x + y) % 4 == 0) canvas.Dot(x, y, Ink::MarginHatch);
        }
    }
}

void AddMargins(PictureSet& set) {
    const std::pair<const MarginPictures*, Size> strips[] = {{&kMarginAlongLandscape, {130, 8}},
                                                             {&kMarginDownPortrait, {8, 130}},
                                                             {&kMarginAlongPortrait, {94, 8}},
                                                             {&kMarginDownLandscape, {8, 94}}};
    for (const auto& [pictures, size] : strips) {
        set.Pair(pictures->unset, size.width, size.height,
                 [=](Canvas& canvas) { MarginStrip(canvas, size, false, 6); });
        set.Pair(pictures->set, size.width, size.height, [=](Canvas& canvas) { MarginStrip(canvas, size, true, 6); });
    }
    const std::tuple<int, Size, bool> booklet[] = {{kBookletMarginLandscape, {8, 94}, true},
                                                   {kBookletMarginPortrait, {94, 8}, true},
                                                   {kBookletNoMarginLandscape, {8, 94}, false},
                                                   {kBookletNoMarginPortrait, {94, 8}, false}};
    for (const auto& [id, size, margin] : booklet) {
        // These strips have no mask, so their background is white and not see-through. A depth of
        // 8 makes the band fill the strip completely; without a margin there is just a dashed line
        // at 3.
        set.Bitmap(id, size.width, size.height, [=](Canvas& canvas) {
            if (margin) {
                MarginStrip(canvas, size, true, 8);
            } else {
                const bool across = size.width > size.height;
                canvas.Dashes(across ? 0 : 3, across ? 3 : 0, across ? size.width : size.height, across,
                              Ink::MarginLine);
            }
        });
    }
}

// The bound side: the corner of the sheet turned over towards the bound edge, with an arrow that way. Its corner is
// where the painter puts it: 6 pixels beyond the page at the right or bottom, 2 beyond it at the left or top.
struct SideCorner {
    double x, y;       // the corner of the paper in the picture
    int intoX, intoY;  // towards the middle of the page
    int turnX, turnY;  // towards the bound edge
};
constexpr SideCorner kSideCorners[4] = {
    {10, 2, -1, 1, -1, 0}, {2, 2, 1, 1, 1, 0}, {2, 10, 1, -1, 0, -1}, {2, 4, 1, 1, 0, 1}};

void AddBindingSides(PictureSet& set) {
    for (const bool colour : {true, false}) {
        for (int corner = 0; corner < 8; ++corner) {
            // The eight ids repeat the four corners twice, so pictures 0 and 4 have the same
            // drawing.
            const SideCorner& at = kSideCorners[corner % 4];
            set.Pair((colour ? kBindingSideColour : kBindingSideGray)[corner], 16, 16, [=](Canvas& canvas) {
                // The length of the fold along both edges of the paper. It fits the 16 pixels from
                // every corner in the table: from 10 it goes back to 1, from 4 on to 13.
                constexpr double kLeg = 9;
                const Point onRow{at.x + kLeg * at.intoX, at.y}, onColumn{at.x, at.y + kLeg * at.intoY};
                const Point folded{at.x + kLeg * at.intoX, at.y + kLeg * at.intoY};
                canvas.Polygon({onRow, folded, onColumn}, colour ? Ink::Side : Ink::SideGrey);
                // The fold covers the half of the square away from the paper's corner, beyond its
                // diagonal at 0.5. At 0.62 the arrow is centred inside the coloured triangle; at
                // 0.5 it would lie on the slanted edge.
                const Point middle{at.x + kLeg * 0.62 * at.intoX, at.y + kLeg * 0.62 * at.intoY};
                Arrow(canvas, {middle.x - 2.5 * at.turnX, middle.y - 2.5 * at.turnY},
                      {middle.x + 3 * at.turnX, middle.y + 3 * at.turnY}, 1.2, 2.2, Ink::White);
            });
        }
    }
}

void AddBookletMarks(PictureSet& set) {
    set.Pair(kBookletFoldTop, 6, 6, [](Canvas& canvas) { canvas.Polygon({{0, 0}, {6, 0}, {3, 6}}, Ink::BookletEdge); });
    set.Pair(kBookletFoldLeft, 6, 6, [](Canvas& canvas) {
        canvas.Polygon({{0, 0}, {6, 3}, {0, 6}}, Ink::BookletEdge);
    });
    // The open edge of the folded sheets: the edges of the leaves, one above the other, light on the dark tile.
    set.Pair(kBookletEdgeTop, 68, 4, [](Canvas& canvas) {
        // Odd rows are white and even ones grey, so the four rows read as two leaves.
        for (int y = 0; y < 4; ++y) canvas.Fill({0, y, 68, 1}, y % 2 ? Ink::White : Ink::Seam);
    });
    set.Pair(kBookletEdgeLeft, 4, 50, [](Canvas& canvas) {
        for (int x = 0; x < 4; ++x) canvas.Fill({x, 0, 1, 50}, x % 2 ? Ink::White : Ink::Seam);
    });

    // Seen from its edge with the spine at the left, then mirrored or turned to the bound side.
    for (int side = 0; side < 4; ++side) {
        for (int kind = 0; kind < 4; ++kind) {
            set.Pair(kBookletProfiles[side][kind], 24, 24, [=](Canvas& canvas) {
                const auto line = [&](int x0, int y0, int x1, int y1, Ink ink) {
                    // Maps the drawing with the spine at the left to the other sides: 1 mirrors it
                    // to the right, 2 swaps the axes to bring the spine to the top, 3 puts it at
                    // the bottom. The 23 is the last pixel of 24, so x = 3 becomes 20.
                    const auto place = [side](int x, int y) {
                        switch (side) {
                            case 1: return std::pair{23 - x, y};
                            case 2: return std::pair{y, x};
                            case 3: return std::pair{y, 23 - x};
                            default: return std::pair{x, y};
                        }
                    };
                    const auto [ax, ay] = place(x0, y0);
                    const auto [bx, by] = place(x1, y1);
                    canvas.Line(ax, ay, bx, by, ink);
                };
                // Kind 0 is flat sheets, 1 flat and stapled, 2 folded, 3 folded and stapled. It is
                // the second index of kBookletProfiles.
                const bool stapled = kind == 1 || kind == 3, folded = kind >= 2;
                canvas.Fill({1, 1, 22, 22}, Ink::White);
                for (int sheet = 0; sheet < 3; ++sheet) {
                    if (folded) {
                        // Each folded sheet is a V lying on its side, nested in the one before.
                        // The spines are at x 3, 5 and 7, and the open ends at x 21 close in from
                        // 4 and 20 to 8 and 16.
                        line(3 + 2 * sheet, 12, 21, 4 + 2 * sheet, Ink::PaperEdge);
                        line(3 + 2 * sheet, 12, 21, 20 - 2 * sheet, Ink::PaperEdge);
                    } else {
                        line(3, 9 + 3 * sheet, 21, 9 + 3 * sheet, Ink::PaperEdge);
                    }
                }
                if (!folded) {
                    for (int y = 3; y < 21; y += 3) line(12, y, 12, y + 1, Ink::Fold);
                }
                if (stapled) {
                    if (folded) {
                        // Runs from 2 to 8, so that it passes through all three spines.
                        line(2, 11, 8, 11, Ink::Staple);
                        line(2, 12, 8, 12, Ink::Staple);
                    } else {
                        // One line on each side of the fold at 12. From 7 to 16 they cross all
                        // three sheets, which lie at 9, 12 and 15.
                        line(11, 7, 11, 16, Ink::Staple);
                        line(13, 7, 13, 16, Ink::Staple);
                    }
                }
            });
        }
    }
}

}  // namespace

void AddPreviewPictures(PictureSet& set) {
    // The order of these calls is free, since the set keeps pictures by id. An id used by two of
    // them throws, unless it is a shared mask with equal bytes.
    AddBackground(set);
    AddSheets(set);
    AddPageImages(set);
    AddFramesAndNumbers(set);
    AddOverlays(set);
    AddPunchesAndStaples(set);
    AddMargins(set);
    AddBindingSides(set);
    AddBookletMarks(set);
}

}  // namespace orbelis::pictures
