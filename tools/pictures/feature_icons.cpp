// VELDRW_R: the feature icons under the printer view, and the presets' icons. Each is 32 x 32 and shows the setting
// in colour; a setting that is off is the same drawing in grey. Icons that the strip lays over one another draw only
// their own layer.
#include <cmath>
#include <numbers>

#include "resources/list_bitmap_ids.h"
#include "resources/pane_bitmap_ids.h"
#include "tools/pictures/library_pictures.h"
#include "tools/pictures/shapes.h"

namespace orbelis::pictures {
namespace {

using namespace bitmaps::icons;

// Turns each setting into one or more small drawing functions and registers them with the
// PictureSet, as image and mask pairs or as cells of a strip. The helpers up to
// CopyProtectOperation draw motifs on a canvas of 32 units; the Add functions combine them, mostly
// through Icon and Switch, and AddFeatureIcons calls these in turn. Shapes are painted from back
// to front, so the order of calls inside a drawing is part of the picture. Drawings capture what
// they need by value, because the tables and helpers they come from are local to the Add
// functions.
constexpr int kIcon = 32;
// Covers columns 7 to 25 and rows 2 to 28, which leaves room at the sides for arrows and badges.
constexpr Rect kPage{7, 2, 19, 27};
// Changes nothing but the tone, so an off icon keeps the shapes of its on icon.
constexpr PictureOptions kOff{.tone = Tone::Grey};

void Icon(PictureSet& set, BitmapPair pair, const Drawing& drawing, PictureOptions options = {}) {
    set.Pair(pair, kIcon, kIcon, drawing, options);
}

// The same drawing, on and off.
void Switch(PictureSet& set, BitmapPair off, BitmapPair on, const Drawing& drawing) {
    // Both pairs get the one drawing, so an edit to it reaches the on and the off state together.
    Icon(set, on, drawing);
    Icon(set, off, drawing, kOff);
}

void Page(Canvas& canvas, const Rect& page = kPage) {
    TextPage(canvas, page, 3);
}

// Takes the top left corner and fills 12 x 13 units. The body is drawn after the ring and hides
// its lower half, which leaves the shackle.
void Padlock(Canvas& canvas, int x, int y) {
    canvas.Ring(x + 6, y + 4, 4, 1.6, Ink::Outline);
    canvas.Box({x, y + 4, 12, 9}, Ink::Notice, Ink::Outline);
    canvas.Fill({x + 5, y + 7, 2, 3}, Ink::Outline);
}

// The white disc is one unit smaller than the dark one, and the difference is the rim. Centres are
// given at half units: 24.5 is cut to 24 for the hands, and pixel 24 has its centre at 24.5, so
// the hands meet in the middle of the face.
void Clock(Canvas& canvas, double cx, double cy) {
    canvas.Disc(cx, cy, 6.5, Ink::Outline);
    canvas.Disc(cx, cy, 5.5, Ink::White);
    canvas.Line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx), static_cast<int>(cy) - 4, Ink::Black);
    canvas.Line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx) + 3, static_cast<int>(cy), Ink::Black);
}

// A storage box with its slot. The slot is four units narrower than the box, so the place must be
// wider than that.
void Box(Canvas& canvas, const Rect& place) {
    canvas.Box(place, Ink::Binding, Ink::Outline);
    canvas.Fill({place.x + 2, place.y + 3, place.width - 4, 2}, Ink::Outline);
}

// Has a fixed place at the lower right of the page, and is drawn last by its callers to lie on
// top. Shaft and tip share an edge, from (17, 24) to (19, 26).
void Pencil(Canvas& canvas) {
    canvas.Polygon({{29, 12}, {31, 14}, {19, 26}, {17, 24}}, Ink::Orange);
    canvas.Polygon({{17, 24}, {19, 26}, {15.5, 27.5}}, Ink::Outline);
}

// Takes the middle and the top, and needs 8 units to either side and 20 below. The head ends at
// top + 9.5 and the shoulders start at top + 10.5: that gap keeps them apart, as both have the
// same ink and no outline.
void Person(Canvas& canvas, double cx, double top, Ink ink) {
    canvas.Disc(cx, top + 5, 4.5, ink);
    canvas.Polygon({{cx - 8, top + 20},
                    {cx - 7, top + 13},
                    {cx - 3, top + 10.5},
                    {cx + 3, top + 10.5},
                    {cx + 7, top + 13},
                    {cx + 8, top + 20}},
                   ink);
}

// Takes the top left corner and fills 14 x 7 units. The shank starts one unit inside the ring's
// edge, so that the two join.
void Key(Canvas& canvas, int x, int y) {
    canvas.Ring(x + 3.5, y + 3.5, 3.5, 1.5, Ink::Notice);
    canvas.Fill({x + 6, y + 3, 8, 2}, Ink::Notice);
    canvas.Fill({x + 11, y + 5, 2, 2}, Ink::Notice);
}

// A watermark across the page: a diagonal band of letters.
void WatermarkBand(Canvas& canvas, Ink ink) {
    // Each letter goes 4 units right and 4 up from the last, starting at (8, 20) and ending at
    // (20, 8). Letters are 3 wide, so the step leaves one unit between them.
    for (int i = 0; i < 4; ++i) canvas.Text(8 + 4 * i, 20 - 4 * i, "A", ink);
}

void HiddenPattern(Canvas& canvas) {
    Page(canvas);
    // Seven rows of five dots, at 6 to 24 down and 10 to 22 across, all inside kPage.
    for (int y = 6; y < 27; y += 3) {
        for (int x = 10; x < 24; x += 3) canvas.Dot(x, y, Ink::Red);
    }
}

// By the operation: copy guard, password copy, copy protect, repeatable stamp.
Drawing CopyProtectOperation(int operation) {
    // The drawing keeps only the number and chooses when it runs. Cases 0 to 2 share the hidden
    // pattern and differ in the sign laid over it; the stamp is the default, so it also answers
    // any other number.
    return [operation](Canvas& canvas) {
        switch (operation) {
            case 0:
                HiddenPattern(canvas);
                // A shield over the lower right corner of the page, with a white tick that must
                // follow it.
                canvas.Polygon({{18, 17}, {30, 17}, {30, 24}, {24, 31}, {18, 24}}, Ink::Info);
                canvas.Polygon({{20.5, 22}, {23, 24.5}, {27.5, 19.5}, {28, 21.5}, {23, 26.5}, {20, 23.5}}, Ink::White);
                break;
            case 1:
                HiddenPattern(canvas);
                Padlock(canvas, 18, 17);
                break;
            case 2: HiddenPattern(canvas); break;
            default:
                Sheet(canvas, kPage);
                for (int row = 0; row < 3; ++row) {
                    // Boxes of 6 units, 7 apart across and 8 down, fill columns 10 to 22 and rows
                    // 5 to 26 of the sheet.
                    for (int column = 0; column < 2; ++column)
                        canvas.Box({10 + 7 * column, 5 + 8 * row, 6, 6}, Ink::White, Ink::Red);
                }
                break;
        }
    };
}

void AddOutputIcons(PictureSet& set) {
    // Shared by three icons. Those that add something to it copy it with [=], so they do not refer
    // to this function's local.
    const auto printer = [](Canvas& canvas) { Printer(canvas, {2, 14, 24, 14}); };
    Icon(set, kPrint, printer);
    Icon(set, kCreateForm, [](Canvas& canvas) {
        Sheet(canvas, kPage);
        // Four dashed lines close one frame: the rows at 6 and 14 run from column 10 to 22, and
        // the upright lines stand in those two end columns.
        canvas.Dashes(10, 6, 13, true, Ink::Info, 1);
        canvas.Dashes(10, 6, 8, false, Ink::Info, 1);
        canvas.Dashes(10, 14, 13, true, Ink::Info, 1);
        canvas.Dashes(22, 6, 8, false, Ink::Info, 1);
        TextLines(canvas, {10, 18, 12, 8}, Ink::Info);
        Pencil(canvas);
    });
    Icon(set, kProof, [](Canvas& canvas) {
        Page(canvas, {3, 2, 19, 26});
        canvas.Ring(17, 15, 7, 2, Ink::Outline);
        // The disc hides the page's text inside the ring, so the lens reads as glass; the handle
        // comes after both.
        canvas.Disc(17, 15, 5, Ink::Screen);
        canvas.Polygon({{21, 20}, {23, 18}, {30, 25}, {28, 27}}, Ink::Outline);
    });
    Icon(set, kSaveInBox, [](Canvas& canvas) {
        TextPage(canvas, {9, 1, 14, 14}, 2);
        // The arrow ends at 19 and the box starts at 18. Drawing the box last hides the tip, so
        // the arrow seems to go in.
        Arrow(canvas, {16, 10}, {16, 19}, 3, 4);
        Box(canvas, {3, 18, 26, 12});
    });
    Icon(set, kSaveInBoxAndPrint, [=](Canvas& canvas) {
        printer(canvas);
        Box(canvas, {18, 20, 13, 10});
    });
    // No page here or in the next two: these are layers of their own, and whatever they leave
    // clear shows the layer below.
    Icon(set, kSecure, [](Canvas& canvas) { Padlock(canvas, 19, 17); });
    Icon(set, kTandem, [](Canvas& canvas) { Printer(canvas, {8, 9, 23, 12}); });
    Icon(set, kHold, [](Canvas& canvas) { Clock(canvas, 24.5, 23.5); });
    Icon(set, kSignIn, [=](Canvas& canvas) {
        printer(canvas);
        canvas.Box({18, 19, 13, 9}, Ink::Info, Ink::Outline);
        canvas.Fill({19, 21, 11, 2}, Ink::Outline);
        Key(canvas, 14, 25);
    });
}

void AddPageIcons(PictureSet& set) {
    Switch(set, kImageShiftOff, kImageShiftOn, [](Canvas& canvas) {
        Sheet(canvas, kPage);
        // The text starts at 14, seven units in from the sheet's edge, and the arrow stops at 13
        // just before it. That is why this is a Sheet with its own lines and not a Page.
        TextLines(canvas, {14, 6, 10, 19}, Ink::Picture);
        Arrow(canvas, {4, 16}, {13, 16}, 2, 3.5);
    });
    Switch(set, kChapterOff, kChapterOn, [](Canvas& canvas) {
        Page(canvas, {4, 2, 19, 27});
        // The tabs start at 22, the last column of the page, so that they hang on its edge.
        canvas.Box({22, 5, 7, 6}, Ink::Red, Ink::Outline);
        canvas.Box({22, 14, 7, 6}, Ink::Green, Ink::Outline);
    });
    Switch(set, kPageLoopOff, kPageLoopOn, [](Canvas& canvas) {
        NumberedPage(canvas, {2, 2, 14, 18}, "1");
        NumberedPage(canvas, {16, 12, 14, 18}, "2");
        // The loop follows both pages, as it has to pass over them; the triangle is its arrowhead.
        canvas.Ring(16, 16, 7, 2, Ink::Arrow);
        canvas.Polygon({{20, 6}, {26, 10}, {20, 13}}, Ink::Arrow);
    });
    Switch(set, kCarbonCopyOff, kCarbonCopyOn, [](Canvas& canvas) {
        // From the back to the front, each sheet 4 units further left and 3 further up. Only the
        // right and lower edges of the rear ones stay visible.
        canvas.Box({11, 7, 18, 23}, Ink::Yellow, Ink::PaperEdge);
        TextLines(canvas, {14, 10, 12, 17}, Ink::Dark);
        canvas.Box({7, 4, 18, 23}, Ink::Skin, Ink::PaperEdge);
        TextLines(canvas, {10, 7, 12, 17}, Ink::Dark);
        Page(canvas, {3, 1, 18, 23});
    });
}

// A sheet folded as the profile shows: the paper's edge seen from the side, and a sheet behind it.
struct FoldProfile {
    // The edge is a line through its points in the order given. An initializer_list does not own
    // them, so they are good only as long as the table that holds the profile. An empty
    // listPicture means that the fold has no picture in the list.
    BitmapPair pair;
    std::initializer_list<Point> edge;
    BitmapPair listPicture = {};  // the same fold in the list of fold modes, where it has one
};

void AddFoldIcons(PictureSet& set) {
    const FoldProfile folds[] = {
        // folded once
        {kFoldOther, {{4, 8}, {27, 14}, {4, 20}}},
        // folded in half
        {kFoldHalf, {{27, 8}, {5, 14}, {27, 20}}},
        // Z-fold of a large sheet
        {kFoldZ, {{3, 6}, {28, 6}, {14, 14}, {28, 22}}, bitmaps::kFoldZPicture},
        // zigzag in three
        {kFoldLetterOut, {{4, 6}, {27, 6}, {4, 16}, {27, 26}}, bitmaps::kFoldLetterOutPicture},
        // rolled in three
        {kFoldTri, {{26, 6}, {5, 6}, {5, 24}, {26, 24}, {26, 13}, {9, 13}}, bitmaps::kFoldTriPicture},
        // double parallel
        {kFoldMode6, {{5, 6}, {27, 6}, {27, 26}, {8, 26}, {8, 16}, {22, 16}}, bitmaps::kFoldMode6Picture},
        // gate
        {kFoldMode7, {{16, 6}, {4, 6}, {4, 26}, {28, 26}, {28, 6}, {17, 6}}, bitmaps::kFoldMode7Picture},
        // double gate
        {kFoldMode8, {{4, 10}, {16, 10}, {16, 22}, {28, 22}, {28, 10}, {16, 10}}, bitmaps::kFoldMode8Picture},
        // cross fold
        {kFoldMode9, {{3, 24}, {16, 4}, {29, 24}}, bitmaps::kFoldMode9Picture},
        // accordion in four
        {kFoldMode10, {{3, 8}, {11, 24}, {16, 8}, {21, 24}, {29, 8}}, bitmaps::kFoldMode10Picture},
        // folded twice, in four
        {kFoldMode11, {{4, 6}, {27, 10}, {4, 14}, {27, 18}, {4, 22}}, bitmaps::kFoldMode11Picture},
        // Z-fold with a margin to bind
        {kFoldMode12, {{4, 4}, {27, 4}, {10, 15}, {27, 26}, {4, 26}}, bitmaps::kFoldMode12Picture},
        // half-fold inwards, open edge
        {kFoldMode13, {{27, 6}, {4, 6}, {4, 24}, {27, 24}}, bitmaps::kFoldMode13Picture},
        // half-fold outwards
        {kFoldMode14, {{4, 6}, {27, 6}, {27, 24}, {4, 24}}, bitmaps::kFoldMode14Picture},
        // bound at the fold
        {kFoldMode15, {{28, 4}, {16, 4}, {16, 26}, {28, 26}}, bitmaps::kFoldMode15Picture},
    };
    for (const auto& [pair, edge, listPicture] : folds) {
        // A copy that the drawing can keep: the points behind the initializer_list go away with
        // the table.
        const std::vector<Point> points(edge);
        const Drawing fold = [points](Canvas& canvas) {
            // The surface under the sheet. The lowest points are at 26, and the stroke adds one
            // unit, so the paper stays clear of it.
            canvas.Fill({1, 29, 30, 2}, Ink::Case);
            for (size_t i = 1; i < points.size(); ++i) {
                const Point a = points[i - 1], b = points[i];
                // Two equal points in a row would make this zero and the division below
                // meaningless, so a profile must not repeat a point directly.
                const double length = std::hypot(b.x - a.x, b.y - a.y);
                // The unit vector across the segment. Going one unit to both sides of the line
                // gives a stroke two units thick: from (3, 6) to (28, 6) the length is 25 and the
                // vector (0, 1), so the paper fills rows 5 and 6.
                const double nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
                canvas.Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                               Ink::Fold);
                // Rounds the corner, where two slanting strokes would leave a notch on the outer
                // side.
                canvas.Disc(b.x, b.y, 1, Ink::Fold);
            }
        };
        Icon(set, pair, fold);
        // The first two folds name no list picture and stop at the icon; the others use the same
        // drawing twice.
        if (listPicture != BitmapPair{}) Icon(set, listPicture, fold);
    }
    // Only the cutting line, to be laid over the bound fold. It stands in column 29, just beyond
    // the sheets, which end at 28 plus half the stroke.
    Icon(set, kFoldMode15Trim, [](Canvas& canvas) { canvas.Dashes(29, 2, 28, false, Ink::Red, 2); });

    // The finisher's tray, and what is laid into it.
    Icon(set, kFinisherOff, [](Canvas& canvas) {
        canvas.Box({1, 4, 12, 26}, Ink::Case, Ink::Outline);
        canvas.Fill({3, 7, 8, 3}, Ink::Dark);
        canvas.Polygon({{12, 24}, {31, 18}, {31, 21}, {12, 27}}, Ink::Dark);
    });
    // The paper first, then its edges, then the staple beside the fold at the left. It starts at
    // 14, clear of the finisher's box, which ends at 13.
    const auto booklet = [](Canvas& canvas) {
        canvas.Polygon({{14, 18}, {30, 10}, {30, 14}, {14, 22}}, Ink::Paper);
        canvas.Line(14, 18, 30, 10, Ink::PaperEdge);
        canvas.Line(14, 22, 30, 14, Ink::PaperEdge);
        canvas.Line(14, 18, 14, 22, Ink::Fold);
        canvas.Line(30, 10, 30, 14, Ink::PaperEdge);
        canvas.Fill({15, 18, 2, 3}, Ink::Staple);
    };
    Icon(set, kCentreStapleFoldOn, booklet);
    // Unlike the icon for on, this one brings the finisher's box with it and does not need it from
    // another layer.
    Icon(
        set, kCentreStapleFoldOff,
        [=](Canvas& canvas) {
            canvas.Box({1, 4, 12, 26}, Ink::Case, Ink::Outline);
            booklet(canvas);
        },
        kOff);
    Icon(set, kTrimOn, [](Canvas& canvas) {
        canvas.Line(22, 4, 31, 0, Ink::Red);
        // The same line one unit lower, which makes the cut two units thick.
        canvas.Line(22, 5, 31, 1, Ink::Red);
        canvas.Disc(21, 5, 2, Ink::Red);
    });
}

void AddCoverIcons(PictureSet& set) {
    // Gives back a drawing with its own copies of place, ink and printed. For the place {10, 7,
    // 18, 24} the printed lines fill {13, 10, 12, 18}.
    const auto cover = [](Rect place, Ink ink, bool printed) {
        return [=](Canvas& canvas) {
            canvas.Box(place, ink, Ink::PaperEdge);
            if (printed) TextLines(canvas, place.Inset(3), Ink::Blue);
        };
    };
    Icon(set, kInsertedBack, cover({13, 9, 18, 22}, Ink::Case, false));
    // The place of the rearmost sheet of kSheetsPlain: {6, 3} moved by 4 both ways is {10, 7}.
    // Front covers go the other way, to the upper left.
    Icon(set, kBackPrinted, cover({10, 7, 18, 24}, Ink::Cover, true));
    Icon(set, kBackBlank, cover({10, 7, 18, 24}, Ink::Cover, false));
    const auto stack = [](Rect front, bool perPage) {
        return [=](Canvas& canvas) {
            // Counts down, so the sheet with the largest shift is drawn first and the front one
            // ends on top.
            for (int sheet = 2; sheet >= 0; --sheet) Page(canvas, front.Moved(2 * sheet, 2 * sheet));
            if (perPage) {
                // Sits in the lower left corner of the front sheet. With the front at {6, 3, 18,
                // 24} the bottom is 27, the box fills rows 18 to 26, and its lines are in rows 20,
                // 22 and 24.
                canvas.Box({front.x + 1, front.Bottom() - 9, 9, 9}, Ink::White, Ink::Info);
                for (int row = 0; row < 3; ++row)
                    canvas.Fill({front.x + 3, front.Bottom() - 7 + 2 * row, 5, 1}, Ink::Info);
            }
        };
    };
    Icon(set, kSheetsPlain, stack({6, 3, 18, 24}, false));
    // A smaller stack than the plain one, so that covers show around it.
    Icon(set, kSheetsCovered, stack({8, 5, 15, 21}, false));
    Icon(set, kSheetsPerPage, stack({6, 3, 18, 24}, true));
    Icon(set, kFrontPrinted, cover({3, 1, 18, 24}, Ink::Cover, true));
    Icon(set, kFrontBlank, cover({3, 1, 18, 24}, Ink::Cover, false));
    Icon(set, kInsertedFront, cover({1, 1, 13, 17}, Ink::Case, false));

    // Copies with a separator sheet between them; the kinds of separator differ in what they carry.
    const auto separators = [](int kind) {
        // Kind 0 has a red tab, 1 is blank, 2 carries a printed line and 3 is orange.
        return [=](Canvas& canvas) {
            for (int set = 0; set < 2; ++set) {
                // The lower copy, at 18, comes before the upper one, at 7. The upper copy's page
                // reaches to row 18 and so overlaps the separator below it by one row; in the
                // other order that separator would lie on top.
                const int y = 18 - 11 * set;
                TextPage(canvas, {4 + 2 * set, y + 3, 22, 9}, 2);
                // Drawn after its page, whose first row it covers, so that it lies on the copy it
                // separates.
                const Rect separator{2 + 2 * set, y, 24, 4};
                canvas.Box(separator, kind == 3 ? Ink::Orange : Ink::Cover, Ink::PaperEdge);
                if (kind == 2) canvas.Fill({separator.x + 3, separator.y + 1, 12, 1}, Ink::Blue);
                if (kind == 0) canvas.Box({separator.Right(), separator.y, 3, 4}, Ink::Red, Ink::PaperEdge);
            }
        };
    };
    Switch(set, kSeparatorOff, kSeparatorOther, separators(0));
    Icon(set, kSeparatorMode1, separators(1));
    Icon(set, kSeparatorMode2, separators(2));
    Icon(set, kSeparatorMode3, separators(3));

    // Transparencies share one mask, so all three fill the same outline.
    const Rect film{3, 2, 26, 28};
    const auto transparency = [=](bool interleaved) {
        return [=](Canvas& canvas) {
            // The whole film is filled first. When interleaved, the blue covers just the upper 18
            // rows, and without this the lower part would be clear and the outline would differ.
            canvas.Box(film, Ink::White, Ink::PaperEdge);
            if (interleaved) {
                TextLines(canvas, {6, 21, 20, 7});
                canvas.Box({3, 2, 26, 18}, Ink::Sky, Ink::Blue);
            } else {
                canvas.Box(film, Ink::Sky, Ink::Blue);
            }
            // Two slanting streaks of light. They stay above row 18, where both kinds of film are
            // blue.
            canvas.Line(8, 14, 16, 6, Ink::White);
            canvas.Line(10, 16, 18, 8, Ink::White);
        };
    };
    Icon(set, kOhpInterleaved, transparency(true));
    Icon(set, kOhpMode2, transparency(false));
    Icon(set, kOhpOff, transparency(true), kOff);
}

void AddFormIcons(PictureSet& set) {
    const auto marked = [](bool behind) {
        return [=](Canvas& canvas) {
            Sheet(canvas, kPage);
            // The order makes the difference: a mark behind is painted before the text, which then
            // covers it, and a mark in front after it.
            if (behind) WatermarkBand(canvas, Ink::Skin);
            TextLines(canvas, kPage.Inset(3));
            if (!behind) WatermarkBand(canvas, Ink::Magenta);
        };
    };
    Icon(set, kWatermarkOn, marked(false));
    Icon(set, kWatermarkBehind, marked(true));
    Icon(set, kWatermarkOff, marked(false), kOff);

    // A form: a letterhead laid over the page, or traced from it.
    const auto form = [](int kind, bool watermark) {
        return [=](Canvas& canvas) {
            Sheet(canvas, kPage);
            // Kind 0, no form, leaves the letterhead in the colour of the case; 1 adds an arrow
            // towards it, 2 a pencil. Both signs follow the watermark, so that it does not cross
            // them.
            canvas.Fill({10, 5, 6, 4}, kind == 0 ? Ink::Case : Ink::Info);
            canvas.Fill({17, 6, 6, 2}, kind == 0 ? Ink::Case : Ink::Info);
            TextLines(canvas, {10, 12, 13, 14});
            if (watermark) WatermarkBand(canvas, Ink::Magenta);
            if (kind == 1) Arrow(canvas, {30, 2}, {24, 8}, 2, 3.5);
            if (kind == 2) Pencil(canvas);
        };
    };
    // The row is the kind given to form, so the rows must keep the order none, overlay, create.
    const std::pair<BitmapPair, BitmapPair> forms[] = {
        {kFormNone, kFormNoneWatermark}, {kFormOverlay, kFormOverlayWatermark}, {kFormCreate, kFormCreateWatermark}};
    for (int kind = 0; kind < 3; ++kind) {
        // Without a form or a watermark nothing is set, so this one alone is grey. With a
        // watermark the icon keeps its colours even when there is no form.
        Icon(set, forms[kind].first, form(kind, false), kind == 0 ? kOff : PictureOptions{});
        Icon(set, forms[kind].second, form(kind, true));
    }

    // Copy protection: a pattern hidden in the page, that a copy brings out; laid over the text when composite.
    const auto pattern = [](bool composite) {
        return [=](Canvas& canvas) {
            HiddenPattern(canvas);
            // Drawn after the pattern, so that the letter lies on top of it.
            if (composite) LetterA(canvas, 16, 15, 2, Ink::Blue);
        };
    };
    Icon(set, kCopyProtectOn, pattern(false));
    Icon(set, kCopyProtectComposite, pattern(true));
    Icon(set, kCopyProtectOff, pattern(false), kOff);

    // The device's operations, in the icon strip and in the list that chooses them; there also marked as prohibited.
    std::vector<Drawing> operations;
    for (int operation = 0; operation < 4; ++operation) {
        // The number chooses both the pair and the drawing, so kDeviceCopyProtect must list its
        // pairs in the order of the switch above.
        Icon(set, kDeviceCopyProtect[operation], CopyProtectOperation(operation));
        operations.push_back(CopyProtectOperation(operation));
    }
    // Off borrows operation 2, the pattern with no sign over it.
    Icon(set, kDeviceCopyProtectOff, CopyProtectOperation(2), kOff);
    // A second loop on purpose: the strip needs the four plain cells first and then the four
    // marked ones. The marked cell of operation 1 is then 1 + 4 = 5, the offset checked below; one
    // loop for both would mix them.
    for (int operation = 0; operation < 4; ++operation) {
        operations.push_back([operation](Canvas& canvas) {
            // Makes the plain drawing and runs it at once on the same canvas. The badge follows,
            // or the page would cover part of it.
            CopyProtectOperation(operation)(canvas);
            StopBadge(canvas, 25, 25, 6);
        });
    }
    static_assert(bitmaps::kMarkedCopyProtectOffset == 4);
    set.Strip(bitmaps::kCopyProtectStrip, kIcon, kIcon, operations);
}

// Colour matching: the palette above, the sign of the purpose below.
void AddColourMatchIcons(PictureSet& set) {
    using Sign = void (*)(Canvas&);
    // By nColorMatch: automatic, document, photo, presentation, DTP, web, CAD, ICM, custom, off.
    constexpr Sign kPurposes[] = {
        [](Canvas& canvas) { LetterA(canvas, 16, 21, 3, Ink::Info); },
        [](Canvas& canvas) {
            // The signs draw into the white panel that the icon paints first, inside its outline:
            // columns 3 to 28 and rows 12 to 29.
            TextLines(canvas, {5, 14, 22, 14});
        },
        [](Canvas& canvas) {
            canvas.Fill({3, 12, 26, 10}, Ink::Sky);
            canvas.Polygon({{3, 30}, {12, 16}, {20, 30}}, Ink::Grass);
        },
        [](Canvas& canvas) {
            // The bars differ in their tops and all end at 29: 22 + 7, 17 + 12 and 14 + 15.
            canvas.Fill({6, 22, 4, 7}, Ink::Blue);
            canvas.Fill({13, 17, 4, 12}, Ink::Orange);
            canvas.Fill({20, 14, 4, 15}, Ink::Green);
        },
        [](Canvas& canvas) {
            TextLines(canvas, {4, 13, 11, 16});
            canvas.Fill({17, 13, 11, 8}, Ink::Picture);
            TextLines(canvas, {17, 23, 11, 6});
        },
        [](Canvas& canvas) {
            canvas.Ring(16, 21, 8, 1, Ink::Info);
            canvas.Line(8, 21, 24, 21, Ink::Info);
            canvas.Line(16, 13, 16, 29, Ink::Info);
        },
        [](Canvas& canvas) {
            canvas.Frame({6, 14, 20, 12}, Ink::Black);
            canvas.Line(6, 26, 26, 14, Ink::Black);
            canvas.Ring(16, 20, 4, 1, Ink::Red);
        },
        [](Canvas& canvas) {
            constexpr Ink kWheel[] = {Ink::Red, Ink::Yellow, Ink::Green, Ink::Cyan, Ink::Blue, Ink::Magenta};
            for (int i = 0; i < 6; ++i) {
                // Each wedge takes a sixth of the turn, pi / 3. The first has its corners at (16,
                // 21), (25, 21) and about (20.5, 28.8); the six together make a hexagon.
                const double from = i * std::numbers::pi / 3, to = (i + 1) * std::numbers::pi / 3;
                canvas.Polygon({{16, 21},
                                {16 + 9 * std::cos(from), 21 + 9 * std::sin(from)},
                                {16 + 9 * std::cos(to), 21 + 9 * std::sin(to)}},
                               kWheel[i]);
            }
        },
        [](Canvas& canvas) {
            for (int i = 0; i < 3; ++i) {
                canvas.Fill({5, 15 + 5 * i, 22, 1}, Ink::Dark);
                // The knob follows its rail and covers it: knob 0 fills rows 13 to 17 over the
                // rail in row 15. Each knob stands 6 units right of the one above.
                canvas.Box({7 + 6 * i, 13 + 5 * i, 4, 5}, Ink::Button, Ink::Outline);
            }
        },
        [](Canvas& canvas) {
            canvas.Ring(16, 21, 8, 2, Ink::Stop);
            canvas.Polygon({{10, 15}, {12, 13}, {22, 27}, {20, 29}}, Ink::Stop);
        },
    };
    // The loop walks both tables with one index, so a purpose added to one must be added to the
    // other.
    static_assert(std::size(kPurposes) == std::size(kColorMatch[0]));
    // The order decides a shared picture: the lowest match that names it supplies the sign, and
    // later ones are skipped.
    for (size_t match = 0; match < std::size(kPurposes); ++match) {
        for (const bool colour : {false, true}) {
            // The flag is the row: false is row 0, the grey pictures, and true is row 1, the
            // coloured ones.
            const BitmapPair pair = kColorMatch[colour][match];
            // Several purposes share a picture; the first draws it.
            if (set.Has(pair.image)) continue;
            Icon(
                set, pair,
                [sign = kPurposes[match]](Canvas& canvas) {
                    constexpr Ink kSwatches[] = {Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black};
                    // Swatches start at 1, 8, 16 and 23. The first two share an outline column and
                    // so do the last two; the extra unit from the third on makes the row end at
                    // 31, with an equal margin on both sides.
                    for (int i = 0; i < 4; ++i) canvas.Box({1 + 7 * i + (i > 1), 1, 8, 8}, kSwatches[i], Ink::Outline);
                    // Must come before the sign, which would vanish under its white.
                    canvas.Box({2, 11, 28, 20}, Ink::White, Ink::Outline);
                    sign(canvas);
                },
                colour ? PictureOptions{} : kOff);
        }
    }
}

void AddDeviceIcons(PictureSet& set) {
    Switch(set, kUserAuthenticationOff, kUserAuthenticationOn, [](Canvas& canvas) {
        Person(canvas, 13, 4, Ink::Info);
        Key(canvas, 16, 22);
    });
    Switch(set, kAccountTrackOff, kAccountTrackOn, [](Canvas& canvas) {
        canvas.Box({2, 6, 28, 20}, Ink::Case, Ink::Outline);
        canvas.Box({5, 10, 22, 11}, Ink::White, Ink::Outline);
        // Three digits of 3 units with gaps of one are 11 wide and end at 18, just short of the
        // person's head, which begins at 18.5.
        canvas.Text(7, 13, "123", Ink::Info);
        Person(canvas, 23, 11, Ink::Green);
    });
    // Stamps: the date at the top right, the page number at the bottom.
    const auto stamp = [](bool date, bool number) {
        return [=](Canvas& canvas) {
            Sheet(canvas, kPage);
            // The lines fill rows 11 to 21, leaving the rows above for the date and those below
            // for the number.
            TextLines(canvas, {10, 11, 13, 11});
            if (date) canvas.Text(12, 4, "12", Ink::Red);
            if (number) canvas.Text(15, 23, "1", Ink::Red);
        };
    };
    Icon(set, kStampBoth, stamp(true, true));
    Icon(set, kStampPageNumber, stamp(false, true));
    Icon(set, kStampDate, stamp(true, false));
    // Off shows both stamps in grey, so that it still tells what could be set.
    Icon(set, kStampNone, stamp(true, true), kOff);
    const auto bands = [](bool header, bool footer) {
        return [=](Canvas& canvas) {
            Sheet(canvas, kPage);
            TextLines(canvas, {10, 9, 13, 13});
            // Rows 4 to 6 and 24 to 26, clear of the text in rows 9 to 21 whichever bands are on.
            if (header) canvas.Fill({9, 4, 15, 3}, Ink::Info);
            if (footer) canvas.Fill({9, 24, 15, 3}, Ink::Info);
        };
    };
    Icon(set, kHeaderAndFooter, bands(true, true));
    Icon(set, kHeaderOnly, bands(true, false));
    Icon(set, kFooterOnly, bands(false, true));
    Icon(set, kHeaderFooterNone, bands(true, true), kOff);
}

// The presets' own icons: fourteen signs in four colours, as a user tells favourites apart.
void AddPresetIcons(PictureSet& set) {
    using Sign = void (*)(Canvas&, Ink);
    // Each sign is drawn in 16 units and takes its colour as an argument. The lambdas capture
    // nothing, so they convert to plain function pointers and can stand in a constexpr table.
    // Their order is the order of cells in the strip.
    constexpr Sign kSigns[] = {
        // A star
        [](Canvas& c, Ink ink) {
            c.Polygon({{8, 1}, {10, 6}, {15, 6}, {11, 9.5}, {12.5, 15}, {8, 11.5}, {3.5, 15}, {5, 9.5}, {1, 6}, {6, 6}},
                      ink);
        },
        // A document
        [](Canvas& c, Ink ink) {
            c.Box({3, 1, 10, 14}, Ink::White, ink);
            TextLines(c, {5, 4, 6, 9});
        },
        // A booklet
        [](Canvas& c, Ink ink) {
            c.Box({1, 3, 7, 10}, Ink::White, ink);
            c.Box({8, 3, 7, 10}, Ink::White, ink);
            // The spine covers the two outlines that meet at column 8, and so has to follow both
            // pages.
            c.Fill({7, 3, 2, 10}, ink);
        },
        // A staple
        [](Canvas& c, Ink ink) {
            c.Box({3, 1, 10, 14}, Ink::White, Ink::Outline);
            c.Polygon({{3, 4}, {6, 1}, {7, 2}, {4, 5}}, ink);
        },
        // Punched holes
        [](Canvas& c, Ink ink) {
            c.Box({4, 1, 10, 14}, Ink::White, Ink::Outline);
            c.Disc(6, 4, 1.5, ink);
            c.Disc(6, 12, 1.5, ink);
        },
        // Two sides
        [](Canvas& c, Ink ink) {
            c.Box({5, 4, 10, 11}, Ink::White, Ink::Outline);
            // The front side comes second and covers most of the back; only the front takes the
            // colour.
            c.Box({1, 1, 10, 11}, Ink::White, ink);
        },
        // Two pages a sheet
        [](Canvas& c, Ink ink) {
            c.Box({1, 3, 14, 10}, Ink::White, Ink::Outline);
            c.Fill({3, 5, 4, 6}, ink);
            c.Fill({9, 5, 4, 6}, ink);
        },
        // Four pages a sheet
        [](Canvas& c, Ink ink) {
            c.Box({2, 2, 12, 12}, Ink::White, Ink::Outline);
            for (const int x : {4, 9}) {
                c.Fill({x, 4, 3, 3}, ink);
                c.Fill({x, 9, 3, 3}, ink);
            }
        },
        // A disc
        [](Canvas& c, Ink ink) {
            c.Disc(8, 8, 6.5, ink);
            // Cuts the hole, so it must follow the coloured disc.
            c.Disc(8, 8, 3, Ink::White);
        },
        // A chart
        [](Canvas& c, Ink ink) {
            c.Fill({2, 9, 3, 5}, ink);
            c.Fill({6, 5, 3, 9}, ink);
            c.Fill({10, 2, 3, 12}, ink);
            // The bars all end at 14, where this line starts.
            c.Fill({1, 14, 14, 1}, Ink::Outline);
        },
        // A letter
        [](Canvas& c, Ink ink) {
            c.Box({1, 3, 14, 10}, Ink::White, ink);
            c.Line(1, 3, 8, 9, ink);
            // Starts at 14, the last column of the envelope, and meets the other line at (8, 9).
            c.Line(14, 3, 8, 9, ink);
        },
        // A house
        [](Canvas& c, Ink ink) {
            c.Polygon({{8, 2}, {15, 8}, {13, 8}, {13, 14}, {3, 14}, {3, 8}, {1, 8}}, ink);
            // The door is painted over the house, which has no outline of its own.
            c.Fill({7, 10, 2, 4}, Ink::White);
        },
        // A flag
        [](Canvas& c, Ink ink) {
            c.Fill({2, 1, 2, 14}, Ink::Outline);
            c.Polygon({{4, 2}, {14, 4.5}, {4, 8}}, ink);
        },
        // A clock
        [](Canvas& c, Ink ink) {
            c.Disc(8, 8, 7, ink);
            c.Disc(8, 8, 5.5, Ink::White);
            c.Line(8, 8, 8, 4, Ink::Black);
            c.Line(8, 8, 11, 8, Ink::Black);
        },
    };
    constexpr Ink kColours[] = {Ink::Info, Ink::Red, Ink::Green, Ink::Orange};
    std::vector<Drawing> cells;
    // Colours outside, signs inside: a cell's index is 14 times the colour plus the sign. The red
    // clock is 14 + 13 = 27 and the green star 28. Changing the loops or either table's order
    // would give existing indices other pictures.
    for (const Ink ink : kColours) {
        // The pointer and the ink are copied into the cell, so it does not depend on the local
        // tables.
        for (const Sign sign : kSigns) cells.push_back([=](Canvas& canvas) { sign(canvas, ink); });
    }
    // Fourteen signs in four colours make 56 cells; the count that the strip's users share has to
    // change along with the tables.
    static_assert(std::size(kSigns) * std::size(kColours) == bitmaps::kPresetIconCount);
    set.Strip(bitmaps::kPresetIconStrip, 16, 16, cells);

    // Two cells whose order is their index: a printer first, then a person.
    set.Strip(bitmaps::kPresetKinds, 16, 16,
              {[](Canvas& canvas) {
                   canvas.Box({4, 1, 8, 5}, Ink::White, Ink::PaperEdge);
                   canvas.Box({1, 5, 14, 8}, Ink::Case, Ink::Outline);
                   canvas.Fill({3, 10, 10, 1}, Ink::Dark);
                   canvas.Dot(12, 7, Ink::Lit);
               },
               [](Canvas& canvas) {
                   canvas.Disc(8, 4.5, 3.5, Ink::Info);
                   canvas.Polygon({{1.5, 15}, {2.5, 10}, {5, 8.5}, {11, 8.5}, {13.5, 10}, {14.5, 15}}, Ink::Info);
               }});
}

}  // namespace

// The groups share one set. AddColourMatchIcons asks it which images it already holds and skips
// those, so a colour picture must not use a number taken by a group called before it.
void AddFeatureIcons(PictureSet& set) {
    AddOutputIcons(set);
    AddPageIcons(set);
    AddFoldIcons(set);
    AddCoverIcons(set);
    AddFormIcons(set);
    AddColourMatchIcons(set);
    AddDeviceIcons(set);
    AddPresetIcons(set);
}

}  // namespace orbelis::pictures
