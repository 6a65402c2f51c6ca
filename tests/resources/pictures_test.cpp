// Loads the pictures of the built resource libraries as the dialogs do, and checks each id that the code asks for.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/owner.h"
#include "resources/icon_ids.h"
#include "resources/list_bitmap_ids.h"
#include "resources/pane_bitmap_ids.h"
#include "resources/tab_bitmap_ids.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/files.h"
#include "tools/pictures/animation_file.h"
#include "tools/pictures/palette.h"

namespace orbelis::test {
namespace {

using namespace bitmaps;
using pictures::Ink;

// Rows run from the top down with no padding between them, so a pixel stands at y * width + x. An
// x beyond the width would land in the next row without an error, while a y beyond the height
// makes at() throw. Callers therefore check the width first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<RGBQUAD> colours;

    pictures::Rgb At(int x, int y) const {
        const RGBQUAD colour = colours.at(y * width + x);
        return {colour.rgbRed, colour.rgbGreen, colour.rgbBlue};
    }
};

// Loads a library at its first use and keeps it in a static map until the process ends, so the
// handles stay valid across tests. As a data file it gives its resources without running any of
// its code. A failed load leaves the entry empty, and the next call tries again.
HMODULE Library(const wchar_t* name) {
    static std::map<std::wstring, UniqueModule> loaded;
    UniqueModule& module = loaded[name];
    if (!module) module = UniqueModule(LoadLibraryExW(DistPath(name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return module.Get();
}

HMODULE Images() {
    return Library(L"VELDRW_R.dll");
}

Pixels Read(HBITMAP bitmap) {
    BITMAP facts{};
    // A missing bitmap comes back as 0 by 0 pixels, so it fails the callers' size checks instead
    // of crashing here.
    if (!bitmap || !GetObjectW(bitmap, sizeof facts, &facts)) return {};
    Pixels pixels{facts.bmWidth, facts.bmHeight, std::vector<RGBQUAD>(facts.bmWidth * facts.bmHeight)};
    // The negative height asks for the top row first, which is what Pixels::At counts on. At 32
    // bits a pixel fills exactly one RGBQUAD and rows need no padding, so the vector can be filled
    // directly whatever the bitmap's own depth is.
    BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                  .biWidth = facts.bmWidth,
                                  .biHeight = -facts.bmHeight,
                                  .biPlanes = 1,
                                  .biBitCount = 32,
                                  .biCompression = BI_RGB}};
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    GetDIBits(dc.Get(), bitmap, 0, facts.bmHeight, pixels.colours.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

Pixels ReadBitmap(int id) {
    // A DIB section keeps the colours of the resource, where a plain load would convert them to
    // the screen's format. The bitmap is freed on return, as Read has copied the pixels by then.
    const UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageW(Images(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    return Read(bitmap.Get());
}

constexpr pictures::Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

// The image is black wherever its mask lets the background show, and something shows.
void ExpectPair(BitmapPair pair, int width, int height) {
    // Adds the image's id to any failure below, since the callers check long lists through this
    // one function.
    SCOPED_TRACE(pair.image);
    const Pixels image = ReadBitmap(pair.image);
    // A fatal assertion leaves this function but not the caller, so the remaining pairs are still
    // checked. The sizes must be right before the loops index the pixels.
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    // An id of 0 means that the picture has no mask, and then its size is the whole check.
    if (pair.mask == 0) return;
    const Pixels mask = ReadBitmap(pair.mask);
    ASSERT_EQ(mask.width, width);
    ASSERT_EQ(mask.height, height);
    // Clashes are counted and reported once, so a wrong picture gives one failure and not one for
    // each of its pixels.
    int shown = 0, clashes = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const pictures::Rgb masked = mask.At(x, y);
            EXPECT_TRUE(masked == kWhite || masked == kBlack);
            if (masked == kBlack) ++shown;
            // White in the mask lets the background through, so any other colour than black in the
            // image at that place is a clash.
            if (masked == kWhite && !(image.At(x, y) == kBlack)) ++clashes;
        }
    }
    EXPECT_EQ(clashes, 0) << "the image shows where its mask is clear";
    // An entirely white mask over a black image would have no clashes at all; this catches it.
    EXPECT_GT(shown, 0) << "nothing shows";
}

struct PairSize {
    BitmapPair pair;
    int width, height;
};

TEST(Pictures, EveryPairHasItsSizeAndAMaskThatAgrees) {
    constexpr int kEntry = 32;
    // Sizes are width, then height. A strip is one cell wide and has its cells stacked downwards,
    // so the 28 cells of kNupStrip make it 32 by 896. Adding a cell to a strip means changing its
    // count here.
    std::vector<PairSize> pairs = {
        {kHint, 16, 16},
        {kStop, 16, 16},
        {kNotice, 16, 16},
        {kListFull, 16, 16},
        {kInputMissing, 16, 16},
        {kBlackChip, 16, 16},
        {kCyanChip, 16, 16},
        {kMagentaChip, 16, 16},
        {kPaperArrow, 16, 16},
        {kTriState, 15, 45},
        {kFeedDirection, 32, 16},
        {kPortrait, 32, 32},
        {kLandscape, 32, 32},
        {kMarkedEntry, 32, 32},
        {kCollated, 48, 24},
        {kUncollated, 48, 24},
        {kOffsetOn, 48, 24},
        {kOffsetOff, 48, 24},
        {kMethodPrint, 32, 32},
        {kMethodSecurePrint, 32, 32},
        {kMethodSaveInBox, 32, 32},
        {kMethodSaveInBoxAndPrint, 32, 32},
        {kMethodHold, 32, 32},
        {kMethodProof, 32, 32},
        {kMethodSignIn, 32, 32},
        // Strips of 32 x 32 cells
        {kNupStrip, kEntry, 28 * kEntry},
        {kNupOrderStrip, kEntry, 12 * kEntry},
        {kNupBorderStrip, kEntry, 4 * kEntry},
        {kFrontCoverModeStrip, kEntry, 5 * kEntry},
        {kBackCoverModeStrip, kEntry, 5 * kEntry},
        {kOhpModeStrip, kEntry, 3 * kEntry},
        {kCopyProtectStrip, kEntry, 8 * kEntry},
        {kBackPatternStrip, kEntry, kBackPatternCount * kEntry},
        {kDuplexPortraitStrip, kEntry, 4 * kEntry},
        {kDuplexLandscapeStrip, kEntry, 4 * kEntry},
        {kBindingOneSidedStrip, kEntry, 8 * kEntry},
        {kBindingTwoSidedStrip, kEntry, 8 * kEntry},
        // The fold modes' list
        {kFoldZPicture, kEntry, kEntry},
        {kFoldLetterOutPicture, kEntry, kEntry},
        {kFoldTriPicture, kEntry, kEntry},
        {kFoldMode6Picture, kEntry, kEntry},
        {kFoldMode7Picture, kEntry, kEntry},
        {kFoldMode8Picture, kEntry, kEntry},
        {kFoldMode9Picture, kEntry, kEntry},
        {kFoldMode10Picture, kEntry, kEntry},
        {kFoldMode11Picture, kEntry, kEntry},
        {kFoldMode12Picture, kEntry, kEntry},
        {kFoldMode13Picture, kEntry, kEntry},
        {kFoldMode14Picture, kEntry, kEntry},
        {kFoldMode15Picture, kEntry, kEntry},
    };
    for (const BitmapPair pair : kPrintPosition) pairs.push_back({pair, 96, 64});
    // Three levels deep: by mode, by orientation, then the pairs themselves, all of one square
    // size whatever the orientation.
    for (const auto& byMode : kBindingMargin) {
        for (const auto& byOrientation : byMode) {
            for (const BitmapPair pair : byOrientation) pairs.push_back({pair, 64, 64});
        }
    }
    for (const auto& bySheet : kCombination) {
        for (const BitmapPair pair : bySheet) pairs.push_back({pair, kEntry, kEntry});
    }
    for (const BitmapPair pair : kTwoColors) pairs.push_back({pair, 27, 14});
    // A quality picture comes in colour and in grey, and both must have the same size.
    for (const QualityPicture& picture : kQualityPictures) {
        pairs.push_back({picture.color, 128, 96});
        pairs.push_back({picture.gray, 128, 96});
    }
    pairs.push_back({kDocumentQuality.color, 128, 96});
    for (const auto& [pair, width, height] : pairs) ExpectPair(pair, width, height);
}

// The device mark stands before the text of its row: its last columns stay clear, so that the two do not touch.
TEST(Pictures, TheDeviceMarkLeavesRoomBeforeTheText) {
    const Pixels mask = ReadBitmap(kDeviceMark.mask);
    // Checked first because the columns 14 and 15 are the last two of a mark that is 16 wide.
    ASSERT_EQ(mask.width, 16);
    for (int y = 0; y < mask.height; ++y) {
        for (const int x : {14, 15}) EXPECT_TRUE(mask.At(x, y) == kWhite) << x << "," << y;
    }
}

// For pictures drawn without a mask: the 0 makes ExpectPair stop after the size.
void ExpectBitmap(int id, int width, int height) {
    ExpectPair({id, 0}, width, height);
}

TEST(Pictures, ThePreviewHasEveryPictureInItsSize) {
    ExpectBitmap(kPreviewTile, 16, 16);
    ExpectPair(kSheetPortrait, 100, 136);
    ExpectPair(kSheetLandscape, 136, 100);
    ExpectPair(kBoundBookLandscape, 162, 96);
    ExpectPair(kBoundBookPortrait, 96, 162);
    ExpectPair(kBoundBookPortraitEdge, 106, 162);
    for (const auto& byLine : kPosters) {
        // The inner index is the orientation, 0 for portrait and 1 for landscape, and it swaps the
        // two sides.
        for (int landscape = 0; landscape < 2; ++landscape) {
            for (const BitmapPair pair : byLine[landscape])
                ExpectPair(pair, landscape ? 136 : 100, landscape ? 100 : 136);
        }
    }
    // Rows 0, 2, 4 and 5 are of a landscape sheet.
    constexpr bool kLandscapeRow[] = {true, false, true, false, true, true, false, false};
    // Both arrays are written for a landscape page, and a portrait row swaps them. At zoom 1, row
    // 0 must be 132 by 96 and row 1 must be 96 by 132.
    constexpr int kZoomWidths[] = {124, 132, 100}, kZoomHeights[] = {88, 96, 72};
    // The indices are colour, pages per sheet, row and zoom, in this order. The row alone decides
    // the orientation.
    for (const auto& byColour : kPageImages) {
        for (const auto& byNup : byColour) {
            for (int row = 0; row < 8; ++row) {
                for (int zoom = 0; zoom < 3; ++zoom) {
                    const bool landscape = kLandscapeRow[row];
                    ExpectBitmap(byNup[row][zoom], landscape ? kZoomWidths[zoom] : kZoomHeights[zoom],
                                 landscape ? kZoomHeights[zoom] : kZoomWidths[zoom]);
                }
            }
        }
    }
    for (const int frame : {kPageFrameLandscape, kSpreadFrameLandscape, kOverlayLandscape})
        ExpectBitmap(frame, 124, 88);
    for (const int frame : {kPageFramePortrait, kSpreadFramePortrait, kOverlayPortrait}) ExpectBitmap(frame, 88, 124);
    // The first page divider is a single line, one pixel thick, down a landscape page and across a
    // portrait one. The later ones are pictures of the whole page, so the loop below leaves out
    // index 0 for them.
    ExpectBitmap(kPageDividers[0][0], 1, 88);
    ExpectBitmap(kPageDividers[0][1], 88, 1);
    for (int nup = 0; nup < 5; ++nup) {
        if (nup > 0) ExpectBitmap(kPageDividers[nup][0], 124, 88), ExpectBitmap(kPageDividers[nup][1], 88, 124);
        ExpectBitmap(kSpreadDividers[nup][0], 124, 88);
        ExpectBitmap(kSpreadDividers[nup][1], 88, 124);
    }
    // One digit takes 7 pixels and two take 13, so 9 is in the narrow size and 10 in the wide one.
    for (const auto& [number, pair] : kPageNumbers) ExpectPair(pair, number < 10 ? 7 : 13, 10);
    // The names do not follow the picture's own shape here: the landscape overlay is taller than
    // wide, and the portrait one is wider than tall.
    ExpectPair(kBookletOverlayLandscape, 58, 88);
    ExpectPair(kBookletOverlayPortrait, 88, 58);
    // Read in pairs by index: strips 0 and 1 stand upright, 10 wide and 94 or 130 tall, while
    // strips 2 and 3 lie flat.
    constexpr int kStripWidths[] = {10, 10, 130, 94}, kStripHeights[] = {94, 130, 10, 10};
    for (int strip = 0; strip < 4; ++strip) {
        for (const BitmapPair pair : kPunchHoles[strip]) ExpectPair(pair, kStripWidths[strip], kStripHeights[strip]);
    }
    for (const BitmapPair pair : {kStapleCornerLandscape, kStapleCornerPortrait, kStapleTopRightLandscape,
                                  kStapleTopRightPortrait, kStapleParallelLandscape, kStapleParallelPortrait}) {
        ExpectPair(pair, 12, 12);
    }
    // These bars are 8 thick. Their length is 130 along the longer side of a page and 94 along the
    // shorter, so the one along a landscape page is 130 by 8 and the one down it is 8 by 94. The
    // margins below follow the same rule.
    ExpectPair(kStaplesAlongLandscape, 130, 8);
    ExpectPair(kStaplesLeftPortrait, 8, 130);
    ExpectPair(kStaplesRightPortrait, 8, 130);
    ExpectPair(kStaplesAlongPortrait, 94, 8);
    ExpectPair(kStaplesDownLandscape, 8, 94);
    ExpectPair(kStaplesRightLandscape, 8, 94);
    ExpectPair(kStaplesFoldBottom, 94, 8);
    for (const BitmapPair pair : {kMarginAlongLandscape.unset, kMarginAlongLandscape.set}) ExpectPair(pair, 130, 8);
    for (const BitmapPair pair : {kMarginDownPortrait.unset, kMarginDownPortrait.set}) ExpectPair(pair, 8, 130);
    for (const BitmapPair pair : {kMarginAlongPortrait.unset, kMarginAlongPortrait.set}) ExpectPair(pair, 94, 8);
    for (const BitmapPair pair : {kMarginDownLandscape.unset, kMarginDownLandscape.set}) ExpectPair(pair, 8, 94);
    // The booklet margins are single bitmaps without masks, unlike the pairs above.
    for (const int margin : {kBookletMarginLandscape, kBookletNoMarginLandscape}) ExpectBitmap(margin, 8, 94);
    for (const int margin : {kBookletMarginPortrait, kBookletNoMarginPortrait}) ExpectBitmap(margin, 94, 8);
    for (int corner = 0; corner < 8; ++corner) {
        ExpectPair(kBindingSideColour[corner], 16, 16);
        ExpectPair(kBindingSideGray[corner], 16, 16);
    }
    ExpectPair(kBookletFoldTop, 6, 6);
    ExpectPair(kBookletFoldLeft, 6, 6);
    ExpectPair(kBookletEdgeTop, 68, 4);
    ExpectPair(kBookletEdgeLeft, 4, 50);
    for (const auto& bySide : kBookletProfiles) {
        for (const BitmapPair pair : bySide) ExpectPair(pair, 24, 24);
    }
}

TEST(Pictures, EveryFeatureIconAndPresetIconIsThere) {
    using namespace bitmaps::icons;
    // The icons listed by name share the 32 by 32 size with the two tables appended afterwards. An
    // icon added to the resources is checked here once it stands in this list or in one of those
    // tables.
    std::vector<BitmapPair> pairs = {kCreateForm,
                                     kPrint,
                                     kProof,
                                     kSaveInBox,
                                     kSaveInBoxAndPrint,
                                     kSecure,
                                     kTandem,
                                     kHold,
                                     kSignIn,
                                     kImageShiftOff,
                                     kImageShiftOn,
                                     kChapterOff,
                                     kChapterOn,
                                     kPageLoopOff,
                                     kPageLoopOn,
                                     kFoldMode9,
                                     kFoldMode10,
                                     kFinisherOff,
                                     kCentreStapleFoldOff,
                                     kCentreStapleFoldOn,
                                     kTrimOn,
                                     kFoldMode11,
                                     kFoldMode12,
                                     kFoldOther,
                                     kFoldHalf,
                                     kFoldLetterOut,
                                     kFoldTri,
                                     kFoldMode6,
                                     kFoldMode15,
                                     kFoldMode15Trim,
                                     kFoldMode13,
                                     kFoldMode14,
                                     kFoldZ,
                                     kFoldMode7,
                                     kFoldMode8,
                                     kInsertedBack,
                                     kBackBlank,
                                     kBackPrinted,
                                     kSheetsPlain,
                                     kSheetsCovered,
                                     kSheetsPerPage,
                                     kFrontBlank,
                                     kFrontPrinted,
                                     kInsertedFront,
                                     kSeparatorOff,
                                     kSeparatorOther,
                                     kSeparatorMode3,
                                     kSeparatorMode1,
                                     kSeparatorMode2,
                                     kCarbonCopyOn,
                                     kCarbonCopyOff,
                                     kOhpInterleaved,
                                     kOhpOff,
                                     kOhpMode2,
                                     kWatermarkOff,
                                     kWatermarkOn,
                                     kWatermarkBehind,
                                     kFormNone,
                                     kFormOverlay,
                                     kFormCreate,
                                     kFormNoneWatermark,
                                     kFormOverlayWatermark,
                                     kFormCreateWatermark,
                                     kCopyProtectOff,
                                     kCopyProtectOn,
                                     kCopyProtectComposite,
                                     kDeviceCopyProtectOff,
                                     kUserAuthenticationOff,
                                     kUserAuthenticationOn,
                                     kAccountTrackOff,
                                     kAccountTrackOn,
                                     kStampNone,
                                     kStampPageNumber,
                                     kStampBoth,
                                     kStampDate,
                                     kHeaderFooterNone,
                                     kFooterOnly,
                                     kHeaderOnly,
                                     kHeaderAndFooter};
    pairs.insert(pairs.end(), std::begin(kDeviceCopyProtect), std::end(kDeviceCopyProtect));
    // The table is grouped by colour, so its rows are appended one after another.
    for (const auto& byColour : kColorMatch) pairs.insert(pairs.end(), std::begin(byColour), std::end(byColour));
    for (const BitmapPair pair : pairs) ExpectPair(pair, 32, 32);
    // The preset icons are 16 by 16 cells stacked in one strip, so its height follows from the
    // count and a new preset needs a taller picture.
    ExpectPair(kPresetIconStrip, 16, 16 * kPresetIconCount);
    ExpectPair(kPresetKinds, 16, 32);
}

// One pixel of a picture, and the layer whose ink it must have.
struct LayerSpot {
    int bitmap, x, y;
    Ink ink;
};

// Sizes and masks stay right when two layers exchange their colours, so this test looks at single
// pixels that lie well inside a layer.
TEST(Pictures, EachLayerHasItsOwnInk) {
    constexpr int kCell = 32;
    // In a strip, y is the cell's number times 32 plus the row inside the cell: 3 * 32 + 27 is row
    // 123, near the bottom of the fourth cell. Redrawing a picture may move a layer away from its
    // spot, and then the coordinates have to follow.
    const LayerSpot spots[] = {
        {kStop.image, 8, 3, Ink::Stop},
        {kHint.image, 3, 8, Ink::Info},
        {kMarkedEntry.image, 25, 21, Ink::Stop},
        {kCyanChip.image, 8, 8, Ink::Cyan},
        {kMagentaChip.image, 8, 8, Ink::Magenta},
        {kTwoColors[0].image, 20, 7, Ink::Red},
        {kTwoColors[3].image, 20, 7, Ink::Cyan},
        // The image near the top edge, or near the back edge of the sheet.
        {kPrintPosition[0].image, 34, 3, Ink::Picture},
        {kPrintPosition[2].image, 34, 37, Ink::Picture},
        // The margin strip along the bound left edge of a portrait sheet; the right edge of a landscape one.
        {kBindingMargin[0][0][0].image, 16, 10, Ink::Margin},
        {kBindingMargin[1][1][1].image, 55, 20, Ink::Margin},
        // The bound edge: left and bottom of a portrait sheet, right of a landscape one.
        {kBindingOneSidedStrip.image, 7, 15, Ink::Binding},
        {kBindingOneSidedStrip.image, 15, 3 * kCell + 27, Ink::Binding},
        {kBindingTwoSidedStrip.image, 27, 7 * kCell + 15, Ink::Binding},
        // The fold of an open booklet.
        {kDuplexPortraitStrip.image, 16, 2 * kCell + 15, Ink::Fold},
        // The preview: its background, the sheet's shadow, the content's title bar in colour and in grey.
        {kSheetPortrait.image, 98, 134, Ink::Shadow},
        {kSheetPortrait.image, 50, 60, Ink::Paper},
        {kPageImages[1][0][0][0], 20, 15, Ink::PageTitle},
        {kPageImages[0][0][0][0], 20, 15, Ink::Dark},
        {kPageFrameLandscape, 0, 40, Ink::PageFrame},
        {kPageNumbers[0].pair.image, 2, 0, Ink::PageNumber},
        // The marks: two holes down a portrait page, its two staples, its binding margin, the bound side.
        {kPunchHoles[1][0].image, 5, 39, Ink::Hole},
        {kStaplesLeftPortrait.image, 1, 30, Ink::Staple},
        {kMarginDownPortrait.set.image, 3, 50, Ink::MarginBand},
        {kBindingSideColour[0].image, 2, 10, Ink::Side},
        {kBindingSideGray[0].image, 2, 10, Ink::SideGrey},
        // Feature icons: the watermark over the text, the copy-protect pattern.
        {bitmaps::icons::kWatermarkOn.image, 9, 20, Ink::Magenta},
        {bitmaps::icons::kCopyProtectOn.image, 10, 6, Ink::Red},
    };
    for (const auto& [bitmap, x, y, ink] : spots) {
        SCOPED_TRACE(testing::Message() << bitmap << " at " << x << ", " << y);
        const Pixels pixels = ReadBitmap(bitmap);
        // An x beyond the width would read a pixel of the next row. A bitmap that did not load has
        // a width of 0 and fails here too.
        ASSERT_GT(pixels.width, x);
        EXPECT_EQ(pixels.At(x, y), pictures::ColourOf(ink));
    }
}

TEST(Pictures, GreyQualityPicturesHaveNoColour) {
    for (const QualityPicture& picture : kQualityPictures) {
        SCOPED_TRACE(picture.gray.image);
        const Pixels grey = ReadBitmap(picture.gray.image);
        const Pixels colour = ReadBitmap(picture.color.image);
        // Both versions must have the same number of pixels.
        ASSERT_EQ(grey.colours.size(), colour.colours.size());
        for (const RGBQUAD pixel : grey.colours) {
            // Equal red, green and blue make a grey. It is fatal, so the first coloured pixel ends
            // the test in place of a failure for each one.
            ASSERT_TRUE(pixel.rgbRed == pixel.rgbGreen && pixel.rgbGreen == pixel.rgbBlue);
        }
    }
}

// Both sizes of an icon, each with a transparent background and something drawn on it.
void ExpectIcon(HMODULE module, int id) {
    for (const int size : {16, 32}) {
        SCOPED_TRACE(testing::Message() << id << " at " << size);
        const UniqueIcon icon(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
        ASSERT_TRUE(icon);
        ICONINFO parts{};
        ASSERT_TRUE(GetIconInfo(icon.Get(), &parts));
        // GetIconInfo hands out two new bitmaps that the caller has to delete. They get their
        // owners at once, before an assertion can leave the function.
        const UniqueBitmap mask(parts.hbmMask), colour(parts.hbmColor);
        const Pixels pixels = Read(mask.Get());
        ASSERT_EQ(pixels.width, size);
        // In an icon's mask white means transparent. Read turns the one-bit mask into black and
        // white pixels, so looking at red is enough.
        const auto clear = std::count_if(pixels.colours.begin(), pixels.colours.end(),
                                         [](RGBQUAD pixel) { return pixel.rgbRed == 255; });
        // At size 16 the count must lie between 1 and 255: 0 would be an icon without a
        // transparent background, and 256 an empty one.
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, size * size);
    }
}

TEST(Pictures, IconsComeInBothSizes) {
    // The paper icons are in the same library as the bitmaps, the others in a second one, so the
    // module is passed along with the id.
    for (const int id : {kPortraitPaperIcon, kLandscapePaperIcon}) ExpectIcon(Images(), id);
    for (const int id : {resource_icons::kCustomTab, resource_icons::kMoveUp, resource_icons::kMoveDown,
                         resource_icons::kMoveRight, resource_icons::kSwapColumns, resource_icons::kInLeftColumn,
                         resource_icons::kInRightColumn, resource_icons::kCustomise}) {
        ExpectIcon(Library(L"VELDRW_S.dll"), id);
    }
}

// The main header of an AVI resource, where the control reads it: after the file's and the header list's own.
struct AnimationHeader {
    uint32_t microsecondsPerFrame = 0, frames = 0, width = 0, height = 0;
};

AnimationHeader ReadAnimationHeader(HMODULE module, int id) {
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"AVI");
    const auto* bytes = found ? static_cast<const char*>(LockResource(LoadResource(module, found))) : nullptr;
    // The header's 56 bytes begin at offset 32, so 88 bytes are the least that can be read. A
    // missing or shorter resource gives zeros, which the caller's check of the frame count then
    // reports.
    if (!bytes || SizeofResource(module, found) < 88) return {};
    // Copied byte by byte, because a number inside the resource may not be read through a pointer
    // of another type.
    const auto word = [bytes](size_t offset) {
        uint32_t value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    // The size in a RIFF file leaves out its first 8 bytes, the tag and the size itself: a
    // resource of 1000 bytes must say 992.
    EXPECT_EQ(word(4) + 8, SizeofResource(module, found));
    // The form's type is at offset 8, and the header list's type and the main header's tag follow
    // each other at 20. If they are in place, the fixed offsets below are right.
    EXPECT_EQ(std::string(bytes + 8, 4) + std::string(bytes + 20, 8), "AVI hdrlavih");
    return {word(32), word(48), word(64), word(68)};
}

// A COLORREF has red in its lowest byte, so the picture's colour is converted before it is
// compared with a pixel from the screen.
COLORREF ColourRefOf(pictures::Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

COLORREF ColourRefOf(Ink ink) {
    return ColourRefOf(pictures::ColourOf(ink));
}

// The wait window's animation in real animation controls, as the window makes them: transparent, from the module's
// resource. Four of them stand still at points of the loop for a picture; one plays.
TEST(Pictures, TheWaitAnimationPlaysInAnAnimationControl) {
    // The still pictures stand at frames 0, 4, 8 and 12, a quarter of the 16-frame loop apart.
    constexpr int kSize = 72, kFrames[] = {0, 4, 8, 12};
    // Places in the drawing: inside the computer's screen, the printer's lamp, and the first stop of the question.
    constexpr POINT kScreen{5, 36}, kLamp{67, 46}, kFirstStop{19, 23};
    const AnimationHeader header = ReadAnimationHeader(Images(), animations::kWaitAnimation);
    EXPECT_EQ(header.frames, 16u);
    EXPECT_EQ(header.width, uint32_t(kSize));
    EXPECT_EQ(header.height, uint32_t(kSize));
    EXPECT_GT(header.microsecondsPerFrame, 40'000u) << "slow enough to follow";
    // With 16 frames the two limits leave from just over 40,000 to just under 187,500 microseconds
    // a frame. At 100,000 the loop would take 1.6 seconds.
    EXPECT_LT(header.microsecondsPerFrame * header.frames, 3'000'000u) << "a loop short enough to read as waiting";

    // Registers the animation control's window class, without which the controls below could not
    // be created.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_ANIMATE_CLASS};
    ASSERT_TRUE(InitCommonControlsEx(&classes));
    // Wide enough for four controls of 72 pixels with gaps of 8, so they begin at 0, 80, 160 and
    // 240. Destroying the parent destroys its children, which is why the vector holds plain
    // handles.
    const UniqueWindow parent(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 4 * (kSize + 8), kSize,
                                              nullptr, nullptr, nullptr, nullptr));
    std::vector<HWND> controls;
    for (const int frame : kFrames) {
        SCOPED_TRACE(frame);
        // Made smaller than the frame: without ACS_CENTER the control takes the animation's size when it opens it.
        const HWND control =
            CreateWindowExW(0, ANIMATE_CLASSW, L"", WS_CHILD | WS_VISIBLE | ACS_TRANSPARENT,
                            int(controls.size()) * (kSize + 8), 0, 8, 8, parent.Get(), nullptr, nullptr, nullptr);
        ASSERT_TRUE(control);
        controls.push_back(control);
        // The module goes along with the message, so that the control looks for the animation in
        // the resource library and not in the test's own program.
        ASSERT_TRUE(SendMessageW(control, ACM_OPENW, reinterpret_cast<WPARAM>(Images()),
                                 reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(animations::kWaitAnimation))));
        RECT area{};
        GetClientRect(control, &area);
        EXPECT_EQ(area.right, kSize);
        EXPECT_EQ(area.bottom, kSize);
        // Played once from a frame to that same frame, so the control shows it and stands still.
        EXPECT_TRUE(SendMessageW(control, ACM_PLAY, 1, MAKELPARAM(frame, frame)));
    }

    const UniqueBitmap still = CaptureClientArea(parent.Get());
    SavePicture(still.Get(), L"wait_animation");
    // Turns a place in the drawing into one in the captured row: the lamp of the third control is
    // at 2 * 80 + 67 = 227, 46.
    const auto pixel = [&](int shown, POINT at) { return PixelOf(still.Get(), shown * (kSize + 8) + at.x, at.y); };
    // x = 76 lies in the gap between the first two controls, so this is the parent's own colour,
    // against which the transparent pixels are compared.
    const COLORREF face = PixelOf(still.Get(), kSize + 4, kSize / 2);
    for (int shown = 0; shown < 4; ++shown) {
        SCOPED_TRACE(kFrames[shown]);
        EXPECT_EQ(pixel(shown, {0, 0}), face) << "the window shows through the clear pixels";
        // The background colour stored in the animation marks what is transparent and must not
        // reach the screen.
        EXPECT_NE(pixel(shown, {0, 0}), ColourRefOf(pictures::kAnimationBackground));
        EXPECT_EQ(pixel(shown, kScreen), ColourRefOf(Ink::Screen));
    }
    EXPECT_EQ(pixel(0, kFirstStop), ColourRefOf(Ink::Info));
    // The printer's lamp lights only as the answer comes back.
    EXPECT_EQ(pixel(0, kLamp), ColourRefOf(Ink::Dark));
    // Index 2 is the third control, which stands at frame 8, halfway through the loop.
    EXPECT_EQ(pixel(2, kLamp), ColourRefOf(Ink::Lit));

    // Played as the window plays it: from the first frame to the last, without end. It moves on by itself.
    const HWND playing = controls.front();
    // A count of -1 repeats without end, and -1 as the last frame means the end of the animation.
    ASSERT_TRUE(SendMessageW(playing, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, -1)));
    bool moved = false;
    // Ends at the first change of colour and gives up after five seconds. Messages are dispatched
    // between the looks, because the windows belong to this thread and could not be repainted
    // while it only sleeps.
    for (const ULONGLONG deadline = GetTickCount64() + 5'000; !moved && GetTickCount64() < deadline;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(20);
        const UniqueBitmap now = CaptureClientArea(parent.Get());
        // The first control begins at 0, so its place in the drawing needs no shift. The still
        // picture was taken at frame 0, where this spot has the question's ink, and a different
        // colour means that the drawing has moved on.
        moved = PixelOf(now.Get(), kFirstStop.x, kFirstStop.y) != pixel(0, kFirstStop);
    }
    EXPECT_TRUE(moved) << "the question leaves the computer";
    EXPECT_TRUE(SendMessageW(playing, ACM_STOP, 0, 0));
}

}  // namespace
}  // namespace orbelis::test
