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

namespace {

/// A number that does not fit is larger than any page.
std::optional<PageListError> ParsePageNumber(std::wstring_view digits, std::int64_t highestPage, std::int64_t& page) {
    using enum PageListError;
    if (digits.empty()) return EmptyNumber;
    if (const std::size_t other = digits.find_first_not_of(L"0123456789"); other != digits.npos) {
        return digits[other] == L'-' ? MisplacedDash : digits[other] == L',' ? EmptyItem : BadCharacter;
    }
    if (digits.front() == L'0') return ZeroPage;
    page = 0;
    for (const wchar_t digit : digits) page = std::min<std::int64_t>(page * 10 + (digit - L'0'), highestPage + 1);
    return std::nullopt;
}

}  // namespace

StrictPageList ParseStrictPageList(std::wstring_view list, std::int64_t highestPage, bool singlePage) {
    using enum PageListError;
    if (list.find_first_not_of(L"0123456789-,") != list.npos) return {{}, BadCharacter};
    StrictPageList parsed;
    if (list.empty()) return parsed;
    const std::vector<PageListItem> items = SplitPageList(list);
    for (const auto& [text, firstText, lastText] : items) {
        if (text.empty()) return {{}, EmptyItem};
        if (singlePage && (items.size() > 1 || text.find(L'-') != text.npos)) return {{}, NotSinglePage};
        PageRange range;
        if (const auto error = ParsePageNumber(firstText, highestPage, range.first)) return {{}, error};
        if (const auto error = ParsePageNumber(lastText, highestPage, range.last)) return {{}, error};
        if (range.first > range.last) std::swap(range.first, range.last);
        if (range.last > highestPage) return {{}, PageTooHigh};
        parsed.ranges.push_back(range);
    }
    return parsed;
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
