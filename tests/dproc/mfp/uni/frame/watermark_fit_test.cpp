#include "dproc/mfp/uni/frame/watermark_fit.h"

#include <gmock/gmock.h>

#include "base/owner.h"
#include "base/text.h"
#include "dproc/mfp/uni/frame/rotated_text.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::ElementsAre;

ResolutionEntry Resolution(uint16_t dotsPerInch) {
    ResolutionEntry entry;
    entry.nHorizontal = entry.nVertical = dotsPerInch;
    return entry;
}

WatermarkRecord Watermark(std::wstring_view face, int16_t style, std::wstring_view text) {
    WatermarkRecord watermark{};
    CopyText(watermark.szFontName, face);
    CopyText(watermark.szWmkStr, text);
    watermark.nStyle = style;
    watermark.wSize = 72;
    watermark.nAngle = 45;
    return watermark;
}

// The printable area of A4 at the settings' 600 dpi.
constexpr WatermarkPaper kA4{.width = 2016, .height = 2886, .resolutionX = 600, .resolutionY = 600};

TEST(WatermarkFit, AnOutlineFontKeepsTheWatermarkSizeAtEveryResolution) {
    // A text far wider than any page at 1200 dpi keeps its size too: the layout test asks only whether each character
    // can be measured, so the fit does not shrink it.
    const std::vector<ResolutionEntry> resolutions{Resolution(300), Resolution(600), Resolution(1200)};
    const std::wstring wide(128, L'W');
    for (const bool repeated : {false, true}) {
        for (auto watermark : {Watermark(L"Liberation Sans", 1, L"DRAFT"), Watermark(L"Liberation Serif", 4, wide),
                               Watermark(L"Liberation Mono", 3, wide)}) {
            watermark.bMultiStamp = repeated;
            watermark.wFrame = 2;
            std::vector<uint16_t> sizes;
            EXPECT_EQ(FitWatermarkSizes(watermark, kA4, resolutions, sizes), std::nullopt);
            EXPECT_THAT(sizes, ElementsAre(72, 72, 72)) << "style " << watermark.nStyle << ", repeated " << repeated;
        }
    }
}

int CALLBACK TakeBitmapFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM found) {
    if (!(type & RASTER_FONTTYPE)) return 1;
    *reinterpret_cast<LOGFONTW*>(found) = *font;
    return 0;
}

// A bitmap font has no ABC widths, so neither a single nor a repeated watermark can be laid out in it; an outline font
// lays out both. (The fit itself looks only for outline faces. A system that lists no bitmap font tries only those.)
TEST(WatermarkTiles, ABitmapFontLaysOutNoWatermark) {
    const UniqueDC dc(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    const WatermarkTiling tiling{.area = {4800, 6800}, .box = {900, 200}, .margin = 20, .gap = {20, 20}, .degrees = 45};
    LOGFONTW raster{};
    const LOGFONTW any{.lfCharSet = DEFAULT_CHARSET};
    EnumFontFamiliesExW(dc.Get(), const_cast<LOGFONTW*>(&any), TakeBitmapFont, reinterpret_cast<LPARAM>(&raster), 0);
    if (raster.lfFaceName[0] != 0) {
        const UniqueFont font(CreateFontIndirectW(&raster));
        const auto selected = SelectInto(dc.Get(), font.Get());
        EXPECT_FALSE(MeasureRepeatedWatermark(dc.Get(), L"DRAFT", tiling)) << raster.lfFaceName;
        EXPECT_FALSE(MeasureWatermarkTileAt(dc.Get(), L"DRAFT", 45, {2400, 3400})) << raster.lfFaceName;
    }
    LOGFONTW outline{.lfHeight = -100, .lfFaceName = L"Liberation Sans"};
    const UniqueFont font(CreateFontIndirectW(&outline));
    const auto selected = SelectInto(dc.Get(), font.Get());
    EXPECT_TRUE(MeasureRepeatedWatermark(dc.Get(), L"DRAFT", tiling));
    EXPECT_TRUE(MeasureWatermarkTileAt(dc.Get(), L"DRAFT", 45, {2400, 3400}));
}

TEST(WatermarkFit, AFaceThatCannotBeMadeLeavesTheSizes) {
    const std::vector<ResolutionEntry> resolutions{Resolution(600), Resolution(1200), Resolution(300)};
    std::vector<uint16_t> sizes{30, 40};
    EXPECT_EQ(FitWatermarkSizes(Watermark(L"No Such Face", 1, L"DRAFT"), kA4, resolutions, sizes), std::nullopt);
    EXPECT_THAT(sizes, ElementsAre(30, 40, 0));
}

// Tiles are laid from the centre of the area outwards, and cover it to its edges.
TEST(WatermarkTiles, CoverTheAreaFromItsCentre) {
    WatermarkTiling tiling{.area = {1000, 600}, .box = {200, 100}, .gap = {0, 0}};
    std::vector<POINT> tiles = ListWatermarkTiles(tiling);
    // Six rows of 100; a column edge on the centre, so six columns of 200 of which the outer ones are cut in half.
    ASSERT_EQ(tiles.size(), 36u);
    EXPECT_EQ(std::tuple(tiles.front().x, tiles.front().y), std::tuple(0, 50));
    EXPECT_EQ(std::tuple(tiles.back().x, tiles.back().y), std::tuple(1000, 550));

    // Turned by 90 degrees the box stands up, and the pattern is moved by half a tile.
    tiling.degrees = 90;
    tiling.offset = {50, 0};
    tiles = ListWatermarkTiles(tiling);
    EXPECT_EQ(tiles.size(), 11u * 4u);
    EXPECT_EQ(std::tuple(tiles.front().x, tiles.front().y), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(tiles.back().x, tiles.back().y), std::tuple(1000, 600));

    tiling.area = {0, 600};
    EXPECT_TRUE(ListWatermarkTiles(tiling).empty());
}

}  // namespace
}  // namespace orbelis::test
