#include "common/pages/page_ranges.h"

#include <algorithm>

#include "base/text.h"

namespace orbelis {

std::vector<PageListItem> SplitPageList(std::wstring_view list) {
    std::vector<PageListItem> items;
    for (const std::wstring_view text : Split(list, L',')) {
        const std::size_t dash = text.find(L'-');
        items.push_back({text, text.substr(0, dash), dash == text.npos ? text : text.substr(dash + 1)});
    }
    return items;
}

std::vector<PageRange> MergePageRanges(std::vector<PageRange> ranges) {
    std::ranges::sort(ranges, {}, &PageRange::first);
    std::vector<PageRange> merged;
    for (const PageRange& range : ranges) {
        if (range.last < range.first) continue;
        if (merged.empty() || range.first > merged.back().last + 1) merged.push_back(range);
        merged.back().last = std::max(merged.back().last, range.last);
    }
    return merged;
}

std::string FormatPageRange(PageRange range) {
    const std::string first = std::to_string(range.first);
    return range.first == range.last ? first : first + '-' + std::to_string(range.last);
}

std::string FormatPageRanges(std::span<const PageRange> ranges) {
    std::string list;
    for (const PageRange& range : ranges) list += (list.empty() ? "" : ",") + FormatPageRange(range);
    return list;
}

}  // namespace orbelis
