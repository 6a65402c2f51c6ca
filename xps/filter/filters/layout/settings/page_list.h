// Page numbers as a user types them: "1,3,5-7". They stay ranges, so that "1-2000000000" costs no more than "1".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbelis::xps {

struct PageRange {
    int64_t first = 0;
    int64_t last = 0;
    bool operator==(const PageRange&) const = default;
};

/// Ascending.
using PageList = std::vector<PageRange>;

/// Numbers must be positive and rise throughout; a text that breaks a rule names no page. Ranges that touch are joined.
PageList ParsePageList(std::wstring_view text);

bool Contains(const PageList& pages, int64_t page);

}  // namespace orbelis::xps
