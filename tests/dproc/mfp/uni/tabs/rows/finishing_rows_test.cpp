// The Finishing page on a sheet of its own, for the finishers that no sample model has.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/tabs/finishing_page.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/finishing.h"
#include "resources/dialogs/perfect_binding.h"
#include "resources/list_bitmap_ids.h"
#include "resources/pane_bitmap_ids.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Folding in half and in three, several sheets at once, and one that folds a single sheet.
constexpr int kFoldSheetsInHalf = 19;
constexpr int kFoldSheetsInThree = 21;
constexpr int kHalfFold = 3;

class FinishingPage : public PageTest<ui::FinishingPage, IDD_FINISHING> {
protected:
    void AddFoldMode(int value, const wchar_t* text) {
        model_->pCapabilities->pFoldingList.push_back(
            {{.szKeyword = "Fold" + std::to_string(value), .nValue = value, .szText = text}});
    }
};

TEST_F(FinishingPage, APageCountOutOfRangeKeepsTheUserOnThePage) {
    capabilities_.bDivideOutput = true;
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsShown(IDC_FOLD_SHEETS) || page.IsShown(IDC_FOLD_SHEETS_RANGE));
    EXPECT_FALSE(page.IsEnabled(IDC_DIVIDE_PAGES));
    page.Click(IDC_DIVIDE);
    EXPECT_EQ(page.Text(IDC_DIVIDE_PAGES_RANGE), L"[1...9999]");
    for (const wchar_t* typed : {L"0", L"10000"}) {
        page.Type(IDC_DIVIDE_PAGES, typed);
        EXPECT_FALSE(sheet_.LeavePage()) << typed;
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter from 1 to 9999 pages per set.")));
        EXPECT_EQ(page.FocusedControl(), IDC_DIVIDE_PAGES);
    }
    page.Type(IDC_DIVIDE_PAGES, L"12");
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(settings_.nPageLoopNum, 12);
}

TEST_F(FinishingPage, EndingStaplesAndDivisionsDropsAPageCountThatCannotBeUsed) {
    capabilities_.bDivideOutput = true;
    settings_.bStaple = 1;
    settings_.nPageLoopNum = 0;
    const DialogUser page = Open();
    page.Click(IDC_STAPLE);
    EXPECT_EQ(settings_.nPageLoopNum, model_->DocDModeDefault.nPageLoopNum);
    EXPECT_EQ(page.Text(IDC_DIVIDE_PAGES), std::to_wstring(model_->DocDModeDefault.nPageLoopNum));
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    EXPECT_TRUE(sheet_.LeavePage());
}

TEST_F(FinishingPage, SheetsAreCountedOnlyForTheFoldsThatTakeSeveral) {
    capabilities_.bFoldPageFinish = true;
    AddFoldMode(kFoldSheetsInHalf, L"Half-Fold, Several Sheets");
    AddFoldMode(kFoldSheetsInThree, L"Tri-Fold, Several Sheets");
    settings_.nFoldPageNum = 4;
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsShown(IDC_DIVIDE_PAGES));
    EXPECT_EQ(page.Text(IDC_FOLD_SHEETS_RANGE), L"[1...6]");
    EXPECT_EQ(page.Text(IDC_FOLD_SHEETS), L"4");
    EXPECT_FALSE(page.IsEnabled(IDC_FOLD_SHEETS));
    page.Click(IDC_FOLDING);
    for (const auto& [mode, counted] :
         {std::pair(kFoldSheetsInHalf, true), std::pair(kHalfFold, false), std::pair(kFoldSheetsInThree, true)}) {
        page.Choose(IDC_FOLDING_MODE, mode);
        EXPECT_EQ(page.IsEnabled(IDC_FOLD_SHEETS) && page.IsEnabled(IDC_FOLD_SHEETS_SPINNER), counted) << mode;
    }
    page.Type(IDC_FOLD_SHEETS, L"7");
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter from 1 to 6 sheets to fold together.")));
    EXPECT_EQ(page.FocusedControl(), IDC_FOLD_SHEETS);
    page.Spin(IDC_FOLD_SHEETS_SPINNER, -1);
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(std::tuple(settings_.nFoldingMode, settings_.nFoldPageNum), std::tuple(kFoldSheetsInThree, 6));
}

// Coming to the front, the page resets only the layouts that the job cannot print; the order of an N-up grid is
// the Layout page's to fit to the orientation.
TEST_F(FinishingPage, ComingToTheFrontLeavesTheOrderOfTheGridAsItIs) {
    settings_.bNup = 1;
    settings_.nNup = kNup4;
    settings_.nPageLayout = kNupOrderLeftToRight;
    [[maybe_unused]] const DialogUser page = Open();
    EXPECT_EQ(settings_.nPageLayout, kNupOrderLeftToRight);
}

TEST_F(FinishingPage, ThePerfectBindingPopupChangesThePageOnlyThroughOk) {
    capabilities_.bPerfectBinding = true;
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsEnabled(IDC_PERFECT_BINDING_DETAILS));
    page.Click(IDC_PERFECT_BINDING);
    const DocDMode before = settings_;
    InPopup([&] { return page.Click(IDC_PERFECT_BINDING_DETAILS), 0; },
            [](DialogUser popup) {
                popup.Click(IDC_PB_COVER_DUPLEX);
                popup.Click(IDCANCEL);
            });
    EXPECT_TRUE(AreSame(settings_, before));
    InPopup([&] { return page.Click(IDC_PERFECT_BINDING_DETAILS), 0; },
            [](DialogUser popup) {
                popup.Click(IDC_PB_COVER_DUPLEX);
                popup.Click(IDOK);
            });
    EXPECT_NE(settings_.bCoverDuplex, before.bCoverDuplex);
    EXPECT_TRUE(sheet_.LeavePage());
}

// The page's pictures follow the perfect binding popup while it is open, and go back with its Cancel.
TEST_F(FinishingPage, ThePicturesFollowThePerfectBindingPopupWhileItIsOpen) {
    capabilities_.bPerfectBinding = true;
    const DialogUser page = Open();
    page.Click(IDC_PERFECT_BINDING);
    const int before = settings_.bCoverDuplex;
    InPopup([&] { return page.Click(IDC_PERFECT_BINDING_DETAILS), 0; },
            [&](DialogUser popup) {
                popup.Click(IDC_PB_COVER_DUPLEX);
                EXPECT_NE(GetSettingsToDraw(sheet_.Context(), true)->bCoverDuplex, before);
                popup.Click(IDCANCEL);
            });
    EXPECT_EQ(GetSettingsToDraw(sheet_.Context(), true)->bCoverDuplex, before);
}

// Each fold mode has its picture, the half-fold too.
TEST_F(FinishingPage, TheHalfFoldHasAPictureOfItsOwn) {
    const DialogUser page = Open();
    const std::vector<std::wstring> modes = page.Entries(IDC_FOLDING_MODE);
    const auto half = std::ranges::find(modes, L"Half-Fold");
    ASSERT_NE(half, modes.end());
    EXPECT_TRUE(IsEntryPaintedAs(
        page.Window(), IDC_FOLDING_MODE, static_cast<int>(half - modes.begin()),
        [&](const DRAWITEMSTRUCT& item) { ui::DrawItemWithBitmap(item, {bitmaps::icons::kFoldHalf}, L"Half-Fold"); }));
}

// The list of fold modes has pictures of its own, apart from the feature strip's; a mode without one shows the
// picture that stands for none.
TEST_F(FinishingPage, EachFoldModeShowsItsListPicture) {
    namespace b = bitmaps;
    const struct {
        int mode;
        BitmapPair picture;
    } kPictures[] = {
        {1, b::kFoldZPicture},          {2, b::kFoldZPicture},         {4, b::kFoldLetterOutPicture},
        {18, b::kFoldLetterOutPicture}, {5, b::kFoldTriPicture},       {21, b::kFoldTriPicture},
        {6, b::kFoldMode6Picture},      {7, b::kFoldMode7Picture},     {8, b::kFoldMode8Picture},
        {9, b::kFoldMode9Picture},      {10, b::kFoldMode10Picture},   {11, b::kFoldMode11Picture},
        {12, b::kFoldMode12Picture},    {13, b::kFoldMode13Picture},   {14, b::kFoldMode14Picture},
        {15, b::kFoldMode15Picture},    {16, b::kFrontCoverModeStrip}, {17, b::kFrontCoverModeStrip},
    };
    model_->pCapabilities->pFoldingList.clear();
    for (const auto& [mode, picture] : kPictures) AddFoldMode(mode, L"Fold");
    const DialogUser page = Open();
    for (int index = 0; index < static_cast<int>(std::size(kPictures)); ++index) {
        const BitmapPair picture = kPictures[index].picture;
        EXPECT_TRUE(IsEntryPaintedAs(page.Window(), IDC_FOLDING_MODE, index, [&](const DRAWITEMSTRUCT& item) {
            ui::DrawItemWithBitmap(item, {picture}, L"Fold");
        })) << kPictures[index].mode;
    }
}

TEST_F(FinishingPage, AnOutputTrayKeepsTheLow16BitsOfItsValue) {
    constexpr int kWideValue = 0x10000 + 12;
    capabilities_.pOutputTrayList.push_back({{.szKeyword = "FarTray", .nValue = kWideValue, .szText = L"Far Tray"}});
    const DialogUser page = Open();
    page.Choose(IDC_OUTPUT_TRAY, kWideValue);
    EXPECT_EQ(settings_.nOutBin, 12);
    EXPECT_EQ(page.Chosen(IDC_OUTPUT_TRAY), kWideValue);
    EXPECT_TRUE(sheet_.LeavePage());
}

// Staples that the page turns to the binding as it comes to the front mark the sheet changed; the chosen favourite
// stays chosen unless it applies the paper settings.
TEST_F(FinishingPage, StaplesTurnedToTheBindingUnchooseOnlyAFavouriteThatAppliesThePaperSettings) {
    auto& staples = capabilities_.pStapleList;
    ASSERT_GE(staples.size(), 2u);
    for (BindingEdgeRule& rule : staples[0].edgeRules) rule = {.replaces = true, .replacement = staples[1].nValue};
    for (const uint8_t paper : {0, 1}) {
        const ui::SheetUse use(*sheet_.Context());
        settings_.nBinding = kBindingLeft;
        settings_.bStaple = 1;
        settings_.nStapleMode = static_cast<uint8_t>(staples[0].nValue);
        ui::EasySetList& favourites = ui::SheetEasySetList(sheet_.Context());
        ASSERT_FALSE(favourites.presets.empty());
        favourites.current = &favourites.presets.front();
        favourites.current->header.switches.paper = paper;
        Open();
        EXPECT_EQ(settings_.nStapleMode, staples[1].nValue);
        EXPECT_TRUE(sheet_.IsApplyEnabled()) << int{paper};
        EXPECT_EQ(favourites.current != nullptr, paper == 0) << int{paper};
    }
}

// The layout diagnostic checks the entries of the favourites list too, beside the room of their icons.
TEST_F(FinishingPage, TheLayoutDiagnosticChecksTheFavourites) {
    const DialogUser page = Open();
    const size_t favourites = page.Entries(IDC_EASYSET).size();
    ASSERT_GT(favourites, 0u);
    const std::wstring margins =
        L"Mrgn: 23, MrgnAdd: " + std::to_wstring((LOWORD(GetDialogBaseUnits()) & ~1) + 34) + L"]#\n";
    const std::vector<std::wstring> report = ui::DiagnoseLayout(*ui::Dialog::Of(page.Window()), 3);
    EXPECT_EQ(std::ranges::count_if(report,
                                    [&](const std::wstring& line) {
                                        return line.find(L" EasySet Combo -- \"") != std::wstring::npos &&
                                               line.ends_with(margins);
                                    }),
              static_cast<std::ptrdiff_t>(favourites));
}

TEST_F(FinishingPage, DefaultsChangeNothingWhenAllIsAtItsDefault) {
    settings_ = model_->DocDModeDefault;
    const DialogUser page = Open();
    const DocDMode before = settings_;
    page.Click(IDC_DEFAULTS);
    EXPECT_TRUE(AreSame(settings_, before));
    EXPECT_FALSE(sheet_.IsApplyEnabled());
}

// Defaults give back only what the page offers: a division that the model has no controls for stays as it is.
TEST_F(FinishingPage, DefaultsLeaveWhatTheModelDoesNotOffer) {
    settings_ = model_->DocDModeDefault;
    settings_.bStaple = !model_->DocDModeDefault.bStaple;
    settings_.bPageLoop = !model_->DocDModeDefault.bPageLoop;
    settings_.nPageLoopNum = static_cast<int16_t>(model_->DocDModeDefault.nPageLoopNum + 1);
    const DialogUser page = Open();
    ASSERT_FALSE(page.IsShown(IDC_DIVIDE) || page.IsShown(IDC_DIVIDE_PAGES));
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(settings_.bStaple, model_->DocDModeDefault.bStaple);
    EXPECT_EQ(std::tuple(settings_.bPageLoop, settings_.nPageLoopNum),
              std::tuple(!model_->DocDModeDefault.bPageLoop, model_->DocDModeDefault.nPageLoopNum + 1));
}

extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T1(HWND, UINT, WPARAM, LPARAM);
extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T2(HWND, UINT, WPARAM, LPARAM);

// Each type answers only in a build that shows it.
TEST_F(FinishingPage, TheFirstTypeHasOnlyStaplesHolesAndTheOutput) {
    const LPARAM context = reinterpret_cast<LPARAM>(sheet_.Context());
    EXPECT_EQ(Prc_DocFinishingProc_T1(nullptr, WM_INITDIALOG, 0, context), 0);
    const VariantSwitch variants({{"_PRP_FINISHER_TYPE1", true}, {"_PRP_FINISHER_TYPE2", false}});
    EXPECT_EQ(Prc_DocFinishingProc_T2(nullptr, WM_INITDIALOG, 0, context), 0);
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_FINISHING_T1, Prc_DocFinishingProc_T1));
    EXPECT_TRUE(page.IsShown(IDC_STAPLE) && page.IsShown(IDC_OUTPUT_ORDER));
    EXPECT_EQ(GetDlgItem(page.Window(), IDC_FOLDING), nullptr);
    page.Click(IDC_PUNCH);
    EXPECT_TRUE(page.IsEnabled(IDC_PUNCH_MODE));
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(settings_.bPunch, 1);
}

bool IsSubclassed(HWND control) {
    return static_cast<ULONG_PTR>(GetWindowLongPtrW(control, GWLP_WNDPROC)) != GetClassLongPtrW(control, GCLP_WNDPROC);
}

// With the print-on-demand finisher the full page shows a wide entry of its output lists whole beside the open list;
// the first type never does.
TEST_F(FinishingPage, OnlyTheFullPageWatchesTheEntriesOfItsOutputLists) {
    const VariantSwitch pod({{"_PRP_FINISHER_POD", true}});
    {
        const DialogUser full = Open();
        EXPECT_TRUE(IsSubclassed(GetDlgItem(full.Window(), IDC_OUTPUT_TRAY)));
    }
    const VariantSwitch variants({{"_PRP_FINISHER_TYPE1", true}, {"_PRP_FINISHER_TYPE2", false}});
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_FINISHING_T1, Prc_DocFinishingProc_T1));
    for (const int id : {IDC_OUTPUT_TRAY, IDC_OUTPUT_ORDER}) {
        ASSERT_TRUE(page.IsShown(id)) << id;
        EXPECT_FALSE(IsSubclassed(GetDlgItem(page.Window(), id))) << id;
    }
}

// A model that prints on demand shows the page from a template of its own, which still works as the full page.
using FinishingPagePod = PageTest<ui::FinishingPage, IDD_FINISHING_POD>;

TEST_F(FinishingPagePod, WorksAsTheFullPage) {
    const DialogUser page = Open();
    EXPECT_EQ(ui::Dialog::Of(page.Window())->Descriptor().id, IDD_FINISHING);
    page.Click(IDC_STAPLE);
    EXPECT_TRUE(settings_.bStaple);
    EXPECT_TRUE(sheet_.LeavePage());
}

}  // namespace
}  // namespace orbelis::test
