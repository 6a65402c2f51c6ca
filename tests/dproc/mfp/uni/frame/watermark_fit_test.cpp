#include "dproc/mfp/uni/frame/watermark_fit.h"

#include <gmock/gmock.h>

#include "base/text.h"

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

TEST(WatermarkFit, KeepsTheWatermarkSizeAtEveryResolution) {
    // A text far wider than any page at 1200 dpi keeps its size too: the layout test cannot tell sizes apart, so the
    // fit neither shrinks nor counts down without end.
    const std::vector<ResolutionEntry> resolutions{Resolution(300), Resolution(600), Resolution(1200)};
    const std::wstring wide(128, L'W');
    for (const auto& watermark : {Watermark(L"Liberation Sans", 1, L"DRAFT"), Watermark(L"Liberation Serif", 4, wide),
                                  Watermark(L"Liberation Mono", 3, wide)}) {
        std::vector<uint16_t> sizes;
        FitWatermarkSizes(watermark, resolutions, sizes);
        EXPECT_THAT(sizes, ElementsAre(72, 72, 72)) << "style " << watermark.nStyle;
    }
}

TEST(WatermarkFit, AFaceThatCannotBeMadeLeavesTheSizes) {
    const std::vector<ResolutionEntry> resolutions{Resolution(600), Resolution(1200), Resolution(300)};
    std::vector<uint16_t> sizes{30, 40};
    FitWatermarkSizes(Watermark(L"No Such Face", 1, L"DRAFT"), resolutions, sizes);
    EXPECT_THAT(sizes, ElementsAre(30, 40, 0));
}

}  // namespace
}  // namespace orbelis::test
