/*
 * Opens a page of the printer's property sheet, clicks and types in its controls as a user would,
 * and compares the controls, the message boxes and the settings record with what should follow. A
 * refused OK leaves the page open, so a test can go on with the next input, while an accepted one
 * ends it. Most tests run on a model with the e-mail notification, the last on one that hides it.
 */
#include <windowsx.h>

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/other.h"
#include "resources/dialogs/version_info.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using OtherTab = SheetTest<host::kTarvosC650>;
using OtherTabWithoutNotification = SheetTest<host::kTarvosC450>;

TEST_F(OtherTab, ANotificationNeedsOneAddressThatThePrinterCanRead) {
    const DialogUser page = Open(kOtherTab);
    EXPECT_FALSE(page.IsEnabled(IDC_EMAIL_ADDRESS));
    page.Click(IDC_EMAIL_NOTIFY);
    EXPECT_FALSE(Press(PSBTN_OK));
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter the e-mail address")));
    EXPECT_EQ(page.FocusedControl(), IDC_EMAIL_ADDRESS);
    // In turn: nothing before the sign, nothing after it, and twice more than one sign.
    // ElementsAre with one matcher wants exactly one box per attempt, so a box left over from the
    // round before would fail the next.
    for (const wchar_t* refused : {L"@example.com", L"name@", L"name@@example.com", L"a@b@c"}) {
        page.Type(IDC_EMAIL_ADDRESS, refused);
        EXPECT_FALSE(Press(PSBTN_OK)) << refused;
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"one at sign"))) << refused;
    }
    page.Type(IDC_EMAIL_ADDRESS, L"name@example.com");
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().bEmailNotify, 1);
    EXPECT_STREQ(Settings().szEmailAddress, L"name@example.com");
}

TEST_F(OtherTab, AnAddressIsCutTo128Bytes) {
    const DialogUser page = Open(kOtherTab);
    page.Click(IDC_EMAIL_NOTIFY);
    // The 5 characters of "name@" and 130 more make 135, so 7 must go. All are ASCII, one byte
    // each, which is why 128 bytes can be counted as 128 characters.
    page.Type(IDC_EMAIL_ADDRESS, L"name@" + std::wstring(130, L'x'));
    EXPECT_EQ(page.Text(IDC_EMAIL_ADDRESS).size(), 128u);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(std::wstring_view(Settings().szEmailAddress).size(), 128u);
}

// Whom the printer tells of the job is no setting of the document: a chosen favourite stays chosen, until a setting
// of the page changes.
TEST_F(OtherTab, TheNotificationAndItsAddressLeaveTheChosenFavourite) {
    const DialogUser page = Open(kOtherTab);
    const HWND presets = GetDlgItem(page.Window(), IDC_EASYSET);
    ComboBox_SetCurSel(presets, 0);
    // CB_SETCURSEL sends no notification to the parent, so the test sends the one that a user's
    // choice would cause.
    FORWARD_WM_COMMAND(page.Window(), IDC_EASYSET, presets, CBN_SELENDOK, SendMessageW);
    ASSERT_EQ(Settings().nFavoriteKind, kFavoriteOfModel);
    page.Click(IDC_EMAIL_NOTIFY);
    page.Type(IDC_EMAIL_ADDRESS, L"name@example.com");
    EXPECT_STREQ(Settings().szEmailAddress, L"name@example.com");
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteOfModel);
    page.Click(IDC_SLIDE_BACKGROUND);
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteNone);
}

TEST_F(OtherTab, TheWorkbookSwitchIsTheShellsAndDefaultsLeaveItAlone) {
    const DialogUser page = Open(kOtherTab);
    // Compared with itself later, so the test holds whichever way the switch is stored.
    const bool stored = page.IsChecked(IDC_EXCEL_JOB);
    EXPECT_FALSE(page.IsEnabled(IDC_EXCEL_JOB));
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(page.IsChecked(IDC_EXCEL_JOB), stored);
}

TEST_F(OtherTab, ShowsTheVersionsAndChangesNothing) {
    const DialogUser page = Open(kOtherTab);
    Within([&] { page.Click(IDC_VERSION_INFO); },
           [](DialogUser popup) {
               EXPECT_THAT(popup.Text(IDC_VERSION_LIST), HasSubstr(L"Core\t: 2.06.30-0.12\r\nSub-module\t: 1.0.0\r\n"));
               EXPECT_THAT(popup.Text(IDC_VERSION_DRIVER), testing::StartsWith(L"Version "));
               EXPECT_EQ(popup.Text(IDC_VERSION_DRIVER_NAME), L"Orbelis Tarvos C650");
               EXPECT_EQ(popup.Text(IDC_VERSION_OK), L"Close") << "the popup's own text of its button";
               popup.Click(IDC_VERSION_OK);
           });
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(OtherTabWithoutNotification, ClosesTheGapOfTheAddress) {
    const DialogUser page = Open(kOtherTab);
    EXPECT_FALSE(page.IsShown(IDC_EMAIL_NOTIFY) || page.IsShown(IDC_EMAIL_ADDRESS));
    RECT email, signIn;
    // A hidden window keeps its rectangle, so the hidden switch still marks where the gap would
    // be. Equal tops mean that the sign-in control has moved up into it.
    GetWindowRect(GetDlgItem(page.Window(), IDC_EMAIL_NOTIFY), &email);
    GetWindowRect(GetDlgItem(page.Window(), IDC_DEVICE_SIGN_IN), &signIn);
    EXPECT_EQ(signIn.top, email.top);
    ASSERT_TRUE(Press(PSBTN_OK));
}

}  // namespace
}  // namespace orbelis::test
