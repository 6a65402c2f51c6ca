// Which pages go on which half of which sheet of a booklet.
//
// A slot is one page of the folded booklet, numbered from 0 in reading order. It holds a group: one page of the job,
// or the pages of one N-up sheet.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "xps/filter/filters/layout/settings/layout_settings.h"

namespace orbelis::xps {

struct BookletGroup {
    size_t firstPage = 0;
    size_t pageCount = 1;
    bool nup = false;  // never for a page of a cover
    bool operator==(const BookletGroup&) const = default;
};

std::vector<BookletGroup> CollectBookletGroups(std::span<const LayoutSettings* const> pages, const Covers& covers);

/// The number of the group in each slot, or nothing where the slot stays blank. Four slots make a sheet.
std::vector<std::optional<size_t>> BuildBookletPageList(size_t groupCount, const Covers& covers);

}  // namespace orbelis::xps
