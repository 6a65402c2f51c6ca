/*
 * Paints the colour sample in an off-screen bitmap as large as the area, then copies it to the
 * device in one step. The colour match picks the picture and the colour mode its gray or colour
 * version; in two-colour mode a second picture is laid over it before the frame is drawn.
 * Everything is drawn from zero, and only the final copy adds the area's own offset.
 */
#include "dproc/mfp/uni/view/quality_preview.h"

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"

namespace orbelis::ui {
namespace {

constexpr int kFirstMonochromeMode = 5;

// An index past the table gives the first picture; so does a negative one, which turns into a huge
// size_t.
const bitmaps::QualityPicture& PictureOf(size_t colorMatch) {
    return bitmaps::kQualityPictures[colorMatch < std::size(bitmaps::kQualityPictures) ? colorMatch : 0];
}

void DrawTwoColorOverlay(HDC dc, const RECT& area, const DocDMode& settings) {
    if (settings.nColorMode != kColorModeTwoColors || settings.nSelectTwoColors >= std::size(bitmaps::kTwoColors))
        return;
    const int match = settings.nColorMatch;
    const BitmapPair under = (match == kColorMatchDocument ? bitmaps::kDocumentQuality : PictureOf(match)).color;
    const bool lower = match == kColorMatchPresentation || match == kColorMatchCad;
    // Measured from the top of the centred picture: with an area 200 high and a picture 100 high,
    // 100 - 50 + 3 = 53, or 67 for presentation and CAD.
    const int top = area.top + Height(area) / 2 - GetBitmapSize(under.image).cy / 2 + (lower ? 17 : 3);
    DrawBitmapPair(dc, {15, top, area.right, area.bottom}, bitmaps::kTwoColors[settings.nSelectTwoColors]);
}

}  // namespace

void DrawQualityPreview(HDC dc, const RECT& area, const DocDMode& settings) {
    const RECT canvas{0, 0, Width(area), Height(area)};
    const UniqueDC memory(CreateCompatibleDC(dc));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc, canvas.right, canvas.bottom));
    const auto selected = SelectInto(memory.Get(), bitmap.Get());
    FillRect(memory.Get(), &canvas, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    const bool monochromeModel = IsUiVariantKey("_PRP_QUALTY_MFP_M");
    const bool gray =
        monochromeModel || settings.nColorMode == kColorModeGrayscale || settings.nColorMode >= kFirstMonochromeMode;
    const bitmaps::QualityPicture& picture = PictureOf(settings.nColorMatch);
    DrawBitmapPair(memory.Get(), canvas, gray ? picture.gray : picture.color, Placement::Centre);
    if (!monochromeModel) DrawTwoColorOverlay(memory.Get(), canvas, settings);
    DrawSunkenFrame(memory.Get(), canvas);
    BitBlt(dc, area.left, area.top, canvas.right, canvas.bottom, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace orbelis::ui
