/*
 * Operates the basic tab inside a property sheet as a user would and checks where each choice ends
 * up: in the private settings, the public DEVMODE fields or the driver core's items. What the
 * sheet starts from is set through Input() or input_ before Open. Questions and warnings are
 * collected in boxes_, whose answer has to be set before the action that asks, and Take() hands
 * over and clears what came so far. Where a choice opens a popup, Within gets two callables, one
 * that opens it and one that operates it.
 */
#include <windowsx.h>

#include "common/stores/dev_option_store.h"
#include "resources/dialogs/custom_size.h"
#include "resources/dialogs/easy_set.h"
#include "resources/dialogs/media_type.h"
#include "resources/dialogs/user_setting.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BasicTab = SheetTest<host::kTarvosC450>;

TEST_F(BasicTab, ANumberOutOfRangeIsRefusedAndKeepsTheFocus) {
    // Each number is just one step outside its range: 401 above the highest zoom of 400, 0 below
    // the lowest count of 1.
    for (const auto& [edit, typed, message] : {std::tuple(IDC_ZOOM, L"401", L"zoom from 25 to 400"),
                                               std::tuple(IDC_COPIES, L"0", L"from 1 to 9999 copies")}) {
        const DialogUser page = Open(kBasicTab);
        // The zoom's edit takes input only in manual mode, so this comes before typing. For the
        // copies it makes no difference.
        page.Click(IDC_ZOOM_MANUAL);
        page.Type(edit, typed);
        EXPECT_FALSE(Press(PSBTN_OK));
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(page.FocusedControl(), edit);
        EXPECT_EQ(std::tuple(Settings().nScale, Settings().nCopies), std::tuple(100, 1));
    }
}

TEST_F(BasicTab, ChoicesReachThePublicFieldsAndTheCoreUntilDefaults) {
    // Collation starts switched on, so that the click below turns it off and DMCOLLATE_FALSE can
    // only come from the page.
    input_.Public().dmCollate = DMCOLLATE_TRUE;
    const DialogUser page = Open(kBasicTab);
    page.Choose(IDC_PAPER, kPaperA3);
    page.Choose(IDC_OUT_PAPER, kPaperA4);
    page.Click(IDC_LANDSCAPE);
    page.Choose(IDC_TRAY, kTray2);
    page.Type(IDC_COPIES, L"12");
    page.Click(IDC_COLLATE);
    // A3 onto A4 is 2970 / 4200 = 0.707, and the page rounds down to 70 rather than up to 71.
    EXPECT_EQ(page.Text(IDC_ZOOM), L"70");
    ASSERT_TRUE(Press(PSBTN_APPLYNOW));

    // The public part goes through the core's own merge, so the test sees what the core accepts
    // and not just what the page wrote.
    const DEVMODEW merged = core_.DocumentDevMode(&Public()).Public();
    EXPECT_EQ(
        std::tuple(merged.dmPaperSize, merged.dmOrientation, merged.dmDefaultSource, merged.dmCopies, merged.dmCollate),
        std::tuple(DMPAPER_A3, DMORIENT_LANDSCAPE, kTray2, 12, DMCOLLATE_FALSE));
    // Sizes are in tenths of a millimetre and stay upright: landscape does not swap width and
    // length.
    EXPECT_EQ(Settings().sizPaper, (Size16{2970, 4200}));
    EXPECT_EQ(Settings().sizOutPaper, (Size16{2100, 2970}));
    // For the orientation Sel is an index from zero, so landscape is 1 although DMORIENT_LANDSCAPE
    // is 2. For the copies Sel is the number itself.
    EXPECT_EQ(CoreItem(DMPUB_ORIENTATION).Sel, 1);
    EXPECT_EQ(CoreItem(DMPUB_COPIES_COLLATE).Sel, 12);

    // The choices were applied already, yet Defaults goes back to what the sheet was opened with.
    // The public fields follow at once, without another Apply.
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(page.Text(IDC_ZOOM), L"100");
    EXPECT_EQ(std::tuple(Public().dmPaperSize, Public().dmOrientation, Public().dmCopies),
              std::tuple(Input().nPaperSize, DMORIENT_PORTRAIT, 1));
}

TEST_F(BasicTab, ATrayBringsItsOwnMediaType) {
    constexpr int kOtherMedia = kMediaTypePlain + 1;
    // The result is used without a check, so the input must list kTray2. The unary plus promotes
    // nValue to int for the comparison.
    std::ranges::find(Input().PTInfoEach, kTray2, [](const PaperTypeInfo& tray) { return +tray.nValue; })->nPaperType2 =
        kOtherMedia;
    const DialogUser page = Open(kBasicTab);
    EXPECT_FALSE(page.IsShown(IDC_MEDIA_NOTICE));
    page.Choose(IDC_TRAY, kTray2);
    EXPECT_EQ(Settings().nMediaType, kOtherMedia);
    // The tray now decides the media type, so the list is locked and the notice tells the user
    // why.
    EXPECT_FALSE(page.IsEnabled(IDC_MEDIA));
    EXPECT_TRUE(page.IsShown(IDC_MEDIA_NOTICE));
}

// The media that the tray popup gives the chosen tray is that tray's media type from then on, also when the page
// comes to the front again.
TEST_F(BasicTab, TheTrayPopupSetsTheChosenTraysMediaType) {
    constexpr int kThick = 258;
    const DialogUser page = Open(kBasicTab);
    page.Choose(IDC_TRAY, kTray2);
    ASSERT_TRUE(page.IsShown(IDC_TRAY_MEDIA_TYPE));
    Within([&] { page.Click(IDC_TRAY_MEDIA_TYPE); },
           [](DialogUser popup) {
               popup.Choose(IDC_MEDIA_TYPE, kThick);
               popup.Click(IDOK);
           });
    EXPECT_EQ(Settings().nMediaType, kThick);
    GoTo(kLayoutTab);
    GoTo(kBasicTab);
    const auto tray =
        std::ranges::find(Settings().PTInfoEach, kTray2, [](const PaperTypeInfo& t) { return +t.nValue; });
    // Stops the test before the next line would dereference the end of the array.
    ASSERT_NE(tray, std::end(Settings().PTInfoEach));
    EXPECT_EQ(tray->nPaperType2, kThick);
    EXPECT_EQ(Settings().nMediaType, kThick);
}

TEST_F(BasicTab, ManualZoomEndsABookletOnlyWithConsent) {
    Input().nDuplex = kDuplexBooklet;
    // Each answer gets a newly opened page. Input() still holds the booklet, as consent changes
    // only the settings of the open sheet.
    for (const int answer : {IDNO, IDYES}) {
        boxes_.answer = answer;
        const DialogUser page = Open(kBasicTab);
        page.Click(IDC_ZOOM_MANUAL);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"1-sided")));
        // A refusal has to undo the click as well: the automatic zoom is checked again and the
        // booklet stays.
        EXPECT_EQ(page.IsChecked(IDC_ZOOM_AUTO), answer == IDNO);
        EXPECT_EQ(Settings().nDuplex, answer == IDNO ? kDuplexBooklet : kDuplexOneSided);
    }
}

TEST_F(BasicTab, UncollatedCopiesEndAnInterleaveOnlyWithConsent) {
    constexpr int kTransparency = 265;
    const DialogUser page = Open(kBasicTab);
    boxes_.answer = IDYES;
    page.Choose(IDC_MEDIA, kTransparency);
    if (page.IsChecked(IDC_COLLATE)) page.Click(IDC_COLLATE);
    // Set directly, and only after collation is off, so that the question is still to come when
    // the copies are typed.
    Settings().bOHP = 1;
    // Both answers use the same page, so the order matters: IDNO puts the copies back to 1 and
    // keeps bOHP, which lets the second round ask again. After IDYES there would be nothing left
    // to ask about.
    for (const int answer : {IDNO, IDYES}) {
        boxes_.answer = answer;
        // Drops boxes from the setup, so that exactly one is counted below.
        boxes_.Take();
        page.Type(IDC_COPIES, L"2");
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"interleave is turned off")));
        EXPECT_EQ(page.Text(IDC_COPIES), answer == IDNO ? L"1" : L"2");
        EXPECT_EQ(Settings().bOHP, answer == IDNO);
    }
}

// A method that still lacks its data is offered, and asks for the data as it is chosen: without them it is not taken.
TEST_F(BasicTab, OffersEveryOutputMethodAndAsksForWhatItNeeds) {
    const DialogUser page = Open(kBasicTab);
    EXPECT_THAT(page.Entries(IDC_OUTPUT_METHOD), testing::IsSupersetOf({L"Secure Print", L"Save in User Box"}));
    EXPECT_FALSE(page.IsEnabled(IDC_USER_SETTINGS));
    const uint8_t before = Settings().nOutputMethod;
    const auto chooseBox = [&] { page.Choose(IDC_OUTPUT_METHOD, kOutputSaveInBox); };
    Within(chooseBox, [](DialogUser popup) { popup.Click(IDCANCEL); });
    // The list already showed the new method when the popup opened, so cancelling must restore
    // both the setting and the list.
    EXPECT_EQ(std::tuple(Settings().nOutputMethod, page.Chosen(IDC_OUTPUT_METHOD)), std::tuple(before, +before));
    Within(chooseBox, [](DialogUser popup) {
        popup.Type(IDC_USER_BOX_FILE, L"Minutes");
        popup.Type(IDC_USER_BOX_NUMBER, L"3");
        popup.Click(IDOK);
    });
    EXPECT_EQ(Settings().nOutputMethod, kOutputSaveInBox);
    EXPECT_STREQ(Settings().BoxFileName, L"Minutes");
    EXPECT_STREQ(Settings().BoxNum, L"3");
    ASSERT_TRUE(page.IsEnabled(IDC_USER_SETTINGS));

    // A box already given asks for nothing more.
    page.Choose(IDC_OUTPUT_METHOD, before);
    // There is no Within here because no popup may open: the name and number given above are still
    // in the settings.
    page.Choose(IDC_OUTPUT_METHOD, kOutputSaveInBox);
    EXPECT_EQ(Settings().nOutputMethod, kOutputSaveInBox);
}

// A printer that enforces secure print, and leaves it to the sheet to ask, asks for a missing ID as the sheet opens.
TEST_F(BasicTab, AnEnforcedSecurePrintAsksForItsIdAsTheSheetOpens) {
    // The stored record is read first and written back, so that only the two options below differ.
    // This must happen before the sheet opens.
    DevOption options = ReadDevOptionRecord(printer_.Handle()).value();
    options.FixSecurePrint = 1;
    options.PopupUserSettingDlg = 0;
    ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));
    Input().nOutputMethod = kOutputSecurePrint;
    int asked = 0;
    // The popup appears while Open is still running, so the page is created inside the callable
    // but has to outlive it.
    std::optional<DialogUser> page;
    Within([&] { page.emplace(Open(kBasicTab)); },
           [&](DialogUser popup) {
               ++asked;
               popup.Type(IDC_USER_SECURE_ID, L"8642");
               popup.Type(IDC_USER_PASSWORD, L"Open-Sesame");
               popup.Click(IDOK);
           });
    // Shows that the popup came at all, and that it did not come twice.
    EXPECT_EQ(asked, 1);
    EXPECT_STREQ(Settings().SecurePrintId, L"8642");
    EXPECT_TRUE(Press(PSBTN_OK));
}

TEST_F(BasicTab, ACustomSizeIsCheckedAndSurvivesAChangeOfUnit) {
    const DialogUser page = Open(kBasicTab);
    const auto chooseCustomSize = [&] { page.Choose(IDC_PAPER, kPaperUser); };
    Within(chooseCustomSize, [](DialogUser popup) { popup.Click(IDCANCEL); });
    EXPECT_EQ(page.Chosen(IDC_PAPER), Input().nPaperSize);

    Within(chooseCustomSize, [&](DialogUser popup) {
        popup.Click(IDC_UNIT_MM);
        popup.Type(IDC_WIDTH, L"89.9");
        popup.Click(IDOK);
        // The box is taken inside the callable because the refused OK leaves the popup open. 89.9
        // is a tenth below the minimum.
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"width from 90.0 to 311.1 mm")));
        popup.Type(IDC_WIDTH, L"182.1");
        popup.Type(IDC_LENGTH, L"250");
        popup.Click(IDC_UNIT_INCH);
        // 182.1 / 25.4 = 7.1693, shown with three decimals.
        EXPECT_EQ(popup.Text(IDC_WIDTH), L"7.169");
        popup.Click(IDOK);
    });
    // 7.169 inches is 182.09 mm, which would become 1820 if cut off. The width must come back as
    // the 1821 that was typed.
    EXPECT_EQ(Settings().sizPaper, (Size16{1821, 2500}));
    EXPECT_EQ(std::tuple(Public().dmPaperSize, Public().dmPaperWidth), std::tuple(DMPAPER_USER, 1821));
    // Readers of a DEVMODE ignore a member whose bit in dmFields is not set.
    EXPECT_TRUE(Public().dmFields & DM_PAPERWIDTH);
}

TEST_F(BasicTab, LongOutputPaperTakesTheNearestWidthThatItMayHave) {
    const DialogUser page = Open(kBasicTab);
    boxes_.answer = IDYES;
    Within([&] { page.Choose(IDC_OUT_PAPER, kPaperUser); },
           [&](DialogUser popup) {
               popup.Click(IDC_UNIT_MM);
               popup.Type(IDC_WIDTH, L"100");
               popup.Type(IDC_LENGTH, L"900");
               popup.Click(IDOK);
               EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"so narrow")));
           });
    // The width of 100 mm is raised to 210.0 mm, while the length stays as typed.
    EXPECT_EQ(Settings().sizOutUserDefPaperMM, (Size16{2100, 9000}));
    // The original's custom size is a field of its own and must not change along with the
    // output's.
    EXPECT_EQ(Settings().sizInUserDefPaperMM, Input().sizInUserDefPaperMM);
}

// Carbon copies that have no tray left are turned off as the paper source changes, with one warning, and take the
// printer's own order and trays.
TEST_F(BasicTab, ATrayChangeEndsCarbonCopiesThatHaveNoTrayLeft) {
    Input().CarbonCopyTBL = {.bCarbonCopy = 1, .nCopyOrder = 2};
    const DialogUser page = Open(kBasicTab);
    // Opening may raise boxes of its own; they are dropped so that the single warning below
    // belongs to the tray change.
    boxes_.Take();
    page.Choose(IDC_TRAY, kTray2);
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"No tray is left for the carbon copies")));
    const CarbonCopySettings& copies = Settings().CarbonCopyTBL;
    EXPECT_EQ(copies.bCarbonCopy, 0);
    // The expected order comes from the printer's default settings, which DocumentDevMode returns
    // when it gets no input.
    EXPECT_EQ(copies.nCopyOrder, core_.DocumentDevMode().PluginRecord<DocDMode>().CarbonCopyTBL.nCopyOrder);
}

// Who prints is the user's and not the preset's: a login leaves the chosen preset in force, and is still a change to
// apply.
TEST_F(BasicTab, ALoginLeavesThePresetChosen) {
    constexpr int kApplyButton = 0x3021;
    const DialogUser page = Open(kBasicTab);
    const HWND presets = GetDlgItem(page.Window(), IDC_EASYSET);
    ComboBox_SetCurSel(presets, 0);
    // CB_SETCURSEL sends no notification to the parent, so the page hears of the choice only
    // through this message.
    SendMessageW(page.Window(), WM_COMMAND, MAKEWPARAM(IDC_EASYSET, CBN_SELENDOK), reinterpret_cast<LPARAM>(presets));
    ASSERT_EQ(Settings().nFavoriteKind, kFavoriteOfModel);
    // Applying clears the pending change, so that the Apply button enabled at the end is due to
    // the login alone.
    ASSERT_TRUE(Press(PSBTN_APPLYNOW));
    ASSERT_TRUE(page.IsEnabled(IDC_AUTHENTICATION));
    Within([&] { page.Click(IDC_AUTHENTICATION); }, [](DialogUser popup) { popup.Click(IDOK); });
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteOfModel);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, kApplyButton)));
}

}  // namespace
}  // namespace orbelis::test
