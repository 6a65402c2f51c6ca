#include "dproc/mfp/uni/frame/watermark_fit.h"

#include <algorithm>

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/font_faces.h"

namespace orbelis::ui {
namespace {

constexpr int kBold = 700;
constexpr int kRegular = 400;

bool IsBoldStyle(int style) {
    return style == 3 || style == 4;
}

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

// Whether the watermark's font can be made at this resolution, and measured as the printed watermark is.
bool CanMakeFont(HDC dc, LOGFONTW font, const WatermarkRecord& watermark, int dotsPerInch) {
    font.lfHeight = -MulDiv(watermark.wSize, dotsPerInch, 72);
    font.lfEscapement = font.lfOrientation = watermark.nAngle * 10;
    if (IsBoldStyle(watermark.nStyle)) font.lfWeight = BoldWeight(dc, font);
    const UniqueFont made(CreateFontIndirectW(&font));
    if (!made) return false;
    const auto selected = SelectInto(dc, made.Get());
    if (SetTextAlign(dc, TA_BASELINE) == GDI_ERROR) return false;
    TEXTMETRICW metrics{};
    SIZE extent{};
    const std::wstring_view text = TextOf(watermark.szWmkStr);
    return GetTextMetricsW(dc, &metrics) &&
           GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
}

}  // namespace

void FitWatermarkSizes(const WatermarkRecord& watermark, std::span<const ResolutionEntry> resolutions,
                       std::vector<uint16_t>& sizes) {
    sizes.resize(resolutions.size());
    const UniqueDC screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    if (!screen) return;
    const bool italic = watermark.nStyle == 2 || watermark.nStyle == 4;
    const std::optional<LOGFONTW> font = GetLogFontForFace(screen.Get(), TextOf(watermark.szFontName), italic);
    if (!font) return;
    for (size_t index = 0; index < resolutions.size(); ++index) {
        if (CanMakeFont(screen.Get(), *font, watermark, resolutions[index].nVertical)) {
            sizes[index] = watermark.wSize;
        }
    }
}

void FitPageWatermark(Dialog& page, bool fillWhenOff) {
    WindowLocal<DialogFacts>(page.Window()).watermarkLimit.reset();
    const DocDMode& settings = page.Settings();
    const auto& resolutions = page.Capabilities().pResolutionList;
    std::vector<uint16_t>& sizes = SheetLocal<WatermarkSizes>(page.Context()).sizes;
    if (settings.bWmk) {
        FitWatermarkSizes(settings.WmkInfo, resolutions, sizes);
    } else if (fillWhenOff) {
        sizes.assign(resolutions.size(), settings.WmkInfo.wSize);
    }
}

}  // namespace orbelis::ui
