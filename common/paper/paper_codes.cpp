#include "common/paper/paper_codes.h"

#include <algorithm>
#include <cstdlib>

#include "common/model/ui_variants.h"

namespace orbelis {

bool IsUserPaperCode(int code) {
    const int count = IsMfpVariant() ? 10 : 11;
    return code >= kPaperFirstCustom && code < kPaperFirstCustom + count;
}

bool IsCustomPaperCode(int code) {
    return IsServerFormCode(code) || IsUserPaperCode(code);
}

const PaperSizeEntry* FindPaperSizeEntry(const ModelCapabilities& capabilities, int code) {
    return FindOptionByValue(capabilities.pPaperSizeList, code);
}

const PaperSizeEntry* FindPaperOfSize(const ModelCapabilities& capabilities, int width, int length, int tolerance) {
    const auto& papers = capabilities.pPaperSizeList;
    const auto found = std::ranges::find_if(papers, [&](const PaperSizeEntry& paper) {
        return std::abs(int64_t{paper.nWidth} - width) <= tolerance &&
               std::abs(int64_t{paper.nLength} - length) <= tolerance;
    });
    return found == papers.end() ? nullptr : &*found;
}

int ToUserPaperInches(const ModelCapabilities& capabilities, int tenthMm) {
    constexpr int kTenthMmPerInch = 254;
    const int unitsPerInch = capabilities.bPaperFigureMFP ? 1000 : 100;
    return (tenthMm * unitsPerInch + kTenthMmPerInch / 2) / kTenthMmPerInch;
}

void SetUserPaperSize(const ModelCapabilities& capabilities, Size16 size, DocDMode& settings) {
    if (settings.sizInUserDefPaperMM == size) return;
    settings.sizInUserDefPaperMM = size;
    settings.sizInUserDefPaperIN = {ToUserPaperInches(capabilities, size.cx), ToUserPaperInches(capabilities, size.cy)};
}

}  // namespace orbelis
