// The per-page groups of the command file, written once for each entry of the user's per-page list.
#include "base/format.h"
#include "base/text.h"
#include "common/stores/inter_sheet_store.h"
#include "cps/umode/start_commands.h"
#include "tests/cps/umode/commands/job_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace render;

#define F DOC_FIELD

constexpr int kListNumber = 2;
constexpr std::string_view kPageCommand = "\"<%s{UI(PPSParam2),999,,}|%s{UI(PPSMediaPrePrinted),9,,}>\"";

struct Page {
    std::wstring_view pages;
    int kind = kPageOneSided;
    int tray = kTraySameAsBody;
    std::wstring_view tabText = {};
    int staple = kFinishAsBody;
    bool ends = false;
};

class PerPageCommands : public JobFixture {
protected:
    /// Stores the pages as the user's list, with three tabs to the sheet, and starts a job that uses it.
    Job& StartJobWith(const std::vector<Page>& pages, const Changes& changes = {}) {
        InterSheetList list;
        for (const Page& page : pages) {
            ISPerPage& entry = list.pages.emplace_back();
            CopyText(entry.szPageNumber, page.pages);
            entry.nPrintType = page.kind;
            entry.nPaperSource = page.tray;
            entry.fgUseTabPaper = !page.tabText.empty();
            CopyText(entry.TabText.szText, page.tabText);
            entry.nStaple = static_cast<std::int16_t>(page.staple);
            entry.fgStapleEnd = page.ends;
        }
        list.TabPaper.nNumberOfTab = 3;
        EXPECT_TRUE(SaveInterSheetList(printer.Handle(), kListNumber, list));
        Changes all = {{F(CoverMFP.bUsePerPageSet), 1}, {F(CoverMFP.nPerPageList), kListNumber}};
        all.insert(all.end(), changes.begin(), changes.end());
        return StartJob(all);
    }

    static JobCommandGroup PerPageGroup(std::string name) {
        return {std::move(name), {{"PerPageSet", "Page"}, {"Page", std::string(kPageCommand)}}};
    }

    const VariantSwitch variants{{{"_PRP_COVER_TYPE1", false}}};
};

// A sheet with a text on its tab is printed on and moves the pages behind it; a blank sheet before the first page is
// the front. The handler numbers 1 and 2 write; 3 to 10 have no handler behind them, and 0 and 11 none at all.
TEST_F(PerPageCommands, EachEntryOfTheListIsOneCommand) {
    Job& job = StartJobWith({{.pages = L"1-3", .kind = kPageBlank, .tabText = L"Tab"},
                             {.pages = L"5", .kind = kPageTwoSided, .tray = kTray1, .staple = 262, .ends = true},
                             {.pages = L"1", .kind = kPageBlankFirst, .tray = kTray1, .staple = 267, .ends = true}},
                            {{F(nDefaultSource), kTray2}, {F(bStaple), 1}, {F(nStapleMode), 4}});
    const std::string entries =
        "<BLANK,LEFT,OFF,Tray1,PAPER,NORMAL,NONE,OFF,NONE,LEFT1POINTZERO,OFF,END,F|OFF>"
        "<PRINT,LEFT,OFF,Tray2,TAB,NORMAL,NONE,OFF,TAB3,RIGHT1POINT,OFF,CONT,2-4|OFF>"
        "<PRINT,LEFT,ON,Tray1,PAPER,NORMAL,NONE,OFF,NONE,RIGHT1POINT,OFF,END,6|OFF>";
    const JobCommandTable groups = {PerPageGroup("Embeded_0"),  PerPageGroup("Embeded_1"),  PerPageGroup("Embeded_3"),
                                    PerPageGroup("Embeded_10"), PerPageGroup("Embeded_11"), PerPageGroup("Embeded_2")};
    EXPECT_EQ(WriteStartCommands(job, groups, prefixes), entries + entries);

    Job& off = StartJobWith({{.pages = L"5"}}, {{F(CoverMFP.bUsePerPageSet), 0}});
    EXPECT_EQ(WriteStartCommands(off, {PerPageGroup("Embeded_1")}, prefixes), "");
}

// The row of the built-in media table is the first whose keyword agrees with the type's as far as the shorter goes,
// so the second side of a type can take the row of its first.
TEST_F(PerPageCommands, APageTakesTheFirstMediaRowThatAgreesWithItsType) {
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {257, "PAPER,NORMAL,NONE", "OFF"},         // Plain
        {265, "TRANSPARENCY,NORMAL,NONE", "OFF"},  // OHP
        {266, "PAPER,NORMAL,OTHER", "OFF"},        // Color
        {269, "PAPER,NORMAL,NONE", "OFF"},         // PlainPaper2nd, as Plain
        {284, "PAPER,THICK,NONE", "OFF"},          // Thick1_2nd, as Thick1
        {272, "PAPER,THICK2,NONE", "OFF"},         // Thick2_2nd, as Thick2
    };
    for (const auto& [mediaType, media, secondSide] : cases) {
        Job& job = StartJobWith({{.pages = L"2", .tray = kTray1}});
        const auto slot = std::ranges::find(settings.PTInfoEach, kTray1, &PaperTypeInfo::nValue);
        ASSERT_NE(slot, std::end(settings.PTInfoEach));
        slot->nPaperType2 = mediaType;
        EXPECT_EQ(WriteStartCommands(job, {PerPageGroup("Embeded_1")}, prefixes),
                  Format("<PRINT,LEFT,OFF,Tray1,%s,OFF,NONE,OFF,OFF,CONT,2|%s>", media, secondSide))
            << mediaType;
    }
}

}  // namespace
}  // namespace orbelis::test
