// Lists of pages as users type them, such as "1,3,5-9". What counts as a valid list is the caller's business: the
// dialogs are strict, and the job commands make the best of whatever was stored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis {

struct PageRange {
    std::int64_t first = 0;
    std::int64_t last = 0;

    bool operator==(const PageRange&) const = default;
};

/// What stands between two commas, and its two sides of the first "-". Without one, both sides are the whole.
struct PageListItem {
    std::wstring_view text;
    std::wstring_view first;
    std::wstring_view last;
};

/// Keeps empty items.
std::vector<PageListItem> SplitPageList(std::wstring_view list);

/// In ascending order, with ranges that overlap or touch made one. A range that runs backwards holds no page.
std::vector<PageRange> MergePageRanges(std::vector<PageRange> ranges);

/// "3" or "3-5".
std::string FormatPageRange(PageRange range);
std::string FormatPageRanges(std::span<const PageRange> ranges);

}  // namespace orbelis
