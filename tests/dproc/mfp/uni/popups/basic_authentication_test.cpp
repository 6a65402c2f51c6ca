// The Basic page's authentication button: on which models and pages it can be pressed, and the popup that it opens
// for the way the device authenticates its users.
#include "common/device/control_info.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "common/records/user_auth.h"
#include "common/stores/user_auth_store.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/user_authentication.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"

extern "C" INT_PTR CALLBACK Prc_DocPaper1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::test {
namespace {

constexpr int kMiddleServerUserName = 5500;

class BasicAuthentication : public testing::Test {
protected:
    // The starting point is a device that authenticates by the general server and a registered
    // user; tests that need another method select it over this one.
    BasicAuthentication() {
        Select("DevUserAuthentication", "DevUserAuthentic_GeneralSV");
        sheet_.settings.nUserType = kUserRegistered;
    }

    // The page is made from the model and the sheet as they stand, so tests make their changes
    // before this call.
    DialogUser Open() { return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_BASIC, Prc_DocPaper1Proc)); }

    void Select(std::string_view option, std::string_view value) {
        const DeviceOptionList& options = *model_->pDeviceOptions;
        // An option's position in the model's list is also its index in OptionIndex, and what is
        // stored there is the value's nValue, not its place among the values. Both names must
        // exist in the model: value() throws for an unknown option, and the found value is
        // dereferenced directly.
        const int position = FindDeviceOption(options, option).value();
        sheet_.block.devOption.OptionIndex[position] = FindOption(options[position].pValues, value)->nValue;
    }

    // Pressing the button and the popup that it opens; whether the page then counts as changed.
    bool PressAndRun(const std::function<void(DialogUser)>& script) {
        const DialogUser page = Open();
        EXPECT_TRUE(page.IsShown(IDC_AUTHENTICATION) && page.IsEnabled(IDC_AUTHENTICATION));
        // The script has to close the popup itself, with OK or Cancel. The comma drops the result
        // of Click and gives the lambda a plain 0 to return.
        InPopup([&] { return page.Click(IDC_AUTHENTICATION), 0; }, script);
        // Read while the page is still open, since page is destroyed only after the result has
        // been taken.
        return sheet_.IsApplyEnabled();
    }

    ModelCapabilities& Capabilities() { return *model_->pCapabilities; }

    // The order of these members matters: the sheet is built from the printer's handle, and
    // destruction runs the other way, so the sheet goes before the printer and the model last.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    MessageBoxes boxes_;
};

// Either capability alone is enough to show the button. The stop button stays hidden in all three
// cases.
TEST_F(BasicAuthentication, IsOfferedWhereTheModelNamesItsUsersOrTheirAccounts) {
    struct Case {
        bool users, accounts, shown;
    };
    for (const auto& [users, accounts, shown] :
         {Case{true, false, true}, Case{false, true, true}, {false, false, false}}) {
        Capabilities().bUserAuthentication = users;
        Capabilities().bAccountTrackSetting = accounts;
        const DialogUser page = Open();
        EXPECT_EQ(page.IsShown(IDC_AUTHENTICATION), shown) << users << accounts;
        EXPECT_FALSE(page.IsShown(IDC_AUTHENTICATION_STOP));
    }
}

// A job that the driver's own page spools as a metafile takes who prints from the printer's settings; the plug-in's
// pages leave the choice to the user.
TEST_F(BasicAuthentication, IsDisabledOnlyOnTheOwnPageOfAMetafileSpoolerThatAuthenticates) {
    sheet_.block.devOption.EMFSpool = 1;
    // Each pair turns on one of the two methods and turns the other off, which shows that either
    // alone disables the button on the driver's own page.
    for (const auto& [authentication, accounts] : {std::pair("DevUserAuthentic_Engin", "DevAccountTrack_Dis"),
                                                   std::pair("DevUserAuthentic_Dis", "DevAccountTrack_Ena")}) {
        Select("DevUserAuthentication", authentication);
        Select("DevAccountTrack", accounts);
        // The driver's own page has no records of the plug-in, and takes the printer's defaults.
        model_->DevOptionDefault = sheet_.block.devOption;
        for (const bool ownPage : {false, true}) {
            // A marker of 0 makes this the driver's own page; with 1 the block counts as the
            // plug-in's, and the button stays enabled in spite of EMFSpool.
            sheet_.block.marker = ownPage ? 0 : 1;
            const DialogUser page = Open();
            EXPECT_TRUE(page.IsShown(IDC_AUTHENTICATION));
            EXPECT_EQ(page.IsEnabled(IDC_AUTHENTICATION), !ownPage) << authentication << " " << accounts;
        }
    }
}

TEST_F(BasicAuthentication, OpensTheUserAuthenticationAndOkChangesThePage) {
    // The cancelled run comes first: both runs share sheet_, so a change already made by OK could
    // still keep Apply enabled.
    EXPECT_FALSE(PressAndRun([](DialogUser popup) {
        EXPECT_TRUE(popup.IsShown(IDC_AUTH_PASSWORD));
        popup.Click(IDCANCEL);
    }));
    EXPECT_TRUE(PressAndRun([](DialogUser popup) {
        popup.Type(IDC_AUTH_USER_NAME, L"ann");
        popup.Type(IDC_AUTH_PASSWORD, L"pw");
        popup.Click(IDOK);
    }));
    EXPECT_STREQ(sheet_.settings.szUserName, L"ann");
}

TEST_F(BasicAuthentication, OpensTheMiddleServerWhereItAuthenticates) {
    Capabilities().bInterimAuthenticSetting = true;
    DeviceOptionEntry& method =
        (*model_->pDeviceOptions)[FindDeviceOption(*model_->pDeviceOptions, "DevUserAuthentication").value()];
    // The new value takes the next number, the size of the list before it grows: after values 0 to
    // 2 it would be 3. The reference stays valid, because the entry's own list grows and not the
    // list of options.
    method.pValues.push_back(
        {.szKeyword = "DevUserAuthentic_InterSV", .nValue = static_cast<int>(method.pValues.size())});
    // The model's options have just changed, so the constraint engine is built anew before the new
    // value is selected.
    RebuildConstraintEngine();
    Select("DevUserAuthentication", "DevUserAuthentic_InterSV");
    MiddleServerSettings server{.serverName = "door", .itemCount = 1, .tail = "end"};
    // One required text item of 1 to 20 characters, which "ann" satisfies; itemCount above has to
    // agree with the number of items here.
    server.items = {{.name = "User",
                     .key = "UsrName",
                     .role = kInterimRoleUserName,
                     .requirement = kRequired,
                     .kind = static_cast<uint8_t>(ItemKind::Text),
                     .inputKind = kPlainInput,
                     .characterClass = kPrintable,
                     .minLength = 1,
                     .maxLength = 20}};
    // The middle server has a user type of its own, apart from the nUserType that the fixture
    // sets.
    sheet_.settings.nMiddleServerUserType = kUserRegistered;
    // Asserted, since the popup depends on this stored description and the rest of the test would
    // mean nothing without it.
    ASSERT_TRUE(WriteControlInfo(printer_.Handle(), 7, server));
    kRenewalFlag.Write(printer_.Handle(), 7);

    EXPECT_TRUE(PressAndRun([](DialogUser popup) {
        // The description has no password item, so a missing password field shows that this is the
        // middle server's popup and not the one of the test above.
        EXPECT_FALSE(popup.IsShown(IDC_AUTH_PASSWORD));
        popup.Type(kMiddleServerUserName, L"ann");
        popup.Click(IDOK);
    }));
}

}  // namespace
}  // namespace orbelis::test
