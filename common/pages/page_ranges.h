// Lists of pages as users type them, such as "1,3,5-9". What counts as a valid list is the caller's business: the
// dialogs are strict, and the job commands make the best of whatever was stored.
#pragma once

#include <cstdint>
#include <optional>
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

/// Why a typed list is refused. The numbers are those that the dialogs have always reported.
enum class PageListError {
    PageTooHigh = 6,
    ZeroPage = 7,  ///< or a number with a leading zero
    EmptyNumber = 8,
    BadCharacter = 9,  ///< anything but digits, "-" and ","
    EmptyItem = 10,
    MisplacedDash = 11,
    NotSinglePage = 13,  ///< a list or a range where one page is allowed
};

/// The ranges of a list as the dialogs accept it, in the order typed; each runs forwards. Empty for an empty text.
struct StrictPageList {
    std::vector<PageRange> ranges;
    std::optional<PageListError> error;
};
StrictPageList ParseStrictPageList(std::wstring_view list, std::int64_t highestPage, bool singlePage);

/// "3" or "3-5".
std::string FormatPageRange(PageRange range);
std::string FormatPageRanges(std::span<const PageRange> ranges);

}  // namespace orbelis
