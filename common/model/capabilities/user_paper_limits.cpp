/*
 * Works out which custom paper sizes a model takes, treating each set of limits as a rectangle of
 * widths and lengths. The range query encloses the usable rectangles in one and cuts that to the
 * overall limits, while the classification tests a size against each rectangle by itself. A size
 * within the queried range can therefore still be classified as Unsupported, when it falls between
 * the rectangles.
 */
#include "common/model/capabilities/user_paper_limits.h"

#include <algorithm>

#include "base/text.h"
#include "common/model/ui_variants.h"

namespace orbelis {
namespace {

using Range = UserPaperSizeRange;

// 355.6 mm, the 14 inches of Legal paper.
constexpr int kLegalLength = 3556;

// In these braces both minimums come before both maximums, with width before length. All four are
// plain int, so a swapped pair would still compile.
Range OverallLimits(const ModelCapabilities& caps) {
    return {caps.nUserPaperMinWidth, caps.nUserPaperMinLength, caps.nUserPaperMaxWidth, caps.nUserPaperMaxLength};
}

Range OrdinaryRange(const ModelCapabilities& caps) {
    return {caps.nUserPaper_WidthMin, caps.nUserPaper_LengthMin, caps.nUserPaper_WidthMax, caps.nUserPaper_LengthMax};
}

Range LongLengthRange(const ModelCapabilities& caps) {
    return {caps.nUserLongLengthPaper_WidthMin, caps.nUserLongLengthPaper_LengthMin, caps.nUserLongLengthPaper_WidthMax,
            caps.nUserLongLengthPaper_LengthMax};
}

Range LargeRange(const ModelCapabilities& caps) {
    return {caps.nUserLargePaper_WidthMin, caps.nUserLargePaper_LengthMin, caps.nUserLargePaper_WidthMax,
            caps.nUserLargePaper_LengthMax};
}

// Gaps are covered too: lengths 1480 to 4000 and 5000 to 12000 give 1480 to 12000.
Range Hull(const Range& a, const Range& b) {
    return {std::min(a.minWidth, b.minWidth), std::min(a.minLength, b.minLength), std::max(a.maxWidth, b.maxWidth),
            std::max(a.maxLength, b.maxLength)};
}

// Ranges that do not meet give a minimum above the maximum, which no size can satisfy.
Range Intersection(const Range& a, const Range& b) {
    return {std::max(a.minWidth, b.minWidth), std::max(a.minLength, b.minLength), std::min(a.maxWidth, b.maxWidth),
            std::min(a.maxLength, b.maxLength)};
}

}  // namespace

int GetUserPaperMaxLength(const DevOption* current, const DeviceOptionList& options,
                          const ModelCapabilities& capabilities) {
    // Only an explicit "DisOpA3Unit" shortens the length; without a current record or a value for
    // the option, the model's own maximum holds.
    const OptionRecord* unit = current ? CurrentDeviceOptionValue(*current, options, "OpA3Unit") : nullptr;
    const bool withoutUnit = unit && EqualsNoCase(unit->szKeyword, "DisOpA3Unit");
    return withoutUnit ? kLegalLength : capabilities.nUserPaper_LengthMax;
}

UserPaperSizeRange GetUserPaperSizeRange(const DevOption* current, const DeviceOptionList& options,
                                         const ModelCapabilities& capabilities, LargePaper large) {
    Range range = OrdinaryRange(capabilities);
    if (IsUiVariantKey("_PRP_QUALTY_PRN_C") || IsUiVariantKey("_PRP_QUALTY_PRN_M")) {
        // Has to come before the hulls, since it replaces the ordinary maximum only and would
        // otherwise discard the greater lengths they add.
        range.maxLength = GetUserPaperMaxLength(current, options, capabilities);
    }
    if (capabilities.bUseLongLengthPaper) range = Hull(range, LongLengthRange(capabilities));
    if (capabilities.bUseLargeCustomPaper && large == LargePaper::Included) {
        range = Hull(range, LargeRange(capabilities));
    }
    return Intersection(range, OverallLimits(capabilities));
}

UserPaperKind ClassifyUserPaperSize(const ModelCapabilities& capabilities, int width, int length) {
    const auto within = [&](const Range& range) {
        return width >= range.minWidth && width <= range.maxWidth && length >= range.minLength &&
               length <= range.maxLength;
    };
    if (!within(OverallLimits(capabilities))) return UserPaperKind::Unsupported;
    // Where rectangles overlap, the order of the tests decides: long length wins over ordinary,
    // and ordinary over large. Bounds themselves count as inside.
    if (capabilities.bUseLongLengthPaper && within(LongLengthRange(capabilities))) {
        return UserPaperKind::LongLength;
    }
    if (within(OrdinaryRange(capabilities))) return UserPaperKind::Ordinary;
    if (capabilities.bUseLargeCustomPaper && within(LargeRange(capabilities))) {
        return UserPaperKind::Large;
    }
    return UserPaperKind::Unsupported;
}

}  // namespace orbelis
