/*
 * Runs the popup for the date and page-number stamps, and the format popups that belong to it,
 * under scripted users. The model's capabilities decide which layout appears, so tests change them
 * before opening and then compare controls, message boxes and the settings record. Run opens the
 * stamp popup, while the format popups are opened directly with InPopup, once from within a
 * running stamp popup. Each popup restores on Cancel what it changed itself, so the order of
 * nested openings and closings matters to the results.
 */
#include "dproc/mfp/uni/popups/date_time_page.h"

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "resources/bitmap_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/date_time_page.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/painted_entry.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

// The base class opens the popup named in the template argument and owns the model, the sheet and
// the settings that the members here refer to.
class DateTimePage : public PopupTest<ui::OpenDateTimePageDlg> {
protected:
    void SetUp() override {
        // Type 1 is the layout with the colour lists; tests set 0 to get the one that skips pages
        // instead.
        capabilities_.nDateTimePage_DlgType = 1;
        // With 1 the stamp popup has the first number itself; with 2 that number moves to the
        // format popup, which a button opens.
        capabilities_.nPageNumberType = 1;
        // Both stamps start switched on, so a single click on a stamp's box switches it off.
        stamps_.bDateTime = 1;
        stamps_.bPageNo = 1;
    }

    // A reference into the attached model, so a change made before Run takes effect at the next
    // opening. Base members are built first, which makes the model available here.
    ModelCapabilities& capabilities_ = *model_->pCapabilities;
    DateAndPageStamps& stamps_ = settings_.DateTimePageNo;
};

TEST_F(DateTimePage, ShowsTheFormatAsTheDateAloneOrWithTheTime) {
    // A time format is set although the time is off, so the first opening shows that bTimeFormat
    // alone decides whether the time appears.
    settings_.DPE_DateTime = {.wDateFormat = 0, .bTimeFormat = 0, .wTimeFormat = 2};
    Run([](DialogUser user) {
        // "[25/12/31]" and "[13:45]" of the sample model, without their brackets and without a trailing blank.
        EXPECT_EQ(user.Text(IDC_DATE_SAMPLE), L"25/12/31");
        user.Click(IDCANCEL);
    });
    settings_.DPE_DateTime.bTimeFormat = 1;
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_DATE_SAMPLE), L"25/12/31 13:45");
        user.Click(IDCANCEL);
    });
}

TEST_F(DateTimePage, SwitchingThePageNumberOffDropsAStartItCannotPrint) {
    // The stored 3 differs from both the typed 0 and the default 1, so the final value tells where
    // it came from.
    stamps_.nPN_StartPage = 3;
    Run([](DialogUser user) {
        user.Type(IDC_START_PAGE, L"0");
        // With the page number on, the start stays as typed, and OK refuses it.
        user.Click(IDOK);
        // A refused OK puts the focus on the edit that caused it.
        EXPECT_EQ(user.FocusedControl(), IDC_START_PAGE);
        // Switching the stamp off disables the edit, and the second OK then no longer refuses the
        // 0 in it.
        user.Click(IDC_PAGE_STAMP);
        EXPECT_FALSE(user.IsEnabled(IDC_START_PAGE));
        user.Click(IDOK);
    });
    // Exactly one message: the second OK raised none.
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"start page from 1 to 99999")));
    EXPECT_EQ(stamps_.bPageNo, 0);
    // The model's default start.
    EXPECT_EQ(stamps_.nPN_StartPage, 1);
}

TEST_F(DateTimePage, AFirstNumberChosenWithTheFormatIsLeftToThatPopup) {
    capabilities_.nPageNumberType = 2;
    stamps_.nPN_StartNum = 0;  // outside its range, and never read here
    stamps_.nPN_ChapterNum = 2;
    stamps_.bPN_PageNumFormat = 4;
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_FIRST_NUMBER));
        EXPECT_TRUE(user.IsShown(IDC_PAGE_FORMAT));
        // The sample joins chapter 2 and first number 0 as they stand in the record, even though 0
        // could not be entered as a first number.
        EXPECT_EQ(user.Text(IDC_PAGE_SAMPLE), L"2-0");
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    // Defaults switched the page number off but left the first number alone, because this layout
    // does not show it. OK did not refuse the 0 either.
    EXPECT_EQ(stamps_.nPN_StartNum, 0);
    EXPECT_EQ(stamps_.bPageNo, 0);
}

// Without permission the stamps' settings are locked, and the buttons of the formats still open them to be looked at.
TEST_F(DateTimePage, WithoutPermissionTheFormatsCanBeLookedAt) {
    // Type 2 brings up the button of the page number's format, which must stay usable beside that
    // of the date.
    capabilities_.nPageNumberType = 2;
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        for (const int locked : {IDC_DATE_STAMP, IDC_DATE_PAGES, IDC_DATE_SAMPLE, IDC_PAGE_STAMP, IDC_START_PAGE,
                                 IDC_COVER_NUMBERED, IDC_PAGE_COVERS, IDC_PAGE_POSITION, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(locked)) << locked;
        }
        for (const int usable : {IDC_DATE_FORMAT, IDC_PAGE_FORMAT}) EXPECT_TRUE(user.IsEnabled(usable)) << usable;
        user.Click(IDCANCEL);
    });
}

TEST_F(DateTimePage, AColourThatTheListLacksStopsOk) {
    // No entry of the colour list has the value 0, so the list opens without a selection.
    stamps_.nDT_Color = 0;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(user.Chosen(IDC_DATE_COLOR), -1);
        user.Click(IDOK);
        // The first OK is refused and leads to the colour list. Once a colour is chosen, the same
        // popup closes with OK and stores the new values.
        EXPECT_EQ(user.FocusedControl(), IDC_DATE_COLOR);
        user.Choose(IDC_DATE_COLOR, 4);
        user.Choose(IDC_DATE_POSITION, 9);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(stamps_.nDT_Color, stamps_.nDT_Position), std::tuple(int16_t{4}, int16_t{9}));
}

// A colour of the model's list that has no chip of its own shows the first one, black.
TEST_F(DateTimePage, AColourWithoutAChipShowsBlack) {
    // This refers to the model's own table, so the added colour is offered when the popup opens.
    // It is appended, and therefore expected as the last entry.
    OptionTable& colours = model_->options["DPE_DateTimeColor"];
    colours.push_back({.szKeyword = "Orange", .nValue = 9, .szText = L"Orange"});
    Run([&](DialogUser user) {
        const int last = static_cast<int>(user.Entries(IDC_DATE_COLOR).size()) - 1;
        ASSERT_EQ(user.Entries(IDC_DATE_COLOR)[last], L"Orange");
        // The lambda draws the expected picture, the black chip beside "Orange", and the entry's
        // real painting is compared with it.
        EXPECT_TRUE(IsEntryPaintedAs(user.Window(), IDC_DATE_COLOR, last, [](const DRAWITEMSTRUCT& item) {
            ui::DrawIconBitmapText(item, ui::kNoIcon, {bitmaps::kBlackChip}, L"Orange", ui::kIconItemHeight);
        }));
        user.Click(IDCANCEL);
    });
}

TEST_F(DateTimePage, ModelsWithoutTheFullLayoutSkipPagesInstead) {
    capabilities_.nDateTimePage_DlgType = 0;
    // Starts from a value other than the 0 chosen below, so that the stored result proves the list
    // was read.
    stamps_.nPN_PrintCover = 2;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_DATE_COLOR));
        // Both layouts use this same list and store its choice in nPN_PrintCover; only the smaller
        // layout uses it for the pages to skip.
        user.Choose(IDC_PAGE_COVERS, 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(stamps_.nPN_PrintCover, 0);
}

// The label of the pages to skip stands with the other labels of its group, and greys with its list.
TEST_F(DateTimePage, TheSkipLabelStandsAndGreysWithItsList) {
    capabilities_.nDateTimePage_DlgType = 0;
    stamps_.bPageNo = 0;
    Run([](DialogUser user) {
        const HWND window = user.Window();
        // Equal left edges mean that the label lines up with another label of its group.
        EXPECT_EQ(ui::GetDlgItemClientRect(window, IDC_PAGE_SKIP_LABEL).left,
                  ui::GetDlgItemClientRect(window, IDC_FIRST_NUMBER_LABEL).left);
        EXPECT_FALSE(user.IsEnabled(IDC_PAGE_COVERS));
        EXPECT_FALSE(user.IsEnabled(IDC_PAGE_SKIP_LABEL));
        // The page number was off at the opening, so this click turns it on, and the label must
        // follow at once.
        user.Click(IDC_PAGE_STAMP);
        EXPECT_TRUE(user.IsEnabled(IDC_PAGE_SKIP_LABEL));
        user.Click(IDCANCEL);
    });
}

TEST_F(DateTimePage, ThePageNumberFormatHasItsOwnChapterMessageAndItsOwnCancel) {
    stamps_.nPN_ChapterNum = 1;
    stamps_.nPN_StartNum = 7;
    // A copy of the whole record, so the last comparison covers every change the popup could leave
    // behind, the format chosen below included.
    const DocDMode before = settings_;
    InPopup([this] { return ui::OpenPageNumStartNumDlg(nullptr, sheet_.Context()); },
            [&](DialogUser user) {
                user.Choose(IDC_PAGE_NUMBER_FORMAT, 3);
                // The sample is rebuilt as soon as the format changes: format 3 sets the first
                // number 7 between dashes and leaves out the chapter.
                EXPECT_EQ(user.Text(IDC_PAGE_NUMBER_SAMPLE), L"-7-");
                // The first value above the upper limit of 100.
                user.Type(IDC_CHAPTER, L"101");
                user.Click(IDOK);
                EXPECT_EQ(user.FocusedControl(), IDC_CHAPTER);
                EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"chapter number from 1 to 100")));
                user.Click(IDCANCEL);
            });
    EXPECT_TRUE(AreSame(settings_, before));
}

// The chapter pages are the Layout tab's list as it stands, and nothing while a rule restricts the chapter.
TEST_F(DateTimePage, ThePageNumberFormatShowsTheChapterPagesOfTheLayoutTab) {
    auto& checker = ScriptedChecker::Install(*model_);
    const struct {
        std::wstring pages;
        bool restricted;
    } cases[] = {{L"", false}, {L"1-3,7-9", false}, {L"1-3,7-9", true}};
    for (const auto& [pages, restricted] : cases) {
        // Clears the whole field first. The copy writes no terminator, so the zeros left behind
        // end the text, and nothing of a longer earlier case remains.
        std::ranges::fill(settings_.szChapterPage, L'\0');
        std::ranges::copy(pages, settings_.szChapterPage);
        // Restricting the chapter's control is enough to empty and grey the list of its pages; the
        // record still holds "1-3,7-9".
        checker.restricted = restricted ? std::set{IDC_CHAPTER} : std::set<int>{};
        InPopup([this] { return ui::OpenPageNumStartNumDlg(nullptr, sheet_.Context()); },
                [&](DialogUser user) {
                    SCOPED_TRACE(testing::Message() << pages << (restricted ? " restricted" : ""));
                    EXPECT_EQ(user.Text(IDC_CHAPTER_PAGES), restricted ? L"" : pages);
                    EXPECT_EQ(user.IsEnabled(IDC_CHAPTER_PAGES), !restricted);
                    EXPECT_EQ(user.IsEnabled(IDC_CHAPTER_PAGES_LABEL), !restricted);
                    user.Click(IDCANCEL);
                });
    }
}

// The first number is labelled as in the stamp popup, where the data file words it there.
TEST_F(DateTimePage, ThePageNumberFormatNamesTheFirstNumberAsTheStampPopupDoes) {
    // The texts are added under the stamp popup's key, although it is the number format popup that
    // opens and must use them.
    DialogTexts& stamp = model_->texts.dialogs.Add("Dlg_DateTimePageEdit");
    stamp.Set("DPE_PageNumStartNum", L"Start at:");
    stamp.Set("DPE_PageNumStartNumRange", L"[%d..%d]");
    InPopup([this] { return ui::OpenPageNumStartNumDlg(nullptr, sheet_.Context()); },
            [&](DialogUser user) {
                EXPECT_EQ(user.Text(IDC_FIRST_NUMBER_LABEL), L"Start at:");
                // The two placeholders take the limits of the range. Only the lower one, 1, is
                // checked here.
                EXPECT_THAT(user.Text(IDC_FIRST_NUMBER_RANGE), testing::StartsWith(L"[1.."));
                user.Click(IDCANCEL);
            });
}

TEST_F(DateTimePage, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_DateTimePageEdit",
                         {{IDC_DATE_FORMAT, "DPE_DateTimeEdit"},
                          {IDC_PAGE_SAMPLE_LABEL, "DPE_PageNumStartNum2"},
                          {IDC_PAGE_FORMAT, "DPE_PageNumStartNum2Edit"}});
        user.Click(IDCANCEL);
    });
    InPopup([this] { return ui::OpenPageNumStartNumDlg(nullptr, sheet_.Context()); },
            [](DialogUser user) {
                ExpectModelTexts(user, "Dlg_PageNumStartNum",
                                 {{IDC_PAGE_NUMBER_SAMPLE_LABEL, "DPE_PN_Preview"},
                                  {IDC_CHAPTER_PAGES_LABEL, "DPE_PN_ChapterPreview"}});
                user.Click(IDCANCEL);
            });
    // The label of the pages to skip belongs to the smaller layout, so the stamp popup is opened a
    // second time for it.
    capabilities_.nDateTimePage_DlgType = 0;
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_DateTimePageEdit", {{IDC_PAGE_SKIP_LABEL, "DPE_PageNumSkipPages"}});
        user.Click(IDCANCEL);
    });
}

// The format popup keeps a backup of its own: its Cancel leaves what the stamp popup changed before opening it, and
// the stamp popup's Cancel still puts back all.
TEST_F(DateTimePage, TheFormatsCancelKeepsTheChangesOfTheStampPopup) {
    // IDC_PRINT_TIME of the format popup, whose header cannot stand beside this page's: both name an IDC_DATE_FORMAT.
    constexpr int kPrintTime = 2086;
    const DocDMode before = settings_;
    Run([&](DialogUser user) {
        // Switches the date stamp off: a change of the outer popup, made before the inner one
        // takes its backup.
        user.Click(IDC_DATE_STAMP);
        // The format popup runs inside the outer script with the stamp popup as its owner, so two
        // backups exist at the same time.
        InPopup(
            [&] { return ui::OpenDateTimeFormatDlg(user.Window(), sheet_.Context(), ui::DateTimeTarget::DateStamp); },
            [](DialogUser format) {
                format.Click(kPrintTime);
                format.Click(IDCANCEL);
            });
        // The inner Cancel undid the click on the time and nothing more, so the date stamp is
        // still off. The outer Cancel then brings it back.
        EXPECT_EQ(stamps_.bDateTime, 0);
        EXPECT_EQ(settings_.DPE_DateTime.bTimeFormat, before.DPE_DateTime.bTimeFormat);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(DateTimePage, IsPhotographed) {
    // Type 2 shows the button of the page number's format in the picture of the full layout.
    capabilities_.nPageNumberType = 2;
    Run([](DialogUser user) { Photograph(user, L"date-time-page"); });
    InPopup([this] { return ui::OpenPageNumStartNumDlg(nullptr, sheet_.Context()); },
            [](DialogUser user) { Photograph(user, L"page-number-format"); });
    capabilities_.nDateTimePage_DlgType = 0;
    Run([](DialogUser user) { Photograph(user, L"date-time-page-plain"); });
}

}  // namespace
}  // namespace orbelis::test
