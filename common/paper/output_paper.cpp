#include "common/paper/output_paper.h"

#include "base/text.h"

namespace orbelis {
namespace {

bool HasSizeInSettings(int paper) {
    return paper == kPaperUser || IsCustomPaperCode(paper);
}

}  // namespace

int GetComputedOutputPaper(const ModelCapabilities& capabilities, int paper) {
    if (HasSizeInSettings(paper)) return paper;
    const PaperSizeEntry* half = FindPaperSizeEntry(capabilities, paper);
    if (!half) return 0;
    for (const PaperSizeEntry& sheet : capabilities.pPaperSizeList) {
        if (sheet.half.complete && EqualsNoCase(sheet.half.szKeyword, half->szKeyword)) return sheet.nValue;
    }
    return 0;
}

int ResolveOutputPaperSize(const ModelCapabilities& capabilities, int paper, int outputPaper) {
    if (IsOutPaperSameAsOriginal(outputPaper)) return paper;
    if (outputPaper != kOutPaperTwice) return outputPaper;
    const int twice = GetComputedOutputPaper(capabilities, paper);
    return twice != 0 ? twice : paper;
}

int GetOutputPaperSize(const ModelCapabilities& capabilities, const DocDMode& settings) {
    return ResolveOutputPaperSize(capabilities, settings.nPaperSize, settings.nOutPaperSize);
}

std::optional<SIZE> GetOutputPaperDims(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const int paper = GetOutputPaperSize(capabilities, settings);
    if (!HasSizeInSettings(paper)) {
        const PaperSizeEntry* entry = FindPaperSizeEntry(capabilities, paper);
        return entry ? std::optional(SIZE{entry->nWidth, entry->nLength}) : std::nullopt;
    }
    const bool chosen = paper == settings.nOutPaperSize;
    const Size16 size = paper == kPaperUser ? (chosen ? settings.sizOutUserDefPaperMM : settings.sizInUserDefPaperMM)
                                            : (chosen ? settings.sizOutPaper : settings.sizServerPaper);
    return settings.nOutPaperSize == kOutPaperTwice ? SIZE{size.cy, 2 * size.cx} : SIZE{size.cx, size.cy};
}

std::optional<LayoutPaperInfo> GetLayoutPaperInfoCore(const ModelCapabilities& capabilities, int paper,
                                                      bool isOutputPaper, const DocDMode& settings) {
    const PaperSizeEntry* sheet = FindPaperSizeEntry(capabilities, HasSizeInSettings(paper) ? kPaperUser : paper);
    if (!sheet) return std::nullopt;
    if (HasSizeInSettings(paper)) {
        const Size16 size = isOutputPaper ? settings.sizOutPaper : settings.sizPaper;
        return LayoutPaperInfo{size.cy / 2,      size.cx,       sheet->dotMargins, sheet->pointMargins,
                               sheet->szKeyword, sheet->nValue, sheet->szName};
    }
    const HalfPaperSize& half = sheet->half;
    if (!half.complete) return std::nullopt;
    return LayoutPaperInfo{half.nWidth,    half.nLength, sheet->dotMargins, sheet->pointMargins,
                           half.szKeyword, half.nValue,  half.szName};
}

std::optional<LayoutPaperInfo> GetLayoutPaperInfo(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const bool deviceBooklet = IsBookletDuplex(settings.nDuplex) && !capabilities.bBookletPrint;
    if (!deviceBooklet && !settings.bLayout && !settings.bMusenToji) return std::nullopt;
    const bool isOutputPaper =
        !IsOutPaperSameAsOriginal(settings.nOutPaperSize) && settings.nOutPaperSize != kOutPaperTwice;
    return GetLayoutPaperInfoCore(capabilities, GetOutputPaperSize(capabilities, settings), isOutputPaper, settings);
}

}  // namespace orbelis
