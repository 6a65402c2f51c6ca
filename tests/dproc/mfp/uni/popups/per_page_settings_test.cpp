#include "dproc/mfp/uni/popups/per_page_settings.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "base/text.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/option_table.h"
#include "dproc/mfp/uni/constraints/per_page_rules.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/per_page_entries.h"
#include "dproc/mfp/uni/popups/per_page_previews.h"
#include "dproc/mfp/uni/popups/tab_paper.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/per_page.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

ISPerPage Entry(std::wstring_view pages, int index, bool tab = false, int tabPos = 0) {
    ISPerPage entry;
    CopyText(entry.szPageNumber, pages);
    entry.nIndex = index;
    entry.fgUseTabPaper = tab;
    entry.TabText.nTabPos = tabPos;
    return entry;
}

std::vector<std::wstring> PageTexts(const InterSheetList& list) {
    std::vector<std::wstring> texts;
    for (const ISPerPage& entry : list.pages) texts.emplace_back(TextOf(entry.szPageNumber));
    return texts;
}

class PerPageSettings : public PopupTest<ui::OpenPerPageSettingsDlg> {
protected:
    PerPageSettings() {
        settings_.CoverMFP.bUsePerPageSet = 1;
        settings_.CoverMFP.nPerPageList = 1;
    }

    // The sheet's lists outlive the popup only while someone uses the sheet.
    const ui::SheetUse use_{*sheet_.Context()};
    ui::InterSheetLists& lists_ = ui::LoadSheetLists(sheet_.Context()).interSheetLists;
};

// Rows go by nIndex, which need not follow the stored order; each row edits its own entry.
TEST_F(PerPageSettings, EachRowEditsItsOwnEntryWhateverTheStoredOrder) {
    lists_[0].pages = {Entry(L"5", 2), Entry(L"9", 3), Entry(L"1", 1)};
    Run([](DialogUser user) {
        EXPECT_THAT(user.ItemTexts(IDC_PP_ENTRIES),
                    ElementsAre(L"Document", L"1", L"5", L"9", L"Rest of the document"));
        EXPECT_FALSE(user.IsEnabled(IDC_PP_PAGES)) << "the document's own row has no pages";
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        EXPECT_EQ(user.Text(IDC_PP_PAGES), L"1");
        EXPECT_FALSE(user.IsEnabled(IDC_PP_UP));
        user.Type(IDC_PP_PAGES, L"2");
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 3));
        EXPECT_EQ(user.Text(IDC_PP_PAGES), L"9");
        user.Type(IDC_PP_PAGES, L"12,10-11");
        user.Click(IDOK);
    });
    EXPECT_THAT(PageTexts(lists_[0]), ElementsAre(L"5", L"10-12", L"2"));
    EXPECT_EQ(lists_[0].pages[2].nIndex, 1);
}

TEST_F(PerPageSettings, BadPagesKeepTheRowAndThePopup) {
    lists_[0].pages = {Entry(L"1-5", 1), Entry(L"3-8", 2)};
    const INT_PTR result = Run([this](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 2));
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"3-5")));
        EXPECT_EQ(user.PickedItem(IDC_PP_ENTRIES), 2);
        user.Type(IDC_PP_PAGES, L"");
        user.PickItem(IDC_PP_ENTRIES, 0);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "an entry needs pages";
        EXPECT_EQ(user.PickedItem(IDC_PP_ENTRIES), 2);
        user.Type(IDC_PP_PAGES, L"0");
        EXPECT_EQ(user.Text(IDC_PP_PAGES), L"") << "a page 0 is taken back as it is typed";
        user.Type(IDC_PP_PAGES, L"8,6");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(PageTexts(lists_[0]), ElementsAre(L"1-5", L"6,8"));
}

TEST_F(PerPageSettings, CancelGivesBackTheListsTheChoiceAndTheMarks) {
    lists_[0].pages = {Entry(L"1", 1), Entry(L"4", 2)};
    lists_[2].pages = {Entry(L"7", 1)};
    model_->options["PerPageListSlots"][2].bMarked = true;
    auto& conflicts = ui::SheetLocal<ui::PerPageConflicts>(sheet_.Context());
    conflicts[0].resize(2);
    const ui::InterSheetLists before = lists_;
    const INT_PTR result = Run([](DialogUser user) {
        user.PickItem(IDC_PP_ENTRIES, 1);
        user.Click(IDC_PP_DOWN);
        EXPECT_EQ(user.ItemTexts(IDC_PP_ENTRIES)[2], L"1");
        user.Click(IDC_PP_ADD);
        user.Type(IDC_PP_PAGES, L"9");
        user.PickItem(IDC_PP_ENTRIES, 1);
        user.Click(IDC_PP_DELETE);
        EXPECT_THAT(user.ItemTexts(IDC_PP_ENTRIES), ElementsAre(L"Document", L"1", L"9", L"Rest of the document"));
        user.Choose(IDC_PP_LIST_NAME, 3);
        EXPECT_EQ(user.ItemTexts(IDC_PP_ENTRIES)[1], L"7");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    for (size_t list = 0; list < lists_.size(); ++list) {
        EXPECT_EQ(PageTexts(lists_[list]), PageTexts(before[list])) << list;
    }
    EXPECT_EQ(lists_[0].pages[1].nIndex, 2);
    EXPECT_EQ(settings_.CoverMFP.nPerPageList, 1);
    EXPECT_TRUE(model_->options["PerPageListSlots"][2].bMarked);
    EXPECT_EQ(conflicts[0].size(), 2u);
}

// A list that was stored without its tab stock has no tabs: it shows, and numbers none.
TEST_F(PerPageSettings, AListWithoutTabsOpensAndPaints) {
    lists_[0].pages = {Entry(L"1", 1, true), Entry(L"3", 2, true, 2)};
    lists_[0].TabPaper = {};
    Run([](DialogUser user) {
        user.PickItem(IDC_PP_ENTRIES, 2);
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Photograph(user, L"per-page-without-tabs");
        EXPECT_THAT(user.ItemTexts(IDC_PP_ENTRIES, 8), ElementsAre(L"", L"", L"", L""));
    });
}

// The columns are as wide as their titles: a print type that its column cuts shows whole in a tip over its cell.
TEST_F(PerPageSettings, ACutCellShowsWholeInATip) {
    for (OptionRecord& duplex : model_->pCapabilities->pDoubleSidesList) duplex.szText = std::wstring(40, L'W');
    Run([](DialogUser user) {
        const HWND list = GetDlgItem(user.Window(), IDC_PP_ENTRIES);
        const auto hover = [&](int column) {
            RECT cell{};
            ListView_GetSubItemRect(list, 0, column, LVIR_BOUNDS, &cell);
            SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 10, (cell.top + cell.bottom) / 2));
            return IsTipShown();
        };
        EXPECT_FALSE(hover(0)) << "the pages' column fits its texts";
        EXPECT_TRUE(hover(1));
        SendMessageW(list, WM_MOUSELEAVE, 0, 0);
        EXPECT_FALSE(IsTipShown());
    });
}

// Another count of tabs numbers them anew: no entry keeps a tab that the stock may not have, the shown one included.
TEST_F(PerPageSettings, ANewTabCountDropsTheChosenTabs) {
    lists_[0].pages = {Entry(L"1", 1, true, 3), Entry(L"4", 2, true, 5)};
    Run([](DialogUser user) {
        user.PickItem(IDC_PP_ENTRIES, 1);
        EXPECT_EQ(user.ItemTexts(IDC_PP_ENTRIES, 8)[1], L"3/5");
        InPopup(
            [&] {
                user.Click(IDC_PP_TAB_PAPER);
                return 0;
            },
            [](DialogUser tabPaper) {
                tabPaper.Choose(IDC_TP_COUNT, 12);
                Photograph(tabPaper, L"tab-paper");
                tabPaper.Click(IDOK);
            });
        EXPECT_EQ(user.ItemTexts(IDC_PP_ENTRIES, 8)[1], L"*1/12");
        user.Type(IDC_PP_CAPTION, L"Intro");
        user.Click(IDOK);
    });
    EXPECT_EQ(lists_[0].TabPaper.nNumberOfTab, 12);
    EXPECT_EQ(lists_[0].pages[0].TabText.nTabPos, 0);
    EXPECT_EQ(lists_[0].pages[1].TabText.nTabPos, 0);
    EXPECT_STREQ(lists_[0].pages[0].TabText.szText, L"Intro");
}

// A paper source that the model no longer offers is shown, and chosen, as the default entry's; another value that no
// option has shows no choice. OK checks neither.
TEST_F(PerPageSettings, AnUnofferedValueShowsAsTheDefaultOrNoneAndOkTakesIt) {
    constexpr int kPaperSourceKind = 2;
    constexpr int kUnknownPrintType = 99;
    ISPerPage unknownSource = Entry(L"2", 1);
    unknownSource.nPaperSource = 12345;
    ISPerPage unknownType = Entry(L"3", 2);
    unknownType.nPrintType = kUnknownPrintType;
    lists_[0].pages = {unknownSource, unknownType};
    const ISPerPage& defaults = model_->DefaultTabText;
    const std::wstring shown = ui::KindOptionText(*model_, kPaperSourceKind, defaults);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(Run([](DialogUser user) {
                  ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 2));
                  EXPECT_EQ(user.Chosen(IDC_PP_OPTION), -1) << "the print types";
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(lists_[0].pages[1].nPrintType, kUnknownPrintType);

    const INT_PTR result = Run([&](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        const auto lines = user.Lines(IDC_PP_KINDS);
        const auto line = std::ranges::find_if(lines, [&](const std::wstring& text) { return text.ends_with(shown); });
        ASSERT_NE(line, lines.end());
        user.Pick(IDC_PP_KINDS, static_cast<int>(line - lines.begin()));
        EXPECT_EQ(user.Chosen(IDC_PP_OPTION), defaults.nPaperSource);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

// A count of sheets to insert outside its range shows, and is taken as, the least.
TEST_F(PerPageSettings, ACountOfSheetsOutOfRangeShowsTheLeast) {
    model_->pCapabilities->bPPS_InsertPage = 1;
    ISPerPage entry = Entry(L"2", 1);
    entry.nInsertPageNum = 0;
    lists_[0].pages = {entry};
    const INT_PTR result = Run([this](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        EXPECT_EQ(user.Text(IDC_PP_INSERT), L"1");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
    });
    EXPECT_EQ(result, IDOK);
}

// A typed count of sheets outside its range keeps the row and the popup with the range's message, at each way out.
TEST_F(PerPageSettings, ACountOfSheetsTypedOutOfRangeKeepsTheRow) {
    model_->pCapabilities->bPPS_InsertPage = 1;
    lists_[0].pages = {Entry(L"2", 1), Entry(L"5", 2)};
    const INT_PTR result = Run([this](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        user.Type(IDC_PP_INSERT, L"50");
        user.PickItem(IDC_PP_ENTRIES, 2);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "leaving the row";
        EXPECT_EQ(user.PickedItem(IDC_PP_ENTRIES), 1);
        user.Click(IDC_PP_ADD);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "adding an entry";
        EXPECT_EQ(lists_[0].pages.size(), 2u);
        user.Click(IDOK);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "at OK";
        EXPECT_TRUE(IsWindow(user.Window()));
        user.Type(IDC_PP_INSERT, L"3");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(lists_[0].pages[0].nInsertPageNum, 3);
}

// Where the count of sheets to insert cannot be set, an option change gives the entry the one sheet.
TEST_F(PerPageSettings, AnOptionChangeInsertsOneSheetWhereTheCountIsOutOfReach) {
    model_->pCapabilities->bPPS_InsertPage = 1;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.restricted.insert(IDC_PP_INSERT);
    ISPerPage entry = Entry(L"2", 1);
    entry.nInsertPageNum = 5;
    lists_[0].pages = {entry};
    Run([](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        ASSERT_FALSE(user.IsEnabled(IDC_PP_INSERT));
        const std::vector<std::wstring> options = user.Entries(IDC_PP_OPTION);
        ASSERT_GE(options.size(), 2u);
        user.Choose(IDC_PP_OPTION, user.Chosen(IDC_PP_OPTION) == 1 ? 2 : 1);
        user.Click(IDOK);
    });
    EXPECT_EQ(lists_[0].pages[0].nInsertPageNum, 1);
}

// The blank front sheet is marked while the pages are anything but the first alone, and only then.
TEST_F(PerPageSettings, TheBlankFrontSheetIsMarkedWhileThePagesAreNotTheFirst) {
    auto& types = model_->pCapabilities->pPerPageListPrintTypeList;
    ASSERT_FALSE(types.empty());
    types.push_back(types.front());
    types.back().szKeyword = "PPSInsertBlankFront";
    types.back().nValue = 4;
    // The per-page list's items see the capability list through a view, which the added record has made stale.
    FindOption(model_->PerPageListItems, "PerPageListPrintType")->pValues = types;
    lists_[0].pages = {Entry(L"1", 1)};
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        EXPECT_FALSE(types.back().bMarked);
        for (const auto& [pages, marked] : {std::pair(L"2", true), std::pair(L"1", false), std::pair(L"1-3", true)}) {
            user.Type(IDC_PP_PAGES, pages);
            user.Leave(IDC_PP_PAGES);
            EXPECT_EQ(types.back().bMarked, marked) << pages;
        }
        user.Click(IDCANCEL);
    });
}

// An entry whose conflict the user will not have mended is left as it is: its pages stay stored while the edit shows
// none, and the kinds are shown from the first.
TEST_F(PerPageSettings, ADeclinedEntryKeepsItsPagesBehindAnEmptyEdit) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    lists_[0].pages = {Entry(L"1", 1), Entry(L"3", 2)};
    const INT_PTR result = Run([&](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        ASSERT_GE(user.Lines(IDC_PP_KINDS).size(), 2u);
        user.Pick(IDC_PP_KINDS, 1);
        // As the engine marks the entry when the user declines its change.
        checker.result = ui::CheckResult::PerPageDeclined;
        checker.duringPass = [&](HWND) {
            ui::PerPageSession& session = ui::PerPageSessionOf(sheet_.Context());
            if (checker.passes.back() != IDC_PP_ENTRIES || !session.CurrentEntry()) return;
            session.workingCopy.fgConflict = session.CurrentEntry()->fgConflict = 1;
            session.workingCopy.fgDeclined = session.CurrentEntry()->fgDeclined = 1;
        };
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 2));
        EXPECT_EQ(user.Text(IDC_PP_PAGES), L"");
        EXPECT_FALSE(user.IsEnabled(IDC_PP_PAGES));
        EXPECT_EQ(user.PickedLine(IDC_PP_KINDS), 0);
        checker.result = ui::CheckResult::Completed;
        checker.duringPass = {};
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        EXPECT_EQ(user.Text(IDC_PP_PAGES), L"1");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(PageTexts(lists_[0]), ElementsAre(L"1", L"3"));
}

// Choosing an entry that the device cannot print asks the user, once, whether to change it. Agreed, it takes the
// proposal; declined, it stays as it was, and its pages are no longer shown.
TEST_F(PerPageSettings, ChoosingAConflictingEntryAsksAboutIt) {
    const DeviceOptionList& options = *model_->pDeviceOptions;
    const int duplexUnit = FindDeviceOption(options, "OpDuplex").value();
    sheet_.block.devOption.OptionIndex[duplexUnit] = FindOption(options[duplexUnit].pValues, "DisOpDuplex")->nValue;
    ISPerPage twoSided = Entry(L"3", 2);
    twoSided.nPrintType = kPageTwoSided;
    for (const auto& [answer, shownPages, printType] :
         {std::tuple(IDNO, L"", kPageTwoSided), std::tuple(IDYES, L"3", kPageOneSided)}) {
        lists_[0].pages = {Entry(L"1", 1), twoSided};
        boxes_.answer = answer;
        Run([&](DialogUser user) {
            boxes_.Take();
            ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 2));
            EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"duplex unit"))) << answer;
            EXPECT_EQ(user.Text(IDC_PP_PAGES), shownPages) << answer;
            user.Click(IDOK);
        });
        EXPECT_THAT(PageTexts(lists_[0]), ElementsAre(L"1", L"3")) << answer;
        EXPECT_EQ(+lists_[0].pages[1].nPrintType, printType) << answer;
    }
}

// The model's rule for the pages' edit gives its length, with or without tab sheets; without a rule a tab sheet's
// entry would take fewer.
TEST_F(PerPageSettings, ThePagesTakeAsManyCharactersAsTheModelsRuleSays) {
    ASSERT_TRUE(model_->pCapabilities->bPPS_TabPaper);
    const TextLimitRule* rule = ui::FindTextLimitRule(IDC_PP_PAGES);
    ASSERT_NE(rule, nullptr);
    Run([&](DialogUser user) {
        EXPECT_EQ(SendDlgItemMessageW(user.Window(), IDC_PP_PAGES, EM_GETLIMITTEXT, 0, 0), rule->maxLength);
    });
}

// With the layout check on, Help measures each line of the kinds' list among the popup's texts.
TEST_F(PerPageSettings, ItsLayoutReportMeasuresTheKindsLines) {
    lists_[0].pages = {Entry(L"1", 1)};
    Run([](DialogUser user) {
        const std::vector<std::wstring> report = ui::DiagnoseLayout(*ui::Dialog::Of(user.Window()), 1);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report.front(), L"********** Per Page Settings - Edit List Dialog Start  ********************\n");
        const int lines = ListBox_GetCount(GetDlgItem(user.Window(), IDC_PP_KINDS));
        ASSERT_GT(lines, 0);
        EXPECT_EQ(std::ranges::count_if(report,
                                        [](const std::wstring& line) {
                                            return line.find(L" PerPageAddEdit List -- \"") != std::wstring::npos;
                                        }),
                  lines);
        user.Click(IDCANCEL);
    });
}

// A tab sheet goes with one page: on its entry a comma or a dash is taken back as it is typed, even at the end of the
// pages, and the tab cannot be chosen for pages that hold one. Other entries take both.
TEST_F(PerPageSettings, ATabEntryTakesNeitherACommaNorADash) {
    lists_[0].pages = {Entry(L"3", 1, true), Entry(L"5", 2)};
    const INT_PTR result = Run([this](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 1));
        for (const wchar_t* typed : {L"3,", L"3-", L"3,4", L"3-4", L",", L"-"}) {
            user.Type(IDC_PP_PAGES, typed);
            EXPECT_EQ(user.Text(IDC_PP_PAGES), L"3") << typed;
        }
        ASSERT_TRUE(user.PickItem(IDC_PP_ENTRIES, 2));
        user.Type(IDC_PP_PAGES, L"5-");
        EXPECT_EQ(user.Text(IDC_PP_PAGES), L"5-");
        const auto lines = user.Lines(IDC_PP_KINDS);
        const auto tabLine =
            std::ranges::find_if(lines, [](const std::wstring& line) { return line.starts_with(L"Tab"); });
        ASSERT_NE(tabLine, lines.end());
        user.Pick(IDC_PP_KINDS, static_cast<int>(tabLine - lines.begin()));
        user.Choose(IDC_PP_OPTION, 1);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "a tab for the pages 5-";
        EXPECT_EQ(user.Chosen(IDC_PP_OPTION), 0);
        user.Type(IDC_PP_PAGES, L"5");
        user.Choose(IDC_PP_OPTION, 1);
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(PageTexts(lists_[0]), ElementsAre(L"3", L"5"));
    EXPECT_EQ(lists_[0].pages[1].fgUseTabPaper, 1);
}

TEST_F(PerPageSettings, LeavesNothingBehind) {
    lists_[0].pages = {Entry(L"1", 1, true), Entry(L"2-4", 2)};
    ExpectNoLeaks(10, [](DialogUser user) { user.PickItem(IDC_PP_ENTRIES, 1); });
}

// Each model words the tab that follows on in its own way, though another model's popup numbered as many tabs before.
TEST(PerPageTabPositions, AreWordedByTheModelOfTheSheet) {
    for (const std::wstring_view words : {L"Next tab", L"Following tab"}) {
        const AttachedModel model(kDriverModel, ui::kUiLibrary);
        model->options["TabContinueOptions"].front().szText = words;
        TestSheet sheet;
        sheet.settings.CoverMFP.bUsePerPageSet = 1;
        sheet.settings.CoverMFP.nPerPageList = 1;
        const ui::SheetUse use(*sheet.Context());
        InterSheetList& list = ui::LoadSheetLists(sheet.Context()).interSheetLists[0];
        list.pages = {Entry(L"1", 1, true)};
        list.TabPaper.nNumberOfTab = 5;
        InPopup([&] { return ui::OpenPerPageSettingsDlg(nullptr, sheet.Context()); },
                [&](DialogUser user) {
                    user.PickItem(IDC_PP_ENTRIES, 1);
                    EXPECT_THAT(user.Entries(IDC_PP_TAB),
                                ElementsAre(std::wstring(words), L"1/5", L"2/5", L"3/5", L"4/5", L"5/5"));
                    user.Click(IDCANCEL);
                });
    }
}

TEST(TabNumbers, FollowOnFromTheLastTabByFirstPage) {
    struct Case {
        std::vector<ISPerPage> entries;
        int count;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {{Entry(L"1", 1, true), Entry(L"5", 2, true, 4), Entry(L"9", 3, true)}, 5, {1, 4, 5}},
        {{Entry(L"6", 1, true), Entry(L"5", 2, true), Entry(L"4", 3, true), Entry(L"3", 4, true), Entry(L"2", 5, true),
          Entry(L"1", 6, true)},
         5,
         {1, 5, 4, 3, 2, 1}},
        // Of three that begin on one page, the third has no number.
        {{Entry(L"2", 1, true), Entry(L"2", 2, true), Entry(L"2", 3, true), Entry(L"1-3", 4)}, 5, {1, 2, 0, 0}},
        {{Entry(L"1", 1, true)}, 0, {0}},
    };
    for (const Case& test : cases) EXPECT_EQ(ui::NumberTabs(test.entries, test.count), test.numbers);
    EXPECT_EQ(ui::TabNumberCell(Entry(L"5", 1, true, 4), 4, 5), L"4/5");
    EXPECT_EQ(ui::TabNumberCell(Entry(L"5", 1, true), 5, 5), L"*5/5");
    EXPECT_THAT(ui::TabStockLabels(12), ElementsAre(L"1/12", L"2/12", L"11/12", L"12/12", L""));
    EXPECT_THAT(ui::TabStockLabels(3), ElementsAre(L"1/3", L"2/3", L"3/3", L"", L""));
}

TEST(TabPaperGeometry, GapsAndTabsFitTheStock) {
    EXPECT_EQ(ui::GapMax(1, 12), 17);
    EXPECT_EQ(ui::GapMax(9, 12), 18);
    EXPECT_EQ(ui::GapMax(1, 13), 16);
    EXPECT_EQ(ui::GapMax(1, 9), 20);

    const RECT area{0, 0, 100, 200};
    TabPaperSettings stock{.nNumberOfTab = 5, .nSpaceAbove = 15, .nSpaceBelow = 15, .nGap = 5};
    const auto tab = ui::ComputeTabGeometry(area, 12, stock, 2794);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->tabLength, (2794 - 350 - 4) / 5);
    EXPECT_LE(tab->y1 - tab->y0, 200);
    EXPECT_GT(tab->fontHeight, 0);

    // A tab shorter than 37.8 mm is drawn at that length first, then shrunk by its ratio.
    stock.nNumberOfTab = 15;
    const auto shortTab = ui::ComputeTabGeometry(area, 12, stock, 2794);
    ASSERT_TRUE(shortTab);
    EXPECT_LT(shortTab->tabLength, 378);
    EXPECT_LT(shortTab->drawnLength, tab->drawnLength);

    // Each try takes whole pixels of its scale: 82 % of 300 is 246, and 41 of a short tab tried at 96 pixels.
    struct Case {
        int height, tabs;
        int drawn, margin, rounding, font;
    };
    for (const Case& c : {Case{300, 5, 246, 10, 15, 21}, Case{120, 15, 41, 5, 7, 10}}) {
        stock.nNumberOfTab = c.tabs;
        const auto fitted = ui::ComputeTabGeometry({0, 0, 100, c.height}, 12, stock, 2794);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(std::tuple(fitted->drawnLength, fitted->margin, fitted->rounding, fitted->fontHeight),
                  std::tuple(c.drawn, c.margin, c.rounding, c.font))
            << c.height << " pixels, " << c.tabs << " tabs";
    }

    for (const TabPaperSettings& none : {TabPaperSettings{}, TabPaperSettings{.nNumberOfTab = 5, .nGap = 300}}) {
        EXPECT_FALSE(ui::ComputeTabGeometry(area, 12, none, 2794));
    }
    EXPECT_EQ(ui::GreyOf(RGB(255, 0, 0)), RGB(76, 76, 76));
}

// A text longer than its tab is cut square where the face begins to narrow, whichever way it stands on the tab.
TEST(TabPaperGeometry, ATextLongerThanItsTabStaysOffTheSlantedEnds) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr int kStockLength = 2794;
    const RECT area{0, 0, 100, 200};
    InterSheetList list;
    list.TabPaper = {.nNumberOfTab = 5, .nSpaceAbove = 15, .nSpaceBelow = 15, .nGap = 5};
    ISPerPage entry;
    TabTextSettings& text = entry.TabText;
    CopyText(text.szText, std::wstring(40, L'W'));
    CopyText(text.szFontName, L"Arial");
    text.dwSize = 32;
    text.TextColor = kRed;
    const auto tab = ui::ComputeTabGeometry(area, text.dwSize, list.TabPaper, kStockLength);
    ASSERT_TRUE(tab);
    const int top = tab->y0 + tab->rounding + tab->margin, bottom = tab->y1 - tab->rounding - tab->margin;
    const HDC screen = GetDC(nullptr);
    const ScopeExit release([screen] { ReleaseDC(nullptr, screen); });
    for (const int position : {0, 1, 2}) {
        text.nPositionV = position;
        const UniqueDC dc(CreateCompatibleDC(screen));
        const UniqueBitmap picture(CreateCompatibleBitmap(screen, ui::Width(area), ui::Height(area)));
        const auto selected = SelectInto(dc.Get(), picture.Get());
        FillRect(dc.Get(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ui::DrawTab(dc.Get(), area, entry, list, kStockLength, false);
        int inked = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const COLORREF pixel = GetPixel(dc.Get(), x, y);
                if (GetRValue(pixel) - GetGValue(pixel) < 60) continue;  // neither the text nor its edges
                ++inked;
                ASSERT_TRUE(y >= top && y < bottom) << "position " << position << ": ink at " << x << ", " << y;
            }
        }
        EXPECT_GT(inked, 0) << "position " << position;
    }
}

}  // namespace
}  // namespace orbelis::test
