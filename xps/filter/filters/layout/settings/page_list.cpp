/*
 * Turns typed page text into ascending ranges that do not overlap, and finds a page in them by
 * binary search, which relies on that order.
 */
#include "xps/filter/filters/layout/settings/page_list.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace orbelis::xps {
namespace {

std::optional<PageRange> ParseRange(std::wstring_view token) {
    const auto numbers = Split(token, L'-');
    const auto first = ParseInt(numbers.front());
    // A single number is both front and back, so "5" gives 5 to 5.
    const auto last = ParseInt(numbers.back());
    if (!first || !last || numbers.size() > 2 || (numbers.size() == 2 && *first >= *last)) return std::nullopt;
    return PageRange{*first, *last};
}

}  // namespace

PageList ParsePageList(std::wstring_view text) {
    if (text.find_first_not_of(L"-,0123456789") != text.npos) return {};
    if (text.ends_with(L',')) text.remove_suffix(1);
    PageList pages;
    for (const std::wstring_view token : Split(text, L',')) {
        const auto range = ParseRange(token);
        // Starting from 0 refuses page 0, and `<=` refuses repeats such as "3,3".
        if (!range || range->first <= (pages.empty() ? 0 : pages.back().last)) return {};
        if (!pages.empty() && range->first == pages.back().last + 1) {
            pages.back().last = range->last;
        } else {
            pages.push_back(*range);
        }
    }
    return pages;
}

bool Contains(const PageList& pages, int64_t page) {
    // Finds the first range that ends at or after the page: in 1-3,7-9, page 5 finds 7-9, which
    // starts too late.
    const auto range = std::ranges::lower_bound(pages, page, {}, &PageRange::last);
    return range != pages.end() && range->first <= page;
}

}  // namespace orbelis::xps
