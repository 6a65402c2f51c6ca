/*
 * Turns the page lists that a user typed into the page numbers that the device counts, where
 * inserted sheets may be pages too. For per-page settings, each typed range becomes a record; the
 * records are shifted in page order to make room for inserted sheets and then written out entry by
 * entry. The records themselves stay in entry order throughout, and only pointers to them are
 * sorted, because the last step finds an entry's records by binary search. Chapters share the
 * parser but are not shifted.
 */
#include "cps/umode/job/page_lists.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "base/encoding.h"
#include "base/text.h"
#include "common/pages/page_ranges.h"

namespace orbelis::render {
namespace {

constexpr std::size_t kMaxOnlyItemLength = 10;
constexpr std::size_t kMaxPerPageItemLength = 20;
constexpr std::size_t kMaxChapterItemLength = 10;

/// The kind of tab paper with which every tab sheet counts as a page, even without a text.
constexpr int kEveryTabIsPrinted = 2;

std::vector<PageRange> ParsePageRangeList(std::wstring_view list, std::size_t maxItemLength) {
    const auto items = SplitPageList(list);
    std::vector<PageRange> ranges;
    for (const auto& [text, first, last] : items) {
        // One item that is too long voids the whole list. An item that stands alone has its own
        // limit: 15 characters are too many for it, but pass in a per-page list of several items.
        if (text.size() > (items.size() == 1 ? kMaxOnlyItemLength : maxItemLength)) return {};
        if (!text.empty()) ranges.push_back({LeadingInt(first), LeadingInt(last)});
    }
    return ranges;
}

// `typed` keeps the user's numbers, by which records are sorted and matched, while `shifted` moves
// as sheets are inserted. `typed` must be declared before `shifted`, which is initialised from it.
struct PageRangeRecord {
    std::size_t entryIndex;
    int kind;
    bool becomesPage;  ///< whether the sheet, if it is an inserted one, is printed on
    PageRange typed;
    PageRange shifted = typed;
    int mark = kind;
};

using Order = std::span<PageRangeRecord* const>;

// Orders by last page, then by first. Among equal ranges, a sheet in front of the page comes first
// and a sheet behind it last, with settings for the page itself between them. The entry index
// settles the rest.
bool ComparePageRanges(const PageRangeRecord* a, const PageRangeRecord* b) {
    const auto key = [](const PageRangeRecord* record) {
        return std::tuple(record->typed.last, record->typed.first, record->kind != kPageBlankFirst,
                          record->kind == kPageBlank, record->entryIndex);
    };
    return key(a) < key(b);
}

// Goes through the entries in order, so the records are sorted by entryIndex. An entry whose list
// is empty or not valid leaves no record.
std::vector<PageRangeRecord> CollectPageRanges(const std::vector<ISPerPage>& entries, int tabPaperType) {
    std::vector<PageRangeRecord> records;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const ISPerPage& entry = entries[index];
        const bool printed = entry.fgUseTabPaper && (tabPaperType == kEveryTabIsPrinted || entry.TabText.szText[0]);
        for (const PageRange range : ParsePageRangeList(TextOf(entry.szPageNumber), kMaxPerPageItemLength)) {
            records.push_back({index, entry.nPrintType, printed, range});
        }
    }
    return records;
}

void Move(PageRangeRecord& record, int pages) {
    record.shifted = {record.shifted.first + pages, record.shifted.last + pages};
}

/// Makes room for `inserted`: in the other records, the pages from `page` on move back by one.
void MakeRoom(Order records, PageRangeRecord& inserted, std::int64_t page) {
    inserted.mark = kPageOneSided;
    for (PageRangeRecord* record : records) {
        if (record == &inserted) continue;
        // Each comparison adds 0 or 1. With room made at page 5, 6-8 becomes 7-9, while 3-6 spans
        // the new sheet and grows to 3-7.
        record->shifted.first += record->shifted.first >= page;
        record->shifted.last += record->shifted.last >= page;
    }
}

// Sheets behind a page are settled in a first pass, sheets in front of one in a second, which
// therefore sees the numbers that the first has left.
void ShiftForTabsWithText(Order order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        PageRangeRecord& record = *order[i];
        if (record.kind != kPageBlank || !record.becomesPage) continue;
        // The sheet takes the number after its page before room is made. With text on a sheet
        // behind page 5, it becomes 6, and a later record for 6 becomes 7.
        Move(record, 1);
        MakeRoom(order.subspan(i), record, record.shifted.first);
    }
    for (PageRangeRecord* record : order) {
        if (record->kind != kPageBlankFirst) continue;
        if (record->becomesPage) {
            // Records are sorted by last page, so one that starts on the same page may stand
            // before this one. The search finds this record at the latest, so it does not run off
            // the end.
            const auto from = std::ranges::find(order, record->typed.first, [](auto* r) { return r->typed.first; });
            MakeRoom({from, order.end()}, *record, record->shifted.first);
        } else {
            // A sheet without text is no page of its own and is named by the page before it: in
            // front of page 5 gives 4, in front of page 1 gives 0, the front of the job.
            Move(*record, -1);
        }
    }
}

// A single pass in sorted order handles both kinds of sheet. Here room is made from the sheet's
// typed side, before it moves: for a sheet behind page 5, a later 5-9 becomes 6-10 and the sheet
// itself 6.
void ShiftForEveryTab(Order order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        PageRangeRecord& record = *order[i];
        if (record.becomesPage && (record.kind == kPageBlank || record.kind == kPageBlankFirst)) {
            MakeRoom(order.subspan(i), record, record.shifted.first);
            if (record.kind == kPageBlank) Move(record, 1);
        } else if (record.kind == kPageBlankFirst) {
            Move(record, -1);
        }
    }
}

void Shift(std::vector<PageRangeRecord>& records, int tabPaperType) {
    std::vector<PageRangeRecord*> order;
    for (PageRangeRecord& record : records) order.push_back(&record);
    // Only the pointers are sorted; sorting the records would break the search by entryIndex.
    std::ranges::stable_sort(order, ComparePageRanges);
    (tabPaperType == kEveryTabIsPrinted ? ShiftForEveryTab : ShiftForTabsWithText)(order);
}

// With every tab printed, only an unprinted sheet that was moved to page 0 is at the front. For
// lower types any range that starts at 0 or below is, and a printed sheet in front of page 1 as
// well, though it keeps the number 1. Higher types have no front.
bool IsFrontRange(const PageRangeRecord& record, int tabPaperType) {
    const bool beforeFirst = record.kind == kPageBlankFirst;
    if (tabPaperType == kEveryTabIsPrinted) return beforeFirst && !record.becomesPage && record.shifted.first == 0;
    return tabPaperType < kEveryTabIsPrinted && record.shifted.first <= (beforeFirst && record.becomesPage ? 1 : 0);
}

std::string FormatRanges(std::span<const PageRangeRecord> records, int tabPaperType) {
    std::string text;
    for (const PageRangeRecord& record : records) {
        if (!text.empty()) text += ',';
        const auto [first, last] = record.shifted;
        if (IsFrontRange(record, tabPaperType)) {
            // An unprinted sheet in front of pages 1-3 has moved to 0-2 and is written "F-2"; one
            // in front of page 1 alone is "F".
            text += first == last ? "F" : "F-" + std::to_string(last);
        } else {
            text += FormatPageRange(record.shifted);
        }
    }
    return text;
}

}  // namespace

std::vector<PageSetting> BuildPerPageRangeTexts(const std::vector<ISPerPage>& entries, int tabPaperType) {
    auto records = CollectPageRanges(entries, tabPaperType);
    Shift(records, tabPaperType);

    // Two lists keep the entries in their given order within each group.
    std::vector<PageSetting> front;
    std::vector<PageSetting> others;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // An entry without records gets an empty range here and is still passed on, with no pages
        // and the type kPageBlank.
        std::span<const PageRangeRecord> own =
            std::ranges::equal_range(records, index, {}, &PageRangeRecord::entryIndex);
        const auto firstAtFront = std::ranges::find_if(own, [&](auto& r) { return IsFrontRange(r, tabPaperType); });
        const bool atFront = firstAtFront != own.end();
        if (atFront) own = own.first(own.end() - firstAtFront);
        (atFront ? front : others)
            .push_back({entries[index], FormatRanges(own, tabPaperType), own.empty() ? kPageBlank : own.front().mark});
    }
    front.insert(front.end(), others.begin(), others.end());
    return front;
}

std::string BuildChapterPageText(std::wstring_view chapters, std::size_t maxLength) {
    // Text that does not survive the way to the ANSI code page and back is refused whole.
    if (FromAnsi(ToAnsi(chapters)) != chapters) return {};
    std::string text;
    for (const auto [first, last] : MergePageRanges(ParsePageRangeList(chapters, kMaxChapterItemLength))) {
        // Page 0 is skipped. The 64-bit counter can step past an end at the 32-bit limit without
        // overflowing.
        for (auto page = std::max<std::int64_t>(first, 1); page <= last; ++page) {
            const std::string item = (text.empty() ? "" : ",") + std::to_string(page);
            // The comma counts too, and no number is cut: with a limit of 5, pages 1-4 give
            // "1,2,3". Leaving here also ends a huge range early.
            if (text.size() + item.size() > maxLength) return text;
            text += item;
        }
    }
    return text;
}

}  // namespace orbelis::render
