#include "common/paper/paper_geometry.h"

#include <algorithm>

#include "common/paper/output_paper.h"

namespace orbelis {
namespace {

SIZE PrintableSize(const PaperGeometry& paper) {
    const auto [left, top, right, bottom] = paper.margins;
    return {paper.width - left - right, paper.length - top - bottom};
}

std::optional<PaperGeometry> TargetGeometry(const ModelCapabilities& capabilities, const DocDMode& settings) {
    if (const auto half = GetLayoutPaperInfo(capabilities, settings)) {
        const PaperSizeEntry* sheet = FindPaperSizeEntry(capabilities, GetOutputPaperSize(capabilities, settings));
        return PaperGeometry{half->width, half->length, sheet ? sheet->margins : capabilities.rcUserPaperArea};
    }
    if (IsOutPaperSameAsOriginal(settings.nOutPaperSize) || settings.nOutPaperSize == kOutPaperTwice)
        return std::nullopt;
    return GetPaperGeometry(capabilities, settings, settings.nOutPaperSize, PaperRole::Output);
}

constexpr int kMicrometresPerTenthMm = 100;

SIZE InMicrometres(int width, int length) {
    return {width * kMicrometresPerTenthMm, length * kMicrometresPerTenthMm};
}

// The inch fields hold hundredths, or thousandths on models that measure paper as the MFPs do.
SIZE TypedCustomSize(const ModelCapabilities& capabilities, Size16 metric, Size32 inches) {
    const int micrometresPerStep = capabilities.bPaperFigureMFP ? 254 : 2540;
    const auto convert = [&](int32_t steps) { return MulDiv(steps, micrometresPerStep, 10); };
    const SIZE typed{convert(inches.cx), convert(inches.cy)};
    const auto agrees = [](LONG micrometres, int tenths) {
        return (micrometres + kMicrometresPerTenthMm / 2) / kMicrometresPerTenthMm == tenths;
    };
    return agrees(typed.cx, metric.cx) && agrees(typed.cy, metric.cy) ? typed : InMicrometres(metric.cx, metric.cy);
}

}  // namespace

std::optional<SIZE> GetPaperDimensions(const ModelCapabilities& capabilities, const PaperSizeList& papers,
                                       const DocDMode& settings, int paper, PaperRole role) {
    const bool output = role == PaperRole::Output;
    if (paper == kPaperUser) {
        return output ? TypedCustomSize(capabilities, settings.sizOutUserDefPaperMM, settings.sizOutUserDefPaperIN)
                      : TypedCustomSize(capabilities, settings.sizInUserDefPaperMM, settings.sizInUserDefPaperIN);
    }
    if (IsCustomPaperCode(paper)) {
        const auto entry = std::ranges::find(papers, paper, &PaperSizeItem::nValue);
        if (entry == papers.end()) return std::nullopt;
        if (entry->nExactWidth > 0 && entry->nExactLength > 0) return SIZE{entry->nExactWidth, entry->nExactLength};
        return InMicrometres(entry->nWidth, entry->nLength);
    }
    const PaperSizeEntry* entry = FindPaperSizeEntry(capabilities, paper);
    return entry ? std::optional(InMicrometres(entry->nWidth, entry->nLength)) : std::nullopt;
}

std::optional<PaperGeometry> GetPaperGeometry(const ModelCapabilities& capabilities, const DocDMode& settings,
                                              int paper, PaperRole role) {
    const bool output = role == PaperRole::Output;
    const auto ofSize = [&](Size16 size) { return PaperGeometry{size.cx, size.cy, capabilities.rcUserPaperArea}; };
    if (paper == kPaperUser) return ofSize(output ? settings.sizOutUserDefPaperMM : settings.sizInUserDefPaperMM);
    if (IsCustomPaperCode(paper)) return ofSize(output ? settings.sizOutPaper : settings.sizPaper);
    const PaperSizeEntry* entry = FindPaperSizeEntry(capabilities, paper);
    if (!entry) return std::nullopt;
    return PaperGeometry{entry->nWidth, entry->nLength, entry->margins};
}

int GetFitToPaperZoom(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const auto page = GetPaperGeometry(capabilities, settings, settings.nPaperSize, PaperRole::Input);
    const auto target = TargetGeometry(capabilities, settings);
    if (!page || !target) return kActualSize;
    const SIZE from = PrintableSize(*page);
    const SIZE to = PrintableSize(*target);
    // A paper whose margins leave nothing, or whose size the settings lack, has no area to fit.
    const auto hasArea = [](SIZE size) { return size.cx > 0 && size.cy > 0; };
    if (!hasArea(from) || !hasArea(to)) return kActualSize;
    return std::min(MulDiv(to.cx, kActualSize, from.cx), MulDiv(to.cy, kActualSize, from.cy));
}

}  // namespace orbelis
