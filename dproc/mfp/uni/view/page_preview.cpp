/*
 * Paints a miniature of the output sheet from ready-made bitmaps. The settings first choose a
 * sheet picture and whether the sheet lies landscape; that answer and the paper's rectangle then
 * steer what follows: the page image, the frame, the page numbers and the marks.
 * ComposePagePreview fixes the order, since later pictures cover earlier ones and the numbers and
 * watermark need the rectangle that DrawPageFrame returns. DrawPaperPreview runs it on a bitmap in
 * memory and copies the result to the screen, while DrawSheetPreview draws a smaller selection
 * straight to its device context.
 */
#include "dproc/mfp/uni/view/page_preview.h"

#include <array>
#include <span>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/model_registry.h"
#include "common/paper/paper_geometry.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/view/preview_marks.h"
#include "dproc/mfp/uni/view/preview_texts.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

namespace b = bitmaps;

// How far the paper lies inside its picture on each side, in pixels; what is left over is shadow
// or spine.
struct Inset {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A sheet picture with the inset that turns its rectangle into that of the paper. An empty value
// stands for settings without a picture, and DrawPreviewSheet then answers empty rectangles.
struct SheetPicture {
    BitmapPair pair;  // none when the settings have no picture
    Inset inset;
};

// A picture of 104 by 144 has its paper in the first 100 by 140 pixels.
constexpr Inset kShadow{0, 0, 4, 4};
constexpr COLORREF kPreviewBackground = RGB(52, 64, 84);

bool In(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

// The accepted bindings differ with the way the sheet lies: 11 has a picture only in landscape, 10
// only in portrait. A value in none of the lists gives an empty picture, which leaves the preview
// without a sheet.
SheetPicture BoundBookPicture(bool landscape, int binding) {
    if (landscape) {
        if (In(binding, {0, 1, 2, 3, 4, 5, 6, 7, 11, 14, 15, 16, 17})) return {b::kBoundBookLandscape, {0, 0, 30, 0}};
        return {};
    }
    if (In(binding, {0, 2, 4, 6, 10, 14, 15, 17})) return {b::kBoundBookPortrait, {0, 0, 0, 30}};
    if (In(binding, {1, 3, 5, 7, 16})) return {b::kBoundBookPortraitEdge, {0, 0, 10, 30}};
    return {};
}

// The sheet picture and how the sheet lies.
std::pair<SheetPicture, bool> ChooseSheet(const DocDMode& settings) {
    const int orientation = settings.nOrientation;
    const bool portrait = orientation == kOrientationPortrait, known = portrait || orientation == kOrientationLandscape;
    const int code = PreviewNupCode(settings);
    // These two counts turn the sheet against its pages; four, nine and sixteen pages keep the
    // shape of the page.
    const bool turns = code == kNup2 || code == kNup6;
    // Posters are settled before the orientation is checked: the sheet follows the page without
    // turning, and an orientation that is neither value counts as portrait. IsPosterSheet must
    // hold here, because nNup minus kNupPoster2x2 is the index into the table.
    if (IsPosterSheet(settings)) {
        const bool landscape = orientation == kOrientationLandscape;
        return {{b::kPosters[settings.nPosterMarginLine ? 1 : 0][landscape][settings.nNup - kNupPoster2x2], kShadow},
                landscape};
    }
    // A booklet or a combination turns the sheet once, and 2-up or 6-up turns it once more.
    // Portrait pages thus give a landscape booklet (true != false), a portrait booklet at 2-up
    // (true != true) and a landscape sheet at plain 2-up (false != true).
    const bool landscape = IsBookletSheet(settings) || IsLayoutOn(settings) ? portrait != turns : !portrait != turns;
    if (!known) return {{}, landscape};
    if (settings.bMusenToji) return {BoundBookPicture(landscape, settings.nBinding), landscape};
    return {{landscape ? b::kSheetLandscape : b::kSheetPortrait, kShadow}, landscape};
}

// Row of the page image table, or none.
int PageImageRow(const DocDMode& settings, bool landscape) {
    if (IsBookletSheet(settings)) return landscape ? 2 : 3;
    if (settings.bLayout) {
        switch (settings.nLayoutMode) {
            case kCombinationTwoInOne:
            case kCombinationRepeat: return landscape ? 2 : 3;
            // A reversed combination has its own row for one way of the sheet only. The left one
            // on a portrait sheet leaves the switch and takes row 1, the same as without a
            // combination.
            case kCombinationRepeatReversedLeft:
                if (landscape) return 4;
                break;
            case kCombinationRepeatReversedRight:
                if (landscape) return 5;
                break;
            case kCombinationRepeatReversedUp:
                if (!landscape) return 6;
                break;
            case kCombinationRepeatReversedDown:
                if (!landscape) return 7;
                break;
            default: break;
        }
    }
    return landscape ? 0 : 1;
}

// Decides whether the frame, the dividers and the numbers are those of two half pages or of one
// page.
bool IsSplitSheet(const PreviewFacts& facts) {
    return IsBookletSheet(facts.settings) || IsLayoutHalfShown(facts.settings, facts.landscape);
}

// Corner numbers, top-left, top-right, bottom-left and bottom-right, by nPageLayout 4-7.
using Corners = std::array<int, 4>;
using CornerTable = std::array<Corners, 4>;
constexpr CornerTable kFourCorners{{{1, 2, 3, 4}, {1, 3, 2, 4}, {2, 1, 4, 3}, {3, 1, 4, 2}}};
// On three columns by two rows, counting down the columns puts 1 and 2 in the first column and 5
// and 6 in the last, hence the corners 1, 5, 2, 6 of the second entry.
constexpr CornerTable kSixLandscapeCorners{{{1, 3, 4, 6}, {1, 5, 2, 6}, {3, 1, 6, 4}, {5, 1, 6, 2}}};
constexpr CornerTable kSixPortraitCorners{{{1, 2, 5, 6}, {1, 4, 3, 6}, {2, 1, 6, 5}, {4, 1, 6, 3}}};
constexpr CornerTable kNineCorners{{{1, 3, 7, 9}, {1, 7, 3, 9}, {3, 1, 9, 7}, {7, 1, 9, 3}}};
constexpr CornerTable kSixteenCorners{{{1, 4, 13, 16}, {1, 13, 4, 16}, {4, 1, 16, 13}, {13, 1, 16, 4}}};

// Empty for an order outside the four in the tables, and for one or two pages, which PageNumbersOf
// handles itself.
std::optional<Corners> CornerNumbers(int code, int pageLayout, bool landscape) {
    // The range is checked first because the difference below becomes an unsigned index, and a
    // smaller value would wrap to a huge one.
    if (pageLayout < kNupOrderUpperLeftRows || pageLayout > kNupOrderUpperRightColumns) return std::nullopt;
    const size_t order = pageLayout - kNupOrderUpperLeftRows;
    switch (code) {
        case kNup4: return kFourCorners[order];
        case kNup6: return (landscape ? kSixLandscapeCorners : kSixPortraitCorners)[order];
        case kNup9: return kNineCorners[order];
        case kNup16: return kSixteenCorners[order];
        default: return std::nullopt;
    }
}

// Columns and rows of the grid.
SIZE GridOf(int code, bool landscape) {
    switch (code) {
        case kNup2: return landscape ? SIZE{2, 1} : SIZE{1, 2};
        case kNup4: return {2, 2};
        case kNup6: return landscape ? SIZE{3, 2} : SIZE{2, 3};
        case kNup9: return {3, 3};
        case kNup16: return {4, 4};
        default: return {1, 1};
    }
}

// Both edges are computed from the area's origin instead of adding up cell widths, so neighbours
// share an edge and the last cell ends where the area does. A width of 100 in three columns gives
// edges at 0, 33, 67 and 100.
RECT CellOf(const RECT& area, SIZE grid, int column, int row) {
    return {area.left + MulDiv(Width(area), column, grid.cx), area.top + MulDiv(Height(area), row, grid.cy),
            area.left + MulDiv(Width(area), column + 1, grid.cx), area.top + MulDiv(Height(area), row + 1, grid.cy)};
}

// The cells that carry a number: all for one and two pages, else the four corners.
std::vector<RECT> NumberedCells(const RECT& area, int code, bool landscape) {
    const SIZE grid = GridOf(code, landscape);
    if (grid.cx * grid.cy <= 2) {
        std::vector<RECT> cells;
        for (int row = 0; row < grid.cy; ++row) {
            for (int column = 0; column < grid.cx; ++column) cells.push_back(CellOf(area, grid, column, row));
        }
        return cells;
    }
    const int last = grid.cx - 1, bottom = grid.cy - 1;
    // The order must match that of Corners, since callers pair cells and numbers by index.
    return {CellOf(area, grid, 0, 0), CellOf(area, grid, last, 0), CellOf(area, grid, 0, bottom),
            CellOf(area, grid, last, bottom)};
}

// A number without a picture gives an empty pair, for which DrawNumber draws nothing.
BitmapPair NumberPicture(int number) {
    for (const b::PageNumberPicture& picture : b::kPageNumbers) {
        if (picture.number == number) return picture.pair;
    }
    return {};
}

// Bottom and Top are centred across the cell; the others stand in its corners.
enum class NumberPlace { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight };

void DrawNumber(PictureCanvas& canvas, int number, const RECT& cell, NumberPlace place) {
    const BitmapPair pair = NumberPicture(number);
    if (!pair.image) return;
    const SIZE size = canvas.SizeOf(pair);
    const LONG centred = cell.left + (Width(cell) - size.cx) / 2;
    POINT at{};
    switch (place) {
        // One pixel stays free towards the cell's edge. In a cell that ends at 100, a picture 10
        // high starts at 89 and its last row is 98.
        case NumberPlace::Bottom: at = {centred, cell.bottom - 1 - size.cy}; break;
        case NumberPlace::Top: at = {centred, cell.top + 1}; break;
        case NumberPlace::TopLeft: at = {cell.left + 1, cell.top + 1}; break;
        case NumberPlace::TopRight: at = {cell.right - 1 - size.cx, cell.top + 1}; break;
        case NumberPlace::BottomLeft: at = {cell.left + 1, cell.bottom - 1 - size.cy}; break;
        case NumberPlace::BottomRight: at = {cell.right - 1 - size.cx, cell.bottom - 1 - size.cy}; break;
    }
    canvas.Draw(pair, at);
}

// The numbers of one page's cells, in the order of NumberedCells.
std::optional<std::vector<int>> PageNumbersOf(int code, int pageLayout, bool landscape) {
    if (code == 0) return std::vector{1};
    if (code == kNup2) {
        // Two pages have just two orders. Right to left counts backwards only where the pages
        // stand side by side; on a portrait sheet they are stacked and stay 1, 2.
        const bool backwards =
            pageLayout == kNupOrderBottomToTop ||
            (landscape && (pageLayout == kNupOrderRightToLeft || pageLayout == kNupOrderBottomToTop));
        return backwards ? std::vector{2, 1} : std::vector{1, 2};
    }
    const auto corners = CornerNumbers(code, pageLayout, landscape);
    if (!corners) return std::nullopt;
    return std::vector<int>(corners->begin(), corners->end());
}

// Numbers the whole frame as one sheet, at the foot of the cells. An order that the tables lack
// leaves a sheet of four or more pages without numbers.
void DrawPlainNumbers(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& frame) {
    const int code = PreviewNupCode(facts.settings);
    const auto numbers = PageNumbersOf(code, facts.settings.nPageLayout, facts.landscape);
    if (!numbers) return;
    const std::vector<RECT> cells = NumberedCells(frame, code, facts.landscape);
    for (size_t i = 0; i < cells.size() && i < numbers->size(); ++i) {
        DrawNumber(canvas, (*numbers)[i], cells[i], NumberPlace::Bottom);
    }
}

// The two pages of a booklet or a combination. Each page is numbered as an N-up sheet of its own shape; a page that
// follows the other continues its numbers where pictures for them exist (one or two pages to a side), a repeated page
// shows the same numbers, and a page that is turned shows them turned about: its cells in reverse order, with their
// numbers at the top.
bool DrawSpreadNumbers(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& frame) {
    const DocDMode& settings = facts.settings;
    const int code = PreviewNupCode(settings);
    const int pageLayout = settings.nPageLayout;
    // False makes DrawPageNumbers fall back to plain numbering over the undivided frame.
    if (code == kNup2 && pageLayout > kNupOrderBottomToTop) return false;
    // Half of a landscape sheet is a portrait page, and the reverse.
    const bool pageLandscape = !facts.landscape;
    // At 2-up the orders 1 and 3 are both looked up as 3, so they number a page alike.
    auto numbers =
        PageNumbersOf(code, code == kNup2 && (pageLayout == 1 || pageLayout == 3) ? 3 : pageLayout, pageLandscape);
    if (!numbers) return false;
    const int layoutClass = IsLayoutOn(settings) ? GetLayoutClass(settings) : 0;

    RECT pages[2] = {frame, frame};
    if (facts.landscape) {
        // The halves share their middle edge; of 101 pixels the first gets 50 and the second 51.
        pages[0].right = pages[1].left = frame.left + Width(frame) / 2;
    } else {
        pages[0].bottom = pages[1].top = frame.top + Height(frame) / 2;
    }
    const bool corners = code == kNup9 || code == kNup16;
    for (int page = 0; page < 2; ++page) {
        std::vector<int> shown = *numbers;
        // A single page goes from 1 to 2. At 2-up the numbers 1, 2 become 3, 4, and 2, 1 become 4,
        // 3.
        if (page == 1 && layoutClass == 0 && code <= kNup2) {
            for (int& number : shown) number += static_cast<int>(numbers->size());
        }
        // Class 2 turns the first page and class 3 the second. Numbers continue only in class 0,
        // so a turned page never has continued ones.
        const bool turned = (page == 0 && layoutClass == 2) || (page == 1 && layoutClass == 3);
        std::vector<RECT> cells = NumberedCells(pages[page], code, pageLandscape);
        // The cells keep their order and the numbers are reversed instead: 1, 2, 3, 4 in the
        // corners becomes 4, 3, 2, 1.
        if (turned) std::ranges::reverse(shown);
        constexpr NumberPlace kCornerPlaces[] = {NumberPlace::TopLeft, NumberPlace::TopRight, NumberPlace::BottomLeft,
                                                 NumberPlace::BottomRight};
        for (size_t i = 0; i < cells.size() && i < shown.size(); ++i) {
            // With nine or sixteen pages the number goes to the outer corner of its cell, turned
            // or not. Such a page has exactly four numbered cells, so the index stays inside
            // kCornerPlaces.
            const NumberPlace place = corners ? kCornerPlaces[i] : turned ? NumberPlace::Top : NumberPlace::Bottom;
            DrawNumber(canvas, shown[i], cells[i], place);
        }
    }
    return true;
}

// An index past the table draws nothing. The mark starts near the middle of the space below the
// text band: in an area 203 high that begins at 0, y is (203 + 4 - 27) / 2 + 27 = 117.
void DrawTwoColorMark(PictureCanvas& canvas, const DocDMode& settings, const RECT& area) {
    if (settings.nColorMode != kColorModeTwoColors || settings.nSelectTwoColors >= std::size(b::kTwoColors)) return;
    canvas.Draw(b::kTwoColors[settings.nSelectTwoColors],
                {15, area.top + (Height(area) + 4 - kPreviewTextBand) / 2 + kPreviewTextBand});
}

}  // namespace

void DrawPreviewBackground(PictureCanvas& canvas, const DocDMode& settings, const RECT& area) {
    // The colour of the tile, for a library that lacks it: the texts are white.
    if (const HDC dc = canvas.Dc()) {
        const UniqueBrush slate(CreateSolidBrush(kPreviewBackground));
        FillRect(dc, &area, slate.Get());
    }
    const SIZE tile = canvas.SizeOf(b::kPreviewTile);
    // A tile that did not load has no size, and a step of 0 would keep these loops from ending.
    if (tile.cx > 0 && tile.cy > 0) {
        for (LONG y = area.top; y < area.bottom; y += tile.cy) {
            for (LONG x = area.left; x < area.right; x += tile.cx) canvas.Copy(b::kPreviewTile, {x, y});
        }
    }
    // This has to follow the tiles, which are opaque and would cover the mark.
    DrawTwoColorMark(canvas, settings, area);
}

SheetPlacement DrawPreviewSheet(PictureCanvas& canvas, const DocDMode& settings, const RECT& area) {
    const auto [picture, landscape] = ChooseSheet(settings);
    const Inset& inset = picture.inset;
    const SIZE size = picture.pair.image ? canvas.SizeOf(picture.pair) : SIZE{};
    if (size.cx <= 0 || size.cy <= 0) {
        // The sheet rectangle stays empty here, which is what ComposePagePreview tests before it
        // draws anything more.
        return {{inset.left, inset.top, -inset.right, -inset.bottom}, {}, landscape};
    }
    // The inset terms centre the paper rather than the picture. In an area 200 wide, a picture 104
    // wide with 4 of shadow starts at (200 + 4 - 104) / 2 = 50, so its paper runs from 50 to 150.
    // The height works alike, within what the text band leaves.
    const LONG x = area.left + (Width(area) + inset.right - size.cx - inset.left) / 2;
    const LONG y =
        area.top + (Height(area) + inset.bottom - size.cy - inset.top - kPreviewTextBand) / 2 + kPreviewTextBand;
    canvas.Draw(picture.pair, {x, y});
    return {{x + inset.left, y + inset.top, x + size.cx - inset.right, y + size.cy - inset.bottom},
            {x, y, x + size.cx, y + size.cy},
            landscape};
}

void DrawPageImage(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea, int zoomFit) {
    const DocDMode& settings = facts.settings;
    int zoom = 0;
    // The scale is compared with the fitting zoom, not with 100: if 70 fits, a scale of 80 takes
    // picture 1, 60 takes picture 2, and 70 or automatic scaling takes picture 0.
    if (!settings.bScaleAuto) zoom = settings.nScale > zoomFit ? 1 : settings.nScale < zoomFit ? 2 : 0;
    const int image =
        b::kPageImages[facts.colour][PreviewNupCode(settings)][PageImageRow(settings, facts.landscape)][zoom];
    const POINT at = PlaceIn(pageArea, canvas.SizeOf(image), Corner::Centre);
    // Without a mask the white of the image lets the poster's sheet picture show through; the
    // opaque copy below would hide it.
    if (IsPosterSheet(settings)) return canvas.Draw({image, 0}, at);
    canvas.Copy(image, at);
}

// The frame bitmap is measured even when it is not drawn, because its size, centred on the paper,
// is the rectangle returned.
RECT DrawPageFrame(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const DocDMode& settings = facts.settings;
    const bool L = facts.landscape, split = IsSplitSheet(facts);
    const int frame = split ? (L ? b::kSpreadFrameLandscape : b::kSpreadFramePortrait)
                            : (L ? b::kPageFrameLandscape : b::kPageFramePortrait);
    const SIZE size = canvas.SizeOf(frame);
    const POINT at = PlaceIn(pageArea, size, Corner::Centre);
    const RECT frameArea{at.x, at.y, at.x + size.cx, at.y + size.cy};
    const int code = PreviewNupCode(settings);
    // Two separate settings can ask for the frame: the border of a sheet with several pages, or
    // the booklet's own border on a model that has the capability.
    const bool framed = (code != 0 && settings.bNupBorder_ui && settings.bPageBorder == kBorderFrame) ||
                        (IsBookletSheet(settings) && facts.capabilities.bBookletPrint && settings.bBookletBorder);
    if (framed) canvas.Draw({frame, 0}, at);
    if (!settings.bNupBorder_ui || code == 0) return frameArea;
    // The divider tables have no entry for a single page. Code 0 must have returned above, or the
    // index would be -1.
    const int divider = (split ? b::kSpreadDividers : b::kPageDividers)[code - 1][L ? 0 : 1];
    const SIZE dividerSize = canvas.SizeOf(divider);
    POINT dividerAt = PlaceIn(pageArea, dividerSize, Corner::Centre);
    // The line between two pages begins exactly on the middle instead of half its thickness before
    // it. Only the coordinate across the line changes; along it the line stays centred.
    if (code == kNup2 && !split) {
        const POINT centre = CentreOf(pageArea);
        if (L) {
            dividerAt.x = centre.x;
        } else {
            dividerAt.y = centre.y;
        }
    }
    canvas.Draw({divider, 0}, dividerAt);
    return frameArea;
}

void DrawPageNumbers(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& frame) {
    if (IsSplitSheet(facts) && DrawSpreadNumbers(canvas, facts, frame)) return;
    DrawPlainNumbers(canvas, facts, frame);
}

// The page image is mostly copied opaquely, so it has to precede the overlay, the frame and the
// marks. The booklet's edge and staple marks are placed by the whole picture, spine or shadow
// included, the other marks by the paper or the frame.
void ComposePagePreview(PictureCanvas& canvas, const DocDMode& settings, const ModelCapabilities& capabilities,
                        const RECT& inner) {
    DrawPreviewBackground(canvas, settings, inner);
    const SheetPlacement sheet = DrawPreviewSheet(canvas, settings, inner);
    // Marks beside a sheet that is not there would sit in the corner of the picture.
    if (IsRectEmpty(&sheet.sheet)) return;
    const PreviewFacts facts{settings, capabilities, sheet.landscape, UsesColourPictures(settings)};
    DrawPageImage(canvas, facts, sheet.pageArea, GetFitToPaperZoom(capabilities, settings));
    DrawOverlayMark(canvas, facts, sheet.pageArea);
    const RECT frame = DrawPageFrame(canvas, facts, sheet.pageArea);
    DrawPageNumbers(canvas, facts, frame);
    DrawWatermarkMarks(canvas, facts, frame);
    DrawBookletEdgeMark(canvas, facts, sheet.sheet);
    DrawBindingMarginMark(canvas, facts, sheet.pageArea);
    DrawPunchMarks(canvas, facts, sheet.pageArea);
    DrawStapleMarks(canvas, facts, sheet.pageArea);
    DrawBindingSideMark(canvas, facts, sheet.pageArea);
    DrawBookletStapleMark(canvas, facts, sheet.sheet);
}

// Without settings to draw, the control is left untouched. The picture is composed in coordinates
// that start at 0, and only the last copy moves it to the item's place.
void DrawPaperPreview(HDC dc, const RECT& item, const PageContext* context, bool behindPopup) {
    const DocDMode* settings = GetSettingsToDraw(context, behindPopup);
    if (!settings) return;
    const RECT canvasArea{0, 0, Width(item), Height(item)};
    const UniqueDC memory(CreateCompatibleDC(dc));
    // Made from the target context, because a new memory context holds a monochrome bitmap and a
    // bitmap compatible with that would have no colours.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc, canvasArea.right, canvasArea.bottom));
    const auto selected = SelectInto(memory.Get(), bitmap.Get());
    SetStretchBltMode(memory.Get(), COLORONCOLOR);
    {
        DcCanvas canvas(memory.Get());
        // Two pixels on each side are left for the sunken frame, which is drawn last and covers
        // tiles that overran the inner area.
        const RECT inner = Shrunk(canvasArea, 2);
        ComposePagePreview(canvas, *settings, *CurrentModel().pCapabilities, inner);
        // The texts follow the composition, whose background would otherwise cover them.
        DrawPreviewTexts(memory.Get(), *settings, context, inner);
    }
    DrawSunkenFrame(memory.Get(), canvasArea);
    BitBlt(dc, item.left, item.top, canvasArea.right, canvasArea.bottom, memory.Get(), 0, 0, SRCCOPY);
}

void DrawPopupPreview(Dialog& popup, const DRAWITEMSTRUCT& item) {
    DrawPaperPreview(item.hDC, item.rcItem, popup.Context(), false);
}

// Paints no background, page numbers or booklet marks, and uses no bitmap in memory. Without
// `full` only the punch and staple marks are added to the sheet.
void DrawSheetPreview(const DocDMode& settings, HDC dc, const RECT& area, const PageContext*, bool full,
                      std::optional<RECT> pageArea) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    SetStretchBltMode(dc, COLORONCOLOR);
    DcCanvas canvas(dc);
    // A given area serves as both paper and sheet, and counts as portrait whatever the settings
    // say.
    SheetPlacement sheet{pageArea.value_or(RECT{}), pageArea.value_or(RECT{}), false};
    if (!pageArea) sheet = DrawPreviewSheet(canvas, settings, area);
    const PreviewFacts facts{settings, capabilities, sheet.landscape, UsesColourPictures(settings)};
    // Stands in until DrawPageFrame gives the real frame, on which the watermark is placed.
    RECT frame = sheet.pageArea;
    if (full) {
        if (!pageArea) DrawPageImage(canvas, facts, sheet.pageArea, GetFitToPaperZoom(capabilities, settings));
        frame = DrawPageFrame(canvas, facts, sheet.pageArea);
        DrawBindingMarginMark(canvas, facts, sheet.pageArea);
    }
    DrawPunchMarks(canvas, facts, sheet.pageArea);
    DrawStapleMarks(canvas, facts, sheet.pageArea);
    if (!full) return;
    DrawOverlayMark(canvas, facts, sheet.pageArea);
    DrawWatermarkMarks(canvas, facts, frame);
    DrawBindingSideMark(canvas, facts, sheet.pageArea);
    DrawSunkenFrame(dc, area);
}

}  // namespace orbelis::ui
