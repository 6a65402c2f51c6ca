/*
 * Checks how the layout tab's choices act on one another: a poster, a booklet, the binding edge,
 * chapters and an image shift each change, lock or check other values. The tests operate the page
 * and its details popups, then read the controls, the private settings, the public duplex field or
 * the core's duplex item. The poster's printing values and the sorted chapter pages are read after
 * OK, whereas the core's item is also read straight after a choice. Two models are used, the
 * larger one for the long edge bindings and the image shift.
 */
#include "resources/dialogs/booklet_style.h"
#include "resources/dialogs/image_shift.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LayoutTab = SheetTest<host::kTarvosC450>;
using LayoutTabOfLargeModel = SheetTest<host::kTarvosC650>;

TEST_F(LayoutTab, APosterShowsItsOwnControlsAndDerivesItsPrintingValues) {
    const DialogUser page = Open(kLayoutTab);
    page.Click(IDC_NUP_ON);
    Within([&] { page.Click(IDC_NUP_DETAILS); },
           [](DialogUser popup) {
               EXPECT_FALSE(popup.IsShown(IDC_POSTER_MARGIN_LINE));
               popup.Choose(IDC_NUP, kNupPoster3x3);
               EXPECT_FALSE(popup.IsShown(IDC_NUP_ORDER));
               // A click toggles the box, so it is clicked only if it is not checked yet.
               if (!popup.IsChecked(IDC_POSTER_MARGIN_LINE)) popup.Click(IDC_POSTER_MARGIN_LINE);
               popup.Click(IDOK);
           });
    EXPECT_EQ(page.Chosen(IDC_NUP), kNupPoster3x3);
    ASSERT_TRUE(Press(PSBTN_OK));
    // A 3x3 poster is stored as 3, the pages along one side. The one margin line box gives two
    // different values, 1 for bPosterBorder and 2 for bNupBorder.
    EXPECT_EQ(std::tuple(Settings().byPosterPages, Settings().bPosterBorder, Settings().bNupBorder),
              std::tuple(3, 1, 2));
}

TEST_F(LayoutTab, ABookletDropsTheMarginAndIsBoundAsThePagesLie) {
    boxes_.answer = IDYES;
    // The orientation belongs to the other tab but decides the binding sides here: landscape pages
    // are offered top and bottom.
    Open(kBasicTab).Click(IDC_LANDSCAPE);
    const DialogUser page = GoTo(kLayoutTab);
    // The margin is switched on first, so that the booklet has something to drop.
    page.Click(IDC_BIND_SHIFT);
    page.Choose(IDC_DUPLEX, kDuplexBooklet);
    EXPECT_FALSE(page.IsChecked(IDC_BIND_SHIFT) || page.IsEnabled(IDC_BIND_SHIFT) || page.IsEnabled(IDC_BINDING));
    Within([&] { page.Click(IDC_BOOKLET_DETAILS); },
           [](DialogUser popup) {
               EXPECT_THAT(popup.Entries(IDC_BOOKLET_BINDING), ElementsAre(L"Top Bind", L"Bottom Bind"));
               popup.Choose(IDC_BOOKLET_BINDING, kBookletBottom);
               popup.Click(IDOK);
           });
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(std::tuple(Settings().byBookletOrder, Settings().byNupPages), std::tuple(kBookletBottom, 0));
    EXPECT_NE(Public().dmDuplex, DMDUP_SIMPLEX);
}

// A booklet's covers are one sheet: when the job already has a front cover, turning it into a booklet takes the back
// cover from the front cover's tray.
TEST_F(LayoutTab, ABookletTakesItsBackCoverFromTheFrontCoversTray) {
    Input().bFrontCover = 1;
    Input().nFrontCoverTray = kTray2;
    // A tray other than the front cover's, so that the test fails if the back cover just keeps its
    // own.
    Input().nBackCoverTray = kTray3;
    boxes_.answer = IDYES;
    const DialogUser page = Open(kLayoutTab);
    page.Choose(IDC_DUPLEX, kDuplexBooklet);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(std::tuple(Settings().nDuplex, Settings().nBackCoverTray), std::tuple(kDuplexBooklet, kTray2));
}

TEST_F(LayoutTab, ThePublicDuplexFollowsTheBoundEdge) {
    const DialogUser page = Open(kLayoutTab);
    page.Choose(IDC_DUPLEX, kDuplexTwoSided);
    // On an upright page the top is the short edge, which is DMDUP_HORIZONTAL, and the left is the
    // long edge, DMDUP_VERTICAL.
    for (const auto& [edge, duplex] :
         {std::pair(kBindingTop, DMDUP_HORIZONTAL), std::pair(kBindingLeft, DMDUP_VERTICAL)}) {
        page.Choose(IDC_BINDING, edge);
        Press(PSBTN_APPLYNOW);
        EXPECT_EQ(Public().dmDuplex, duplex);
        // The core counts its choices from zero: DMDUP_HORIZONTAL is 3 and gives 2, DMDUP_VERTICAL
        // is 2 and gives 1.
        EXPECT_EQ(CoreItem(DMPUB_DUPLEX).Sel, duplex - 1);
    }
}

// A booklet's sheets lie turned to its pages, so that the edge where its pages are bound may be the sheets' short
// edge: the driver core's duplex choice names the edge of the sheet.
TEST_F(LayoutTab, TheCoresDuplexChoiceOfABookletIsTheEdgeOfItsSheets) {
    const DialogUser page = Open(kLayoutTab);
    page.Choose(IDC_DUPLEX, kDuplexTwoSided);
    page.Choose(IDC_BINDING, kBindingLeft);
    EXPECT_EQ(CoreItem(DMPUB_DUPLEX).Sel, DMDUP_VERTICAL - 1);
    boxes_.answer = IDYES;
    page.Choose(IDC_DUPLEX, kDuplexBooklet);
    // The binding is still on the left, so the different choice below comes from the booklet
    // alone.
    ASSERT_EQ(std::tuple(Settings().nDuplex, Settings().nBinding), std::tuple(kDuplexBooklet, kBindingLeft));
    EXPECT_EQ(CoreItem(DMPUB_DUPLEX).Sel, DMDUP_HORIZONTAL - 1);
    page.Choose(IDC_DUPLEX, kDuplexOneSided);
    EXPECT_EQ(CoreItem(DMPUB_DUPLEX).Sel, DMDUP_SIMPLEX - 1);
}

TEST_F(LayoutTabOfLargeModel, BindingPositionsTurnWithTheSheet) {
    const DialogUser page = Open(kLayoutTab);
    page.Choose(IDC_BINDING, kBindingLongEdgeRight);
    page.Click(IDC_NUP_ON);
    page.Choose(IDC_NUP, kNup2);
    // Two pages on a sheet turn it, so the long edge that was on the right is now at the bottom.
    EXPECT_EQ(page.Chosen(IDC_BINDING), kBindingLongEdgeBottom);
    page.Click(IDC_DEFAULTS);
    EXPECT_FALSE(page.IsChecked(IDC_NUP_ON));
    EXPECT_EQ(page.Chosen(IDC_BINDING), Input().nBinding);
}

TEST_F(LayoutTab, ChapterPagesAreCheckedAndPutInOrder) {
    const DialogUser page = Open(kLayoutTab);
    page.Choose(IDC_DUPLEX, kDuplexTwoSided);
    page.Click(IDC_CHAPTERS);
    // The number of twenty digits does not fit in 64 bits and must still be refused as too high,
    // not wrap round. 1-31 names 31 pages, one too many. Zero, leading zeros and incomplete ranges
    // count as errors of form.
    const std::pair<const wchar_t*, const wchar_t*> refused[] = {
        {L"", L"at least one"},    {L"1-5,4-9", L"once: 4-5"},
        {L"10000", L"above 9999"}, {L"99999999999999999999", L"above 9999"},
        {L"1-31", L"than 30"},     {L"0", L"commas"},
        {L"01", L"commas"},        {L"1,,2", L"commas"},
        {L"1-2-3", L"commas"},     {L"2-", L"commas"},
        {L"x", L"commas"},
    };
    for (const auto& [typed, message] : refused) {
        page.Type(IDC_CHAPTER_PAGES, typed);
        EXPECT_FALSE(Press(PSBTN_OK));
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(message))) << typed;
        EXPECT_EQ(page.FocusedControl(), IDC_CHAPTER_PAGES);
    }
    // The reversed 9-7 becomes 7-9, the single 3 joins 1-2 to make 1-3, and the ranges are sorted.
    page.Type(IDC_CHAPTER_PAGES, L"9-7,3,1-2");
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_STREQ(Settings().szChapterPage, L"1-3,7-9");
}

TEST_F(LayoutTabOfLargeModel, TheBackOfAnImageShiftMirrorsItsFront) {
    // Starts switched off, so that the click in the popup switches it on.
    Input().bImgShiftBackAuto = 0;
    const DialogUser page = Open(kLayoutTab);
    page.Choose(IDC_DUPLEX, kDuplexTwoSided);
    page.Click(IDC_IMAGE_SHIFT);
    Within([&] { page.Click(IDC_IMAGE_SHIFT_DETAILS); },
           [&](DialogUser popup) {
               popup.Click(IDC_SHIFT_BY_PRINTER);
               EXPECT_FALSE(popup.IsEnabled(IDC_FRONT_X) || popup.IsEnabled(IDC_UNIT_INCH));
               popup.Click(IDC_SHIFT_BY_DRIVER);
               popup.Click(IDC_UNIT_MM);
               popup.Click(IDC_BACK_FOLLOWS_FRONT);
               popup.Click(IDC_FRONT_RIGHT);
               popup.Type(IDC_FRONT_X, L"15.5");
               // A tenth of a millimetre above the limit of 250.
               popup.Type(IDC_FRONT_Y, L"250.1");
               popup.Click(IDOK);
               EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"from 0 to 250 mm")));
               popup.Click(IDC_UNIT_INCH);
               // The change of unit also brings the refused value down to the limit: 250 / 25.4 =
               // 9.8425, shown as 9.842, where 250.1 mm would give 9.846.
               EXPECT_EQ(popup.Text(IDC_FRONT_Y), L"9.842");
               EXPECT_EQ(popup.Text(IDC_FRONT_Y_LABEL), L"inch[0.000...9.842]");
               popup.Click(IDOK);
           });
    const ImageShiftSide back = Settings().ImgShiftBackSide;
    // Only the direction is mirrored, right to left; the distances are the front's. 15.5 mm is 155
    // tenths, or 610 thousandths of an inch, and the height is the limit of 2500 and not the 2501
    // typed.
    EXPECT_EQ(std::tuple(back.byHShift, back.nX, back.nX_Inch, back.nY), std::tuple(kImageShiftLeft, 155, 610, 2500));
}

}  // namespace
}  // namespace orbelis::test
