/*
 * Sorts the pages of a booklet into groups, and lays groups out over the slots of its sheets.
 * CollectBookletGroups walks the pages once; BuildBookletPageList then needs only the number of
 * groups. Both must get the same covers, because each page printed on a cover is a group of its
 * own and takes one slot.
 */
#include "xps/filter/filters/layout/plan/booklet_plan.h"

#include "xps/filter/filters/layout/plan/nup_grid.h"

namespace orbelis::xps {
namespace {

constexpr size_t kSlotsPerSheet = 4;
constexpr size_t kSlotsPerCover = 2;

// A cover has two sides: a blank one leaves 2 slots empty, one printed on one side leaves 1.
size_t BlankSlots(const std::optional<CoverSettings>& cover) {
    return cover ? kSlotsPerCover - PrintedPages(cover) : 0;
}

}  // namespace

std::vector<BookletGroup> CollectBookletGroups(std::span<const LayoutSettings* const> pages, const Covers& covers) {
    std::vector<BookletGroup> groups;
    for (size_t page = 0; page < pages.size(); ++page) {
        const LayoutSettings& settings = *pages[page];
        const bool onCover = page < PrintedPages(covers.front) || pages.size() - page <= PrintedPages(covers.back);
        const bool nup = settings.nup.IsNup() && !onCover;
        // A group exists only once a page has gone before, so `pages[page - 1]` is valid here.
        if (nup && !groups.empty() && groups.back().nup && groups.back().pageCount < PagesPerSheet(settings.nup) &&
            !SheetBreakNeeded(settings, *pages[page - 1])) {
            ++groups.back().pageCount;
        } else {
            groups.push_back({.firstPage = page, .nup = nup});
        }
    }
    return groups;
}

std::vector<std::optional<size_t>> BuildBookletPageList(size_t groupCount, const Covers& covers) {
    const size_t needed = groupCount + BlankSlots(covers.front) + BlankSlots(covers.back);
    // Rounded up to whole sheets: 5 groups without covers get 8 slots.
    std::vector<std::optional<size_t>> slots((needed + kSlotsPerSheet - 1) / kSlotsPerSheet * kSlotsPerSheet);
    const size_t onBackCover = PrintedPages(covers.back);
    size_t next = 0;
    for (size_t slot = 0; slot < slots.size() && next < groupCount; ++slot) {
        const bool blankOfFrontCover = covers.front && slot >= PrintedPages(covers.front) && slot < kSlotsPerCover;
        // Holds the back cover's groups for the last slots. With 5 groups and a one-sided back
        // cover, groups 0 to 3 fill slots 0 to 3, slots 4 to 6 stay blank, and group 4 goes to
        // slot 7.
        const bool waitsForBackCover = groupCount - next == onBackCover && slot < slots.size() - onBackCover;
        if (!blankOfFrontCover && !waitsForBackCover) slots[slot] = next++;
    }
    return slots;
}

}  // namespace orbelis::xps
