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

}  // namespace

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
    return std::min(MulDiv(to.cx, kActualSize, from.cx), MulDiv(to.cy, kActualSize, from.cy));
}

}  // namespace orbelis
