// Lists of pages as the user types them: "1,3,5-9".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbelis::ui {

struct PageRangeLimits {
    uint32_t maxPage;
    uint32_t maxTotal;  // of the pages that are named
};

enum class PageRangeResult { Good, Malformed, PageTooHigh, Overlap, TooManyPages };

struct NormalizedPages {
    PageRangeResult result;
    std::wstring text = {};  // of a good list, sorted and merged; of an overlap, the pages that are named twice
};

// An empty text is good.
NormalizedPages NormalizePageRangeText(std::wstring_view text, PageRangeLimits limits);

}  // namespace orbelis::ui
