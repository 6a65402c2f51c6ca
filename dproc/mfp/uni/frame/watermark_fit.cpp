/*
 * Finds, for each resolution of the model, a size at which the watermark's text can be laid out,
 * and reports one that had to shrink. FitPageWatermark takes the settings and the sheet's size
 * list and calls FitWatermarkSizes, which looks up the font once and runs FitSize for each
 * resolution. FitSize tries sizes downwards through LaysOut, which makes the font at that size and
 * measures on a screen device context, with lengths scaled to the printer's resolution. An empty
 * optional means that nothing could be measured, which differs from a layout that does not fit.
 */
#include "dproc/mfp/uni/frame/watermark_fit.h"

#include <algorithm>

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/rotated_text.h"

namespace orbelis::ui {
namespace {

constexpr int kBold = 700;
constexpr int kRegular = 400;

// Styles 3 and 4 are the bold ones; 2 and 4 are the italic ones, as FitWatermarkSizes tests them.
bool IsBoldStyle(int style) {
    return style == 3 || style == 4;
}

// Outline metrics exist for outline fonts only, so a bitmap font gives nothing, and BoldWeight
// then stays with the regular weight.
std::optional<RECT> FontBox(HDC dc, HFONT font) {
    const auto selected = SelectInto(dc, font);
    OUTLINETEXTMETRICW metrics{};
    if (!GetOutlineTextMetricsW(dc, sizeof metrics, &metrics)) return std::nullopt;
    return metrics.otmrcFontBox;
}

// A bold watermark takes the face's own bold only where it has one, whose font box differs from the plain one's;
// elsewhere the printed watermark thickens the regular face.
int BoldWeight(HDC dc, LOGFONTW font) {
    const UniqueFont plain(CreateFontIndirectW(&font));
    font.lfWeight = kBold;
    const UniqueFont bold(CreateFontIndirectW(&font));
    if (!plain || !bold) return kRegular;
    const std::optional<RECT> plainBox = FontBox(dc, plain.Get());
    const std::optional<RECT> boldBox = FontBox(dc, bold.Get());
    if (!plainBox || !boldBox || EqualRect(&*plainBox, &*boldBox)) return kRegular;
    return kBold;
}

// Whether the watermark can be laid out at this size and resolution; nothing when its font cannot be made.
std::optional<bool> LaysOut(HDC dc, LOGFONTW font, const WatermarkRecord& watermark, int size,
                            const ResolutionEntry& resolution, const WatermarkPaper& paper) {
    // Points become pixels at the printer's vertical resolution: 36 points at 600 dpi give 36 *
    // 600 / 72 = 300. The minus sign asks for the height of the characters without the internal
    // leading.
    font.lfHeight = -MulDiv(size, resolution.nVertical, 72);
    // GDI counts angles in tenths of a degree, so 45 degrees become 450.
    font.lfEscapement = font.lfOrientation = watermark.nAngle * 10;
    if (IsBoldStyle(watermark.nStyle)) font.lfWeight = BoldWeight(dc, font);
    const UniqueFont made(CreateFontIndirectW(&font));
    if (!made) return std::nullopt;
    const auto selected = SelectInto(dc, made.Get());
    // The alignment stays set on the device context, which FitWatermarkSizes makes for this work
    // alone.
    if (SetTextAlign(dc, TA_BASELINE) == GDI_ERROR) return std::nullopt;
    TEXTMETRICW metrics{};
    SIZE extent{};
    const std::wstring_view text = TextOf(watermark.szWmkStr);
    if (!GetTextMetricsW(dc, &metrics) ||
        !GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent)) {
        return std::nullopt;
    }

    // The paper is in tenths of a millimetre, 254 to the inch: a width of 2100 at 600 dpi gives
    // 4961 pixels.
    const SIZE area{MulDiv(paper.width, resolution.nHorizontal, 254), MulDiv(paper.height, resolution.nVertical, 254)};
    if (!watermark.bMultiStamp) {
        // The position is in percent of half the area, from its centre, upwards, as the printed watermark has it.
        const SIZE half{area.cx / 2, area.cy / 2};
        // With a half width of 2480, a position of 50 puts the centre at 2480 + 1240 = 3720. The
        // vertical part is subtracted because y grows downwards here.
        const POINT centre{half.cx + MulDiv(half.cx, watermark.ptWmkPos.x, 100),
                           half.cy - MulDiv(half.cy, watermark.ptWmkPos.y, 100)};
        return MeasureWatermarkTileAt(dc, text, watermark.nAngle, centre);
    }
    // The frame's margin and the gaps between tiles grow with the size, as the printed watermark's do.
    const int margin = static_cast<int>(paper.resolutionX * 0.00167 * watermark.wSize + 0.5);
    const WatermarkTiling tiling{.area = area,
                                 .box = {extent.cx, metrics.tmHeight},
                                 .framed = watermark.wFrame == 2 || watermark.wFrame == 3,
                                 .margin = margin,
                                 .gap = {margin, margin},
                                 .offset = {watermark.ptWmkPos.x, watermark.ptWmkPos.y},
                                 .degrees = watermark.nAngle};
    return MeasureRepeatedWatermark(dc, text, tiling);
}

// The largest size from the watermark's down to 1 point at which it lays out; nothing when its font cannot be made.
std::optional<uint16_t> FitSize(HDC dc, const LOGFONTW& font, const WatermarkRecord& watermark,
                                const ResolutionEntry& resolution, const WatermarkPaper& paper) {
    for (int size = watermark.wSize; size > 1; --size) {
        const std::optional<bool> fits = LaysOut(dc, font, watermark, size, resolution, paper);
        // A failure at the first size means that nothing was learnt, so the caller keeps its old
        // entry. After at least one measured size, the size that failed is taken as the result.
        if (!fits) return size == watermark.wSize ? std::nullopt : std::optional<uint16_t>(size);
        if (*fits) return static_cast<uint16_t>(size);
    }
    // Size 1 is the floor and is accepted without a trial. A watermark of size 0 skips the loop
    // and gives nothing.
    return watermark.wSize == 0 ? std::nullopt : std::optional<uint16_t>(1);
}

}  // namespace

// The margins of both sides come off: a paper 2100 wide with margins of 50 leaves 2000.
WatermarkPaper WatermarkPaperOf(const DocDMode& settings) {
    return {.width = settings.sizPaper.cx - settings.rcMargin.left - settings.rcMargin.right,
            .height = settings.sizPaper.cy - settings.rcMargin.top - settings.rcMargin.bottom,
            .resolutionX = settings.nResoH,
            .resolutionY = settings.nResoV};
}

std::optional<WatermarkNotice> FitWatermarkSizes(const WatermarkRecord& watermark, const WatermarkPaper& paper,
                                                 std::span<const ResolutionEntry> resolutions,
                                                 std::vector<uint16_t>& sizes) {
    // Done before anything can fail, so that the list matches the resolutions on every return.
    // Entries already there keep their value, and added ones start at zero.
    sizes.resize(resolutions.size());
    const UniqueDC screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    if (!screen) return std::nullopt;
    const bool italic = watermark.nStyle == 2 || watermark.nStyle == 4;
    const std::optional<LOGFONTW> font = GetLogFontForFace(screen.Get(), TextOf(watermark.szFontName), italic);
    if (!font) return std::nullopt;
    std::optional<WatermarkNotice> notice;
    for (size_t index = 0; index < resolutions.size(); ++index) {
        const std::optional<uint16_t> size = FitSize(screen.Get(), *font, watermark, resolutions[index], paper);
        // The old entry stays, and the other resolutions are still tried.
        if (!size) continue;
        sizes[index] = *size;
        // Only the first match sets the notice, but the loop goes on, because every resolution
        // needs its size.
        if (!notice && *size != watermark.wSize && resolutions[index].nVertical == paper.resolutionY) {
            notice = WatermarkNotice(paper.resolutionY, *size);
        }
    }
    return notice;
}

void FitPageWatermark(Dialog& page, bool fillWhenOff) {
    // Reset first, so that a watermark that is switched off leaves no old notice behind.
    WindowLocal<DialogFacts>(page.Window()).watermarkLimit.reset();
    const DocDMode& settings = page.Settings();
    const auto& resolutions = page.Capabilities().pResolutionList;
    // A reference to the sheet's own list: what is written here is what the other pages of the
    // sheet find.
    std::vector<uint16_t>& sizes = SheetLocal<WatermarkSizes>(page.Context()).sizes;
    if (settings.bWmk) {
        WindowLocal<DialogFacts>(page.Window()).watermarkLimit =
            FitWatermarkSizes(settings.WmkInfo, WatermarkPaperOf(settings), resolutions, sizes);
    } else if (fillWhenOff) {
        sizes.assign(resolutions.size(), settings.WmkInfo.wSize);
    }
}

}  // namespace orbelis::ui
