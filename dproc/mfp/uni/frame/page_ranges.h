// Lists of pages as the user types them: "1,3,5-9". The dialogs accept them strictly, and store them sorted and merged.
//
// Several lists may name pages for different uses, as the entries of a per-page list do; where they share pages
// depends on what the entries do. Nothing here shows a message: the result says what the dialog is to report.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/pages/page_ranges.h"
#include "common/records/inter_sheet_list.h"

namespace orbelis::ui {

struct PageRangeLimits {
    uint32_t maxPage;
    uint32_t maxTotal;  // of the pages that all lists together name
};

enum class PageRangeResult {
    Good = 0,
    Overlap = 5,
    PageTooHigh = static_cast<int>(PageListError::PageTooHigh),
    ZeroPage = static_cast<int>(PageListError::ZeroPage),
    EmptyNumber = static_cast<int>(PageListError::EmptyNumber),
    BadCharacter = static_cast<int>(PageListError::BadCharacter),
    EmptyItem = static_cast<int>(PageListError::EmptyItem),
    MisplacedDash = static_cast<int>(PageListError::MisplacedDash),
    TooManyPages = 12,
    NotSinglePage = static_cast<int>(PageListError::NotSinglePage),
};

// What the pages of a list are used for: a print type and a paper source.
struct PageRangeKinds {
    int32_t printType = 0;
    int32_t paperSource = 0;
};

struct KindedPageRange {
    PageRange pages;
    PageRangeKinds kinds;
};
using KindedPageRanges = std::vector<KindedPageRange>;

// How ranges of different kinds may share pages; by the model's tab-paper setting.
enum class OverlapRule { SameClassOnly, Any };
OverlapRule OverlapRuleOf(int tabPaperSetting);

// The ranges of one list in the order typed, or why there are none.
PageRangeResult ParsePageRangeList(std::wstring_view text, PageRangeKinds kinds, bool singlePage, uint32_t maxPage,
                                   KindedPageRanges& ranges);

// By first page, then last.
void SortPageRanges(KindedPageRanges& ranges);

// Of a sorted collection: the pages that two ranges name where the rule forbids it, sorted and merged.
std::vector<PageRange> FindRangeOverlaps(const KindedPageRanges& sorted, OverlapRule rule);

// Of the sorted ranges of all lists together: overlaps first, then the total.
PageRangeResult CheckPageRangeLists(const KindedPageRanges& sorted, OverlapRule rule, uint32_t maxTotal,
                                    std::vector<PageRange>& overlaps);

struct NormalizedPages {
    PageRangeResult result;
    std::wstring text = {};  // of a good list, sorted and merged; of an overlap, the pages that are named twice
};

// One list. An empty text is good.
NormalizedPages NormalizePageRangeText(std::wstring_view text, PageRangeLimits limits);

// The lists of the entries of a per-page list, together; a comma that ends an entry's list is passed over. When they
// are good each entry's list is rewritten sorted and merged; otherwise nothing changes, and the text names the pages of
// an overlap. A tab entry that names several pages gives NotSinglePage and is rewritten too: that is the entry's fault,
// not the list's.
NormalizedPages NormalizePageRangeTexts(std::span<ISPerPage> entries, PageRangeLimits limits, OverlapRule rule);

}  // namespace orbelis::ui
