#include "dproc/mfp/uni/frame/page_ranges.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <vector>

namespace orbelis::ui {
namespace {

struct PageRange {
    uint32_t first;
    uint32_t last;

    auto operator<=>(const PageRange&) const = default;
};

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
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const std::wstring_view item = text.substr(start, text.find(L',', start) - start);
        const size_t dash = item.find(L'-');
        const auto from = ParsePage(item.substr(0, dash));
        const auto to = dash == item.npos ? from : ParsePage(item.substr(dash + 1));
        if (!from || !to) return PageRangeResult::Malformed;
        ranges.push_back({std::min(*from, *to), std::max(*from, *to)});
        if (ranges.back().last > maxPage) return PageRangeResult::PageTooHigh;
        start += item.size() + 1;
    }
    return PageRangeResult::Good;
}

PageRanges FindRangeOverlaps(const PageRanges& sorted) {
    PageRanges overlaps;
    uint32_t reached = 0;
    for (const PageRange& range : sorted) {
        if (range.first <= reached) overlaps.push_back({range.first, std::min(range.last, reached)});
        reached = std::max(reached, range.last);
    }
    return overlaps;
}

PageRanges MergePageRanges(const PageRanges& sorted) {
    PageRanges merged;
    for (const PageRange& range : sorted) {
        if (merged.empty() || range.first - 1 > merged.back().last) merged.push_back(range);
        merged.back().last = std::max(merged.back().last, range.last);
    }
    return merged;
}

std::wstring FormatPageRanges(const PageRanges& ranges) {
    std::wstring text;
    for (const auto [first, last] : ranges) {
        text += (text.empty() ? L"" : L",") + std::to_wstring(first);
        if (last != first) text += L"-" + std::to_wstring(last);
    }
    return text;
}

}  // namespace

NormalizedPages NormalizePageRangeText(std::wstring_view text, PageRangeLimits limits) {
    using enum PageRangeResult;
    PageRanges ranges;
    if (const PageRangeResult result = ParsePageRangeList(text, limits.maxPage, ranges); result != Good) return {result};
    std::ranges::sort(ranges);
    if (const PageRanges overlaps = FindRangeOverlaps(ranges); !overlaps.empty()) {
        return {Overlap, FormatPageRanges(MergePageRanges(overlaps))};
    }
    uint64_t total = 0;
    for (const auto [first, last] : ranges) total += last - first + 1;
    if (total > limits.maxTotal) return {TooManyPages};
    return {Good, FormatPageRanges(MergePageRanges(ranges))};
}

}  // namespace orbelis::ui
