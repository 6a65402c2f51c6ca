// Loads the pictures of the built resource libraries as the dialogs do, and checks each id that the code asks for.
#include <gtest/gtest.h>

#include "base/owner.h"
#include "resources/icon_ids.h"
#include "resources/tab_bitmap_ids.h"
#include "tests/support/files.h"
#include "tools/pictures/palette.h"

namespace orbelis::test {
namespace {

using namespace bitmaps;
using pictures::Ink;

struct Pixels {
    int width = 0, height = 0;
    std::vector<RGBQUAD> colours;

    pictures::Rgb At(int x, int y) const {
        const RGBQUAD colour = colours.at(y * width + x);
        return {colour.rgbRed, colour.rgbGreen, colour.rgbBlue};
    }
};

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
    if (!bitmap || !GetObjectW(bitmap, sizeof facts, &facts)) return {};
    Pixels pixels{facts.bmWidth, facts.bmHeight, std::vector<RGBQUAD>(facts.bmWidth * facts.bmHeight)};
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
    const UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageW(Images(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    return Read(bitmap.Get());
}

constexpr pictures::Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

// The image is black wherever its mask lets the background show, and something shows.
void ExpectPair(BitmapPair pair, int width, int height) {
    SCOPED_TRACE(pair.image);
    const Pixels image = ReadBitmap(pair.image);
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    if (pair.mask == 0) return;
    const Pixels mask = ReadBitmap(pair.mask);
    ASSERT_EQ(mask.width, width);
    ASSERT_EQ(mask.height, height);
    int shown = 0, clashes = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const pictures::Rgb masked = mask.At(x, y);
            EXPECT_TRUE(masked == kWhite || masked == kBlack);
            if (masked == kBlack) ++shown;
            if (masked == kWhite && !(image.At(x, y) == kBlack)) ++clashes;
        }
    }
    EXPECT_EQ(clashes, 0) << "the image shows where its mask is clear";
    EXPECT_GT(shown, 0) << "nothing shows";
}

struct PairSize {
    BitmapPair pair;
    int width, height;
};

TEST(Pictures, EveryPairHasItsSizeAndAMaskThatAgrees) {
    constexpr int kEntry = 32;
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
        {kTriState, 45, 15},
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
        {kUnknownCombination, kEntry, 5 * kEntry},
        {kDuplexPortraitStrip, kEntry, 4 * kEntry},
        {kDuplexLandscapeStrip, kEntry, 4 * kEntry},
        {kBindingOneSidedStrip, kEntry, 8 * kEntry},
        {kBindingTwoSidedStrip, kEntry, 8 * kEntry},
    };
    for (const BitmapPair pair : kPrintPosition) pairs.push_back({pair, 96, 64});
    for (const auto& byMode : kBindingMargin) {
        for (const auto& byOrientation : byMode) {
            for (const BitmapPair pair : byOrientation) pairs.push_back({pair, 64, 64});
        }
    }
    for (const auto& bySheet : kCombination) {
        for (const BitmapPair pair : bySheet) pairs.push_back({pair, kEntry, kEntry});
    }
    for (const BitmapPair pair : kTwoColors) pairs.push_back({pair, 27, 14});
    for (const QualityPicture& picture : kQualityPictures) {
        pairs.push_back({picture.color, 128, 96});
        pairs.push_back({picture.gray, 128, 96});
    }
    pairs.push_back({kDocumentQuality.color, 128, 96});
    for (const auto& [pair, width, height] : pairs) ExpectPair(pair, width, height);
}

// One pixel of a picture, and the layer whose ink it must have.
struct LayerSpot {
    int bitmap, x, y;
    Ink ink;
};

TEST(Pictures, EachLayerHasItsOwnInk) {
    constexpr int kCell = 32;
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
    };
    for (const auto& [bitmap, x, y, ink] : spots) {
        SCOPED_TRACE(testing::Message() << bitmap << " at " << x << ", " << y);
        const Pixels pixels = ReadBitmap(bitmap);
        ASSERT_GT(pixels.width, x);
        EXPECT_EQ(pixels.At(x, y), pictures::ColourOf(ink));
    }
}

TEST(Pictures, GreyQualityPicturesHaveNoColour) {
    for (const QualityPicture& picture : kQualityPictures) {
        SCOPED_TRACE(picture.gray.image);
        const Pixels grey = ReadBitmap(picture.gray.image);
        const Pixels colour = ReadBitmap(picture.color.image);
        ASSERT_EQ(grey.colours.size(), colour.colours.size());
        for (const RGBQUAD pixel : grey.colours) {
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
        const UniqueBitmap mask(parts.hbmMask), colour(parts.hbmColor);
        const Pixels pixels = Read(mask.Get());
        ASSERT_EQ(pixels.width, size);
        const auto clear = std::count_if(pixels.colours.begin(), pixels.colours.end(),
                                         [](RGBQUAD pixel) { return pixel.rgbRed == 255; });
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, size * size);
    }
}

TEST(Pictures, IconsComeInBothSizes) {
    for (const int id : {icons::kPortraitPaper, icons::kLandscapePaper}) ExpectIcon(Images(), id);
    for (const int id : {icons::kCustomTab, icons::kMoveUp, icons::kMoveDown, icons::kSwapColumns, icons::kInLeftColumn,
                         icons::kInRightColumn, icons::kCustomise}) {
        ExpectIcon(Library(L"VELDRW_S.dll"), id);
    }
}

}  // namespace
}  // namespace orbelis::test
