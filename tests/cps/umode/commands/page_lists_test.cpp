#include "cps/umode/job/page_lists.h"

#include "base/format.h"
#include "base/text.h"

namespace orbelis::test {
namespace {

ISPerPage Entry(std::wstring_view pages, int printType, std::optional<std::wstring_view> tabText = {}) {
    ISPerPage entry{.nPrintType = printType, .fgUseTabPaper = tabText.has_value()};
    CopyText(entry.szPageNumber, pages);
    CopyText(entry.TabText.szText, tabText.value_or(L""));
    return entry;
}

TEST(PageLists, PagesMoveBehindInsertedSheets) {
    const std::tuple<int, std::vector<ISPerPage>, std::string_view> cases[] = {
        {0, {Entry(L"1-3", kPageBlank, L"Tab"), Entry(L"5", kPageTwoSided)}, "2-4/1 6/2 "},
        {0, {Entry(L"5", kPageTwoSided), Entry(L"1", kPageBlankFirst)}, "F/4 5/2 "},
        {1, {Entry(L"1-2", kPageTwoSided), Entry(L"1", kPageBlankFirst, L"Tab")}, "F/1 2-3/2 "},
        {1, {Entry(L"2", kPageBlank, L""), Entry(L"4", kPageOneSided)}, "2/0 4/1 "},
        {2, {Entry(L"2", kPageBlank, L""), Entry(L"4", kPageOneSided)}, "3/1 5/1 "},
        {3, {Entry(L"1", kPageBlankFirst)}, "0/4 "},
        {0,
         {Entry(L"12345678901", kPageOneSided), Entry(L",10,,20,30,40,50,60,70,80,90", kPageAsBody)},
         "/0 10,20,30,40,50,60,70,80,90/3 "},
    };
    for (const auto& [tabPaperType, entries, expected] : cases) {
        std::string texts;
        for (const auto& setting : render::BuildPerPageRangeTexts(entries, tabPaperType)) {
            texts += Format("%s/%d ", setting.pages, setting.printType);
        }
        EXPECT_EQ(texts, expected);
    }
}

TEST(PageLists, ChaptersAreSinglePagesInOrder) {
    EXPECT_EQ(render::BuildChapterPageText(L"10,3-4,3,9-8", 99), "3,4,10");
    EXPECT_EQ(render::BuildChapterPageText(L"0-2", 99), "1,2");
    EXPECT_EQ(render::BuildChapterPageText(L"1,12345678901", 99), "");
}

}  // namespace
}  // namespace orbelis::test
