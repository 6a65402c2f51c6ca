#include "dproc/mfp/uni/frame/page_ranges.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace orbelis::test {
namespace {

using namespace ui;
using enum PageRangeResult;

constexpr PageRangeLimits kLimits{9999, 30};

TEST(PageRanges, OneListIsCheckedAndNormalized) {
    const std::tuple<const wchar_t*, PageRangeResult, const wchar_t*> cases[] = {
        {L"3,1-2", Good, L"1-3"},
        {L"1-2,4", Good, L"1-2,4"},
        {L"1-3,4", Good, L"1-4"},
        {L"5-3", Good, L"3-5"},
        {L"12", Good, L"12"},
        {L"", Good, L""},
        {L"1-5,4-9", Overlap, L"4-5"},
        {L"2,1-3,3", Overlap, L"2-3"},
        {L"0", ZeroPage, L""},
        {L"01", ZeroPage, L""},
        {L"10000-0", ZeroPage, L""},
        {L"1,,2", EmptyItem, L""},
        {L",1", EmptyItem, L""},
        {L"1,", EmptyItem, L""},
        {L"1-2-3", MisplacedDash, L""},
        {L"1--2", MisplacedDash, L""},
        {L"-5", EmptyNumber, L""},
        {L"2-", EmptyNumber, L""},
        {L"1 ,2", BadCharacter, L""},
        {L"x", BadCharacter, L""},
        {L"a-3", BadCharacter, L""},
        {L"2,,4", EmptyItem, L""},
        {L"05", ZeroPage, L""},
        {L"10000", PageTooHigh, L""},
        {L"99999999999999999999", PageTooHigh, L""},
        {L"1-30", Good, L"1-30"},
        {L"1-30,31", TooManyPages, L""},
    };
    for (const auto& [typed, result, text] : cases) {
        const NormalizedPages normalized = NormalizePageRangeText(typed, kLimits);
        EXPECT_EQ(normalized.result, result) << typed;
        EXPECT_EQ(normalized.text, text) << typed;
    }
}

TEST(PageRanges, ASinglePageIsOnlyOnePage) {
    for (const wchar_t* typed : {L"2,3", L"2-3", L"2-2"}) {
        KindedPageRanges ranges;
        EXPECT_EQ(ParsePageRangeList(typed, {}, true, 9999, ranges), NotSinglePage) << typed;
        EXPECT_TRUE(ranges.empty());
    }
    KindedPageRanges ranges;
    EXPECT_EQ(ParsePageRangeList(L"7", {4, 1001}, true, 9999, ranges), Good);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].pages, (PageRange{7, 7}));
    EXPECT_EQ(ranges[0].kinds.paperSource, 1001);
}

ISPerPage Entry(const wchar_t* pages, int printType = 1, int paperSource = 1, bool tab = false) {
    ISPerPage entry;
    CopyText(entry.szPageNumber, pages);
    entry.nPrintType = printType;
    entry.nPaperSource = paperSource;
    entry.fgUseTabPaper = tab;
    return entry;
}

TEST(PageRanges, ListsOfOneClassMustNotShareAPage) {
    std::vector<ISPerPage> entries = {Entry(L"1-5"), Entry(L"9-4")};
    const NormalizedPages normalized = NormalizePageRangeTexts(entries, {9999, 9999}, OverlapRule::SameClassOnly);
    EXPECT_EQ(normalized.result, Overlap);
    EXPECT_EQ(normalized.text, L"4-5");
    EXPECT_STREQ(entries[1].szPageNumber, L"9-4");

    // Print types 1 and 2 are of one class; 0, 4 and the inserter's trays each make another.
    for (const auto& [other, rule, result] : {std::tuple(Entry(L"4", 2), OverlapRule::SameClassOnly, Overlap),
                                              std::tuple(Entry(L"4", 4), OverlapRule::SameClassOnly, Good),
                                              std::tuple(Entry(L"4", 0), OverlapRule::SameClassOnly, Good),
                                              std::tuple(Entry(L"4", 1, 1002), OverlapRule::SameClassOnly, Good),
                                              std::tuple(Entry(L"4", 4), OverlapRule::Any, Overlap)}) {
        std::vector<ISPerPage> pair = {Entry(L"1-5"), other};
        EXPECT_EQ(NormalizePageRangeTexts(pair, {9999, 9999}, rule).result, result) << other.nPrintType;
    }
    EXPECT_EQ(OverlapRuleOf(2), OverlapRule::SameClassOnly);
    EXPECT_EQ(OverlapRuleOf(3), OverlapRule::Any);
}

TEST(PageRanges, GoodListsAreRewrittenEachInItsOwnEntry) {
    std::vector<ISPerPage> entries = {Entry(L"3,1-2"), Entry(L"9-7", 4), Entry(L"12", 1, 1, true)};
    EXPECT_EQ(NormalizePageRangeTexts(entries, {9999, 7}, OverlapRule::SameClassOnly).result, Good);
    EXPECT_STREQ(entries[0].szPageNumber, L"1-3");
    EXPECT_STREQ(entries[1].szPageNumber, L"7-9");
    EXPECT_STREQ(entries[2].szPageNumber, L"12");

    // Together they name more pages than allowed.
    EXPECT_EQ(NormalizePageRangeTexts(entries, {9999, 6}, OverlapRule::SameClassOnly).result, TooManyPages);

    // A tab sheet takes one page only: that is said, but the list is good, and sorted and merged. A text that cannot
    // be read still fails the list.
    std::vector<ISPerPage> tabs = {Entry(L"1"), Entry(L"3,2", 1, 1, true)};
    EXPECT_EQ(NormalizePageRangeTexts(tabs, {9999, 99}, OverlapRule::Any).result, NotSinglePage);
    EXPECT_STREQ(tabs[1].szPageNumber, L"2-3");
    std::vector<ISPerPage> bad = {Entry(L"1"), Entry(L"3,2", 1, 1, true), Entry(L"x")};
    EXPECT_EQ(NormalizePageRangeTexts(bad, {9999, 99}, OverlapRule::Any).result, BadCharacter);
    EXPECT_STREQ(bad[1].szPageNumber, L"3,2");
}

// An entry's pages may end with a comma, which names nothing; a comma anywhere else must stand between two pages.
TEST(PageRanges, AnEntrysPagesMayEndWithAComma) {
    const std::tuple<const wchar_t*, PageRangeResult, const wchar_t*> cases[] = {
        {L"1,", Good, L"1"},     {L"5-6,1,", Good, L"1,5-6"}, {L"2,,", EmptyItem, L"2,,"},
        {L",", EmptyItem, L","}, {L",2", EmptyItem, L",2"},
    };
    for (const auto& [typed, result, stored] : cases) {
        std::vector<ISPerPage> entries = {Entry(typed)};
        EXPECT_EQ(NormalizePageRangeTexts(entries, {9999, 9999}, OverlapRule::SameClassOnly).result, result) << typed;
        EXPECT_STREQ(entries[0].szPageNumber, stored) << typed;
    }
}

}  // namespace
}  // namespace orbelis::test
