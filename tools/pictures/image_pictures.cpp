// VELDRW_R: the pictures of the pages and popups, by the ids that the code asks for.
#include <cmath>
#include <numbers>

#include "resources/list_bitmap_ids.h"
#include "resources/tab_bitmap_ids.h"
#include "tools/pictures/library_pictures.h"
#include "tools/pictures/shapes.h"

namespace orbelis::pictures {
namespace {

using namespace bitmaps;

// Side lengths in pixels of the square signs and of the square entries. The drawings below give
// their coordinates as plain numbers for these sizes, so changing a constant alone resizes the
// canvas but not what is drawn on it.
constexpr int kSign = 16, kEntry = 32;
// Rect takes x, y, width and height. Both sheets sit centred in a 32 pixel entry, with (32 - 20) /
// 2 = 6 free on the short axis and (32 - 30) / 2 = 1 on the long one. The landscape sheet is the
// portrait one with its axes swapped.
constexpr Rect kPortraitSheet{6, 1, 20, 30}, kLandscapeSheet{1, 6, 30, 20};

Rect SheetOf(bool landscape) {
    return landscape ? kLandscapeSheet : kPortraitSheet;
}

// Signs beside the controls: the hint area, and the four kinds of stop icon.
void AddSigns(PictureSet& set) {
    set.Pair(kHint, kSign, kSign, [](Canvas& canvas) { InfoBadge(canvas, 8, 8, 7.5); });
    set.Pair(kStop, kSign, kSign, [](Canvas& canvas) { StopBadge(canvas, 8, 8, 7); });
    set.Pair(kNotice, kSign, kSign, [](Canvas& canvas) { NoticeBadge(canvas, {0, 0, 16, 16}); });
    set.Pair(kInformation, kSign, kSign, [](Canvas& canvas) { InfoBadge(canvas, 8, 8, 6.5); });
    set.Pair(kListFull, kSign, kSign, [](Canvas& canvas) {
        // The page leaves the lower right free for the badge, which is drawn last and covers its
        // corner. With centre 11.5 and radius 4 the badge reaches 15.5, just inside the 16 pixels.
        canvas.Box({0, 0, 12, 14}, Ink::White, Ink::Outline);
        for (int row = 0; row < 5; ++row) canvas.Fill({2, 2 + 2 * row, 8, 1}, Ink::TextLine);
        StopBadge(canvas, 11.5, 11.5, 4);
    });
    // The text of its row follows: the last two columns stay clear.
    set.Pair(kDeviceMark, kSign, kSign, [](Canvas& canvas) {
        canvas.Box({2, 1, 10, 5}, Ink::Paper, Ink::PaperEdge);
        // This is the widest part and ends at x = 14, which keeps columns 14 and 15 clear. It is
        // drawn after the upper paper and before the lower one, so it hides the foot of the first
        // while the second lies over its front.
        canvas.Box({0, 5, 14, 7}, Ink::Case, Ink::Outline);
        canvas.Box({2, 11, 10, 4}, Ink::Paper, Ink::PaperEdge);
        canvas.Fill({10, 7, 2, 1}, Ink::Lit);
    });
    set.Pair(kInputMissing, kSign, kSign, [](Canvas& canvas) {
        canvas.Box({0, 5, 13, 9}, Ink::White, Ink::Outline);
        canvas.Fill({3, 7, 1, 5}, Ink::Black);
        // The larger white disc leaves a rim of 0.6 round the coloured one, which parts the mark
        // from the outline of the input field under it.
        canvas.Disc(12, 4, 4.2, Ink::White);
        canvas.Disc(12, 4, 3.6, Ink::Stop);
        canvas.Text(11, 2, "*", Ink::White);
    });
    // A plain row has a bullet; a switch a dash while it is off and a tick while it is on. The rows only tell, so
    // neither has the box of a check box that could be clicked.
    set.Strip(kTriState, 15, 15,
              {[](Canvas& canvas) { canvas.Disc(7.5, 7.5, 2.5, Ink::Dark); },
               [](Canvas& canvas) {
                   canvas.Fill({4, 7, 7, 2}, Ink::Dark);
               },
               [](Canvas& canvas) {
                   canvas.Polygon({{3.5, 7}, {6, 9.5}, {11.5, 3.5}, {12, 5.5}, {6, 11.5}, {3, 8.5}}, Ink::Black);
               }},
              Stack::Down);
}

void AddPrintPositions(PictureSet& set) {
    // Centred in the 96 x 64 picture: 30 pixels are free on the left and right, 1 above and below.
    const Rect sheet{30, 1, 36, 62};
    for (int position = 0; position < 3; ++position) {
        set.Pair(kPrintPosition[position], 96, 64, [=](Canvas& canvas) {
            Sheet(canvas, sheet);
            // The y stays 0 here because top below is an absolute position: Moved(0, top) then
            // puts the image exactly there.
            const Rect image{sheet.x + 4, 0, sheet.width - 8, 24};
            // The image is 24 high and keeps 2 pixels from the edge that it lies against. For the
            // sheet from 1 to 63 the tops are 1 + 2 = 3, 1 + (62 - 24) / 2 = 20 and 63 - 26 = 37,
            // and the last image ends at 61. A change of the height 24 must reach image, the
            // middle case and the 26.
            const int top = position == 0   ? sheet.y + 2
                            : position == 1 ? sheet.y + (sheet.height - 24) / 2
                                            : sheet.Bottom() - 26;
            canvas.Box(image.Moved(0, top), Ink::White, Ink::Picture);
            TextLines(canvas, image.Moved(0, top).Inset(2));
        });
    }
    // The leading edge of the sheet goes first.
    set.Pair(kFeedDirection, 32, 16, [](Canvas& canvas) { Arrow(canvas, {16, 15.5}, {16, 0.5}, 4, 6); });
}

void AddBindingMargins(PictureSet& set) {
    constexpr Edge kEdges[] = {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom};
    constexpr int kMargin = 7;
    for (const bool reduce : {false, true}) {
        for (const bool landscape : {false, true}) {
            for (int edge = 0; edge < 4; ++edge) {
                // The indices are reduce, orientation and edge. The last one counts in the order
                // of kEdges, so that order has to agree with the table of ids, or a picture shows
                // the margin on another edge than its id means.
                set.Pair(kBindingMargin[reduce][landscape][edge], 64, 64, [=](Canvas& canvas) {
                    const Rect sheet = landscape ? Rect{4, 14, 56, 38} : Rect{13, 4, 38, 56};
                    Sheet(canvas, sheet);
                    // The strip starts one pixel inside the sheet, so the sheet's rim stays
                    // visible beside the margin.
                    const Rect margin = EdgeStrip(sheet.Inset(1), kEdges[edge], kMargin);
                    canvas.Fill(margin, Ink::Margin);
                    // Shifted, the text keeps its size and loses its far edge; reduced, it fits what is left.
                    Rect text = sheet.Inset(3);
                    // Together dx and dy point from the bound edge into the sheet. One of them is
                    // always 0: Left gives (7, 0), Right (-7, 0), Top (0, 7) and Bottom (0, -7).
                    // The text and the arrow below both follow this vector.
                    const int dx = kEdges[edge] == Edge::Left ? kMargin : kEdges[edge] == Edge::Right ? -kMargin : 0;
                    const int dy = kEdges[edge] == Edge::Top ? kMargin : kEdges[edge] == Edge::Bottom ? -kMargin : 0;
                    if (reduce) {
                        // The size shrinks by the margin for either sign, but the origin moves
                        // only for a left or top margin. On the portrait sheet the text is {16, 7,
                        // 32, 50}: Left makes it {23, 7, 25, 50}, while Right makes it {16, 7, 25,
                        // 50}. The inset that follows takes one more pixel from each side.
                        text = {text.x + std::max(dx, 0), text.y + std::max(dy, 0), text.width - std::abs(dx),
                                text.height - std::abs(dy)};
                        text = text.Inset(1);
                    } else {
                        // The whole text moves first and is then cut to the sheet, which is what
                        // makes it lose its far edge. On the portrait sheet, Left moves it to x =
                        // 23 with its right side at 55; the sheet's inside ends at 50, so 27 of
                        // the 32 columns remain.
                        text = text.Moved(dx, dy);
                        const Rect inside = sheet.Inset(1);
                        const int left = std::max(text.x, inside.x), top = std::max(text.y, inside.y);
                        // The size is taken from the clipped left and top, not from text.x and
                        // text.y. For a right margin the text starts at 9 and is clipped to 14;
                        // subtracting 9 instead would give a width that runs past the text's own
                        // right side at 41.
                        text = {left, top, std::min(text.Right(), inside.Right()) - left,
                                std::min(text.Bottom(), inside.Bottom()) - top};
                    }
                    TextLines(canvas, text);
                    // The arrow is laid out from the middle of the margin strip, along dx and dy.
                    // For a left margin on the portrait sheet the middle is x = 17.5, so it runs
                    // from 17.5 - 3.15 = 14.35 to 17.5 + 7.7 = 25.2: it starts within the strip
                    // and its head lies over the text. It is drawn last for that reason.
                    const double cx = margin.x + margin.width / 2.0, cy = margin.y + margin.height / 2.0;
                    const Point from{cx - dx / 2.0 * 0.9, cy - dy / 2.0 * 0.9}, to{cx + dx * 1.1, cy + dy * 1.1};
                    Arrow(canvas, from, to, 2, 3.5);
                });
            }
        }
    }
}

void AddColourChips(PictureSet& set) {
    // The first entry spells out std::pair because the element type of the list is deduced from it
    // alone; the braced entries after it are converted to that type. Whichever entry comes first
    // must name the type.
    for (const auto& [pair, ink] : {std::pair{kBlackChip, Ink::Black},
                                    {kCyanChip, Ink::Cyan},
                                    {kMagentaChip, Ink::Magenta},
                                    {kRedChip, Ink::Red},
                                    {kGreenChip, Ink::Green},
                                    {kBlueChip, Ink::Blue},
                                    {kYellowChip, Ink::Yellow}}) {
        set.Pair(pair, kSign, kSign, [ink](Canvas& canvas) { canvas.Box({2, 2, 12, 12}, ink, Ink::Outline); });
    }
}

// The quality preview: what each colour matching is for, 128 x 96, in colour and in grey.
constexpr int kQualityWidth = 128, kQualityHeight = 96;

// Everything but the sun's and mountains' order is derived from the frame, so the same scene
// serves the small pictures on a page as well as a full preview. The steps go from back to front:
// sky, sun, mountains, ground, and the outline last, over whatever reaches the edge.
void Photo(Canvas& canvas, const Rect& frame) {
    canvas.Fill(frame, Ink::Sky);
    // The ground starts three fifths of the way down, in whole pixels: a frame at y = 8 with
    // height 34 has its horizon at 8 + 102 / 5 = 28.
    const int horizon = frame.y + frame.height * 3 / 5;
    canvas.Disc(frame.Right() - frame.width / 5.0, frame.y + frame.height / 4.0, frame.height / 8.0, Ink::Yellow);
    // Adding 0.0 turns the whole numbers into doubles; a braced list does not accept a variable
    // int where a double is wanted, as that counts as narrowing.
    canvas.Polygon({{frame.x + 0.0, horizon + 0.0},
                    {frame.x + frame.width * 0.3, frame.y + frame.height * 0.25},
                    {frame.x + frame.width * 0.55, horizon + 0.0}},
                   Ink::Dark);
    // This mountain is drawn second and overlaps the first between 0.35 and 0.55 of the width, so
    // it stands in front of it.
    canvas.Polygon({{frame.x + frame.width * 0.35, horizon + 0.0},
                    {frame.x + frame.width * 0.6, frame.y + frame.height * 0.35},
                    {frame.x + frame.width * 0.9, horizon + 0.0}},
                   Ink::Shadow);
    canvas.Fill({frame.x, horizon, frame.width, frame.Bottom() - horizon}, Ink::Grass);
    canvas.Frame(frame, Ink::Outline);
}

void BarChart(Canvas& canvas, const Rect& frame) {
    constexpr Ink kBars[] = {Ink::Blue, Ink::Orange, Ink::Green, Ink::Red};
    // Four bars and the five gaps round them share the width, hence the ninth. In a frame 44 wide
    // a bar is 4 pixels, and the bars start at 4, 12, 20 and 28 from the left. A frame narrower
    // than 9 gives bars of width 0.
    const int bar = frame.width / 9;
    for (int i = 0; i < 4; ++i) {
        // The term (i * 5) % 7 runs through 0, 5, 3 and 1, which makes the bars 3, 8, 6 and 4
        // tenths of the frame high. In a frame 38 high that is 11, 30, 22 and 15 pixels after
        // rounding down. No bar reaches the top.
        const int height = frame.height * (3 + (i * 5) % 7) / 10;
        canvas.Fill({frame.x + bar + 2 * bar * i, frame.Bottom() - height, bar, height}, kBars[i]);
    }
    // The axes come after the bars, so the base line covers the lowest row of each bar and stays
    // unbroken.
    canvas.Fill({frame.x, frame.Bottom() - 1, frame.width, 1}, Ink::Outline);
    canvas.Fill({frame.x, frame.y, 1, frame.height}, Ink::Outline);
}

void ColourWheel(Canvas& canvas, double cx, double cy, double radius) {
    constexpr Ink kSegments[] = {Ink::Red, Ink::Orange, Ink::Yellow, Ink::Green, Ink::Cyan, Ink::Blue, Ink::Magenta};
    constexpr double kPi = 3.14159265358979;
    const int count = std::size(kSegments);
    for (int i = 0; i < count; ++i) {
        // The product starts with a double, so the division by count is not a whole number
        // division. The end of one segment is computed from the same i + 1 as the start of the
        // next, which leaves no gap between neighbours.
        const double from = 2 * kPi * i / count, to = 2 * kPi * (i + 1) / count;
        // Each segment is a polygon of the centre and three points on the rim. The middle point
        // bends the outer side: without it the seven segments would form a wheel with seven
        // straight sides, with it the wheel has fourteen and looks round at these sizes.
        canvas.Polygon({{cx, cy},
                        {cx + radius * std::cos(from), cy + radius * std::sin(from)},
                        {cx + radius * std::cos((from + to) / 2), cy + radius * std::sin((from + to) / 2)},
                        {cx + radius * std::cos(to), cy + radius * std::sin(to)}},
                       kSegments[i]);
    }
    canvas.Disc(cx, cy, radius / 3, Ink::White);
}

void QualityPage(Canvas& canvas) {
    canvas.Box({0, 0, kQualityWidth, kQualityHeight}, Ink::Paper, Ink::PaperEdge);
}

// Each row joins a picture's ids with its drawing, on a canvas of 128 x 96. The order of the rows
// matters where rows name the same grey picture: AddQualityPictures walks the table from the top
// and keeps the first grey drawing that it meets.
const std::pair<const QualityPicture*, Drawing> kQualityDrawings[] = {
    // Automatic: text, a photo and a chart on one page.
    {&kQualityPictures[0],
     [](Canvas& canvas) {
         QualityPage(canvas);
         canvas.Fill({8, 8, 60, 5}, Ink::Blue);
         TextLines(canvas, {8, 18, 60, 40});
         Photo(canvas, {76, 8, 44, 34});
         BarChart(canvas, {76, 50, 44, 38});
         TextLines(canvas, {8, 62, 60, 26});
     }},
    // Document, only measured: the same page, mostly text.
    {&kDocumentQuality,
     [](Canvas& canvas) {
         QualityPage(canvas);
         canvas.Fill({8, 8, 80, 5}, Ink::Blue);
         TextLines(canvas, {8, 18, 112, 46});
         BarChart(canvas, {8, 66, 40, 24});
         TextLines(canvas, {56, 68, 64, 20});
     }},
    // Photo.
    {&kQualityPictures[2],
     [](Canvas& canvas) {
         Photo(canvas, {0, 0, kQualityWidth, kQualityHeight});
     }},
    // Presentation: a slide with a title and a chart.
    {&kQualityPictures[3],
     [](Canvas& canvas) {
         canvas.Box({0, 0, kQualityWidth, kQualityHeight}, Ink::Cover, Ink::Outline);
         canvas.Fill({8, 6, 112, 12}, Ink::Blue);
         canvas.Fill({14, 10, 60, 4}, Ink::White);
         canvas.Box({8, 24, 112, 64}, Ink::White, Ink::Outline);
         BarChart(canvas, {16, 30, 60, 52});
         ColourWheel(canvas, 98, 56, 16);
     }},
    // Desktop publishing: a magazine page in columns around a picture.
    {&kQualityPictures[4],
     [](Canvas& canvas) {
         QualityPage(canvas);
         canvas.Fill({6, 6, 116, 10}, Ink::Red);
         Photo(canvas, {6, 20, 56, 36});
         TextLines(canvas, {6, 60, 56, 30});
         TextLines(canvas, {66, 20, 26, 70});
         TextLines(canvas, {96, 20, 26, 70});
     }},
    // Web page: a browser window.
    {&kQualityPictures[5],
     [](Canvas& canvas) {
         canvas.Box({0, 0, kQualityWidth, kQualityHeight}, Ink::White, Ink::Outline);
         canvas.Fill({1, 1, kQualityWidth - 2, 9}, Ink::Case);
         canvas.Box({22, 3, 80, 5}, Ink::White, Ink::Dark);
         // The dots have their centres at 5, 10 and 15, and the last ends at 16.6, clear of the
         // address field that starts at 22.
         for (int dot = 0; dot < 3; ++dot) canvas.Disc(5 + 5 * dot, 5.5, 1.6, Ink::Red);
         canvas.Fill({1, 10, kQualityWidth - 2, 12}, Ink::Blue);
         canvas.Fill({8, 14, 40, 4}, Ink::White);
         canvas.Fill({6, 26, 24, 64}, Ink::Button);
         for (int link = 0; link < 6; ++link) canvas.Fill({9, 30 + 9 * link, 16, 2}, Ink::Blue);
         Photo(canvas, {36, 26, 52, 34});
         TextLines(canvas, {36, 64, 86, 26});
         canvas.Box({94, 26, 28, 34}, Ink::Orange, Ink::Outline);
     }},
    // CAD: a technical drawing with its dimension lines.
    {&kQualityPictures[6],
     [](Canvas& canvas) {
         QualityPage(canvas);
         canvas.Frame({4, 4, 120, 88}, Ink::Blue);
         canvas.Frame({88, 74, 36, 18}, Ink::Blue);
         // The front face spans 18 to 74 across and 22 to 62 down. The slanted lines below start
         // at three of its corners and each move by (16, -12), for example from (74, 62) to (90,
         // 50). To resize or move the face, shift these lines and the dimension under it with it.
         canvas.Frame({18, 22, 56, 40}, Ink::Black);
         canvas.Ring(46, 42, 12, 1, Ink::Black);
         canvas.Ring(46, 42, 5, 1, Ink::Red);
         canvas.Line(18, 22, 34, 10, Ink::Black);
         canvas.Line(74, 22, 90, 10, Ink::Black);
         canvas.Line(34, 10, 90, 10, Ink::Black);
         canvas.Line(90, 10, 90, 50, Ink::Black);
         canvas.Line(74, 62, 90, 50, Ink::Black);
         // The dimension line runs from 18 to 74 like the face above it, and the figure 56 written
         // below is that width in pixels.
         canvas.Line(18, 68, 74, 68, Ink::Red);
         canvas.Line(18, 66, 18, 70, Ink::Red);
         canvas.Line(74, 66, 74, 70, Ink::Red);
         canvas.Text(40, 71, "56", Ink::Red);
     }},
    // ICM: the colours of a profile.
    {&kQualityPictures[7],
     [](Canvas& canvas) {
         QualityPage(canvas);
         ColourWheel(canvas, 44, 48, 38);
         constexpr Ink kSwatches[] = {Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black};
         for (int i = 0; i < 4; ++i) canvas.Box({92, 10 + 20 * i, 26, 16}, kSwatches[i], Ink::Outline);
     }},
    // Custom: a photo with the sliders that adjust it.
    {&kQualityPictures[8],
     [](Canvas& canvas) {
         QualityPage(canvas);
         Photo(canvas, {6, 6, 64, 84});
         constexpr Ink kChannels[] = {Ink::Red, Ink::Green, Ink::Blue, Ink::Black};
         for (int i = 0; i < 4; ++i) {
             // The tracks lie at y = 14, 34, 54 and 74. The knobs start at 82 plus (i * 13) % 32,
             // which gives 82, 95, 108 and 89. The remainder is at most 31, so a knob 6 wide ends
             // at 119 or before and stays on the track, which ends at 120.
             const int y = 14 + 20 * i;
             canvas.Fill({80, y, 40, 2}, kChannels[i]);
             canvas.Box({82 + (i * 13) % 32, y - 4, 6, 10}, Ink::Button, Ink::Outline);
         }
     }},
    // Off: the colours as the document has them, a plain chart of swatches.
    {&kQualityPictures[9],
     [](Canvas& canvas) {
         QualityPage(canvas);
         constexpr Ink kSwatches[] = {Ink::Red,  Ink::Orange, Ink::Yellow,  Ink::Green,
                                      Ink::Cyan, Ink::Blue,   Ink::Magenta, Ink::Black};
         // Four swatches to a row: i % 4 gives x = 8, 36, 64 and 92, and i / 4 gives y = 12 or 50.
         // The last swatch ends at 116 across and 82 down, inside the page.
         for (int i = 0; i < 8; ++i)
             canvas.Box({8 + 28 * (i % 4), 12 + 38 * (i / 4), 24, 32}, kSwatches[i], Ink::Outline);
     }},
};

// What the colour matching page adjusts: a landscape for brightness and contrast, a colour wheel for saturation.
void AddColorSamples(PictureSet& set) {
    constexpr int kWidth = 80, kHeight = 48;
    for (const BitmapPair pair : {kBrightnessSample, kContrastSample}) {
        // The lambda can read kWidth and kHeight without capturing them because they are constexpr
        // and only their values are used. Sizes known only at run time would have to be captured.
        set.Pair(pair, kWidth, kHeight, [](Canvas& canvas) { Photo(canvas, {0, 0, kWidth, kHeight}); });
    }
    // The radius is half the shorter side less one, here 48 / 2 - 1 = 23, so the wheel keeps a
    // pixel free above and below.
    set.Pair(kSaturationSample, kWidth, kHeight,
             [](Canvas& canvas) { ColourWheel(canvas, kWidth / 2.0, kHeight / 2.0, kHeight / 2.0 - 1); });
    for (const auto& [id, ink] : {std::pair{kBalanceBlack, Ink::Black},
                                  {kBalanceCyan, Ink::Cyan},
                                  {kBalanceMagenta, Ink::Magenta},
                                  {kBalanceYellow, Ink::Yellow}}) {
        // These swatches are registered under a single bitmap id each, unlike the chips of
        // AddColourChips, which are pairs. They also fill more of the square, 14 pixels instead of
        // 12.
        set.Bitmap(id, kSign, kSign, [ink](Canvas& canvas) { canvas.Box({1, 1, 14, 14}, ink, Ink::Outline); });
    }
}

void AddQualityPictures(PictureSet& set) {
    for (const auto& [picture, drawing] : kQualityDrawings) {
        // The colour picture is added without asking whether it is there already, while the grey
        // one below is guarded. The same drawing serves both; the grey version differs only in the
        // tone that is passed with it.
        set.Pair(picture->color, kQualityWidth, kQualityHeight, drawing);
        // Several pictures share one grey picture; the first draws it.
        if (!set.Has(picture->gray.image))
            set.Pair(picture->gray, kQualityWidth, kQualityHeight, drawing, {.tone = Tone::Grey});
    }
    // The second colour beside black, by nSelectTwoColors.
    constexpr Ink kSecondColours[] = {Ink::Red,     Ink::Green,  Ink::Blue,  Ink::Cyan,
                                      Ink::Magenta, Ink::Yellow, Ink::Orange};
    // This checks that there is an ink for each picture, not that they match: the order of
    // kSecondColours has to follow that of kTwoColors by hand.
    static_assert(std::size(kSecondColours) == std::size(kTwoColors));
    for (size_t i = 0; i < std::size(kTwoColors); ++i) {
        // The width is 27 and not 28 because the two boxes of 14 share a column: the first ends
        // with column 13 and the second starts on it, so their outlines merge into one line.
        set.Pair(kTwoColors[i], 27, 14, [ink = kSecondColours[i]](Canvas& canvas) {
            canvas.Box({0, 0, 14, 14}, Ink::Black, Ink::Outline);
            canvas.Box({13, 0, 14, 14}, ink, Ink::Outline);
        });
    }
}

// The Basic tab.
void AddBasicPictures(PictureSet& set) {
    for (const bool landscape : {false, true}) {
        set.Pair(landscape ? kLandscape : kPortrait, kEntry, kEntry, [landscape](Canvas& canvas) {
            const Rect sheet = SheetOf(landscape);
            NumberedPage(canvas, sheet, "A", 3);
        });
    }
    set.Pair(kPaperArrow, kSign, kSign, [](Canvas& canvas) { Arrow(canvas, {8, 0.5}, {8, 15.5}, 4, 6); });

    // Pages fanned out, the first in front.
    // Each page of a set a little above and right of the one before, its number in its top right corner.
    const auto fan = [](Canvas& canvas, int x, std::string_view pages) {
        const int count = static_cast<int>(pages.size());
        // The loop counts down from the last page to page 0, so the first page is painted last and
        // lies in front. The test reads i before lowering it, which lets the body still see i = 0.
        for (int i = count; i-- > 0;) {
            // For three pages starting at x, page 0 is at (x, 7), page 1 at (x + 5, 4) and page 2
            // at (x + 10, 1). The front page ends at 7 + 16 = 23 of the 24 rows, so a fourth page
            // would push it past the lower edge.
            const Rect page{x + 5 * i, 1 + 3 * (count - 1 - i), 11, 16};
            Sheet(canvas, page);
            // The lines of text start halfway down the page, which leaves its upper corner to the
            // number.
            TextLines(canvas, {page.x + 2, page.y + 8, 6, 6});
            canvas.Text(page.Right() - 4, page.y + 2, pages.substr(i, 1), Ink::Black);
        }
    };
    set.Pair(kCollated, 48, 24, [&](Canvas& canvas) {
        fan(canvas, 1, "123");
        fan(canvas, 25, "123");
    });
    set.Pair(kUncollated, 48, 24, [&](Canvas& canvas) {
        // Inside this loop set is a number that hides the PictureSet of the same name. The strings
        // are 11, 22 and 33; a fan of two pages is 5 + 11 = 16 wide, so three of them fill the 48
        // pixels exactly. The temporary string lives until fan returns, as long as its view is
        // used.
        for (int set = 0; set < 3; ++set) fan(canvas, 16 * set, std::string(2, char('1' + set)));
    });
    // Sets of sheets on the output tray, each moved aside from the last, or all in line.
    for (const bool offset : {false, true}) {
        set.Pair(offset ? kOffsetOn : kOffsetOff, 48, 24, [offset](Canvas& canvas) {
            canvas.Fill({2, 21, 44, 2}, Ink::Dark);
            for (int sheet = 0; sheet < 4; ++sheet) {
                // The condition is offset and an odd sheet together, so sheets 1 and 3 move 8
                // pixels to the right and 0 and 2 stay. The sheets are stacked from the tray
                // upwards, at y = 13, 9, 5 and 1; each is 8 high and is painted over the upper
                // half of the one below it.
                const int x = 10 + (offset && sheet % 2 ? 8 : 0);
                TextPage(canvas, {x, 13 - 4 * sheet, 22, 8}, 2);
            }
        });
    }
    // This entry holds nothing but the badge in its lower right corner, from 19 to 31; the rest of
    // the canvas is left as it is.
    set.Pair(kMarkedEntry, kEntry, kEntry, [](Canvas& canvas) { StopBadge(canvas, 25, 25, 6); });

    // The output methods: a printer, or the device's box, with what happens to the job.
    const auto printer = [](Canvas& canvas) { Printer(canvas, {2, 14, 24, 14}); };
    const auto box = [](Canvas& canvas, const Rect& place) {
        canvas.Box(place, Ink::Binding, Ink::Outline);
        canvas.Fill({place.x + 2, place.y + 3, place.width - 4, 2}, Ink::Outline);
    };
    set.Pair(kMethodPrint, kEntry, kEntry, printer);
    set.Pair(kMethodSecurePrint, kEntry, kEntry, [=](Canvas& canvas) {
        printer(canvas);
        // The shackle of the padlock is a whole ring. The body is drawn after it from y = 20 down
        // and hides its lower part, so the two steps cannot be swapped.
        canvas.Ring(25, 19, 3.5, 1.5, Ink::Outline);
        canvas.Box({19, 20, 12, 10}, Ink::Notice, Ink::Outline);
        canvas.Fill({24, 23, 2, 4}, Ink::Outline);
    });
    set.Pair(kMethodSaveInBox, kEntry, kEntry, [=](Canvas& canvas) {
        TextPage(canvas, {9, 1, 14, 14}, 2);
        Arrow(canvas, {16, 10}, {16, 19}, 3, 4);
        // The box comes last and starts at y = 18, one row above the arrow's tip at 19, so the
        // arrow seems to go into it.
        box(canvas, {3, 18, 26, 12});
    });
    set.Pair(kMethodSaveInBoxAndPrint, kEntry, kEntry, [=](Canvas& canvas) {
        printer(canvas);
        box(canvas, {18, 20, 13, 10});
    });
    set.Pair(kMethodHold, kEntry, kEntry, [=](Canvas& canvas) {
        printer(canvas);
        // The badge is two discs: the larger one, drawn first, leaves a rim of one pixel round the
        // smaller. The proof picture builds its badge in the same way, with a white rim that parts
        // it from the printer.
        canvas.Disc(25, 24, 6.5, Ink::Outline);
        canvas.Disc(25, 24, 5.5, Ink::Notice);
        canvas.Fill({22, 21, 2, 6}, Ink::Black);
        canvas.Fill({26, 21, 2, 6}, Ink::Black);
    });
    set.Pair(kMethodProof, kEntry, kEntry, [=](Canvas& canvas) {
        printer(canvas);
        canvas.Disc(25, 24, 6.5, Ink::White);
        canvas.Disc(25, 24, 5.5, Ink::Lit);
        canvas.Polygon({{21.5, 24}, {24, 26.5}, {28.5, 21}, {29, 23}, {24, 28.5}, {21, 25.5}}, Ink::White);
    });
    set.Pair(kMethodSignIn, kEntry, kEntry, [=](Canvas& canvas) {
        printer(canvas);
        canvas.Disc(25, 20, 3.5, Ink::Info);
        canvas.Polygon({{18.5, 31}, {19.5, 25.5}, {22, 24}, {28, 24}, {30.5, 25.5}, {31.5, 31}}, Ink::Info);
    });
}

// A sheet cut into cells of pages, columns x rows.
void GridSheet(Canvas& canvas, const Rect& sheet, int columns, int rows) {
    Sheet(canvas, sheet);
    const Rect inside = sheet.Inset(1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Both sides of a cell are computed from the whole width, so the rounding is spread
            // and a cell ends exactly where the next begins. An inside 28 wide in three columns
            // has its borders at 0, 9, 18 and 28, so the cells are 9, 9 and 10 wide; a fixed width
            // of 28 / 3 = 9 would leave the last column empty.
            const int left = inside.x + inside.width * column / columns,
                      right = inside.x + inside.width * (column + 1) / columns;
            const int top = inside.y + inside.height * row / rows, bottom = inside.y + inside.height * (row + 1) / rows;
            const Rect cell{left, top, right - left, bottom - top};
            // A frame and text need at least 5 pixels each way, since the text is inset by 2 on
            // both sides and must keep something. Smaller cells become a plain block, and those up
            // to 3 wide also give up their gap so as not to vanish.
            if (cell.width >= 5 && cell.height >= 5) {
                canvas.Frame(cell.Inset(1), Ink::Picture);
                TextLines(canvas, cell.Inset(2));
            } else {
                canvas.Fill(cell.Inset(cell.width > 3 ? 1 : 0), Ink::Picture);
            }
        }
    }
}

// A poster: one picture enlarged over a square of sheets, with their seams.
void Poster(Canvas& canvas, bool landscape, int tiles, bool marked) {
    const Rect sheet = SheetOf(landscape);
    canvas.Box(sheet, Ink::Paper, Ink::PaperEdge);
    canvas.Polygon({{sheet.x + 2.0, sheet.Bottom() - 2.0},
                    {sheet.x + sheet.width / 2.0, sheet.y + 3.0},
                    {sheet.Right() - 2.0, sheet.Bottom() - 2.0}},
                   Ink::Picture);
    // There is one seam fewer than there are tiles each way, and they are drawn over the picture
    // so that it shows as cut. For two tiles on the portrait sheet the seams lie at x = 6 + 20 / 2
    // = 16 and y = 1 + 30 / 2 = 16.
    for (int seam = 1; seam < tiles; ++seam) {
        canvas.Fill({sheet.x + sheet.width * seam / tiles, sheet.y, 1, sheet.height}, Ink::PaperEdge);
        canvas.Fill({sheet.x, sheet.y + sheet.height * seam / tiles, sheet.width, 1}, Ink::PaperEdge);
    }
    if (marked) MoreBadge(canvas, 32, 32);
}

void AddNupPictures(PictureSet& set) {
    // Two and six pages turn the sheet; the pages keep their own orientation in its cells.
    constexpr std::pair<int, int> kWideGrids[] = {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 4}};
    std::vector<Drawing> cells;
    for (int nup = 0; nup < 6; ++nup) {
        for (const bool landscapePages : {false, true}) {
            // The comparison flips the orientation for nup 1 and 3, the grids of two and six
            // pages. Two portrait pages give false != true, a landscape sheet with 2 columns and 1
            // row; two landscape pages give a portrait sheet, where columns and rows change
            // places. The grids in kWideGrids are thus written for a landscape sheet. The cell's
            // index is 2 * nup, plus 1 for landscape pages.
            const bool landscape = landscapePages != (nup == 1 || nup == 3);
            const auto [columns, rows] = kWideGrids[nup];
            cells.push_back([=](Canvas& canvas) {
                GridSheet(canvas, SheetOf(landscape), landscape ? columns : rows, landscape ? rows : columns);
            });
        }
    }
    // Cells 12-15 are never chosen: they repeat the single page, so that the posters keep their places.
    for (int i = 0; i < 4; ++i) cells.push_back(cells[i % 2]);
    // The posters start at cell 16, after 12 grids and 4 repeats. Their index is 16 + 6 * marked +
    // 2 * (tiles - 2) + landscape: a marked portrait poster of 3 x 3 is 16 + 6 + 2 = 24. The
    // nesting of the three loops is what makes this order.
    for (const bool marked : {false, true}) {
        for (const int tiles : {2, 3, 4}) {
            for (const bool landscape : {false, true}) {
                cells.push_back([=](Canvas& canvas) { Poster(canvas, landscape, tiles, marked); });
            }
        }
    }
    set.Strip(kNupStrip, kEntry, kEntry, cells);

    // Page orders: the pages numbered in their order, with the path that they follow.
    const auto numbered = [](Canvas& canvas, const Rect& sheet, int columns, int rows, std::string_view order) {
        Sheet(canvas, sheet);
        const Rect inside = sheet.Inset(1);
        for (int i = 0; i < columns * rows; ++i) {
            // The cells are counted along the rows, and order holds the number to write in each of
            // them, not the cell of each page. For 3142 in two columns, the top row reads 3 and 1
            // and the bottom row 4 and 2, so page 1 is at the top right and page 2 below it. The
            // string needs a character for each cell.
            const int column = i % columns, row = i / columns;
            const Rect cell{inside.x + inside.width * column / columns, inside.y + inside.height * row / rows,
                            inside.width / columns, inside.height / rows};
            canvas.Frame(cell.Inset(1), Ink::Picture);
            canvas.CentredText(cell.x + cell.width / 2.0, cell.y + cell.height / 2.0, order.substr(i, 1), Ink::Black);
        }
    };
    // The strip is addressed by position. Cells 0 to 3 are the orders of two pages and alternate
    // between a portrait and a landscape sheet; the four orders of four pages follow from cell 4,
    // again portrait before landscape.
    std::vector<Drawing> orders = {
        [=](Canvas& canvas) { numbered(canvas, kPortraitSheet, 1, 2, "12"); },
        [=](Canvas& canvas) { numbered(canvas, kLandscapeSheet, 2, 1, "12"); },
        [=](Canvas& canvas) { numbered(canvas, kPortraitSheet, 1, 2, "21"); },
        [=](Canvas& canvas) { numbered(canvas, kLandscapeSheet, 2, 1, "21"); },
    };
    // Across from the left, across from the right, down from the left, down from the right.
    for (const std::string_view order : {"1234", "2143", "1324", "3142"}) {
        for (const bool landscape : {false, true}) {
            // The lambda copies a view, not the text. That holds because the orders are string
            // literals, which last as long as the program; a view of a temporary string would not.
            orders.push_back([=](Canvas& canvas) { numbered(canvas, SheetOf(landscape), 2, 2, order); });
        }
    }
    set.Strip(kNupOrderStrip, kEntry, kEntry, orders);

    std::vector<Drawing> borders;
    // The cells are 2 * lines + landscape. Without lines each of the four pages gets its own
    // frame, with lines a single cross divides them.
    for (const bool lines : {false, true}) {
        for (const bool landscape : {false, true}) {
            borders.push_back([=](Canvas& canvas) {
                const Rect sheet = SheetOf(landscape);
                Sheet(canvas, sheet);
                const Rect inside = sheet.Inset(2);
                const int cx = inside.x + inside.width / 2, cy = inside.y + inside.height / 2;
                // The right and lower quarters are measured from the middle to the far edge rather
                // than given half the size, so an odd width or height would lose no pixel.
                const Rect quarters[] = {{inside.x, inside.y, cx - inside.x, cy - inside.y},
                                         {cx, inside.y, inside.Right() - cx, cy - inside.y},
                                         {inside.x, cy, cx - inside.x, inside.Bottom() - cy},
                                         {cx, cy, inside.Right() - cx, inside.Bottom() - cy}};
                for (const Rect& quarter : quarters) {
                    TextLines(canvas, quarter.Inset(2));
                    if (!lines) canvas.Frame(quarter.Inset(1), Ink::Black);
                }
                if (lines) {
                    canvas.Fill({cx, inside.y, 1, inside.height}, Ink::Black);
                    canvas.Fill({inside.x, cy, inside.width, 1}, Ink::Black);
                }
            });
        }
    }
    set.Strip(kNupBorderStrip, kEntry, kEntry, borders);
}

// Two pages on one sheet: side by side on a landscape sheet, one over the other on a portrait one.
void TwoPages(Canvas& canvas, bool landscape, std::string_view first, std::string_view second, int turned) {
    const Rect sheet = SheetOf(landscape);
    Sheet(canvas, sheet);
    const Rect inside = sheet.Inset(1);
    // The second half takes what the whole number division leaves, so the two together always
    // cover the inside of the sheet.
    const Rect halves[] = {
        landscape ? Rect{inside.x, inside.y, inside.width / 2, inside.height}
                  : Rect{inside.x, inside.y, inside.width, inside.height / 2},
        landscape ? Rect{inside.x + inside.width / 2, inside.y, inside.width - inside.width / 2, inside.height}
                  : Rect{inside.x, inside.y + inside.height / 2, inside.width, inside.height - inside.height / 2}};
    const std::string_view texts[] = {first, second};
    // The value of turned counts from 1: 1 turns the first page, 2 the second, and 0 matches
    // neither, so both stay upright.
    for (int half = 0; half < 2; ++half) {
        canvas.Frame(halves[half].Inset(1), Ink::Picture);
        const double cx = halves[half].x + halves[half].width / 2.0, cy = halves[half].y + halves[half].height / 2.0;
        if (texts[half] == "A") {
            LetterA(canvas, cx, cy, 2, Ink::Black, turned == half + 1);
        } else {
            canvas.CentredText(cx, cy, texts[half], Ink::Black, 2, turned == half + 1);
        }
    }
}

void AddLayoutPictures(PictureSet& set) {
    // By nLayoutMode: side by side, repeated, and repeated with one page turned.
    for (const bool landscape : {true, false}) {
        // The second index is 0 for a landscape sheet and 1 for a portrait one, hence the
        // negation.
        set.Pair(kCombination[0][!landscape], kEntry, kEntry,
                 [=](Canvas& canvas) { TwoPages(canvas, landscape, "1", "2", 0); });
        set.Pair(kCombination[1][!landscape], kEntry, kEntry,
                 [=](Canvas& canvas) { TwoPages(canvas, landscape, "A", "A", 0); });
    }
    // From here on the mode itself fixes the sheet, so only index 0 is filled: modes 2 and 3 are
    // landscape, 4 and 5 portrait. Within each couple the first page is turned, then the second.
    set.Pair(kCombination[2][0], kEntry, kEntry, [](Canvas& canvas) { TwoPages(canvas, true, "A", "A", 1); });
    set.Pair(kCombination[3][0], kEntry, kEntry, [](Canvas& canvas) { TwoPages(canvas, true, "A", "A", 2); });
    set.Pair(kCombination[4][0], kEntry, kEntry, [](Canvas& canvas) { TwoPages(canvas, false, "A", "A", 1); });
    set.Pair(kCombination[5][0], kEntry, kEntry, [](Canvas& canvas) { TwoPages(canvas, false, "A", "A", 2); });

    for (const bool landscape : {false, true}) {
        const auto sheetOf = [=](int dx, int dy) {
            // These sheets are smaller than those of SheetOf, so that two of them fit with an
            // offset. Moved by (4, 4), the portrait one ends at 27 across and 31 down and the
            // landscape one at 31 and 30, all inside the 32 pixels.
            const Rect sheet = landscape ? Rect{1, 8, 26, 18} : Rect{5, 1, 18, 26};
            return sheet.Moved(dx, dy);
        };
        const auto booklet = [=](bool marked) {
            return [=](Canvas& canvas) {
                // An open booklet: two pages either side of its fold.
                const Rect left = landscape ? Rect{1, 3, 15, 22} : Rect{3, 1, 26, 15};
                // On a portrait entry the names left and right stand for the upper and the lower
                // page. The pages meet at 16 either way, and the fold covers 15 and 16, the last
                // line of one page and the first of the other.
                const Rect right = landscape ? left.Moved(15, 0) : left.Moved(0, 15);
                TextPage(canvas, left, 2);
                TextPage(canvas, right, 2);
                canvas.Fill(landscape ? Rect{15, 3, 2, 22} : Rect{3, 15, 26, 2}, Ink::Fold);
                if (marked) MoreBadge(canvas, 32, 32);
            };
        };
        // The cells follow the duplex modes by position: one side, two sides, booklet, booklet
        // with the badge.
        set.Strip(landscape ? kDuplexLandscapeStrip : kDuplexPortraitStrip, kEntry, kEntry,
                  {[=](Canvas& canvas) { NumberedPage(canvas, sheetOf(2, 2), "1", 2); },
                   [=](Canvas& canvas) {
                       // The second sheet is drawn first so that the first lies over it; the arrow
                       // comes last, in the corner where the second one shows.
                       NumberedPage(canvas, sheetOf(4, 4), "2", 2);
                       NumberedPage(canvas, sheetOf(0, 0), "1", 2);
                       Arrow(canvas, {27, 27}, {30.5, 30.5}, 1.5, 2.5);
                   },
                   booklet(false), booklet(true)});
    }

    // The bound edge as a bar, on one sheet or on a sheet printed on both sides.
    constexpr std::pair<bool, Edge> kBindings[] = {{false, Edge::Left},   {false, Edge::Right}, {false, Edge::Top},
                                                   {false, Edge::Bottom}, {true, Edge::Top},    {true, Edge::Bottom},
                                                   {true, Edge::Left},    {true, Edge::Right}};
    for (const bool twoSided : {false, true}) {
        std::vector<Drawing> cells;
        // The table lists the long edges of each orientation before the short ones: left and right
        // for portrait, top and bottom for landscape. A landscape top margin is therefore cell 4,
        // the first after the four portrait cells.
        for (const auto& [landscape, edge] : kBindings) {
            cells.push_back([=](Canvas& canvas) {
                // Both sheets leave room for the copy moved by (3, 3) below. The landscape one
                // then ends at 1 + 28 + 3 = 32 across and the portrait one at 1 + 28 + 3 = 32
                // down, right at the edge of the entry, so neither a larger sheet nor a larger
                // offset fits.
                const Rect sheet = landscape ? Rect{1, 7, 28, 19} : Rect{6, 1, 19, 28};
                // Two-sided, the sheet's back shows behind it.
                if (twoSided) {
                    NumberedPage(canvas, sheet.Moved(3, 3), "2", 1);
                    NumberedPage(canvas, sheet, "1", 2);
                } else {
                    TextPage(canvas, sheet, 3);
                }
                canvas.Fill(EdgeStrip(sheet, edge, 3), Ink::Binding);
            });
        }
        set.Strip(twoSided ? kBindingTwoSidedStrip : kBindingOneSidedStrip, kEntry, kEntry, cells);
    }
}

// A cover sheet; one printed on a side or two turns up its corner, to show a back that is blank or printed.
void CoverSheet(Canvas& canvas, const Rect& cover, bool printed, int turned) {
    // The fold is 8 pixels when a corner is turned and 0 otherwise. With 0 the two points of the
    // cut corner fall together and the polygon below is a plain rectangle, so one outline serves
    // both cases.
    const double right = cover.Right(), bottom = cover.Bottom(), fold = turned ? 8 : 0;
    canvas.Polygon({{cover.x + 0.0, cover.y + 0.0},
                    {right, cover.y + 0.0},
                    {right, bottom - fold},
                    {right - fold, bottom},
                    {cover.x + 0.0, bottom}},
                   Ink::Cover);
    canvas.Fill({cover.x, cover.y, 1, cover.height}, Ink::PaperEdge);
    canvas.Fill({cover.x, cover.y, cover.width, 1}, Ink::PaperEdge);
    // The right and lower edges stop where the fold begins, or they would run on through the
    // corner that is cut away.
    canvas.Fill({cover.Right() - 1, cover.y, 1, cover.height - static_cast<int>(fold)}, Ink::PaperEdge);
    canvas.Fill({cover.x, cover.Bottom() - 1, cover.width - static_cast<int>(fold), 1}, Ink::PaperEdge);
    // The text stays above the flap: on the cover {4, 1, 17, 23} it covers y = 4 to 15, and the
    // flap starts at 24 - 8 = 16.
    if (printed) TextLines(canvas, {cover.x + 3, cover.y + 3, cover.width - 6, cover.height - 12}, Ink::Blue);
    if (!turned) return;
    const double x = right - fold, y = bottom - fold;
    // The flap is the cut corner mirrored onto the sheet, here the triangle (13, 24), (21, 16),
    // (13, 16). It shows the back of the cover: the colour of printing for turned 2, plain paper
    // for turned 1.
    canvas.Polygon({{x, bottom}, {right, y}, {x, y}}, turned == 2 ? Ink::Sky : Ink::Paper);
    canvas.Line(static_cast<int>(x), static_cast<int>(bottom) - 1, static_cast<int>(right) - 1, static_cast<int>(y),
                Ink::PaperEdge);
    if (turned == 2) canvas.Fill({static_cast<int>(x) + 1, static_cast<int>(y) + 2, 4, 1}, Ink::Blue);
}

// The cover modes, before the stack of sheets or behind it: none, blank, printed, printed on one side, on both.
std::vector<Drawing> CoverModes(bool front) {
    std::vector<Drawing> cells;
    for (const auto& [present, printed, turned] :
         {std::tuple{false, false, 0}, {true, false, 0}, {true, true, 0}, {true, true, 1}, {true, true, 2}}) {
        cells.push_back([=](Canvas& canvas) {
            const auto sheets = [&canvas](int x, int y) {
                // The sheets are painted from the rearmost to the front one, each 2 pixels further
                // up and left. The reference to the canvas is good because this helper runs only
                // while the drawing does.
                for (int sheet = 2; sheet >= 0; --sheet) TextPage(canvas, {x + 2 * sheet, y + 2 * sheet, 17, 23}, 3);
            };
            if (front) {
                sheets(8, 4);
                if (present) CoverSheet(canvas, {4, 1, 17, 23}, printed, turned);
            } else {
                // The back cover lies 4 to 9 pixels further in than the front sheets and is
                // painted before them, so only its right and lower parts show past the stack. In
                // the other branch the cover follows the sheets and lies on top.
                if (present) CoverSheet(canvas, {12, 8, 17, 23}, printed, turned);
                sheets(3, 1);
            }
        });
    }
    return cells;
}

// A page of text with a stamp at one of nine places; each stands twice, as the list counts them.
void AddStampListPictures(PictureSet& set) {
    std::vector<Drawing> positions;
    for (int position = 0; position < 9; ++position) {
        const Drawing page = [position](Canvas& canvas) {
            const Rect sheet{6, 2, 20, 28};
            TextPage(canvas, sheet, 4);
            const int column = position % 3, row = position / 3;
            // The stamp is 4 pixels square and moves by 6 across and 9 down. Its places are x = 8,
            // 14 and 20 and y = 4, 13 and 22, all inside the sheet, which ends at 26 and 30.
            canvas.Fill({sheet.x + 2 + column * 6, sheet.y + 2 + row * 9, 4, 4}, Ink::Red);
        };
        // The page is added twice in a row, so cells 2 * position and 2 * position + 1 look the
        // same and the strip has 18 cells.
        positions.insert(positions.end(), {page, page});
    }
    set.Strip(kStampPositionStrip, kEntry, kEntry, positions);

    // Falling, level and rising, in the order of their pictures.
    std::vector<Drawing> angles;
    for (const int rise : {-1, 0, 1}) {
        angles.push_back([rise](Canvas& canvas) {
            Sheet(canvas, {4, 2, 24, 28});
            // y grows downwards, so a rise of -1 starts at 16 - 6 = 10 and ends at 22, which
            // falls, and a rise of 1 goes from 22 up to 10.
            Arrow(canvas, {9, 16 + 6.0 * rise}, {23, 16 - 6.0 * rise}, 2, 4, Ink::Blue);
        });
    }
    set.Strip(kTextAngleStrip, kEntry, kEntry, angles);

    std::vector<Drawing> placements;
    for (const bool behind : {false, true}) {
        placements.push_back([behind](Canvas& canvas) {
            const Rect document{4, 2, 20, 26}, pattern{9, 5, 20, 26};
            // Only the moment of drawing tells the two placements apart: behind, the pattern is
            // painted before the page and the page covers it; otherwise it follows and covers the
            // page. Cell 0 has it in front, cell 1 behind.
            if (behind) canvas.Box(pattern, Ink::Sky, Ink::Blue);
            TextPage(canvas, document, 3);
            if (!behind) canvas.Box(pattern, Ink::Sky, Ink::Blue);
        });
    }
    set.Strip(kPlacementStrip, kEntry, kEntry, placements);

    std::vector<Drawing> effects;
    for (const bool background : {false, true}) {
        effects.push_back([background](Canvas& canvas) {
            const Rect sheet{4, 2, 24, 28};
            Sheet(canvas, sheet);
            if (background) canvas.Fill(sheet.Inset(2), Ink::Sky);
            LetterA(canvas, 16, 16, 3, background ? Ink::White : Ink::Blue);
        });
    }
    set.Strip(kEffectStrip, kEntry, kEntry, effects);

    // Each background pattern is a texture of its own on the sheet: dots, lines and checks of several pitches.
    std::vector<Drawing> patterns;
    for (int pattern = 0; pattern < kBackPatternCount; ++pattern) {
        patterns.push_back([pattern](Canvas& canvas) {
            const Rect sheet{4, 2, 24, 28};
            Sheet(canvas, sheet);
            const Rect inside = sheet.Inset(2);
            // The pitch grows with each four patterns, which keeps textures of the same kind
            // apart. Patterns 0 to 3 have the pitches 2, 3, 2 and 3, and patterns 4 to 7 have 3,
            // 4, 3 and 4.
            const int pitch = 2 + pattern % 2 + pattern / 4;
            for (int y = inside.y; y < inside.Bottom(); ++y) {
                for (int x = inside.x; x < inside.Right(); ++x) {
                    const int u = x - inside.x, v = y - inside.y;
                    // The remainder by 4 picks the kind: single dots, lines rising to the right,
                    // lines falling to the right, or checks. In the third case inside.height is
                    // added so that the number divided stays positive, since v is always smaller
                    // than it. For checks the whole number divisions name the square that a pixel
                    // is in, and every other square is filled.
                    const bool marked = pattern % 4 == 0   ? u % pitch == 0 && v % pitch == 0
                                        : pattern % 4 == 1 ? (u + v) % pitch == 0
                                        : pattern % 4 == 2 ? (u + inside.height - v) % pitch == 0
                                                           : (u / pitch + v / pitch) % 2 == 0;
                    if (marked) canvas.Dot(x, y, Ink::Blue);
                }
            }
        });
    }
    set.Strip(kBackPatternStrip, kEntry, kEntry, patterns);
}

void AddListPictures(PictureSet& set) {
    // The front cover's first picture also stands for a combination without a picture of its own.
    static_assert(kUnknownCombination == kFrontCoverModeStrip);
    set.Strip(kFrontCoverModeStrip, kEntry, kEntry, CoverModes(true));
    set.Strip(kBackCoverModeStrip, kEntry, kEntry, CoverModes(false));

    // Transparencies alone, or each with a sheet of paper behind it, blank or printed.
    std::vector<Drawing> transparencies;
    for (int mode = 0; mode < 3; ++mode) {
        transparencies.push_back([mode](Canvas& canvas) {
            // The films are painted from the back to the front. The rearmost lies at (11, 7) and
            // its paper at (13, 9), which ends at 30 across and 31 down, inside the entry.
            for (int film = 2; film >= 0; --film) {
                const Rect place{3 + 4 * film, 1 + 3 * film, 17, 22};
                if (mode > 0) {
                    Sheet(canvas, place.Moved(2, 2));
                    if (mode == 2) TextLines(canvas, place.Moved(2, 2).Inset(3));
                }
                canvas.Box(place, Ink::Sky, Ink::Blue);
                canvas.Line(place.x + 3, place.y + 9, place.x + 9, place.y + 3, Ink::White);
            }
        });
    }
    set.Strip(kOhpModeStrip, kEntry, kEntry, transparencies);

    // Separator pages, shaded, among the printed pages: before the job, before each copy, after each copy.
    const auto separated = [](std::vector<bool> pages) {
        // The returned drawing keeps its own copy of the list, as the argument is gone once
        // separated has returned.
        return [pages](Canvas& canvas) {
            for (size_t n = 0; n < pages.size(); ++n) {
                // Here the pages go down and to the right, each later one over the one before. The
                // third ends at 30 across and 31 down, so a list can hold at most three pages
                // before the pictures leave the entry.
                const Rect place{2 + 7 * static_cast<int>(n), 3 + 4 * static_cast<int>(n), 14, 20};
                if (pages[n]) {
                    canvas.Box(place, Ink::Sky, Ink::Blue);
                } else {
                    Sheet(canvas, place);
                    TextLines(canvas, place.Inset(3));
                }
            }
        };
    };
    // The mode picks the cell by position, so the fourth one repeats the plain pages of the first:
    // dropping it would move the last mode to another picture.
    set.Strip(kSeparatorModeStrip, kEntry, kEntry,
              {separated({false, false}), separated({true, false, false}), separated({true, false, true}),
               separated({false, false}), separated({false, true, false})});
    AddStampListPictures(set);

    // The sorted column's triangle, pointing the way the values grow.
    set.Icon(kSortedUpIcon, [](Canvas& canvas) { canvas.Polygon({{8, 4}, {13, 11}, {3, 11}}, Ink::Outline); });
    set.Icon(kSortedDownIcon, [](Canvas& canvas) { canvas.Polygon({{3, 5}, {13, 5}, {8, 12}}, Ink::Outline); });
}

// The media list's orientation column.
void AddOrientationIcons(PictureSet& set) {
    set.Icon(kPortraitPaperIcon, [](Canvas& canvas) { NumberedPage(canvas, {3, 0, 10, 16}, "A", 2); });
    set.Icon(kLandscapePaperIcon, [](Canvas& canvas) { NumberedPage(canvas, {0, 2, 16, 12}, "A", 2); });
}

// The per-page list's: sheets, the second one behind for two sides, and tab sheets with their tab on the right.
void AddPerPageIcons(PictureSet& set) {
    const auto sheets = [](int count, bool printed) {
        return [=](Canvas& canvas) {
            for (int sheet = count - 1; sheet >= 0; --sheet) {
                // The second sheet lies 3 pixels to the right of the first and 2 above it, at y =
                // 1. A third would start at y = -1, off the icon, so count is 1 or 2 here.
                const Rect place{2 + 3 * sheet, 3 - 2 * sheet, 10, 13};
                Sheet(canvas, place);
                if (printed) TextLines(canvas, place.Inset(2));
            }
        };
    };
    set.Icon(kBlankEntryIcon, sheets(1, false));
    set.Icon(kOneSidedEntryIcon, sheets(1, true));
    set.Icon(kTwoSidedEntryIcon, sheets(2, true));
    const auto tab = [](bool printed) {
        return [=](Canvas& canvas) {
            // The tab is drawn before the sheet. It starts at x = 11 and the sheet ends at 12, so
            // the sheet covers the tab's left side and the two look joined.
            canvas.Box({11, 5, 4, 5}, Ink::Cover, Ink::PaperEdge);
            const Rect place{1, 1, 11, 14};
            Sheet(canvas, place);
            if (printed) TextLines(canvas, place.Inset(2));
        };
    };
    set.Icon(kBlankTabIcon, tab(false));
    set.Icon(kPrintedTabIcon, tab(true));
}

// The wait window's: the computer asks the printer, whose lamp lights as the answer comes back. The question goes
// out along an arc of dots in one colour and comes back in another, so the loop reads as a query, not as printing.
void AddWaitAnimation(PictureSet& set) {
    constexpr int kSize = 72, kSteps = 8, kPace = 90;
    // Whole pixels, so that every dot of the arc has the same shape.
    const auto stop = [](int step) {
        // The steps divide the arc into nine parts and skip both ends, so the dots keep clear of
        // the computer and the printer. Step 0 is at 1/9 of the way and is rounded to (19, 23);
        // step 7, at 8/9, is rounded to (52, 23). The highest dots, steps 3 and 4, lie at y = 12.
        const double along = (step + 1.0) / (kSteps + 1);
        return Point{std::round(14 + 43 * along), std::round(28 - 16 * std::sin(along * std::numbers::pi))};
    };
    const Rect monitor{1, 32, 27, 21}, printer{44, 42, 27, 18};
    std::vector<Drawing> frames;
    // The loop has sixteen frames: 0 to 7 carry the question out and 8 to 15 the answer back.
    for (int frame = 0; frame < 2 * kSteps; ++frame) {
        frames.push_back([=](Canvas& canvas) {
            Computer(canvas, monitor);
            canvas.CentredText(monitor.x + monitor.width / 2.0, monitor.y + monitor.height / 2.0, "?", Ink::Black, 2);
            // The lamp goes on with frame 7, when the pulse reaches the last stop, and stays on
            // through the way back.
            Printer(canvas, printer, frame >= kSteps - 1);
            for (int step = 0; step < kSteps; ++step) {
                canvas.Fill({int(stop(step).x) - 1, int(stop(step).y) - 1, 2, 2}, Ink::Shadow);
            }
            const bool out = frame < kSteps;
            // On the way back the stop is 15 - frame, so frame 8 is at stop 7 again and frame 15
            // at stop 0. The pulse thus rests for two frames at the printer, and also at the
            // computer when the loop starts over. It is drawn after the dots and covers the one
            // that it is on.
            const Point pulse = stop(out ? frame : 2 * kSteps - 1 - frame);
            canvas.Disc(pulse.x, pulse.y, 3, out ? Ink::Info : Ink::Lit);
        });
    }
    set.Animation(animations::kWaitAnimation, kSize, kSize, frames, kPace);
}

}  // namespace

// Fills the set with one group of pictures after another. The test in AddQualityPictures looks at
// whatever the set holds by then, so a step placed before it that adds one of the shared grey ids
// would keep the grey preview from being drawn.
void AddImagePictures(PictureSet& set) {
    AddSigns(set);
    AddPrintPositions(set);
    AddBindingMargins(set);
    AddColourChips(set);
    AddQualityPictures(set);
    AddColorSamples(set);
    AddBasicPictures(set);
    AddNupPictures(set);
    AddLayoutPictures(set);
    AddListPictures(set);
    AddOrientationIcons(set);
    AddPerPageIcons(set);
    AddPreviewPictures(set);
    AddFeatureIcons(set);
    AddWaitAnimation(set);
}

}  // namespace orbelis::pictures
