#include "dproc/mfp/uni/constraints/user_papers.h"

#include <algorithm>

#include "common/paper/paper_codes.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"

namespace orbelis::ui {
namespace {

struct Dimension {
    std::string_view feature;
    std::string_view papers;
    int PaperSizeItem::*size;
};

constexpr Dimension kDimensions[] = {
    {"UserPaper_Width", "PaperSize", &PaperSizeItem::nWidth},
    {"UserPaper_Length", "PaperSize", &PaperSizeItem::nLength},
    {"OutUserPaper_Width", "OutPaperSize", &PaperSizeItem::nWidth},
    {"OutUserPaper_Length", "OutPaperSize", &PaperSizeItem::nLength},
};

const Dimension* FindDimension(std::string_view feature) {
    const Dimension* found = std::ranges::find(kDimensions, feature, &Dimension::feature);
    return found == std::end(kDimensions) ? nullptr : found;
}

bool IsPaperFeature(const ConstraintFeature& feature) {
    return feature.feature == "PaperSize" || feature.feature == "OutPaperSize";
}

const PaperSizeItem* FindRegisteredPaper(const ConstraintFeature& papers, int code) {
    return IsCustomPaperCode(code) ? static_cast<const PaperSizeItem*>(FindOptionByValue(papers.sheetList, code))
                                   : nullptr;
}

}  // namespace

bool IsUserPaperDimension(std::string_view feature) {
    return FindDimension(feature) != nullptr;
}

bool IsUserPaperOfKind(const Pass& pass, const ConstraintFeature& papers, int code, UserPaperKind kind) {
    if (!IsPaperFeature(papers)) return false;
    if (code == kPaperUser) {
        const Size16 size =
            papers.feature == "PaperSize" ? pass.settings.sizInUserDefPaperMM : pass.settings.sizOutUserDefPaperMM;
        return ClassifyUserPaperSize(pass.capabilities, size.cx, size.cy) == kind;
    }
    const PaperSizeItem* paper = FindRegisteredPaper(papers, code);
    return paper && ClassifyUserPaperSize(pass.capabilities, paper->nWidth, paper->nLength) == kind;
}

bool AreBothCustomPapers(const ConstraintFeature& papers, int first, int second) {
    const auto isCustom = [](int code) { return code == kPaperUser || IsCustomPaperCode(code); };
    return IsPaperFeature(papers) && isCustom(first) && isCustom(second);
}

std::optional<int> GetRegisteredDimension(const Pass& pass, const ConstraintFeature& dimension) {
    const Dimension* which = FindDimension(dimension.feature);
    if (!which) return std::nullopt;
    const ConstraintFeature& papers = pass.table[which->papers];
    const PaperSizeItem* paper = FindRegisteredPaper(papers, papers.field.Read());
    return paper && paper->*which->size != 0 ? std::optional(paper->*which->size) : std::nullopt;
}

void MarkUserPaperOptions(const Pass& pass, const ConstraintFeature& papers, UserPaperKind kind, bool mark) {
    const auto markIfOfKind = [&](int code) {
        if (IsUserPaperOfKind(pass, papers, code, kind)) papers.SetMark(code, mark);
    };
    markIfOfKind(kPaperUser);
    for (const OptionRecord& paper : papers.sheetList) markIfOfKind(paper.nValue);
}

bool IsLargeInputPaper(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const bool form = IsServerFormCode(settings.nPaperSize);
    if (!form && settings.nPaperSize != kPaperUser) return false;
    const Size16 size = form ? settings.sizServerPaper : settings.sizInUserDefPaperMM;
    return ClassifyUserPaperSize(capabilities, size.cx, size.cy) == UserPaperKind::Large;
}

}  // namespace orbelis::ui
