// The user authentication popup, opened through its export as the plug-in opens it when a job starts and from a
// page, and the authentication server popup that it opens.
#include "dproc/mfp/uni/popups/user_authentication.h"

#include <commctrl.h>

#include <cstring>

#include "base/owner.h"
#include "common/cipher/text_cipher.h"
#include "common/device/device_records.h"
#include "common/device/oapi_com.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_link.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/frame/job_time_host.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/authentication_server.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "platform/security.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_authentication.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

// The static local loads the library at the first call and gives the same handle to later ones.
// Nothing here frees it, so the functions looked up in it stay callable from one test to the next.
HMODULE UiLibrary() {
    static const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    return library;
}

// Sets a device option by name. The option's position in the model's list is also its index into
// OptionIndex, and what is stored there is the value's number, not its position among the option's
// values. Both names must exist in the model, since the results of the two searches are used
// directly.
void Select(const ModelContext& model, DevOption& options, std::string_view option, std::string_view value) {
    const int position = FindDeviceOption(*model.pDeviceOptions, option).value();
    options.OptionIndex[position] = FindOption((*model.pDeviceOptions)[position].pValues, value)->nValue;
}

// A device session, given to the sheet, whose authentication capability names the record's servers. The caller
// deletes it.
OAPICom* GiveDeviceServers(SheetState& state, const DeviceAuthCapabilityRecord& record) {
    OAPICom* com = CreateOAPICom();
    OAPIAuthCapability capability{};
    ConvertAuthCapabilityRecord(capability, record);
    // The session keeps its capability as plain bytes, so the record is first converted to the
    // layout used there and then copied whole. The flag set next marks it as already fetched,
    // which lets a test give server names without a device to ask.
    std::memcpy(com->capability, &capability, sizeof capability);
    com->capabilityCached = 1;
    state.oapiCom = com;
    return com;
}

// The text is copied into a string of its own within the same expression, while what GetPassword
// returned is still alive, so the caller may keep the result.
std::wstring PasswordOf(HANDLE printer, const SecretText<162>& field) {
    return std::wstring(TextCipher(printer).GetPassword(field).View());
}

// Opens the authentication server popup from the authentication popup, and leaves it by `button`.
void ChooseServer(DialogUser user, int server, int button) {
    // A fatal assertion leaves the function it stands in and nothing more, which is why this
    // helper returns void. After a failure here the calling script goes on with its own next step.
    ASSERT_TRUE(user.IsEnabled(IDC_AUTH_SERVER_SETTINGS));
    InPopup(
        [&] {
            // SendMessageW returns when the command has been handled, which for a modal popup is
            // after it has closed. The call therefore lasts as long as the inner popup, as InPopup
            // needs of an opener. The popup's own result is not passed on this way, hence the
            // constant 0.
            SendMessageW(user.Window(), WM_COMMAND, IDC_AUTH_SERVER_SETTINGS, 0);
            return INT_PTR{0};
        },
        [&](DialogUser popup) {
            popup.Choose(IDC_AUTH_SERVER, server);
            popup.Click(button);
        });
}

// A job of the sample printer, as the plug-in hands it over when the device asks who prints it.
class JobTimeAuthentication : public testing::Test {
protected:
    // The device itself authenticates and departments are tracked, so the fields for the user and
    // for the department are both in use. Both passwords start out stored: an empty edit then
    // shows that the popup asks anew, and not that there was nothing to show.
    JobTimeAuthentication() {
        Select(*model_, options_, "DevUserAuthentication", "DevUserAuthentic_Engin");
        Select(*model_, options_, "DevAccountTrack", "DevAccountTrack_Ena");
        settings_.nUserType = kUserRegistered;
        CopyText(settings_.szUserName, L"ada");
        TextCipher(printer_.Handle()).SetPassword(settings_.UserPassword, L"stored");
        TextCipher(printer_.Handle()).SetPassword(settings_.DepartmentPassword, L"kept");
    }

    // Calls the popup through the library's export, with the type taken from its declaration so
    // that the arguments are checked against it. The argument block points at the fixture's
    // records and at a local handle, which is enough because the popup has closed before this
    // returns. Without a session in com the popup has no device conversation, and its Verify
    // button is off.
    INT_PTR Run(const std::function<void(DialogUser)>& script, void* com = nullptr) {
        const auto popup = FindExport<decltype(Popup_UserAuthenticDlg)>(UiLibrary(), "Popup_UserAuthenticDlg");
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings_, &options_, &handle, com};
        return InPopup([&] { return popup(&arguments); }, script);
    }

    // The order of these members matters: they are initialized as they are declared, and settings_
    // and options_ copy their defaults out of model_. The printer must also exist before the
    // constructor's body enciphers passwords with its handle.
    AttachedModel model_{kDriverModel};
    TestPrinter printer_;
    DocDMode settings_ = model_->DocDModeDefault;
    DevOption options_ = model_->DevOptionDefault;
    MessageBoxes boxes_;
};

TEST_F(JobTimeAuthentication, AsksThePasswordsAnewAndKeepsWhatIsEnteredEnciphered) {
    const INT_PTR result = Run([&](DialogUser user) {
        EXPECT_TRUE(ui::WindowText(user.Window()).starts_with(DriverNameOf(printer_.Handle()) + L" "));
        EXPECT_TRUE(user.IsChecked(IDC_AUTH_REGISTERED_USER));
        EXPECT_EQ(user.Text(IDC_AUTH_USER_NAME), L"ada");
        EXPECT_EQ(user.Text(IDC_AUTH_PASSWORD), L"") << "asked at every job";
        EXPECT_EQ(user.Text(IDC_AUTH_DEPARTMENT_PASSWORD), L"");
        EXPECT_FALSE(user.IsEnabled(IDC_AUTH_VERIFY)) << "nobody has asked the device yet";
        // The letters outside ASCII check that names and passwords come through the edit and the
        // cipher unchanged.
        user.Type(IDC_AUTH_USER_NAME, L"j\u00FCrgen");
        user.Type(IDC_AUTH_PASSWORD, L"s\u00E9same");
        user.Type(IDC_AUTH_DEPARTMENT, L"Sales");
        user.Type(IDC_AUTH_DEPARTMENT_PASSWORD, L"4711");
        Photograph(user, L"user-authentication");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_STREQ(settings_.szUserName, L"j\u00FCrgen");
    EXPECT_STREQ(settings_.szDepartmentName, L"Sales");
    EXPECT_EQ(PasswordOf(printer_.Handle(), settings_.UserPassword), L"s\u00E9same");
    EXPECT_EQ(PasswordOf(printer_.Handle(), settings_.DepartmentPassword), L"4711");
    // The whole record is searched, so a readable copy of the password in some other field would
    // be found as well.
    EXPECT_FALSE(HoldsText(AsChars(BytesOfRecord(settings_)), L"4711"));
    EXPECT_EQ(kAuthType.Read(printer_.Handle()), 3u) << "the device authenticates";

    // An OK without typing takes the empty passwords that the popup showed.
    EXPECT_EQ(Run([](DialogUser user) { user.Click(IDOK); }), IDOK);
    EXPECT_EQ(PasswordOf(printer_.Handle(), settings_.UserPassword), L"");
}

TEST_F(JobTimeAuthentication, CancelPutsEveryByteBack) {
    const DocDMode before = settings_;
    EXPECT_EQ(Run([](DialogUser user) {
                  // The script changes a password, a department and the user type, so putting back
                  // one kind of field would not be enough. The user name is disabled once the
                  // public user is chosen.
                  user.Type(IDC_AUTH_PASSWORD, L"new");
                  user.Type(IDC_AUTH_DEPARTMENT, L"Other");
                  user.Click(IDC_AUTH_PUBLIC_USER);
                  EXPECT_FALSE(user.IsEnabled(IDC_AUTH_USER_NAME));
                  user.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(JobTimeAuthentication, ADeviceThatRefusesPublicUsersOpensOnTheRegisteredUser) {
    Select(*model_, options_, "DevPublicUser", "DevPublicUserAccess_NG");
    Select(*model_, options_, "DevAccountTrack", "DevAccountTrack_Dis");
    // The record asks for the very user whom the device refuses, so the popup cannot simply show
    // what is stored: it has to check the other button. OK then writes that choice back, and the
    // public user in the record becomes the registered one.
    settings_.nUserType = kUserPublic;
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsChecked(IDC_AUTH_REGISTERED_USER));
        EXPECT_FALSE(user.IsEnabled(IDC_AUTH_PUBLIC_USER));
        EXPECT_TRUE(user.IsEnabled(IDC_AUTH_USER_NAME));
        EXPECT_FALSE(user.IsEnabled(IDC_AUTH_DEPARTMENT));
        user.Type(IDC_AUTH_PASSWORD, L"pw");
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nUserType, kUserRegistered);
}

TEST_F(JobTimeAuthentication, VerifyTellsHowTheDeviceAnsweredAndKeepsThePopup) {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "Device", "None");
    // The device holds its accounts in UTF-8, where the u umlaut is the two bytes C3 BC and the e
    // acute is C3 A9. The script types the same letters as single UTF-16 units, U+00FC and U+00E9,
    // so the login is accepted only if the text is converted on its way.
    scenario.accounts = {{.user = "j\xC3\xBCrgen", .password = "s\xC3\xA9same"}};
    SimulatedWebDevice device(93, scenario);
    // The popup finds the simulated device by the address in the job's options, so the record is
    // told that its address is a stored one and is given that of the running device.
    options_.CustomAcquisition = kAddressStored;
    std::ranges::copy(device.Address(), options_.IPAddress);
    Select(*model_, options_, "DevAccountTrack", "DevAccountTrack_Dis");

    // The job's conversation, as the capability check leaves it.
    const auto create = FindExport<decltype(OAPICom_Create)>(UiLibrary(), "OAPICom_Create");
    // The session is created and deleted by exports of the same library, so its memory is released
    // by the module that allocated it.
    const auto remove = FindExport<decltype(OAPICom_Delete)>(UiLibrary(), "OAPICom_Delete");
    auto* com = static_cast<OAPICom*>(create());
    // Both answers count as fetched, and their bytes are filled in right below, before the popup
    // opens. With such a session the Verify button is enabled, which it is not in a run without
    // one.
    com->configurationCached = com->capabilityCached = 1;
    std::memcpy(com->configuration, &scenario.configuration, sizeof scenario.configuration);
    std::memcpy(com->capability, &scenario.capability, sizeof scenario.capability);

    std::vector<std::wstring> told;
    Run(
        [&](DialogUser user) {
            ASSERT_TRUE(user.IsEnabled(IDC_AUTH_VERIFY));
            user.Type(IDC_AUTH_USER_NAME, L"j\u00FCrgen");
            user.Type(IDC_AUTH_PASSWORD, L"wrong");
            // The first attempt uses a wrong password and the second the right one. Their messages
            // are collected together afterwards, so told[0] is the refusal and told[1] the
            // acceptance.
            user.Click(IDC_AUTH_VERIFY);
            user.Type(IDC_AUTH_PASSWORD, L"s\u00E9same");
            user.Click(IDC_AUTH_VERIFY);
            told = boxes_.Take();
            EXPECT_TRUE(IsWindowVisible(user.Window()));
            user.Click(IDCANCEL);
        },
        com);
    // Done once the popup has closed, since it was given this session, and ahead of the fatal
    // assertion below, which could otherwise leave the test with the session still allocated.
    remove(com);
    ASSERT_EQ(told.size(), 2u) << testing::PrintToString(device.Journal());
    EXPECT_EQ(told[1], L"The printer has accepted the user.");
    EXPECT_NE(told[0], told[1]) << "the refused login";
    // Two clicks make two logins, so neither is answered from an earlier result, and no access is
    // left open on the device after them, not even by the accepted one.
    EXPECT_EQ(device.Journal("OAPILogin").size(), 2u);
    EXPECT_THAT(device.OpenAccesses(), testing::IsEmpty());
}

TEST_F(JobTimeAuthentication, TheLabelsAreTheModelsTextsOfTheirKeys) {
    // The button that opens the server popup is of use when a server authenticates the user, so
    // the fixture's choice, the device itself, is replaced here.
    Select(*model_, options_, "DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_AuthenticationSetting",
                         {{IDC_AUTH_USER_GROUP, "UserAuthentication_M"},
                          {IDC_AUTH_REGISTERED_USER, "RecipientUser"},
                          {IDC_AUTH_USER_NAME_LABEL, "RecipientUserName"},
                          {IDC_AUTH_PASSWORD_LABEL, "RecipientPassword"},
                          {IDC_AUTH_SERVER_SETTINGS, "AuthenticationSVSetting"},
                          {IDC_AUTH_ACCOUNT_GROUP, "AccountTrack_M"},
                          {IDC_AUTH_VERIFY, "Verify"}});
        // The inner popup runs inside the script of the outer one: InPopup sends the button's
        // command, and the inner script reads its labels and cancels it. Only then does the outer
        // script go on to its own Cancel.
        InPopup(
            [&] {
                SendMessageW(user.Window(), WM_COMMAND, IDC_AUTH_SERVER_SETTINGS, 0);
                return INT_PTR{0};
            },
            [](DialogUser popup) {
                ExpectModelTexts(popup, "Dlg_AuthenticationSVSetting", {{IDC_AUTH_SERVER_LABEL, "ServerSetting"}});
                popup.Click(IDCANCEL);
            });
        user.Click(IDCANCEL);
    });
}

TEST_F(JobTimeAuthentication, TheServerChosenInItsPopupGoesWithTheJobAndCancelTakesItBack) {
    Select(*model_, options_, "DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    settings_.nAuthServer = 1;
    // Makes a script that takes server 5 with OK in the inner popup and then leaves the outer one
    // by the given button. The choice has thus been accepted once before the outer popup is
    // cancelled, and that Cancel has to bring the 1 back. The run with Cancel comes first, so the
    // second run starts from 1 again.
    const auto chooseServer = [](int button) {
        return [button](DialogUser user) {
            ChooseServer(user, 5, IDOK);
            user.Click(button);
        };
    };
    EXPECT_EQ(Run(chooseServer(IDCANCEL)), IDCANCEL);
    EXPECT_EQ(settings_.nAuthServer, 1);
    EXPECT_EQ(Run(chooseServer(IDOK)), IDOK);
    EXPECT_EQ(settings_.nAuthServer, 5);
}

// Opened on a job's records, the server popup asks no rule, neither when it opens nor when the server changes;
// Cancel gives the records back and OK keeps the chosen server.
TEST(JobTimeAuthenticationServer, AsksNoRuleAndCancelPutsTheJobsRecordBack) {
    AttachedModel model{kDriverModel, ui::kUiLibrary};
    TestPrinter printer;
    ScriptedChecker& checker = ScriptedChecker::Install(*model);
    // A verdict of Forbidden makes a rule asked by mistake more likely to show: it could disturb
    // the choice of server 5, besides appearing in the checker's passes.
    checker.result = ui::CheckResult::Forbidden;
    DocDMode settings = model->DocDModeDefault;
    DevOption options = model->DevOptionDefault;
    Select(*model, options, "DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    settings.nUserType = kUserRegistered;
    settings.nAuthServer = 1;
    HANDLE handle = printer.Handle();
    const UserSettingPopupArgs arguments{&settings, &options, &handle, nullptr};
    const auto run = [&](int button) {
        return InPopup(
            [&] {
                // Opens the server popup on the job's records without the authentication popup
                // around it. The inner function captures nothing, so the dialog gets its data
                // through the parameter that RunJobTimePopup hands over.
                return ui::RunJobTimePopup(arguments, nullptr, [](LPARAM parameter) {
                    return MyDialogBox(GetDialogResourceModule(), nullptr, IDD_AUTHENTICATION_SERVER,
                                       ui::AuthenticationSVSettingDlgProc, parameter);
                });
            },
            [&](DialogUser user) {
                user.Choose(IDC_AUTH_SERVER, 5);
                user.Click(button);
            });
    };
    const DocDMode before = settings;
    EXPECT_EQ(run(IDCANCEL), IDCANCEL);
    // The full comparison covers fields that the script did not name, so Cancel may not leave a
    // side effect of the change behind.
    EXPECT_TRUE(AreSame(settings, before));
    EXPECT_EQ(run(IDOK), IDOK);
    EXPECT_EQ(settings.nAuthServer, 5);
    EXPECT_THAT(checker.passes, testing::IsEmpty());
}

// In a sheet, with the model's capabilities at hand.
class AuthenticationPage : public testing::Test {
protected:
    // The starting point is a registered user whom a server authenticates, the case in which the
    // server popup keeps a chosen server. Tests that need another method or user set it themselves
    // before they open a popup.
    AuthenticationPage() {
        Select(*model_, sheet_.block.devOption, "DevUserAuthentication", "DevUserAuthentic_GeneralSV");
        sheet_.settings.nUserType = kUserRegistered;
    }

    // Takes the launcher as an argument because this fixture opens two popups, the one for
    // authentication and the one for the server. Both are called with no parent window and the
    // sheet's context.
    template <class Launcher>
    INT_PTR Run(Launcher launcher, const std::function<void(DialogUser)>& script) {
        return InPopup([&] { return launcher(nullptr, sheet_.Context()); }, script);
    }

    ModelCapabilities& Capabilities() { return *model_->pCapabilities; }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    // The sheet is built with the printer's handle, so the printer is declared before it. The
    // reference that follows names the sheet's own record: what a test writes to settings_ is what
    // the popup reads, and what OK stores is seen there at once.
    TestSheet sheet_{printer_.Handle()};
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

// Where the administrator fixed the user's name and password, a job's start shows them and takes them unchanged;
// also when the job named the public user and the popup is switched to the registered one, who cannot type them.
TEST_F(AuthenticationPage, FixedCredentialsAreShownAtAJobsStartAndKept) {
    Capabilities().bFixUserNamePassword = true;
    // The fixed credentials apply to a method of authentication, here the general server that the
    // fixture has selected. The model says that they can be fixed; the two flags in the device
    // options, set below, say that the name and the password are.
    Capabilities().wFixUserNamePasswordTargetAuth = kTargetAuthGeneralServer;
    DevOption& options = sheet_.block.devOption;
    options.ChkFixUserName = options.ChkFixPassword = 1;
    for (const uint8_t userType : {kUserRegistered, kUserPublic}) {
        SCOPED_TRACE(int{userType});
        // The user type, name and password are written anew for each round, as the OK of the first
        // one has stored into the same record.
        settings_.nUserType = userType;
        CopyText(settings_.szUserName, L"kiosk");
        TextCipher(printer_.Handle()).SetPassword(settings_.UserPassword, L"fixed");
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings_, &options, &handle, nullptr};
        EXPECT_EQ(InPopup([&] { return ui::RunUserAuthenticAtJobStart(&arguments, 5); },
                          [&](DialogUser user) {
                              // While the public user is checked there is no mark to show, because
                              // the name and password do not apply. They appear once the script
                              // switches to the registered user.
                              if (userType == kUserPublic) {
                                  EXPECT_FALSE(user.IsShown(IDC_AUTH_FIXED_NAME_STOP) ||
                                               user.IsShown(IDC_AUTH_FIXED_PASSWORD_STOP));
                                  user.Click(IDC_AUTH_REGISTERED_USER);
                              }
                              // Unlike a password that the user can type, which a job's start
                              // shows empty, the fixed one is filled in: its edit is disabled, so
                              // an empty one could not be completed.
                              EXPECT_EQ(user.Text(IDC_AUTH_PASSWORD), L"fixed");
                              EXPECT_FALSE(user.IsEnabled(IDC_AUTH_USER_NAME) || user.IsEnabled(IDC_AUTH_PASSWORD));
                              EXPECT_TRUE(user.IsShown(IDC_AUTH_FIXED_NAME_STOP) &&
                                          user.IsShown(IDC_AUTH_FIXED_PASSWORD_STOP));
                              if (userType == kUserRegistered) Photograph(user, L"user-authentication-fixed");
                              user.Click(IDOK);
                          }),
                  IDOK);
        EXPECT_EQ(settings_.nUserType, kUserRegistered);
        EXPECT_STREQ(settings_.szUserName, L"kiosk");
        EXPECT_EQ(PasswordOf(printer_.Handle(), settings_.UserPassword), L"fixed");
    }
}

// Under simple authentication the Windows account's name is shown, and the stored name stays as it was.
TEST_F(AuthenticationPage, SimpleAuthenticationShowsTheLogonNameAndKeepsTheStoredOne) {
    Capabilities().bSimpleAuthentication = true;
    DeviceOptionList& list = *model_->pDeviceOptions;
    // Adds the option at the end of the model's list. The size is read before the entry is added,
    // so it equals the new entry's position: in a list of 40 it becomes number 40, and the count
    // set below becomes 41. Its single value has the number 0, which is what OptionIndex then
    // selects.
    list.push_back({{"OpSimpleAuth", std::ssize(list)}});
    list.back().pValues.push_back({"EnaOpSimpleAuth", 0});
    sheet_.block.devOption.OptionCount = static_cast<uint32_t>(list.size());
    sheet_.block.devOption.OptionIndex[list.back().nValue] = 0;
    CopyText(settings_.szUserName, L"stored");
    const std::wstring logon = LogonUserName();
    // With an empty logon name the comparison in the script would also pass on an empty edit, so
    // the test stops here in that case.
    ASSERT_FALSE(logon.empty());
    EXPECT_EQ(Run(ui::OpenUserAuthenticDlg,
                  [&](DialogUser user) {
                      EXPECT_EQ(user.Text(IDC_AUTH_USER_NAME), logon);
                      EXPECT_FALSE(user.IsEnabled(IDC_AUTH_USER_NAME));
                      EXPECT_EQ(user.Text(IDC_AUTH_PASSWORD), L"");
                      user.Click(IDOK);
                  }),
              IDOK);
    EXPECT_STREQ(settings_.szUserName, L"stored");
}

// The passwords take what their rules allow, or else 64 characters.
TEST_F(AuthenticationPage, ThePasswordsTakeTheLengthOfTheirRules) {
    Run(ui::OpenUserAuthenticDlg, [](DialogUser user) {
        for (const int editId : {IDC_AUTH_PASSWORD, IDC_AUTH_DEPARTMENT_PASSWORD}) {
            const TextLimitRule* rule = ui::FindTextLimitRule(editId);
            // FindTextLimitRule returns null for an edit that has no rule, and 64 is then the
            // expected limit.
            EXPECT_EQ(SendDlgItemMessageW(user.Window(), editId, EM_GETLIMITTEXT, 0, 0), rule ? rule->maxLength : 64)
                << editId;
        }
        user.Click(IDCANCEL);
    });
}

// The mark of single sign-on tells at a job's start whether it can be had, as the rules tell on a page.
TEST_F(AuthenticationPage, AtAJobsStartTheSignOnMarkTellsWhetherTheWindowsAccountServes) {
    Capabilities().bSingleSignOn = true;
    const MessageStrTable& tips = model_->texts.ToolChipStr;
    DevOption& options = sheet_.block.devOption;
    // The mark is shown in both cases and its text tells them apart. A server's authentication
    // gives tip 333 alone, while the device's own gives tip 1 and tip 317 on two lines, joined by
    // a carriage return and line feed.
    for (const auto& [authentication, tip] : {std::pair{"DevUserAuthentic_GeneralSV", tips[333]},
                                              std::pair{"DevUserAuthentic_Engin", tips[1] + L"\r\n" + tips[317]}}) {
        SCOPED_TRACE(authentication);
        Select(*model_, options, "DevUserAuthentication", authentication);
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings_, &options, &handle, nullptr};
        InPopup([&] { return ui::RunUserAuthenticAtJobStart(&arguments, 5); },
                [&](DialogUser user) {
                    const ui::StopIconEntry* icon = ui::FindStopIcon(user.Window(), IDC_AUTH_SINGLE_SIGN_ON_STOP);
                    ASSERT_NE(icon, nullptr);
                    EXPECT_TRUE(icon->shown);
                    EXPECT_EQ(icon->text, tip);
                    user.Click(IDCANCEL);
                });
    }
}

// On a job's own records the popup asks no rule, neither when it opens nor at a change, so what the user chooses
// stands; the marks that the rules give on a page it gives itself, such as the one beside the public user of a device
// that refuses public users.
TEST_F(AuthenticationPage, AtAJobsStartNoRuleIsAskedAndThePopupMarksWhatTheDeviceRefuses) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.result = ui::CheckResult::Forbidden;
    DevOption& options = sheet_.block.devOption;
    // Opens the popup on the job's records with a fresh argument block at each call, so the second
    // opening sees the device option that is changed between the two.
    const auto atJobStart = [&](const std::function<void(DialogUser)>& script) {
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings_, &options, &handle, nullptr};
        return InPopup([&] { return ui::RunUserAuthenticAtJobStart(&arguments, 5); }, script);
    };
    EXPECT_EQ(atJobStart([](DialogUser user) {
                  user.Click(IDC_AUTH_PUBLIC_USER);
                  EXPECT_TRUE(user.IsChecked(IDC_AUTH_PUBLIC_USER));
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nUserType, kUserPublic);
    // Checked after the popup has closed, so it covers the opening, the click on the public user
    // and the OK.
    EXPECT_THAT(checker.passes, testing::IsEmpty());

    Select(*model_, options, "DevPublicUser", "DevPublicUserAccess_NG");
    const MessageStrTable& tips = model_->texts.ToolChipStr;
    atJobStart([&](DialogUser user) {
        const ui::StopIconEntry* icon = ui::FindStopIcon(user.Window(), IDC_AUTH_PUBLIC_REFUSED_STOP);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->shown);
        EXPECT_TRUE(user.IsShown(IDC_AUTH_PUBLIC_REFUSED_STOP));
        // The entry's flag and the visible control are checked apart, since one could be right
        // without the other. The text consists of two tips, each on its own line.
        EXPECT_EQ(icon->text, tips[2] + L"\r\n" + tips[339]);
        user.Click(IDCANCEL);
    });
}

TEST_F(AuthenticationPage, WithoutThePublicUserTheNameTakesTheTopRow) {
    Capabilities().bPublicUserAuthentication = false;
    settings_.nUserType = kUserPublic;
    Run(ui::OpenUserAuthenticDlg, [](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_AUTH_PUBLIC_USER) || user.IsShown(IDC_AUTH_REGISTERED_USER));
        // The hidden button still has its rectangle, so its top can serve as the measure for the
        // row that the name has moved up to.
        EXPECT_EQ(ui::GetDlgItemClientRect(user.Window(), IDC_AUTH_USER_NAME).top,
                  ui::GetDlgItemClientRect(user.Window(), IDC_AUTH_PUBLIC_USER).top);
        EXPECT_TRUE(user.IsEnabled(IDC_AUTH_USER_NAME));
        user.Type(IDC_AUTH_PASSWORD, L"pw");
        user.Click(IDOK);
    });
    // With both buttons hidden the user has no way to change the type, so OK itself has to turn
    // the stored public user into the registered one.
    EXPECT_EQ(settings_.nUserType, kUserRegistered);
}

TEST_F(AuthenticationPage, TheServerIsKeptOnlyForARegisteredUserWhomAServerAuthenticates) {
    struct Case {
        uint8_t userType;
        std::string_view authentication;
        int16_t stored;
        int16_t shown;
    };
    // Server 7 is shown as it is stored in the first case alone. A public user, or a device that
    // authenticates by itself, falls back to server 1, and so does a stored 21, since the list
    // without the device itself has 20 entries. In each case OK stores the server that was shown.
    for (const Case& c :
         {Case{kUserRegistered, "DevUserAuthentic_GeneralSV", 7, 7},
          Case{kUserPublic, "DevUserAuthentic_GeneralSV", 7, 1}, Case{kUserRegistered, "DevUserAuthentic_Engin", 7, 1},
          Case{kUserRegistered, "DevUserAuthentic_GeneralSV", 21, 1}}) {
        Select(*model_, sheet_.block.devOption, "DevUserAuthentication", c.authentication);
        settings_.nUserType = c.userType;
        settings_.nAuthServer = c.stored;
        Run(ui::OpenAuthenticationSVDlg, [&](DialogUser user) {
            EXPECT_EQ(user.Chosen(IDC_AUTH_SERVER), c.shown) << c.authentication << " " << int{c.userType};
            user.Click(IDOK);
        });
        EXPECT_EQ(settings_.nAuthServer, c.shown);
    }
}

// A server that the model's list lacks, as a record of another model may bring, is kept for the user whom a server
// authenticates; the list shows none, and OK keeps it and closes.
TEST_F(AuthenticationPage, AServerThatTheListLacksIsKeptAtOk) {
    constexpr int16_t kUnlisted = 7;
    OptionTable& servers = model_->options["ServerSetting"];
    // Server 7 is otherwise in the list, as the test above shows it chosen. Without its entry the
    // list has no selection, which reads as -1, and OK must not write that, or the first server,
    // over the stored number.
    std::erase_if(servers, [](const OptionRecord& server) { return server.nValue == kUnlisted; });
    Select(*model_, sheet_.block.devOption, "DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    settings_.nUserType = kUserRegistered;
    settings_.nAuthServer = kUnlisted;
    EXPECT_EQ(Run(ui::OpenAuthenticationSVDlg,
                  [](DialogUser user) {
                      EXPECT_EQ(user.Chosen(IDC_AUTH_SERVER), -1);
                      user.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(settings_.nAuthServer, kUnlisted);
}

// The server list keeps the keyboard interface of a plain list: the arrow keys choose, F4 opens it.
TEST_F(AuthenticationPage, TheServerListKeepsItsUsualKeyboardInterface) {
    Run(ui::OpenAuthenticationSVDlg, [](DialogUser user) {
        // Under the extended interface of a combo box the down arrow would open the list instead
        // of choosing, and F4 would do nothing.
        EXPECT_FALSE(SendDlgItemMessageW(user.Window(), IDC_AUTH_SERVER, CB_GETEXTENDEDUI, 0, 0));
        user.Click(IDCANCEL);
    });
}

TEST_F(AuthenticationPage, TheDevicesServerNamesRenameTheEntriesAndTheDeviceItselfIsOfferedOnlyWhereChosen) {
    // The count goes far beyond the servers that the record has room for, so the popup must come
    // through with the names that are there and not trust the count.
    DeviceAuthCapabilityRecord record{.serverCount = 60000};  // more than the record holds
    // Server numbers start at 1 and list entries at 0, so server 2 is entry 1 and server 3 is
    // entry 2. A name that the device supplied is shown with a leading asterisk.
    record.servers[0] = {.id = 2, .name = "ldap.example"};
    record.servers[1] = {.id = 3, .name = ""};
    OAPICom* com = GiveDeviceServers(*GetSheetState(sheet_.Context()), record);
    const ScopeExit release([com] { DeleteOAPICom(com); });

    const auto entries = [&] {
        std::vector<std::wstring> shown;
        Run(ui::OpenAuthenticationSVDlg, [&](DialogUser user) { shown = user.Entries(IDC_AUTH_SERVER); });
        return shown;
    };
    const std::vector<std::wstring> plain = entries();
    ASSERT_EQ(plain.size(), 20u) << "no entry for the device itself";
    EXPECT_EQ(plain[1], L"*ldap.example");
    // The first entry was given no name by the device, so its first character is what an entry
    // without the mark begins with.
    EXPECT_EQ(plain[2].front(), plain[0].front()) << "an empty name renames nothing";

    // The popup is opened anew by entries(), so it sees these two settings, and the list grows
    // from 20 entries to 21 for the device itself.
    Capabilities().bUserAuthentic_UseEngine = true;
    Capabilities().nUserAuthentic_UseEngine = 0;
    EXPECT_EQ(entries().size(), 21u);
}

// Carries the wanted window into the enumeration and the tip that was found back out, as the
// callback has a single LPARAM for both.
struct TipSearch {
    HWND tool;
    HWND found = nullptr;
};

// Looks for a visible tooltip window whose first tool belongs to the wanted window. Visibility and
// class are tested before the tooltip message is sent, because its number lies in the range
// private to each window class and could mean something else to another window. The size in info
// must be set for the tooltip to accept it. Returning FALSE ends the enumeration at the first
// match.
BOOL CALLBACK FindShownTip(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TipSearch*>(parameter);
    wchar_t name[64] = {};
    GetClassNameW(window, name, std::size(name));
    TTTOOLINFOW info{.cbSize = sizeof info};
    if (IsWindowVisible(window) && _wcsicmp(name, TOOLTIPS_CLASSW) == 0 &&
        SendMessageW(window, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info)) && info.hwnd == search.tool) {
        search.found = window;
    }
    return search.found == nullptr;
}

// The visible tooltip whose tool is this window; null when there is none.
HWND ShownTipOf(HWND tool) {
    TipSearch search{tool};
    // Only the windows of this thread are searched, so the tip has to belong to the thread that
    // calls, as it does when a popup's script calls this.
    EnumThreadWindows(GetCurrentThreadId(), FindShownTip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A server's name too wide for the open list shows whole in a tip that lies over its entry, past the entry's mark,
// not beside the list.
TEST_F(AuthenticationPage, AServerNameTooWideForTheListShowsWholeOverItsEntry) {
    DeviceAuthCapabilityRecord record{.serverCount = 1};
    record.servers[0] = {.id = 2, .name = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    OAPICom* com = GiveDeviceServers(*GetSheetState(sheet_.Context()), record);
    const ScopeExit release([com] { DeleteOAPICom(com); });

    Run(ui::OpenAuthenticationSVDlg, [](DialogUser user) {
        const HWND combo = GetDlgItem(user.Window(), IDC_AUTH_SERVER);
        constexpr int kNarrowList = 120;
        // The list is made so narrow that 32 wide letters cannot fit in any usual dialog font.
        // Entry 1 is server 2, the one with that name, and it is selected before the list opens.
        SendMessageW(combo, CB_SETDROPPEDWIDTH, kNarrowList, 0);
        SendMessageW(combo, CB_SETCURSEL, 1, 0);
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO info{.cbSize = sizeof info};
        // The open list is a window of its own, not a child that the dialog could look up by
        // number, so its handle is asked of the combo box.
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        const HDC dc = GetDC(info.hwndList);
        // A list box sends this message to its combo box when it is about to be drawn. Sent by
        // hand, it brings up the tip for the selected entry without waiting for a repaint or a
        // mouse move.
        SendMessageW(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(info.hwndList));
        ReleaseDC(info.hwndList, dc);

        const HWND tip = ShownTipOf(combo);
        ASSERT_TRUE(tip);
        RECT box{};
        RECT shown{};
        GetWindowRect(combo, &box);
        GetWindowRect(tip, &shown);
        // The tip starts 18 pixels to the right of the combo box, past the entry's mark. With the
        // box at 100 it may lie from 117 to 119, well short of 220, where the narrow list ends.
        EXPECT_NEAR(shown.left, box.left + 18, 1) << "the tip's border may lie outside the point it is placed at";
        EXPECT_LT(shown.left, box.left + kNarrowList) << "not beside the list";
        SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        user.Click(IDCANCEL);
    });
}

TEST_F(AuthenticationPage, TheExpenseCodePasswordIsKeptEncipheredInItsField) {
    Capabilities().bInterimAuthenticSetting = Capabilities().bTreeDomainName = Capabilities().bExpenseCode =
        Capabilities().bExpenseCodePassword = true;
    DeviceOptionEntry& method =
        (*model_->pDeviceOptions)[FindDeviceOption(*model_->pDeviceOptions, "DevUserAuthentication").value()];
    // Adds a method of authentication that the model's option does not have by itself. Its number
    // is the count of values before the addition, so after four values it is 4, and Select then
    // finds it by its keyword. The reference to the option stays valid because its own values
    // grow, not the list of options.
    method.pValues.push_back(
        {.szKeyword = "DevUserAuthentic_InterSV", .nValue = static_cast<int>(method.pValues.size())});
    Select(*model_, sheet_.block.devOption, "DevUserAuthentication", "DevUserAuthentic_InterSV");

    // The first password fills the limit of 8 characters exactly. The empty one follows in the
    // same record, so it also has to clear what the first round stored.
    for (const std::wstring& typed : {std::wstring(L"8chars!!"), std::wstring()}) {
        EXPECT_EQ(Run(ui::OpenAuthenticationSVDlg,
                      [&](DialogUser user) {
                          EXPECT_EQ(
                              SendDlgItemMessageW(user.Window(), IDC_AUTH_EXPENSE_PASSWORD, EM_GETLIMITTEXT, 0, 0), 8);
                          user.Type(IDC_AUTH_TREE_DOMAIN, L"corp");
                          user.Type(IDC_AUTH_EXPENSE_CODE, L"A-17");
                          user.Type(IDC_AUTH_EXPENSE_PASSWORD, typed);
                          if (!typed.empty()) Photograph(user, L"authentication-server");
                          user.Click(IDOK);
                      }),
                  IDOK);
        const SecretText<146>& stored = settings_.ExpenseCodePassword;
        EXPECT_EQ(TextCipher(printer_.Handle()).GetPassword(stored).View(), typed);
        EXPECT_LE(stored.length, 146) << "the length is that of what the field holds";
        // The stored length is 0 exactly when nothing was typed, so an empty password is kept as
        // no password and not as an enciphered empty text.
        EXPECT_EQ(stored.length == 0, typed.empty());
    }
    EXPECT_STREQ(settings_.szTreeDomainName, L"corp");
    EXPECT_STREQ(settings_.szExpenseCode, L"A-17");
}

TEST_F(AuthenticationPage, TheServerPopupOpensFromTheAuthenticationPopupAndItsCancelKeepsTheRecord) {
    settings_.nAuthServer = 3;
    const DocDMode before = settings_;
    Run(ui::OpenUserAuthenticDlg, [&](DialogUser user) {
        // Server 5 is chosen over the stored 3, but the inner popup is cancelled and then the
        // outer one as well, so the record must match the copy taken before.
        ChooseServer(user, 5, IDCANCEL);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

// Without a Kerberos ticket for the device's realm, as here, single sign-on cannot be chosen.
TEST(AuthenticationSignOn, IsOffWhereNoTicketCanBeHad) {
    const AttachedModel model(kDeviceModel, ui::kUiLibrary);
    const TestPrinter printer(host::kTarvosC650);
    TestSheet sheet(printer.Handle());
    Select(*model, sheet.block.devOption, "DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    // The option is enabled on the device and the record asks for sign-on below, so the missing
    // ticket is what remains to turn it off.
    Select(*model, sheet.block.devOption, "DevSingleSignOn", "DevSSO_Ena");
    OAPICom* com = CreateOAPICom();
    const ScopeExit release([com] { DeleteOAPICom(com); });
    OAPIConfiguration configuration{.realm = "EXAMPLE.COM", .singleSignOnHost = "kdc.example.com"};
    std::memcpy(com->configuration, &configuration, sizeof configuration);
    // Marks the configuration as fetched, so that the realm and host come from the bytes just
    // copied and no device is asked for them.
    com->configurationCached = 1;
    GetSheetState(sheet.Context())->oapiCom = com;
    sheet.settings.nUserType = kUserRegistered;
    sheet.settings.nSingleSignOn = 1;

    const MessageBoxes boxes;
    InPopup([&] { return ui::OpenUserAuthenticDlg(nullptr, sheet.Context()); },
            [](DialogUser user) {
                EXPECT_TRUE(user.IsShown(IDC_AUTH_SINGLE_SIGN_ON));
                // The check box stays visible but is disabled and cleared although the record
                // holds 1. OK stores what is shown, which is why the record ends with 0 and the
                // user is authenticated by name and password.
                EXPECT_FALSE(user.IsEnabled(IDC_AUTH_SINGLE_SIGN_ON) || user.IsChecked(IDC_AUTH_SINGLE_SIGN_ON));
                EXPECT_TRUE(user.IsEnabled(IDC_AUTH_USER_NAME)) << "the user is named instead";
                user.Type(IDC_AUTH_PASSWORD, L"pw");
                user.Click(IDOK);
            });
    EXPECT_EQ(sheet.settings.nSingleSignOn, 0);
}

}  // namespace
}  // namespace orbelis::test
