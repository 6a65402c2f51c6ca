// The Initialize page, which only a host that knows its name adds.
#include "dproc/mfp/uni/tabs/initialize_page.h"

#include <windowsx.h>

#include "base/encoding.h"
#include "base/text.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/ui_library.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/initialize.h"
#include "resources/dialogs/sender_settings.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Open is left to each test, so that capabilities of model_ and fields of sheet_.settings can be
// set before the page comes up.
class InitializePage : public testing::Test {
protected:
    DialogUser Open() {
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_INITIALIZE, Prc_DocInitializeProc));
    }

    // Declared before sheet_, so the model is attached before the sheet is made and is destroyed
    // after it.
    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    TestSheet sheet_;
    MessageBoxes boxes_;
};

TEST_F(InitializePage, TakesAnAccountCodeByItsLeadingDigitsWhenLeft) {
    // Without department management the page shows the code's edit field and hides the settings
    // button.
    model_->pCapabilities->bMultiDepartmentMng = false;
    sheet_.settings.bAccountTrackSet = 1;
    const DialogUser page = Open();
    ASSERT_TRUE(page.IsShown(IDC_INIT_ACCOUNT_CODE));
    EXPECT_FALSE(page.IsShown(IDC_INIT_ACCOUNT_SETTINGS));
    // The leading digits must give 2 to 9999: 0001 and 0000 fall below, a123 has none. 12 is
    // refused although 12ab passes below with the same digits, so the number alone does not
    // decide.
    for (const wchar_t* refused : {L"0001", L"0000", L"12", L"a123"}) {
        page.Type(IDC_INIT_ACCOUNT_CODE, refused);
        EXPECT_FALSE(sheet_.LeavePage()) << refused;
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"0002 to 9999"))) << refused;
        EXPECT_EQ(page.FocusedControl(), IDC_INIT_ACCOUNT_CODE);
    }
    // Both ends of the range pass, and so does an empty field. The text is stored as typed: 12ab
    // keeps its letters.
    for (const wchar_t* accepted : {L"0002", L"9999", L"12ab", L""}) {
        page.Type(IDC_INIT_ACCOUNT_CODE, accepted);
        EXPECT_TRUE(sheet_.LeavePage()) << accepted;
        EXPECT_EQ(FromAnsi(TextOf(sheet_.settings.szAccessNumber)), accepted);
    }
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(InitializePage, TheAddressButtonIsTheModelsTextOfItsKey) {
    const std::wstring& text = model_->texts.dialogs["Property_13"]["EmailNotificationSetting"];
    // An empty model text would match a button without a caption, and the comparison would prove
    // nothing.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Open().Text(IDC_INIT_EMAIL_SETTINGS), text);
}

TEST_F(InitializePage, DefaultsLeaveApplyOff) {
    sheet_.settings.bUserAuthSet = 1;
    sheet_.settings.bEmailNotify = 1;
    const DialogUser page = Open();
    ASSERT_TRUE(page.IsChecked(IDC_INIT_USER_AUTHENTICATION));
    EXPECT_TRUE(page.IsEnabled(IDC_INIT_USER_SETTINGS));
    page.Click(IDC_DEFAULTS);
    // The joined condition is false only when the box is unchecked and its settings button
    // disabled as well.
    EXPECT_FALSE(page.IsChecked(IDC_INIT_USER_AUTHENTICATION) || page.IsEnabled(IDC_INIT_USER_SETTINGS));
    EXPECT_EQ(sheet_.settings.bUserAuthSet, 0);
    EXPECT_FALSE(sheet_.IsApplyEnabled());
}

TEST_F(InitializePage, APopupThatEndsWithOkIsAChange) {
    sheet_.settings.bAccountTrackSet = 1;
    const DialogUser page = Open();
    // Opening the page must not count as a change, or the last check would pass without the popup.
    ASSERT_FALSE(sheet_.IsApplyEnabled());
    InPopup([&] { return page.Click(IDC_INIT_ACCOUNT_SETTINGS), 0; },
            [](DialogUser popup) {
                popup.Type(IDC_SENDER_ACCOUNT_NAME, L"Sales");
                popup.Click(IDOK);
            });
    EXPECT_STREQ(sheet_.settings.szDepartmentName, L"Sales");
    EXPECT_TRUE(sheet_.IsApplyEnabled());
}

// The favourites list of this page opens at a click alone, where those of the other pages take the keyboard's
// extended interface.
TEST_F(InitializePage, ItsListsKeepThePlainKeyboardInterface) {
    const DialogUser page = Open();
    const HWND favourites = GetDlgItem(page.Window(), IDC_EASYSET);
    // A message sent to a null window returns 0, which the check below would take for the plain
    // interface.
    ASSERT_NE(favourites, nullptr);
    EXPECT_FALSE(ComboBox_GetExtendedUI(favourites));
}

// The preset pane of every page: a document's own sheet stores no presets of a printer that another machine shares,
// where the printer's defaults may.
TEST_F(InitializePage, ADocumentsSheetStoresNoPresetsOfAnotherMachinesPrinter) {
    const DialogUser page = Open();
    page.Click(IDC_INIT_USER_AUTHENTICATION);  // the settings are no preset's
    ASSERT_TRUE(page.IsEnabled(IDC_SAVE_EASYSET) && page.IsEnabled(IDC_EDIT_EASYSET));
    ui::GetHostEnvironment(sheet_.Context()).connection = true;
    // The flag is written straight into the environment, so the page has to be told to work out
    // its controls again.
    ui::Dialog::Of(page.Window())->Update();
    EXPECT_TRUE(page.IsEnabled(IDC_SAVE_EASYSET) && page.IsEnabled(IDC_EDIT_EASYSET)) << "the printer's defaults";
    // The connection stays set, so the cleared flag is the one difference from the check above.
    sheet_.params.dwFlags &= ~DM_USER_DEFAULT;
    ui::Dialog::Of(page.Window())->Update();
    // Checked one by one, because a negated && would pass with just one button disabled.
    EXPECT_FALSE(page.IsEnabled(IDC_SAVE_EASYSET));
    EXPECT_FALSE(page.IsEnabled(IDC_EDIT_EASYSET));
}

}  // namespace
}  // namespace orbelis::test
