// The popups that the per-page popup opens, each reached through its button there.
#include "dproc/mfp/uni/popups/per_page_choices.h"

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/per_page_entries.h"
#include "dproc/mfp/uni/popups/per_page_settings.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/per_page.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PerPageChoices : public PopupTest<ui::OpenPerPageSettingsDlg> {
protected:
    PerPageChoices() {
        settings_.CoverMFP.bUsePerPageSet = 1;
        settings_.CoverMFP.nPerPageList = 1;
        ISPerPage tab;
        CopyText(tab.szPageNumber, L"3");
        CopyText(tab.TabText.szText, L"Annex");
        tab.fgUseTabPaper = 1;
        tab.nIndex = 1;
        lists_[0].pages = {tab};
        CopyText(lists_[1].InterSheetListName, L"Chapters");
    }

    /// Opens the popup of `buttonId` from the per-page popup, with the entry selected, and runs `script` there; the
    /// per-page popup then ends with OK.
    void InSubPopup(int buttonId, const std::function<void(DialogUser)>& script) {
        Run([&](DialogUser perPage) {
            perPage.PickItem(IDC_PP_ENTRIES, 1);
            InPopup(
                [&] {
                    perPage.Click(buttonId);
                    return 0;
                },
                script);
            perPage.Click(IDOK);
        });
    }

    /// Opens the tab paper popup of a stock of `tabs` tabs and hands `look` its picture, as drawn, and where the
    /// picture lies in it.
    void LookAtStockPicture(int tabs, const std::function<void(HDC, const RECT&)>& look) {
        lists_[0].TabPaper.nNumberOfTab = tabs;
        InSubPopup(IDC_PP_TAB_PAPER, [&](DialogUser tabPaper) {
            const UniqueBitmap picture = CaptureClientArea(tabPaper.Window());
            const UniqueDC dc(CreateCompatibleDC(nullptr));
            const auto selected = SelectInto(dc.Get(), picture.Get());
            look(dc.Get(), ui::GetDlgItemClientRect(tabPaper.Window(), IDC_TP_PREVIEW));
            tabPaper.Click(IDOK);
        });
    }

    const ui::SheetUse use_{*sheet_.Context()};
    ui::InterSheetLists& lists_ = ui::LoadSheetLists(sheet_.Context()).interSheetLists;
};

TEST_F(PerPageChoices, AListNameMustBeGivenAndBeItsOwn) {
    InSubPopup(IDC_PP_LIST_RENAME, [this](DialogUser name) {
        name.Type(IDC_PP_NAME, L"");
        name.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter a name for the list.")));
        name.Type(IDC_PP_NAME, L"Chapters");
        name.Click(IDOK);
        EXPECT_THAT(boxes_.Take(),
                    ElementsAre(AllOf(HasSubstr(L"Chapters"), HasSubstr(L"Another list has this name."))));
        name.Type(IDC_PP_NAME, L"Report");
        name.Click(IDOK);
    });
    EXPECT_STREQ(lists_[0].InterSheetListName, L"Report");
    EXPECT_STREQ(lists_[1].InterSheetListName, L"Chapters");
}

// A model whose rule counts the name in bytes may allow as many as the name's field has: all sixteen characters of
// a name that takes two bytes each are kept, as typed and at OK.
TEST_F(PerPageChoices, AListNameRuledInBytesTakesAllItsCharacters) {
    auto* rule = const_cast<TextLimitRule*>(ui::FindTextLimitRule(IDC_PP_NAME));
    ASSERT_NE(rule, nullptr);
    rule->lengthKind = qpd::LengthKind::Utf8Bytes;
    rule->maxLength = 32;
    rule->lengthCheck.mode = qpd::LengthMode::Check;
    const std::wstring name(16, L'\u00E4');
    InSubPopup(IDC_PP_LIST_RENAME, [&](DialogUser edit) {
        edit.Type(IDC_PP_NAME, name);
        EXPECT_EQ(edit.Text(IDC_PP_NAME), name);
        edit.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre());
    });
    EXPECT_EQ(TextOf(lists_[0].InterSheetListName), name);
}

TEST_F(PerPageChoices, TheListNamesPopupIsCaptionedByTheModelsText) {
    const DialogTexts& texts = model_->texts.dialogs["Dlg_PerPageEditListName"];
    ASSERT_FALSE(texts["Dlg_PerPageListName"].empty());
    InSubPopup(IDC_PP_LIST_RENAME, [&](DialogUser name) {
        EXPECT_EQ(ui::WindowText(name.Window()), texts["Dlg_PerPageListName"]);
        ExpectModelTexts(name, "Dlg_PerPageEditListName", {{IDC_PP_NAME_LABEL, "PerPageEditListName"}});
        name.Click(IDCANCEL);
    });
}

TEST_F(PerPageChoices, TheTabTextKeepsItsSizeInRangeAndCancelPutsTheWholeBlockBack) {
    const TabTextSettings before = lists_[0].pages[0].TabText;
    InSubPopup(IDC_PP_CAPTION_DETAILS, [this](DialogUser text) {
        EXPECT_EQ(text.Entries(IDC_TT_ORIENT).size(), 2u) << "vertical text is for the languages that write so";
        text.Type(IDC_TT_SIZE, L"40");
        text.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter a size from 8 to 32 points.")));
        text.Type(IDC_TT_SIZE, L"20");
        text.Choose(IDC_TT_STYLE, 1);
        text.Choose(IDC_TT_COLOR, RGB(255, 0, 0));
        Photograph(text, L"tab-text");
        text.Click(IDCANCEL);
    });
    EXPECT_TRUE(std::ranges::equal(BytesOfRecord(lists_[0].pages[0].TabText), BytesOfRecord(before)));

    InSubPopup(IDC_PP_CAPTION_DETAILS, [](DialogUser text) {
        text.Type(IDC_TT_SIZE, L"20");
        text.Click(IDOK);
    });
    EXPECT_EQ(lists_[0].pages[0].TabText.dwSize, 20);
    EXPECT_STREQ(lists_[0].pages[0].TabText.szText, L"Annex");
}

// A value that a list does not offer shows no choice, and OK keeps it: only the numbers are checked.
TEST_F(PerPageChoices, ATabValueThatNoListOffersIsKeptAtOk) {
    constexpr int kVertical = 2;
    lists_[0].pages[0].TabText.nOrient = kVertical;
    lists_[0].TabPaper.nNumberOfTab = 0;
    InSubPopup(IDC_PP_CAPTION_DETAILS, [](DialogUser text) {
        EXPECT_EQ(text.Chosen(IDC_TT_ORIENT), -1) << "vertical text is not offered";
        text.Type(IDC_TT_SIZE, L"20");
        text.Click(IDOK);
    });
    EXPECT_EQ(lists_[0].pages[0].TabText.nOrient, kVertical);
    EXPECT_EQ(lists_[0].pages[0].TabText.dwSize, 20);

    InSubPopup(IDC_PP_TAB_PAPER, [](DialogUser tabPaper) {
        EXPECT_EQ(tabPaper.Chosen(IDC_TP_COUNT), -1);
        tabPaper.Type(IDC_TP_ABOVE, L"7");
        tabPaper.Click(IDOK);
    });
    EXPECT_EQ(lists_[0].TabPaper.nSpaceAbove, 7);
    EXPECT_EQ(lists_[0].TabPaper.nNumberOfTab, 0);

    settings_.nStapleMode = 0xEE;
    const INT_PTR result = InPopup([this] { return ui::OpenPerPageStapleDlg(nullptr, sheet_.Context()); },
                                   [](DialogUser staple) {
                                       EXPECT_EQ(staple.Chosen(IDC_PP_STAPLE_MODE), -1);
                                       staple.Click(IDOK);
                                   });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nStapleMode, 0xEE);
}

// A face that the screen lacks is offered by no entry: the list shows no choice, and the text keeps its face until
// another one is picked.
TEST_F(PerPageChoices, AFaceThatTheScreenLacksIsKeptUnchosen) {
    CopyText(lists_[0].pages[0].TabText.szFontName, L"No Such Face");
    std::wstring picked;
    InSubPopup(IDC_PP_CAPTION_DETAILS, [](DialogUser text) {
        EXPECT_EQ(text.Chosen(IDC_TT_FACE), -1);
        EXPECT_THAT(text.Entries(IDC_TT_FACE), testing::Not(testing::Contains(L"No Such Face")));
        text.Click(IDOK);
    });
    EXPECT_STREQ(lists_[0].pages[0].TabText.szFontName, L"No Such Face");

    InSubPopup(IDC_PP_CAPTION_DETAILS, [&](DialogUser text) {
        ASSERT_FALSE(text.Entries(IDC_TT_FACE).empty());
        picked = text.Entries(IDC_TT_FACE).front();
        text.Choose(IDC_TT_FACE, 0);
        text.Click(IDOK);
    });
    EXPECT_EQ(TextOf(lists_[0].pages[0].TabText.szFontName), picked);
}

// Defaults gives the model's whole stock, measures and all, and the look of the text with where it stands on its
// tab; the words and the chosen tab stay.
TEST_F(PerPageChoices, DefaultsGiveTheModelsWholeStockAndTextLook) {
    const TabPaperSettings& stock = model_->tabPaperDefaults;
    const auto& sizes = model_->pCapabilities->pTabPaperPaperSizeList;
    const auto other = std::ranges::find_if(sizes, [&](const auto& size) { return size.nValue != stock.nPaperSize; });
    ASSERT_NE(other, sizes.end());
    lists_[0].TabPaper = {.nPaperSize = other->nValue,
                          .sizPaper = {other->sizes[0], other->sizes[1]},
                          .ofsHorzTab = other->sizes[2],
                          .nNumberOfTab = stock.nNumberOfTab,
                          .nSpaceAbove = 7};
    InSubPopup(IDC_PP_TAB_PAPER, [&](DialogUser tabPaper) {
        tabPaper.Click(IDC_DEFAULTS);
        // The preview draws the stock that the popup holds now.
        EXPECT_TRUE(std::ranges::equal(BytesOfRecord(ui::PerPageSessionOf(sheet_.Context()).List().TabPaper),
                                       BytesOfRecord(stock)));
        tabPaper.Click(IDOK);
    });
    EXPECT_TRUE(std::ranges::equal(BytesOfRecord(lists_[0].TabPaper), BytesOfRecord(stock)));

    const TabTextSettings& look = model_->DefaultTabText.TabText;
    TabTextSettings& text = lists_[0].pages[0].TabText;
    text.nRealTabPos = look.nRealTabPos + 2;
    text.nStyle = look.nStyle + 1;
    text.nTabPos = 2;
    InSubPopup(IDC_PP_CAPTION_DETAILS, [](DialogUser details) {
        details.Click(IDC_DEFAULTS);
        details.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(text.nRealTabPos, text.nStyle, text.nTabPos), std::tuple(look.nRealTabPos, look.nStyle, 2));
    EXPECT_STREQ(text.szText, L"Annex");
}

// The widest gap follows the stock's size and count: a gap that no longer fits is cut, and Cancel gives back the
// stock as it was.
TEST_F(PerPageChoices, TheGapFollowsTheStockAndCancelGivesItBackWhole) {
    constexpr int kLetterTab = 1;
    const auto& sizes = model_->pCapabilities->pTabPaperPaperSizeList;
    const auto letter = std::ranges::find(sizes, kLetterTab, &TabPaperSizeEntry::nValue);
    const auto other = std::ranges::find_if(sizes, [](const auto& size) { return size.nValue != kLetterTab; });
    ASSERT_NE(letter, sizes.end());
    ASSERT_NE(other, sizes.end());
    lists_[0].TabPaper = {.nPaperSize = kLetterTab,
                          .sizPaper = {letter->sizes[0], letter->sizes[1]},
                          .ofsHorzTab = letter->sizes[2],
                          .nNumberOfTab = 13,
                          .nSpaceAbove = 15,
                          .nSpaceBelow = 15,
                          .nGap = 18};
    const TabPaperSettings before = lists_[0].TabPaper;
    InSubPopup(IDC_PP_TAB_PAPER, [&](DialogUser tabPaper) {
        EXPECT_EQ(tabPaper.Text(IDC_TP_GAP), L"16");
        EXPECT_EQ(tabPaper.Text(IDC_TP_GAP_RANGE), L"mm [0...16]");
        tabPaper.Choose(IDC_TP_COUNT, 12);
        EXPECT_EQ(tabPaper.Text(IDC_TP_GAP_RANGE), L"mm [0...17]");
        tabPaper.Choose(IDC_TP_SIZE, other->nValue);
        EXPECT_EQ(tabPaper.Text(IDC_TP_GAP_RANGE), L"mm [0...18]");
        tabPaper.Type(IDC_TP_TEXT, L"-4");
        EXPECT_EQ(ui::PerPageSessionOf(sheet_.Context()).List().TabPaper.nTextPosition, -4);
        tabPaper.Type(IDC_TP_ABOVE, L"-");
        EXPECT_EQ(tabPaper.Text(IDC_TP_ABOVE), L"") << "only the text position takes a sign";
        EXPECT_EQ(ui::PerPageSessionOf(sheet_.Context()).List().TabPaper.nSpaceAbove, 15);
        tabPaper.Click(IDCANCEL);
    });
    EXPECT_TRUE(std::ranges::equal(BytesOfRecord(lists_[0].TabPaper), BytesOfRecord(before)));
}

// OK names the first number that is out of its range, or empty, and holds the popup with the focus on it.
TEST_F(PerPageChoices, TheTabStocksOkNamesTheFirstNumberOutOfRange) {
    InSubPopup(IDC_PP_TAB_PAPER, [this](DialogUser tabPaper) {
        EXPECT_EQ(tabPaper.Text(IDC_TP_LIST_NAME), L"List:  List 1");
        tabPaper.Type(IDC_TP_BELOW, L"51");
        tabPaper.Type(IDC_TP_GAP, L"30");
        tabPaper.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"below from 0 to 50")));
        EXPECT_EQ(tabPaper.FocusedControl(), IDC_TP_BELOW);
        tabPaper.Type(IDC_TP_BELOW, L"5");
        tabPaper.Type(IDC_TP_GAP, L"");
        tabPaper.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"0 to 20"))) << "an empty gap";
        EXPECT_EQ(tabPaper.FocusedControl(), IDC_TP_GAP);
        tabPaper.Type(IDC_TP_GAP, L"6");
        tabPaper.Click(IDOK);
    });
    EXPECT_EQ(std::pair(lists_[0].TabPaper.nSpaceBelow, lists_[0].TabPaper.nGap), std::pair(5, 6));
}

// A stock that the model does not know is shown, and kept, as the model's own; Defaults of a model whose own stock it
// does not list leave the stock as it is.
TEST_F(PerPageChoices, AnUnknownStockTakesTheModelsOwnAndUnlistedDefaultsTakeNothing) {
    const TabPaperSettings own = model_->tabPaperDefaults;
    TabPaperSettings& stock = lists_[0].TabPaper;
    stock = {.nPaperSize = 77, .sizPaper = {1, 2}, .ofsHorzTab = 3, .nNumberOfTab = 8};
    InSubPopup(IDC_PP_TAB_PAPER, [&](DialogUser tabPaper) {
        EXPECT_EQ(tabPaper.Chosen(IDC_TP_SIZE), own.nPaperSize);
        tabPaper.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(stock.nPaperSize, stock.sizPaper.cx, stock.sizPaper.cy, stock.ofsHorzTab),
              std::tuple(own.nPaperSize, own.sizPaper.cx, own.sizPaper.cy, own.ofsHorzTab));

    const TabPaperSettings before = stock;
    model_->tabPaperDefaults.nPaperSize = 77;
    InSubPopup(IDC_PP_TAB_PAPER, [](DialogUser tabPaper) {
        tabPaper.Click(IDC_DEFAULTS);
        tabPaper.Click(IDOK);
    });
    model_->tabPaperDefaults = own;
    EXPECT_TRUE(std::ranges::equal(BytesOfRecord(stock), BytesOfRecord(before)));
}

// The tab popups make no constraint pass of their own when they open; a size or count that the constraints refuse puts
// the stock back, measures and all, and Defaults make one pass.
TEST_F(PerPageChoices, ARefusedStockIsPutBackWhole) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const auto& sizes = model_->pCapabilities->pTabPaperPaperSizeList;
    const TabPaperSettings before = lists_[0].TabPaper;
    const auto other = std::ranges::find_if(sizes, [&](const auto& size) { return size.nValue != before.nPaperSize; });
    ASSERT_NE(other, sizes.end());
    InSubPopup(IDC_PP_TAB_PAPER, [&](DialogUser tabPaper) {
        checker.passes.clear();
        checker.result = ui::CheckResult::Forbidden;
        tabPaper.Choose(IDC_TP_SIZE, other->nValue);
        tabPaper.Choose(IDC_TP_COUNT, 12);
        EXPECT_EQ(tabPaper.Chosen(IDC_TP_SIZE), before.nPaperSize);
        EXPECT_EQ(tabPaper.Chosen(IDC_TP_COUNT), before.nNumberOfTab);
        EXPECT_THAT(checker.passes, ElementsAre(IDC_TP_SIZE, IDC_TP_COUNT));
        checker.result = ui::CheckResult::Completed;
        checker.passes.clear();
        tabPaper.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, ElementsAre(0));
        tabPaper.Click(IDOK);
    });
    EXPECT_TRUE(std::ranges::equal(BytesOfRecord(lists_[0].TabPaper), BytesOfRecord(model_->tabPaperDefaults)));
    lists_[0].TabPaper = before;
    checker.passes.clear();
    checker.result = ui::CheckResult::Forbidden;
    InSubPopup(IDC_PP_TAB_PAPER, [&](DialogUser tabPaper) {
        tabPaper.Choose(IDC_TP_SIZE, other->nValue);
        tabPaper.Click(IDOK);
    });
    EXPECT_TRUE(std::ranges::equal(BytesOfRecord(lists_[0].TabPaper), BytesOfRecord(before)));
}

// The stock's picture writes no label over a tab: the long labels of ten tabs and more line up with the first one,
// and the tabs keep clear of them.
TEST_F(PerPageChoices, TheStocksPictureWritesNoLabelOverATab) {
    constexpr COLORREF kTabStock = RGB(242, 215, 166);
    constexpr COLORREF kTabEdge = RGB(128, 128, 128);
    for (const int tabs : {5, 10, 12, 15}) {
        LookAtStockPicture(tabs, [&](HDC dc, const RECT& area) {
            // The lines through the tabs, and the columns of their fill.
            std::vector<int> lines;
            int left = area.right, right = area.left;
            for (int y = area.top; y < area.bottom; ++y) {
                bool stock = false;
                for (int x = area.left; x < area.left + ui::Width(area) / 2; ++x) {
                    if (GetPixel(dc, x, y) != kTabStock) continue;
                    stock = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                if (stock) lines.push_back(y);
            }
            ASSERT_FALSE(lines.empty()) << tabs;
            // Each of them holds the fill and the right edge, and nothing that a label wrote.
            for (const int y : lines) {
                for (int x = left; x <= right + 1; ++x) {
                    const COLORREF pixel = GetPixel(dc, x, y);
                    ASSERT_TRUE(pixel == kTabStock || pixel == kTabEdge) << tabs << " tabs, at " << x << ", " << y;
                }
            }
        });
    }
}

// The measures' captions stand right of the labels, the text position's below them: nothing black but a label or a
// caption is drawn, so the black ink of each region is theirs.
TEST_F(PerPageChoices, TheStocksPictureNamesItsMeasuresBesideAndBelowTheLabels) {
    constexpr COLORREF kInk = RGB(0, 0, 0);
    constexpr POINT kMeasures{120, 20};       // the captions of the spaces and the gap
    constexpr POINT kTextPosition{75, 150};   // the caption below the labels
    constexpr int kBottomSpaceCaption = 116;  // the caption of the space below, further down beside the labels
    constexpr int kBelowLabels = 140;
    for (const int tabs : {2, 5, 12}) {
        LookAtStockPicture(tabs, [&](HDC dc, const RECT& area) {
            // The corner of the ink in the region from `from`, and whether there is any below `lowest`.
            const auto inkFrom = [&](POINT from, int lowest) {
                POINT corner{area.right, area.bottom};
                bool reaches = false;
                for (int y = area.top + from.y; y < area.bottom; ++y) {
                    for (int x = area.left + from.x; x < area.right; ++x) {
                        if (GetPixel(dc, x, y) != kInk) continue;
                        corner = {std::min(corner.x, x - area.left), std::min(corner.y, y - area.top)};
                        reaches = reaches || y - area.top >= lowest;
                    }
                }
                return std::pair(corner, reaches);
            };
            const auto [below, _] = inkFrom({0, kBelowLabels}, 0);
            EXPECT_GE(below.x, kTextPosition.x) << tabs << " tabs";
            EXPECT_GE(below.y, kTextPosition.y) << tabs << " tabs";
            EXPECT_LT(below.y, kTextPosition.y + 8) << tabs << " tabs: the text position is named";
            const auto [beside, reachesBottom] = inkFrom(kMeasures, kBottomSpaceCaption);
            EXPECT_LT(beside.y, kMeasures.y + 8) << tabs << " tabs: the space above is named at the top";
            EXPECT_TRUE(reachesBottom) << tabs << " tabs: and the space below further down";
        });
    }
}

// Without permission the entries can still be looked through, kind by kind, and so can the details of a tab's text.
TEST_F(PerPageChoices, WithoutPermissionTheEntriesAndTheirTabTextCanBeLookedThrough) {
    sheet_.DenyPermission();
    Run([](DialogUser perPage) {
        ASSERT_TRUE(perPage.PickItem(IDC_PP_ENTRIES, 1));
        EXPECT_FALSE(perPage.IsEnabled(IDC_PP_PAGES) || perPage.IsEnabled(IDC_PP_OPTION) ||
                     perPage.IsEnabled(IDC_PP_CAPTION) || perPage.IsEnabled(IDC_PP_ADD));
        ASSERT_GE(perPage.Lines(IDC_PP_KINDS).size(), 2u);
        const std::vector<std::wstring> firstKind = perPage.Entries(IDC_PP_OPTION);
        perPage.Pick(IDC_PP_KINDS, 1);
        EXPECT_NE(perPage.Entries(IDC_PP_OPTION), firstKind) << "the options of the kind picked";
        InPopup(
            [&] {
                perPage.Click(IDC_PP_CAPTION_DETAILS);
                return 0;
            },
            [](DialogUser text) {
                EXPECT_FALSE(text.IsEnabled(IDC_TT_SIZE) || text.IsEnabled(IDC_TT_FACE) ||
                             text.IsEnabled(IDC_DEFAULTS));
                text.Click(IDCANCEL);
            });
        perPage.Click(IDCANCEL);
    });
}

TEST_F(PerPageChoices, TheJobsStapleAndHolePunchAreChosenForTheEntriesThatFinishAsTheBody) {
    const auto& staples = model_->pCapabilities->pStapleList;
    ASSERT_GE(staples.size(), 2u);
    InSubPopup(IDC_PP_STAPLE, [&](DialogUser staple) {
        staple.Choose(IDC_PP_STAPLE_MODE, staples[1].nValue);
        staple.Click(IDOK);
    });
    DocDMode fitted = settings_;
    fitted.nStapleMode = static_cast<uint8_t>(staples[1].nValue);
    ui::FitStapleModeToBinding(fitted);
    EXPECT_EQ(settings_.nStapleMode, fitted.nStapleMode) << "as the binding takes it";

    const uint8_t punch = settings_.nPunchNum;
    InSubPopup(IDC_PP_PUNCH, [](DialogUser holes) {
        holes.Click(IDC_DEFAULTS);
        holes.Click(IDCANCEL);
    });
    EXPECT_EQ(settings_.nPunchNum, punch);
}

// A default that the model's list lacks: the hole punch takes the first one there, the staple keeps the default
// without a choice.
TEST_F(PerPageChoices, AnUnlistedDefaultGivesTheFirstHolePunchAndNoStaple) {
    constexpr uint8_t kUnlisted = 0xEE;
    struct Case {
        INT_PTR (*open)(HWND, const PageContext*);
        int combo;
        uint8_t DocDMode::*field;
        int chosen;  // the value, or -1 for none
    };
    const auto& punches = model_->pCapabilities->pHolePunchList;
    ASSERT_GE(punches.size(), 2u);
    settings_.nPunchNum = static_cast<uint8_t>(punches[1].nValue);
    for (const Case& c :
         {Case{ui::OpenPerPagePunchDlg, IDC_PP_PUNCH_MODE, &DocDMode::nPunchNum, punches.front().nValue},
          Case{ui::OpenPerPageStapleDlg, IDC_PP_STAPLE_MODE, &DocDMode::nStapleMode, -1}}) {
        model_->DocDModeDefault.*c.field = kUnlisted;
        InPopup([&] { return c.open(nullptr, sheet_.Context()); },
                [&](DialogUser popup) {
                    popup.Click(IDC_DEFAULTS);
                    EXPECT_EQ(popup.Chosen(c.combo), c.chosen) << c.combo;
                    popup.Click(IDOK);
                });
    }
    EXPECT_EQ(settings_.nPunchNum, punches.front().nValue);
    EXPECT_EQ(settings_.nStapleMode, kUnlisted);
}

// A mark that an earlier binding left on a position does not outlive the opening: the popup marks its list anew.
TEST_F(PerPageChoices, AFinisherPopupMarksItsListAnew) {
    struct Case {
        INT_PTR (*open)(HWND, const PageContext*);
        std::vector<FinishingEntry> ModelCapabilities::*list;
    };
    for (const Case& c : {Case{ui::OpenPerPagePunchDlg, &ModelCapabilities::pHolePunchList},
                          Case{ui::OpenPerPageStapleDlg, &ModelCapabilities::pStapleList}}) {
        std::vector<FinishingEntry>& options = (*model_->pCapabilities).*c.list;
        ASSERT_FALSE(options.empty());
        for (FinishingEntry& option : options) option.bMarked = false;
        std::vector<bool> marked;
        InPopup([&] { return c.open(nullptr, sheet_.Context()); },
                [&](DialogUser popup) {
                    for (const FinishingEntry& option : options) marked.push_back(option.bMarked);
                    popup.Click(IDCANCEL);
                });
        const auto free = std::ranges::find(marked, false);
        ASSERT_NE(free, marked.end()) << "the binding leaves a position free";
        FinishingEntry& stale = options[free - marked.begin()];
        stale.bMarked = true;
        InPopup([&] { return c.open(nullptr, sheet_.Context()); },
                [&](DialogUser popup) {
                    EXPECT_FALSE(stale.bMarked) << stale.szKeyword;
                    popup.Click(IDCANCEL);
                });
    }
}

// With nothing to say, the hint area gives up its band and the buttons stand under the choice; a hint takes it back.
TEST_F(PerPageChoices, TheHintBandIsThereOnlyWithAHint) {
    model_->texts.HintStr.Set(900, L"Why");
    InSubPopup(IDC_PP_STAPLE, [&](DialogUser staple) {
        const HWND window = staple.Window();
        const auto height = [&] { return ui::Height(ui::WindowRectOf(window)); };
        const auto top = [&](int id) -> int { return ui::GetDlgItemClientRect(window, id).top; };
        const auto show = [&] { ui::ShowPageHint(window, sheet_.Context(), IDD_PER_PAGE_STAPLE); };
        ASSERT_EQ(staple.Text(IDC_HINT_TEXT), L"");
        const int closedHeight = height();
        const int closedOk = top(IDOK);
        RECT gap{0, 0, 0, 12};
        MapDialogRect(window, &gap);
        EXPECT_LT(top(IDC_SEPARATOR) - ui::GetDlgItemClientRect(window, IDC_PP_STAPLE_MODE).bottom, gap.bottom)
            << "the line follows the choice";

        ui::AddPageHint(IDD_PER_PAGE_STAPLE, 900);
        show();
        EXPECT_EQ(staple.Text(IDC_HINT_TEXT), L"Why");
        const int opened = height() - closedHeight;
        EXPECT_GT(opened, 0);
        EXPECT_EQ(top(IDOK), closedOk + opened);
        EXPECT_LT(ui::GetDlgItemClientRect(window, IDC_HINT_TEXT).bottom, top(IDC_SEPARATOR));
        show();
        EXPECT_EQ(height(), closedHeight + opened) << "only once";

        ui::ClearPageHints();
        show();
        EXPECT_EQ(std::pair(height(), top(IDOK)), std::pair(closedHeight, closedOk));
        staple.Click(IDCANCEL);
    });
}

}  // namespace
}  // namespace orbelis::test
