/*
 * Paints the finishing settings over the page preview: holes, staples, margins, the bound side,
 * overlay, watermark and the booklet's edge and profile. The painters share nothing but the canvas
 * and the facts passed in; a painter first tests whether its setting applies and otherwise draws
 * nothing. Most then choose a picture by binding, orientation and mode, and place it against the
 * rectangle they are given. Punch and margin marks can take their picture from the resolved
 * binding position but their corner from nBinding itself, so the two values must not be swapped.
 * The watermark is planned first as a list of cells and then drawn from that list.
 */
#include "dproc/mfp/uni/view/preview_marks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "common/paper/output_paper.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/rotated_text.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

namespace b = bitmaps;

// The nStapleMode that DrawStapleMarks draws in the middle of an edge. It is tested before the
// rule table, which has no row for it.
constexpr int kStapleCentre = 8;

bool In(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

// The position that the model's rules give for the binding, which may differ from nBinding. It
// chooses pictures here; it is worked out from the orientation in the settings, not from the sheet
// as drawn.
int BindingPosition(const PreviewFacts& facts) {
    return GetBindingPosition(facts.capabilities, facts.settings.nOrientation, facts.settings);
}

void DrawAt(PictureCanvas& canvas, BitmapPair pair, const RECT& area, Corner corner) {
    canvas.Draw(pair, PlaceIn(area, canvas.SizeOf(pair), corner));
}

// The three hole groups of nPunchNum, for holes down a side and along the top.
std::optional<int> HoleGroup(int code, bool top) {
    // A code counts for one direction or for both. Code 2 gives group 1 either way, while code 7
    // gives group 1 down a side and nothing along the top, so no holes are drawn there.
    const auto group = [code](std::initializer_list<int> a, std::initializer_list<int> b,
                              std::initializer_list<int> c) -> std::optional<int> {
        if (In(code, a)) return 0;
        if (In(code, b)) return 1;
        if (In(code, c)) return 2;
        return std::nullopt;
    };
    return top ? group({1, 6}, {2, 9}, {3, 12}) : group({1, 4, 5}, {2, 7, 8}, {3, 10, 11});
}

// The hole strip for a binding position: its row of kPunchHoles and whether the codes count along the top.
std::optional<std::pair<int, bool>> PunchStrip(int position, bool landscape) {
    // These are row numbers of kPunchHoles and must keep the order of that table.
    constexpr int kSideLandscape = 0, kSidePortrait = 1, kTopLandscape = 2, kTopPortrait = 3;
    switch (position) {
        case kBindingAuto:
        case kBindingLeft:
        case kBindingRight: return std::pair{landscape ? kSideLandscape : kSidePortrait, false};
        case kBindingTop: return std::pair{landscape ? kTopLandscape : kTopPortrait, true};
        // The long edge of a landscape sheet is its top, and of an upright sheet its side, so the
        // orientation also decides which set of punch codes applies.
        case kBindingLongEdge: return landscape ? std::pair{kTopLandscape, true} : std::pair{kSidePortrait, false};
        case kBindingShortEdge: return landscape ? std::pair{kTopPortrait, true} : std::pair{kSideLandscape, false};
        default: return std::nullopt;
    }
}

// Where the rules give no place, a mark goes to the corner of the whole picture.
constexpr POINT kUnplaced{0, 0};

// Positions and modes of a row; -1 fills a row that has fewer.
struct StapleRule {
    // Compared with the result of BindingPosition, not with nBinding.
    std::array<int, 3> positions;
    bool landscape;
    std::array<int, 2> modes;
    BitmapPair picture;
};

// The search compares the filler slots like the others, so no real position or mode may have this
// value.
constexpr int kNone = -1;

// No combination of position, orientation and mode stands in two rows, so the order of the rows
// does not matter; a new row must keep it so or come before the one it overrides. For example,
// position 16 on a landscape sheet with mode 6 finds kStaplesRightLandscape.
constexpr StapleRule kStapleRules[] = {
    {{0, 14, 15}, true, {1, 3}, b::kStapleCornerLandscape},
    {{0, 14, 15}, true, {2, 5}, b::kStaplesDownLandscape},
    {{0, 14, 15}, true, {9, kNone}, b::kStapleParallelLandscape},
    {{0, 14, 15}, false, {1, 3}, b::kStapleCornerPortrait},
    {{0, 14, 15}, false, {2, 5}, b::kStaplesLeftPortrait},
    {{0, 14, 15}, false, {9, kNone}, b::kStapleParallelPortrait},
    {{2, kNone, kNone}, true, {4, kNone}, b::kStapleTopRightLandscape},
    {{5, 16, kNone}, true, {1, 4}, b::kStapleTopRightLandscape},
    {{5, 16, kNone}, true, {2, 6}, b::kStaplesRightLandscape},
    {{5, 16, kNone}, false, {1, 4}, b::kStapleTopRightPortrait},
    {{5, 16, kNone}, false, {2, 6}, b::kStaplesRightPortrait},
    {{6, kNone, kNone}, false, {3, kNone}, b::kStapleCornerLandscape},
    {{6, kNone, kNone}, false, {9, kNone}, b::kStapleParallelLandscape},
    {{17, kNone, kNone}, true, {1, 3}, b::kStapleCornerLandscape},
    {{17, kNone, kNone}, true, {2, 7}, b::kStaplesAlongLandscape},
    {{17, kNone, kNone}, true, {4, kNone}, b::kStapleTopRightLandscape},
    {{17, kNone, kNone}, true, {9, kNone}, b::kStapleParallelLandscape},
    {{17, kNone, kNone}, false, {1, 3}, b::kStapleCornerPortrait},
    {{17, kNone, kNone}, false, {2, 7}, b::kStaplesAlongPortrait},
    {{17, kNone, kNone}, false, {4, kNone}, b::kStapleTopRightPortrait},
    {{17, kNone, kNone}, false, {9, kNone}, b::kStapleParallelPortrait},
};

// All three values must match one row. Without a match the caller draws no staple at all, unlike a
// missing corner, which still leaves a picture to draw.
std::optional<BitmapPair> StaplePicture(int position, bool landscape, int mode) {
    for (const StapleRule& rule : kStapleRules) {
        if (rule.landscape == landscape && std::ranges::count(rule.positions, position) &&
            std::ranges::count(rule.modes, mode))
            return rule.picture;
    }
    return std::nullopt;
}

// Decides the place separately from the picture. With no answer the caller still draws the
// picture, at kUnplaced.
std::optional<Corner> StapleCorner(int position, bool landscape, int mode) {
    if (position == kBindingAuto || position == kBindingLeft) return Corner::TopLeft;
    if ((position == 0 || position == 6) && mode == 3) return Corner::TopLeft;
    if (position == kBindingRight) return Corner::TopRight;
    if ((position == 2 || position == 5) && mode == 4) return Corner::TopRight;
    if (position == kBindingTop) return mode == 4 && !landscape ? Corner::TopRight : Corner::TopLeft;
    return std::nullopt;
}

// Puts the staples on the fold, in the middle of the page area, moved a little towards one side. A
// bound side at the right or bottom moves them by 5 and the other cases by -4: with the centre at
// x = 60, a booklet bound right has its staples centred on x = 65.
void DrawBookletStaple(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const bool L = facts.landscape;
    const DocDMode& settings = facts.settings;
    // Both are set on every path that reaches the drawing below; the one branch that leaves them
    // unset returns.
    BitmapPair pair;
    POINT offset;
    if (HasBookletOrder(facts.capabilities)) {
        if (L) {
            std::tie(pair, offset) = settings.nBookletOrder == kBookletRight
                                         ? std::pair{b::kStaplesRightLandscape, POINT{5, 0}}
                                         : std::pair{b::kStaplesDownLandscape, POINT{-4, 0}};
        } else {
            std::tie(pair, offset) = settings.nBookletOrder == kBookletBottom
                                         ? std::pair{b::kStaplesFoldBottom, POINT{0, 5}}
                                         : std::pair{b::kStaplesAlongPortrait, POINT{0, -4}};
        }
    } else if (L) {
        // Without a booklet order the resolved binding position decides, and a position outside
        // these four draws no staples.
        const int position = BindingPosition(facts);
        if (position == kBindingRight) {
            std::tie(pair, offset) = std::pair{b::kStaplesRightLandscape, POINT{5, 0}};
        } else if (In(position, {kBindingAuto, kBindingLeft, kBindingTop})) {
            std::tie(pair, offset) = std::pair{b::kStaplesDownLandscape, POINT{-4, 0}};
        } else {
            return;
        }
    } else {
        // An upright booklet without a booklet order has one picture and one place, whatever its
        // binding.
        std::tie(pair, offset) = std::pair{b::kStaplesAlongPortrait, POINT{0, -4}};
    }
    // The offset is applied to the centre before the picture's size is taken into account, so it
    // means the same for pictures of different sizes.
    const POINT centre = CentreOf(pageArea);
    canvas.Draw(pair, CentreOn({centre.x + offset.x, centre.y + offset.y}, canvas.SizeOf(pair)));
}

}  // namespace

// Draws the holes in three steps, any of which may end without a mark: the binding position gives
// the strip, the punch code gives the group within it, and nBinding gives the corner. Booklets,
// bMusenToji and models with bBindingEdge show no holes.
void DrawPunchMarks(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const DocDMode& settings = facts.settings;
    if (IsBookletSheet(settings) || settings.bMusenToji || !settings.bPunch || facts.capabilities.bBindingEdge) return;
    const auto strip = PunchStrip(BindingPosition(facts), facts.landscape);
    if (!strip) return;
    // The second part of the strip says whether the code is read for the top or for a side; a code
    // that does not fit that direction draws nothing.
    const auto group = HoleGroup(settings.nPunchNum, strip->second);
    if (!group) return;
    const BitmapPair pair = b::kPunchHoles[strip->first][*group];
    const RECT inside = Shrunk(pageArea, 1);
    switch (settings.nBinding) {
        case kBindingAuto:
        case kBindingLeft:
        case kBindingTop: return DrawAt(canvas, pair, inside, Corner::TopLeft);
        case kBindingRight: return DrawAt(canvas, pair, inside, Corner::TopRight);
        // A binding that names no corner here, such as a long or short edge, still shows its
        // strip, at the origin.
        default: return canvas.Draw(pair, kUnplaced);
    }
}

// Either bStaple or bCenterStapleFold is enough to go on. Booklets are handled first because their
// staples lie on the fold and not at a corner or an edge.
void DrawStapleMarks(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const DocDMode& settings = facts.settings;
    if (settings.bMusenToji || (!settings.bStaple && !settings.bCenterStapleFold)) return;
    if (IsBookletSheet(settings)) return DrawBookletStaple(canvas, facts, pageArea);
    const RECT inside = Shrunk(pageArea, 1);
    // With both flags on, the staple mode decides, so an ordinary mode is drawn from the rule
    // table and not as a centred pair.
    if ((settings.bCenterStapleFold && !settings.bStaple) || settings.nStapleMode == kStapleCentre) {
        const BitmapPair pair = facts.landscape ? b::kStaplesDownLandscape : b::kStaplesAlongPortrait;
        const SIZE size = canvas.SizeOf(pair);
        // Centred on both axes, but only one coordinate is kept: a landscape sheet has the staples
        // in the middle of its top, an upright one in the middle of its left side. With `inside`
        // from (1, 1) to (101, 71) and a picture 20 wide, the landscape place is (41, 1).
        const POINT centre = CentreOn(CentreOf(inside), size);
        return canvas.Draw(pair, facts.landscape ? POINT{centre.x, inside.top} : POINT{inside.left, centre.y});
    }
    const int position = BindingPosition(facts);
    const auto pair = StaplePicture(position, facts.landscape, settings.nStapleMode);
    if (!pair) return;
    const auto corner = StapleCorner(position, facts.landscape, settings.nStapleMode);
    if (!corner) return canvas.Draw(*pair, kUnplaced);
    DrawAt(canvas, *pair, inside, *corner);
}

// Draws a mark even when bBinding is off, since there is a picture for a margin that is set and
// another for one that is not. Booklets, models with bBindingEdge and the remaining models each
// have their own way of finding the place.
void DrawBindingMarginMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const DocDMode& settings = facts.settings;
    const bool L = facts.landscape;
    if (settings.bMusenToji) return;
    if (IsBookletSheet(settings)) {
        const int image = settings.bBinding ? (L ? b::kBookletMarginLandscape : b::kBookletMarginPortrait)
                                            : (L ? b::kBookletNoMarginLandscape : b::kBookletNoMarginPortrait);
        // The larger step goes across the fold, towards the bound side: right or left on a
        // landscape sheet, down or up on an upright one. The step of -2 along the fold is the same
        // for either side.
        const POINT offset =
            L ? POINT{IsBookletBoundRight(facts) ? 4 : -4, -2} : POINT{-2, IsBookletBoundBottom(facts) ? 4 : -4};
        const POINT centre = CentreOf(pageArea);
        canvas.Draw({image, 0}, CentreOn({centre.x + offset.x, centre.y + offset.y}, canvas.SizeOf(image)));
        return;
    }
    const auto draw = [&](const b::MarginPictures& strip, Corner corner) {
        DrawAt(canvas, settings.bBinding ? strip.set : strip.unset, Shrunk(pageArea, 1), corner);
    };
    // On these models nBinding names the edge and mostly its side too. A long edge at the left or
    // right can only be that of an upright sheet, so the orientation is needed just for the two
    // values that name no side.
    if (facts.capabilities.bBindingEdge) {
        switch (settings.nBinding) {
            case kBindingLongEdgeLeft: return draw(b::kMarginDownPortrait, Corner::TopLeft);
            case kBindingLongEdgeRight: return draw(b::kMarginDownPortrait, Corner::TopRight);
            case kBindingLongEdgeTop: return draw(b::kMarginAlongLandscape, Corner::TopLeft);
            case kBindingLongEdgeBottom: return draw(b::kMarginAlongLandscape, Corner::BottomLeft);
            case kBindingShortEdgeLeft: return draw(b::kMarginDownLandscape, Corner::TopLeft);
            case kBindingShortEdgeRight: return draw(b::kMarginDownLandscape, Corner::TopRight);
            case kBindingShortEdgeTop: return draw(b::kMarginAlongPortrait, Corner::TopLeft);
            case kBindingShortEdgeBottom: return draw(b::kMarginAlongPortrait, Corner::BottomLeft);
            case kBindingLongEdge: return draw(L ? b::kMarginAlongLandscape : b::kMarginDownPortrait, Corner::TopLeft);
            case kBindingShortEdge: return draw(L ? b::kMarginDownLandscape : b::kMarginAlongPortrait, Corner::TopLeft);
            default: return;
        }
    }
    const int position = BindingPosition(facts);
    const b::MarginPictures* strip = nullptr;
    // The resolved position tells whether the strip runs down or along the sheet. The corner below
    // comes from nBinding, as for the punch holes.
    if (In(position, {kBindingAuto, kBindingLeft, kBindingRight})) {
        strip = L ? &b::kMarginDownLandscape : &b::kMarginDownPortrait;
    } else if (position == kBindingTop) {
        strip = L ? &b::kMarginAlongLandscape : &b::kMarginAlongPortrait;
    }
    if (!strip) return;
    if (settings.nBinding == kBindingRight) return draw(*strip, Corner::TopRight);
    if (In(settings.nBinding, {kBindingAuto, kBindingLeft, kBindingTop})) return draw(*strip, Corner::TopLeft);
    // A strip was found but nBinding gives no corner, so it goes to the origin instead of being
    // left out.
    canvas.Draw(settings.bBinding ? strip->set : strip->unset, kUnplaced);
}

// Marks two-sided sheets and booklets. The binding is settled in stages, each of which may replace
// the last: the stored value, the model's choice for automatic, then the booklet order. The result
// is turned into one of eight picture numbers, which also fixes the place.
void DrawBindingSideMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const DocDMode& settings = facts.settings;
    const bool L = facts.landscape;
    if (settings.nDuplex != kDuplexTwoSided && !IsBookletSheet(settings)) return;
    int binding = settings.nBinding;
    if (binding == kBindingAuto) {
        // Automatic binding depends on the paper and orientation that come out of the printer, so
        // the output values are passed and not the document's own.
        binding =
            ResolveAutoBinding(facts.capabilities, GetOutputPaperSize(facts.capabilities, settings),
                               GetOutputOrientation(facts.capabilities, settings.nOrientation, settings), settings);
    }
    // Must follow the automatic step, because on such models the booklet order outranks nBinding
    // however that was resolved. An unknown order keeps the binding found so far.
    if (IsBookletSheet(settings) && HasBookletOrder(facts.capabilities)) {
        switch (settings.nBookletOrder) {
            case kBookletLeft: binding = kBindingLeft; break;
            case kBookletRight: binding = kBindingRight; break;
            case kBookletTop: binding = kBindingTop; break;
            // These are already picture numbers, since the switch below has no case for the
            // bottom.
            case kBookletBottom: binding = L ? 3 : 7; break;
            default: break;
        }
    }
    // Bindings without a case below keep their own number as the picture number.
    int corner = binding;
    switch (binding) {
        case kBindingLongEdge: corner = L ? 2 : 0; break;
        case kBindingShortEdge: corner = L ? 4 : 6; break;
        case kBindingLeft: corner = L ? 4 : 0; break;
        case kBindingRight: corner = L ? 5 : 1; break;
        case kBindingTop: corner = L ? 2 : 6; break;
        default: break;
    }
    // Guards both the table lookup and the shift below; any other number draws no mark.
    if (corner < 0 || corner > 7) return;
    const BitmapPair pair = (facts.colour ? b::kBindingSideColour : b::kBindingSideGray)[corner];
    const SIZE size = canvas.SizeOf(pair);
    const auto [left, top, right, bottom] = pageArea;
    // One bit for each picture number. The mark lies opposite the binding: the numbers given for a
    // left binding, 0 and 4, are placed at the right, and those for a top binding, 2 and 6, at the
    // bottom. A landscape sheet bound left has number 4; with its right at 200, its top at 10 and
    // a picture 30 wide, the mark goes to (176, 8).
    constexpr int kAtRight = 0b0001'0001, kAtBottom = 0b0100'0100, kRaised = 0b1000'1000;
    const int bit = 1 << corner;
    const LONG x = bit & kAtRight ? right - size.cx + 6 : left - 2;
    const LONG y = bit & kAtBottom ? bottom - size.cy + 6 : bit & kRaised ? top - 4 : top - 2;
    canvas.Draw(pair, {x, y});
}

void DrawOverlayMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea) {
    const DocDMode& settings = facts.settings;
    const int mode = facts.capabilities.nOverlay_DlgType;
    // A model with both kinds of overlay goes by nOverlay_Switch_op and ignores bOverlay; the two
    // single kinds go by bOverlay; any other type shows no overlay.
    const bool overlaying = mode == kSoftAndPrinter2Overlay
                                ? settings.nOverlay_Switch_op == 2 || settings.nOverlay_Switch_op == 3
                                : (mode == kPrinterOverlay || mode == kSoftOverlay) && settings.bOverlay;
    if (!overlaying) return;
    const bool L = facts.landscape;
    if (!IsBookletSheet(settings)) {
        const int image = L ? b::kOverlayLandscape : b::kOverlayPortrait;
        return canvas.Draw({image, 0}, PlaceIn(pageArea, canvas.SizeOf(image), Corner::Centre));
    }
    const BitmapPair pair = L ? b::kBookletOverlayLandscape : b::kBookletOverlayPortrait;
    POINT at = PlaceIn(pageArea, canvas.SizeOf(pair), Corner::Centre);
    if (L) {
        // A quarter of the width leads from the middle of the sheet to the middle of one half,
        // less 4. On an area 200 wide the shift is 46, to the left half when the booklet is bound
        // right and to the right half otherwise.
        const int shift = Width(pageArea) / 4 - 4;
        at.x += IsBookletBoundRight(facts) ? -shift : shift;
    } else {
        const int shift = Height(pageArea) / 4 - 4;
        at.y += IsBookletBoundBottom(facts) ? -shift : shift;
    }
    canvas.Draw(pair, at);
}

// Works out where the watermark goes without drawing it. The frame is split into one or two
// halves, each half into the cells of the N-up grid, and a cell gets its own centre. No watermark
// gives an empty list. Points, angle and colour are the same in all cells, which
// DrawWatermarkMarks relies on.
std::vector<WatermarkCell> PlanWatermark(const PreviewFacts& facts, const RECT& frame) {
    const DocDMode& settings = facts.settings;
    if (!settings.bWmk) return {};
    const bool L = facts.landscape;
    const int layoutMode = settings.nLayoutMode;
    // A combination that does not split the sheet in this orientation leaves the frame whole, and
    // the turning flags below then have no effect.
    const bool layoutHalves =
        settings.bLayout && (L ? layoutMode <= kCombinationRepeatReversedRight : In(layoutMode, {0, 1, 4, 5}));
    const bool twoHalves = layoutHalves || IsBookletSheet(settings);
    const bool sideBySide = L;
    const bool turnsFirst = settings.bLayout && (layoutMode == 2 || layoutMode == 4);
    const bool turnsSecond = settings.bLayout && (layoutMode == 3 || layoutMode == 5);
    // Half of a landscape sheet is upright and the other way round, so the grid is chosen for the
    // shape of the half and not of the sheet.
    const bool landscape = twoHalves ? !L : L;

    struct Grid {
        int columns, rows, points, twoHalfPoints;
    };
    const int code = PreviewNupCode(settings);
    // Indexed by the N-up code, so there must be a row for each of 0 to 5. Code 1 on a whole
    // landscape sheet gives two columns in one row at 6 points; on the halves of that sheet it
    // gives one column of two rows at 4 points.
    const Grid grids[] = {{1, 1, 10, 6}, {landscape ? 2 : 1, landscape ? 1 : 2, 6, 4},
                          {2, 2, 4, 3},  {landscape ? 3 : 2, landscape ? 2 : 3, 4, 2},
                          {3, 3, 3, 1},  {4, 4, 2, 1}};
    const Grid& grid = grids[code];
    const int points = twoHalves ? grid.twoHalfPoints : grid.points;

    // CreateFontW takes the angle in tenths of a degree. An angle of -45 becomes -450 and then
    // 3150. One correction is enough for angles from -360 to 720.
    int escapement = settings.WmkInfo.nAngle * 10;
    if (escapement < 0) escapement += 3600;
    if (escapement > 3600) escapement -= 3600;

    const COLORREF stored = static_cast<COLORREF>(settings.WmkInfo.crColor);
    int red = GetRValue(stored), green = GetGValue(stored), blue = GetBValue(stored);
    if (settings.WmkInfo.bBkGrnd) {
        // Lightens a background watermark by moving each part into the range 125 to 252: 0 becomes
        // 125 and 255 becomes 252, so no part can overflow its byte.
        for (int* part : {&red, &green, &blue}) *part = *part * 5 / 10 + 125;
    }
    if (IsUiVariantKey("_PRP_QUALTY_MFP_M") || settings.nColorMode == kColorModeGrayscale) {
        // The weights add up to 100, so the grey stays within 0 to 255; pure red gives 76. This
        // comes after the lightening, so a background watermark stays light in grey too.
        red = green = blue = (30 * red + 59 * green + 11 * blue) / 100;
    }
    const COLORREF colour = RGB(red, green, blue);

    std::vector<RECT> halves;
    if (!twoHalves) {
        halves.push_back(frame);
    } else if (sideBySide) {
        // The second half takes the odd pixel: a frame 101 wide is split into 50 and 51.
        const LONG middle = frame.left + Width(frame) / 2;
        halves = {{frame.left, frame.top, middle, frame.bottom}, {middle, frame.top, frame.right, frame.bottom}};
    } else {
        const LONG middle = frame.top + Height(frame) / 2;
        halves = {{frame.left, frame.top, frame.right, middle}, {frame.left, middle, frame.right, frame.bottom}};
    }

    const int horizontal = settings.WmkInfo.ptWmkPos.x, vertical = settings.WmkInfo.ptWmkPos.y;
    std::vector<WatermarkCell> cells;
    for (size_t half = 0; half < halves.size(); ++half) {
        const RECT& area = halves[half];
        const bool turned = twoHalves && (half == 0 ? turnsFirst : turnsSecond);
        // A turned half has its contents upside down, so the watermark's displacement is reversed
        // on both axes. Its angle is left as it is.
        const int direction = turned ? -1 : 1;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                // The right edge of a column is computed just as the left edge of the next, so
                // rounding leaves no gap or overlap. A width of 100 in three columns has its edges
                // at 0, 33, 67 and 100.
                const RECT cell{area.left + MulDiv(Width(area), column, grid.columns),
                                area.top + MulDiv(Height(area), row, grid.rows),
                                area.left + MulDiv(Width(area), column + 1, grid.columns),
                                area.top + MulDiv(Height(area), row + 1, grid.rows)};
                POINT centre = CentreOf(cell);
                // The stored position counts as one of three steps on each axis: from -33 to 33
                // the mark stays in the middle, beyond that it moves by a third of the cell. A
                // positive vertical position means up, hence the opposite signs. In a cell 90 wide
                // a horizontal position of 50 moves the centre 30 to the right, or to the left in
                // a turned half.
                if (horizontal < -33) centre.x -= direction * Width(cell) / 3;
                if (horizontal > 33) centre.x += direction * Width(cell) / 3;
                if (vertical < -33) centre.y += direction * Height(cell) / 3;
                if (vertical > 33) centre.y -= direction * Height(cell) / 3;
                cells.push_back({cell, centre, points, escapement, colour});
            }
        }
    }
    return cells;
}

// Draws a row of asterisks in place of the watermark's own text, centred and turned in each
// planned cell.
void DrawWatermarkMarks(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& frame) {
    const HDC dc = canvas.Dc();
    const std::vector<WatermarkCell> cells = PlanWatermark(facts, frame);
    if (!dc || cells.empty()) return;
    const WatermarkCell& first = cells.front();
    // The negative height asks for a character height without internal leading: 10 points at 96
    // dots per inch gives -13.
    const UniqueFont font(CreateFontW(-MulDiv(first.points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, first.escapement,
                                      first.escapement, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                      L"Times New Roman"));
    // The matching restore at the end puts the former font back, so the new one is no longer
    // selected when its owner is destroyed.
    const int saved = SaveDC(dc);
    SelectObject(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, first.colour);
    constexpr wchar_t kText[] = L"********";
    constexpr int kLength = static_cast<int>(std::size(kText) - 1);
    SIZE extent{};
    // The extent is that of level text, as GDI leaves the escapement out of it; the turning is
    // therefore worked out by hand below.
    GetTextExtentPoint32W(dc, kText, kLength, &extent);
    const int halfWidth = extent.cx / 2, halfHeight = extent.cy / 2;
    const int sine = SinTenthDegree(first.escapement), cosine = CosTenthDegree(first.escapement);
    for (const WatermarkCell& cell : cells) {
        // IntersectClipRect can only narrow the region. Without a save and restore for each cell,
        // the second cell would be clipped to its overlap with the first and vanish.
        const int inner = SaveDC(dc);
        IntersectClipRect(dc, cell.cell.left, cell.cell.top, cell.cell.right, cell.cell.bottom);
        // TextOutW starts at the top left of the text, so half the extent is turned about the
        // centre to find that point; the sine and cosine are in thousandths. At 0 degrees it is
        // halfWidth to the left and halfHeight above the centre; at 90 degrees it is halfHeight to
        // the left and halfWidth below, and the text runs upwards.
        const int x = cell.centre.x + (-sine * halfHeight - cosine * halfWidth) / 1000;
        const int y = cell.centre.y + (sine * halfWidth - cosine * halfHeight) / 1000;
        TextOutW(dc, x, y, kText, kLength);
        RestoreDC(dc, inner);
    }
    RestoreDC(dc, saved);
}

// Chooses between a picture that starts near the fold and one that starts at the sheet's corner.
// The fold is used for a booklet bound at the right of a landscape sheet or the bottom of an
// upright one; the latter needs a model with a booklet order.
void DrawBookletEdgeMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& sheet) {
    const DocDMode& settings = facts.settings;
    if (!IsBookletSheet(settings)) return;
    const bool L = facts.landscape;
    const auto [left, top, right, bottom] = sheet;
    // Starts 3 before the middle, so a sheet 200 wide with its left at 10 has the picture at x =
    // 107.
    const POINT foldTop{left + Width(sheet) / 2 - 3, top - 2};
    const POINT foldLeft{left - 2, top + Height(sheet) / 2 - 3};
    if (HasBookletOrder(facts.capabilities)) {
        const bool matched = settings.nBookletOrder == (L ? kBookletRight : kBookletBottom);
        if (matched) return L ? canvas.Draw(b::kBookletFoldTop, foldTop) : canvas.Draw(b::kBookletFoldLeft, foldLeft);
    } else if (L && settings.nBinding == kBindingRight) {
        return canvas.Draw(b::kBookletFoldTop, foldTop);
    }
    if (L) return canvas.Draw(b::kBookletEdgeTop, {left, top - 2});
    canvas.Draw(b::kBookletEdgeLeft, {left - 2, top});
}

void DrawBookletStapleMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& sheet) {
    const DocDMode& settings = facts.settings;
    if (!IsBookletSheet(settings)) return;
    // The row of the profile table: 0 and 1 for a landscape sheet bound left or right, 2 and 3 for
    // an upright one bound at the top or bottom.
    const int side = facts.landscape ? (IsBookletBoundRight(facts) ? 1 : 0) : (IsBookletBoundBottom(facts) ? 3 : 2);
    const bool stapled = settings.bStaple, folded = settings.bFolding;
    // The column: 0 plain, 1 stapled, 2 folded, 3 both. bCenterStapleFold alone counts as both, so
    // it is tested first.
    const int finish = settings.bCenterStapleFold || (stapled && folded) ? 3 : stapled ? 1 : folded ? 2 : 0;
    // The x of 5 is fixed on the canvas and does not follow the sheet; only the height does.
    canvas.Draw(b::kBookletProfiles[side][finish], {5, sheet.top});
}

}  // namespace orbelis::ui
