/*
 * Converts a paper from the ticket's units, hundredths of a millimetre and dots, into micrometres
 * and 1/96 inch, and sorts papers by their option names. The functions keep no state and do not
 * check the measures they are given.
 */
#include "xps/filter/framework/ticket/paper_info.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orbelis::xps {
namespace {

constexpr std::wstring_view kUserPaper = L"UserPaper";
constexpr double kDipsPerInch = 96;
constexpr int64_t kMicrometresPerUnit = 10;

// The products arrive in 64 bits, so a huge width from the ticket is clamped instead of
// overflowing: 21000 gives 210000, while 300000000 gives 2147483647.
int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

SchemaName MediaSizeOption(const PaperSizeInfo& paper) {
    SchemaName option = paper.deviceName;
    if (option.local.empty())
        option = IsTabPaper(paper) ? ProductName(paper.optionName) : KeywordName(paper.optionName);
    // Tested last, so that it catches a user paper named by either source. The custom name makes
    // SetMediaSize write the lengths as parameters.
    return option.local.starts_with(kUserPaper) ? KeywordName(kCustomMediaSize) : option;
}

}  // namespace

PaperSize ToPaperSize(const PaperSizeInfo& paper) {
    return {Saturate(paper.Width * kMicrometresPerUnit), Saturate(paper.Height * kMicrometresPerUnit),
            MediaSizeOption(paper)};
}

double DotsToDip(double dots, Resolution resolution) {
    // 4960 dots at 600 dpi are 793.6 units.
    return dots / (resolution == Resolution::Dpi1200 ? 1200 : 600) * kDipsPerInch;
}

Rect PrintableRect(const PaperSizeInfo& paper, Resolution resolution) {
    return {DotsToDip(paper.MarginDotX, resolution), DotsToDip(paper.MarginDotY, resolution),
            DotsToDip(paper.PrintableWidthDot, resolution), DotsToDip(paper.PrintableHeightDot, resolution)};
}

Size PaperExtent(const PaperSizeInfo& paper, Resolution resolution) {
    return {DotsToDip(paper.WidthDot, resolution), DotsToDip(paper.HeightDot, resolution)};
}

bool IsUserPaper(const PaperSizeInfo& paper) {
    // The bare name does not count; something must follow it.
    return paper.optionName.starts_with(kUserPaper) && paper.optionName != kUserPaper;
}

bool IsTabPaper(const PaperSizeInfo& paper) {
    return paper.optionName == L"FBA4TAB" || paper.optionName == L"FBLETTERTAB";
}

bool SamePaper(const PaperSizeInfo& a, const PaperSizeInfo& b) {
    return a.optionName == b.optionName && a.Width == b.Width && a.Height == b.Height;
}

bool IsValidOutputPaper(const PaperSizeInfo& paper) {
    // A tab paper may lack a device name because MediaSizeOption builds one from its option.
    return !paper.optionName.empty() && (!paper.deviceName.local.empty() || IsTabPaper(paper));
}

}  // namespace orbelis::xps
