/*
 * Parses, checks and rewrites lists of pages, for one text or for the entries of a per-page table.
 * Each text becomes ranges tagged with print type and paper source; these are sorted by first
 * page, searched for overlaps and counted against the limit. Sorting has to come first, because
 * the overlap search stops early on the strength of that order. The result code says what went
 * wrong, and for an overlap the text names the pages concerned.
 */
#include "dproc/mfp/uni/frame/page_ranges.h"

#include <algorithm>
#include <tuple>

#include "base/encoding.h"
#include "base/text.h"

namespace orbelis::ui {
namespace {

constexpr int PaperSourceClassOf(int32_t paperSource) {
    constexpr int32_t kInserterFront = 1001;
    constexpr int32_t kInserterBack = 1002;
    return paperSource == kInserterFront || paperSource == kInserterBack ? 2 : 1;
}

// Type 0 and type 4 are classes of their own; all other types share class 2.
constexpr int PrintTypeClassOf(int32_t printType) {
    return printType == 0 ? 1 : printType == 4 ? 3 : 2;
}

bool MayShare(const PageRangeKinds& a, const PageRangeKinds& b, OverlapRule rule) {
    // Under SameClassOnly, one differing class is enough for two ranges to share pages. Print
    // types 0 and 4 may share; types 1 and 2 from sources 1001 and 1002 may not, as both classes
    // agree. Under the other rule nothing may share.
    return rule == OverlapRule::SameClassOnly &&
           (PrintTypeClassOf(a.printType) != PrintTypeClassOf(b.printType) ||
            PaperSourceClassOf(a.paperSource) != PaperSourceClassOf(b.paperSource));
}

std::vector<PageRange> PagesOf(const KindedPageRanges& ranges) {
    std::vector<PageRange> pages;
    for (const KindedPageRange& range : ranges) pages.push_back(range.pages);
    return pages;
}

std::wstring NormalText(const std::vector<PageRange>& ranges) {
    return FromAnsi(FormatPageRanges(MergePageRanges(ranges)));
}

}  // namespace

OverlapRule OverlapRuleOf(int tabPaperSetting) {
    // Settings 0 to 2 select the lenient rule; any other value, negative ones included, forbids
    // every overlap.
    return tabPaperSetting >= 0 && tabPaperSetting <= 2 ? OverlapRule::SameClassOnly : OverlapRule::Any;
}

PageRangeResult ParsePageRangeList(std::wstring_view text, PageRangeKinds kinds, bool singlePage, uint32_t maxPage,
                                   KindedPageRanges& ranges) {
    const StrictPageList list = ParseStrictPageList(text, maxPage, singlePage);
    // The cast relies on the parser's errors having the same numeric values as PageRangeResult, so
    // keep the two enumerations in step. On an error nothing is added; on success the ranges are
    // appended to what the list already holds.
    if (list.error) return static_cast<PageRangeResult>(*list.error);
    for (const PageRange& range : list.ranges) ranges.push_back({range, kinds});
    return PageRangeResult::Good;
}

void SortPageRanges(KindedPageRanges& ranges) {
    std::ranges::stable_sort(
        ranges, {}, [](const KindedPageRange& range) { return std::tuple(range.pages.first, range.pages.last); });
}

std::vector<PageRange> FindRangeOverlaps(const KindedPageRanges& sorted, OverlapRule rule) {
    std::vector<PageRange> overlaps;
    for (auto i = sorted.begin(); i != sorted.end(); ++i) {
        // Sorted by first page: once a range starts behind i, so do all after it.
        for (auto j = i + 1; j != sorted.end() && j->pages.first <= i->pages.last; ++j) {
            if (MayShare(i->kinds, j->kinds, rule)) continue;
            // The sort makes j's first page the later start, so only the end needs a comparison:
            // 1-5 and 3-8 overlap in 3-5.
            overlaps.push_back({j->pages.first, std::min(i->pages.last, j->pages.last)});
        }
    }
    // Three ranges over one page yield that page several times; merging reports it once.
    return MergePageRanges(std::move(overlaps));
}

PageRangeResult CheckPageRangeLists(const KindedPageRanges& sorted, OverlapRule rule, uint32_t maxTotal,
                                    std::vector<PageRange>& overlaps) {
    overlaps = FindRangeOverlaps(sorted, rule);
    if (!overlaps.empty()) return PageRangeResult::Overlap;
    // Overlaps have been ruled out by now, except those that the rule lets pass, whose pages count
    // once for each range. The ranges 1-5 and 8 make 6. The sum is 64 bits wide so that many large
    // ranges cannot overflow it.
    int64_t total = 0;
    for (const auto& [pages, kinds] : sorted) total += pages.last - pages.first + 1;
    return total > maxTotal ? PageRangeResult::TooManyPages : PageRangeResult::Good;
}

NormalizedPages NormalizePageRangeText(std::wstring_view text, PageRangeLimits limits) {
    KindedPageRanges ranges;
    if (const PageRangeResult result = ParsePageRangeList(text, {}, false, limits.maxPage, ranges);
        result != PageRangeResult::Good) {
        return {result};
    }
    SortPageRanges(ranges);
    std::vector<PageRange> overlaps;
    // The check runs before anything is merged, so "1-3,2-5" is reported as overlapping in pages 2
    // to 3 and not quietly joined.
    const PageRangeResult result = CheckPageRangeLists(ranges, OverlapRule::Any, limits.maxTotal, overlaps);
    if (result == PageRangeResult::Overlap) return {result, NormalText(overlaps)};
    if (result != PageRangeResult::Good) return {result};
    return {result, NormalText(PagesOf(ranges))};
}

// Works in two stages: all entries are parsed and checked together, and only then are the texts
// written back. An error in any entry therefore leaves all of them as they were.
NormalizedPages NormalizePageRangeTexts(std::span<ISPerPage> entries, PageRangeLimits limits, OverlapRule rule) {
    std::vector<KindedPageRanges> lists;
    KindedPageRanges all;
    // A tab sheet that names several pages is reported, but its pages count as those of any other entry: the check
    // passes, and leaves the texts sorted and merged.
    bool severalForTab = false;
    for (const ISPerPage& entry : entries) {
        // The reference holds for this round only, as the next emplace_back may move the lists.
        KindedPageRanges& ranges = lists.emplace_back();
        // A comma that ends an entry's pages names nothing more: "1,5-6," is "1,5-6". A comma alone names no page.
        std::wstring_view pages = TextOf(entry.szPageNumber);
        if (pages.size() > 1 && pages.ends_with(L',')) pages.remove_suffix(1);
        const auto parse = [&](bool singlePage) {
            // The same list may be parsed twice, so what an earlier try left must go.
            ranges.clear();
            return ParsePageRangeList(pages, {entry.nPrintType, entry.nPaperSource}, singlePage, limits.maxPage,
                                      ranges);
        };
        // A tab sheet is first held to a single page. If that alone fails, the text is parsed
        // again without the restriction, and the second result replaces the first, so a different
        // error still ends the function.
        PageRangeResult result = parse(entry.fgUseTabPaper != 0);
        if (result == PageRangeResult::NotSinglePage && (result = parse(false)) == PageRangeResult::Good)
            severalForTab = true;
        if (result != PageRangeResult::Good) return {result};
        all.insert(all.end(), ranges.begin(), ranges.end());
    }
    SortPageRanges(all);
    std::vector<PageRange> overlaps;
    const PageRangeResult result = CheckPageRangeLists(all, rule, limits.maxTotal, overlaps);
    if (result == PageRangeResult::Overlap) return {result, NormalText(overlaps)};
    if (result != PageRangeResult::Good) return {result};
    for (size_t index = 0; index < entries.size(); ++index) {
        // Each entry has added exactly one list, so the indexes match. Its own list is used
        // because the joint one no longer tells which entry a range came from.
        CopyText(entries[index].szPageNumber, NormalText(PagesOf(lists[index])));
    }
    // NotSinglePage comes back here although the texts have been rewritten, whereas other results
    // than Good mean that nothing was changed.
    return {severalForTab ? PageRangeResult::NotSinglePage : result};
}

}  // namespace orbelis::ui
