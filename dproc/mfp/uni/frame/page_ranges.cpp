#include "dproc/mfp/uni/frame/page_ranges.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/encoding.h"
#include "common/pages/page_ranges.h"

namespace orbelis::ui {
namespace {

using PageRanges = std::vector<PageRange>;

// A number that does not fit is the highest that does.
std::optional<uint32_t> ParsePage(std::wstring_view digits) {
    if (digits.empty() || digits.starts_with(L'0') || digits.find(L'-') != digits.npos) return std::nullopt;
    uint64_t page = 0;
    for (const wchar_t digit : digits) page = std::min<uint64_t>(page * 10 + (digit - L'0'), UINT32_MAX);
    return static_cast<uint32_t>(page);
}

PageRangeResult ParsePageRangeList(std::wstring_view text, uint32_t maxPage, PageRanges& ranges) {
    if (text.find_first_not_of(L"0123456789-,") != text.npos) return PageRangeResult::Malformed;
    for (const PageListItem& item : SplitPageList(text)) {
        const auto from = ParsePage(item.first);
        const auto to = ParsePage(item.last);
        if (!from || !to) return PageRangeResult::Malformed;
        ranges.push_back({std::min(*from, *to), std::max(*from, *to)});
        if (ranges.back().last > maxPage) return PageRangeResult::PageTooHigh;
    }
    return PageRangeResult::Good;
}

PageRanges FindRangeOverlaps(const PageRanges& sorted) {
    PageRanges overlaps;
    int64_t reached = 0;
    for (const PageRange& range : sorted) {
        if (range.first <= reached) overlaps.push_back({range.first, std::min(range.last, reached)});
        reached = std::max(reached, range.last);
    }
    return overlaps;
}

std::wstring NormalText(const PageRanges& ranges) {
    return FromAnsi(FormatPageRanges(MergePageRanges(ranges)));
}

}  // namespace

NormalizedPages NormalizePageRangeText(std::wstring_view text, PageRangeLimits limits) {
    using enum PageRangeResult;
    if (text.empty()) return {Good};
    PageRanges ranges;
    if (const PageRangeResult result = ParsePageRangeList(text, limits.maxPage, ranges); result != Good)
        return {result};
    std::ranges::sort(ranges, {}, &PageRange::first);
    if (const PageRanges overlaps = FindRangeOverlaps(ranges); !overlaps.empty()) {
        return {Overlap, NormalText(overlaps)};
    }
    int64_t total = 0;
    for (const auto [first, last] : ranges) total += last - first + 1;
    if (total > limits.maxTotal) return {TooManyPages};
    return {Good, NormalText(ranges)};
}

}  // namespace orbelis::ui
