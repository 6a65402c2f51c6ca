#include <gmock/gmock.h>

#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/device_records.h"
#include "common/device/language_tag.h"
#include "common/device/oapi_com.h"
#include "common/device/open_api_library.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/machine_info.h"
#include "host/open_api/web_device_wire.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis {
namespace {

using test::SimulatedWebDevice;
using test::WebDeviceScenario;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

using Session = UniqueSession;

struct ComDeleter {
    void operator()(OAPICom* com) const { DeleteOAPICom(com); }
};
using Com = std::unique_ptr<OAPICom, ComDeleter>;

WebDeviceScenario AuthenticatingDevice() {
    WebDeviceScenario scenario;
    scenario.configuration.port = 50443;
    scenario.configuration.ssl = 1;
    std::strcpy(scenario.configuration.realm, "EXAMPLE.ORG");
    test::SetCapability(scenario.capability, "Device", "None", false, 7);
    scenario.accounts = {{.user = "j\xC3\xBCrgen", .password = "s\xC3\xA9same"}};
    return scenario;
}

class OpenApiSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "300");
        ASSERT_TRUE(BindOpenApiLibrary());
    }
    void TearDown() override { UnbindOpenApiLibrary(); }
};

TEST_F(OpenApiSessionTest, TakesPortAndSecureFlagFromTheConfigurationAndCachesWhatTheDeviceSaid) {
    SimulatedWebDevice device(61, AuthenticatingDevice());
    const Com com(CreateOAPICom());
    {
        const Session session(OpenOAPISession(6.3, com.get(), device.Address().c_str()));
        ASSERT_TRUE(session);
        EXPECT_EQ(session->port, 50443);
        EXPECT_EQ(session->ssl, 1);
        EXPECT_STREQ(session->realm, "EXAMPLE.ORG");
        ASSERT_EQ(OAPISessionGetAuthCapability(com.get(), *session), 1);
        EXPECT_EQ(GetSessionAuthMethod(*session), 3);
        EXPECT_EQ(GetSessionAccountTrackMode(*session), 1);
    }
    EXPECT_THAT(device.Journal("OAPIConfigurationCheck"), ElementsAre(HasSubstr("6.30|60.09")));
    EXPECT_THAT(device.Journal("OAPIAccessInit"), ElementsAre(HasSubstr("|50443|1")));

    device.ForgetJournal();
    const Session again(OpenOAPISession(6.3, com.get(), device.Address().c_str()));
    ASSERT_TRUE(again);
    ASSERT_EQ(OAPISessionGetAuthCapability(com.get(), *again), 1);
    EXPECT_EQ(again->port, 50443);
    EXPECT_EQ(GetSessionAuthMethod(*again), 3);
    EXPECT_THAT(device.Journal(), IsEmpty());
}

TEST_F(OpenApiSessionTest, AConfigurationOfABusyDeviceFailsButKeepsItsPort) {
    WebDeviceScenario scenario = AuthenticatingDevice();
    scenario.configuration.state = 2;
    SimulatedWebDevice device(62, scenario);
    const Session session(CreateOAPISession());
    ASSERT_TRUE(session);
    EXPECT_EQ(RunOAPIConfigurationCheck(*session, device.Address().c_str(), kDefaultOpenApiPort, 0), 0);
    EXPECT_EQ(session->port, 50443);

    const Com com(CreateOAPICom());
    EXPECT_FALSE(OpenOAPISession(6.3, com.get(), device.Address().c_str()));
    EXPECT_EQ(com->configurationCached, 0u);
}

TEST_F(OpenApiSessionTest, AFailureGivesTheDetailOnlyForResultFour) {
    WebDeviceScenario scenario = AuthenticatingDevice();
    scenario.configurationResult = 9;
    SimulatedWebDevice device(63, scenario);
    const Session session(CreateOAPISession());
    EXPECT_EQ(RunOAPIConfigurationCheck(*session, device.Address().c_str(), kDefaultOpenApiPort, 0), 0);
    EXPECT_EQ(session->lastResult, 9);
    EXPECT_STREQ(session->errorText, "");
    EXPECT_EQ(session->port, kDefaultOpenApiPort);

    device.Update([](WebDeviceScenario& changed) { changed.configurationResult = 0; });
    const Session open(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
    ASSERT_TRUE(open);
    ASSERT_EQ(OAPISessionAccessInit(open.Get()), 1);
    const LoginTexts wrong{.user = "j\xC3\xBCrgen", .password = "wrong"};
    EXPECT_EQ(SessionLogin(*open, false, 1, wrong, 0, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(open->lastResult, 4);
    EXPECT_STREQ(open->errorText, "GeneralPasswordMismatch");
    EXPECT_EQ(open->loggedIn, 0u);
}

TEST_F(OpenApiSessionTest, LogsInWithTheTextsAsTheyAreAndOutAtTheClose) {
    SimulatedWebDevice device(64, AuthenticatingDevice());
    {
        const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session && OAPISessionAccessInit(session.Get()));
        const LoginTexts right{.user = "j\xC3\xBCrgen", .password = "s\xC3\xA9same", .department = "42"};
        EXPECT_EQ(SessionLogin(*session, false, 1, right, 3, nullptr, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(session->loggedIn, 1u);
        EXPECT_THAT(device.OpenAccesses(), SizeIs(1));
    }
    EXPECT_THAT(device.Journal("OAPILogin"), ElementsAre(HasSubstr("0|j\xC3\xBCrgen|s\xC3\xA9same|42||3")));
    EXPECT_THAT(device.Journal("OAPILogout"), SizeIs(1));
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
}

// A model of simple authentication logs its user in by name alone at version 6.3, while the device is set up for it;
// elsewhere the password must be right.
TEST_F(OpenApiSessionTest, ASimpleLoginNamesTheUserAloneOnlyAtVersion63) {
    const test::AttachedModel model(test::kDeviceModel);
    model->pCapabilities->bSimpleAuthentication = true;
    DeviceOptionEntry simple{{.szKeyword = "OpSimpleAuth"}};
    simple.pValues = {{.szKeyword = "DisOpSimpleAuth"}, {.szKeyword = "EnaOpSimpleAuth", .nValue = 1}};
    DeviceOptionList& options = *model->pDeviceOptions;
    options.push_back(simple);
    const size_t slot = options.size() - 1;
    DevOption devOption = model->DevOptionDefault;
    devOption.OptionCount = std::max<decltype(devOption.OptionCount)>(devOption.OptionCount, slot + 1);
    const int method = FindDeviceOption(options, "DevUserAuthentication").value();
    devOption.OptionIndex[method] = FindOption(options[method].pValues, "DevUserAuthentic_Engin")->nValue;

    const test::TestPrinter printer;
    DocDMode settings = model->DocDModeDefault;
    settings.nUserType = 1;
    CopyText(settings.szUserName, L"ada");
    WebDeviceScenario scenario = AuthenticatingDevice();
    scenario.accounts = {{.user = "ada", .password = "lovelace"}};
    SimulatedWebDevice device(71, scenario);

    struct Case {
        double version;
        uint32_t enabled;
        const wchar_t* password;
        int result;
        const char* sent;  // the simple-login value; none at all
    };
    const Case cases[] = {{6.3, 1, L"", 0, "|flag=0|"},
                          {6.2, 1, L"", 4, nullptr},
                          {6.2, 1, L"lovelace", 0, nullptr},
                          {6.3, 0, L"", 4, "|flag=1|"},
                          {6.3, 0, L"lovelace", 0, "|flag=1|"}};
    for (const Case& example : cases) {
        devOption.OptionIndex[slot] = example.enabled;
        ASSERT_TRUE(TextCipher(printer.Handle()).SetPassword(settings.UserPassword, example.password));
        device.ForgetJournal();
        const Session session(OpenOAPISession(example.version, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session);
        const SettingsLogin login{
            .printer = printer.Handle(),
            .capabilities = model->pCapabilities.get(),
            .options = &options,
            .current = &devOption,
            .settings = &settings,
            .simpleLogin = SimpleLoginValue(*model->pCapabilities, devOption, options, example.version)};
        EXPECT_EQ(OAPISessionLoginFromSettings(1, *session, login), example.result) << example.version;
        EXPECT_THAT(device.Journal("OAPILogin"),
                    ElementsAre(example.sent ? testing::Matcher<std::string>(HasSubstr(example.sent))
                                             : Not(HasSubstr("flag="))))
            << example.version;
    }
}

TEST_F(OpenApiSessionTest, APublicUserSendsARecordOnlyWhereTheDeviceWantsOne) {
    for (const bool allowed : {true, false}) {
        WebDeviceScenario scenario = AuthenticatingDevice();
        scenario.capability.publicUser = allowed;
        SimulatedWebDevice device(65, scenario);
        const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session && OAPISessionAccessInit(session.Get()) && OAPISessionGetAuthCapability(nullptr, *session));
        SessionLoginPublic(*session, "7", "pin", 0, nullptr, nullptr);
        EXPECT_THAT(device.Journal("OAPILogin"), ElementsAre(HasSubstr(allowed ? " none|" : " 2|||7|pin|0")))
            << allowed;
    }
}

/// The field of a journalled login: 0 its kind, then user, password, department, its password, the server.
std::string LoginField(const std::string& entry, size_t field) {
    std::vector<std::string> fields(1);
    for (const char c : entry.substr(entry.rfind(' ') + 1)) {
        if (c == '|') {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return field < fields.size() ? fields[field] : std::string();
}

// A login names the server of the settings; where the model lets the user choose the device besides a server and the
// user has, the device is meant.
TEST_F(OpenApiSessionTest, ALoginNamesTheDeviceWhereTheUserChoseIt) {
    const test::AttachedModel model(test::kDeviceModel);
    ModelCapabilities& capabilities = *model->pCapabilities;
    capabilities.bAuthenticationServerSetting = true;
    capabilities.bUserAuthentic_UseEngine = true;
    capabilities.nUserAuthentic_UseEngine = 2;
    const DeviceOptionList& options = *model->pDeviceOptions;
    DevOption devOption = model->DevOptionDefault;
    const int method = FindDeviceOption(options, "DevUserAuthentication").value();
    const test::TestPrinter printer;
    DocDMode settings = model->DocDModeDefault;
    settings.nUserType = 1;
    CopyText(settings.szUserName, L"ada");
    SimulatedWebDevice device(78, AuthenticatingDevice());

    const struct {
        const char* method;
        bool useEngine;
        int chosen;
        const char* sent;
    } cases[] = {{"DevUserAuthentic_EngineandGSV", true, 3, "0"},
                 {"DevUserAuthentic_EngineandGSV", false, 3, "3"},
                 {"DevUserAuthentic_EngineandGSV", false, 21, "0"},
                 {"DevUserAuthentic_GeneralSV", false, 21, "1"},
                 {"DevUserAuthentic_GeneralSV", true, 3, "3"}};
    for (const auto& example : cases) {
        devOption.OptionIndex[method] = FindOption(options[method].pValues, example.method)->nValue;
        settings.nAuthServer = static_cast<decltype(settings.nAuthServer)>(example.chosen);
        device.ForgetJournal();
        const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session);
        OAPISessionLoginFromSettings(1, *session,
                                     {.printer = printer.Handle(),
                                      .capabilities = &capabilities,
                                      .options = &options,
                                      .current = &devOption,
                                      .settings = &settings,
                                      .useEngine = example.useEngine});
        const std::vector<std::string> logins = device.Journal("OAPILogin");
        ASSERT_THAT(logins, SizeIs(1)) << example.method;
        EXPECT_EQ(LoginField(logins[0], 5), example.sent) << example.method << " " << example.useEngine;
    }
}

// A login sends only what is in force: the user's name and password while the device authenticates users, the
// department's while it tracks accounts. At job time a user of account track alone logs in as a registered user; a
// page logs in as a public user where the device allows one, and not at all where it allows none and the settings
// name no registered user.
TEST_F(OpenApiSessionTest, ALoginSendsWhatIsInForce) {
    const test::AttachedModel model(test::kDeviceModel);
    ModelCapabilities& capabilities = *model->pCapabilities;
    capabilities.bUserAuthentication = true;
    capabilities.bAccountTrack = true;
    const DeviceOptionList& options = *model->pDeviceOptions;
    const int method = FindDeviceOption(options, "DevUserAuthentication").value();
    const int account = FindDeviceOption(options, "DevAccountTrack").value();
    const test::TestPrinter printer;
    DocDMode settings = model->DocDModeDefault;
    CopyText(settings.szUserName, L"ada");
    CopyText(settings.szDepartmentName, L"42");
    const TextCipher cipher(printer.Handle());
    ASSERT_TRUE(cipher.SetPassword(settings.UserPassword, L"lovelace"));
    ASSERT_TRUE(cipher.SetPassword(settings.DepartmentPassword, L"pin"));
    SimulatedWebDevice device(76, AuthenticatingDevice());

    struct Case {
        int mode;
        const char* authentication;
        const char* accountTrack;
        uint8_t userType;
        bool publicUsers;  // the device allows them
        const char* sent;  // the login record, after its kind; none: no login at all
    };
    const Case cases[] = {
        {1, "DevUserAuthentic_Engin", "DevAccountTrack_Dis", 1, false, " 0|ada|lovelace|||0"},
        {1, "DevUserAuthentic_Dis", "DevAccountTrack_Ena", 0, false, " 0|||42|pin|0"},
        {1, "DevUserAuthentic_Engin", "DevAccountTrack_Ena", 0, false, " 2|||42|pin|0"},
        {0, "DevUserAuthentic_Engin", "DevAccountTrack_Ena", 1, true, " none|"},
        {0, "DevUserAuthentic_Engin", "DevAccountTrack_Ena", 1, false, " 0|ada|lovelace|42|pin|0"},
        {0, "DevUserAuthentic_Engin", "DevAccountTrack_Ena", 0, false, nullptr},
    };
    for (const Case& example : cases) {
        DevOption devOption = model->DevOptionDefault;
        devOption.OptionIndex[method] = FindOption(options[method].pValues, example.authentication)->nValue;
        devOption.OptionIndex[account] = FindOption(options[account].pValues, example.accountTrack)->nValue;
        settings.nUserType = example.userType;
        device.Update([&](WebDeviceScenario& changed) { changed.capability.publicUser = example.publicUsers; });
        device.ForgetJournal();
        const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session && OAPISessionGetAuthCapability(nullptr, *session));
        const std::optional<int> result = OAPISessionLoginFromSettings(example.mode, *session,
                                                                       {.printer = printer.Handle(),
                                                                        .capabilities = &capabilities,
                                                                        .options = &options,
                                                                        .current = &devOption,
                                                                        .settings = &settings});
        const std::string label = std::to_string(example.mode) + " " + example.authentication + " " +
                                  example.accountTrack + " " + std::to_string(example.userType);
        if (!example.sent) {
            EXPECT_EQ(result, kNoLoginPossible) << label;
            EXPECT_THAT(device.Journal("OAPILogin"), IsEmpty()) << label;
            continue;
        }
        EXPECT_THAT(device.Journal("OAPILogin"), ElementsAre(HasSubstr(example.sent))) << label;
    }
}

// Where the device allows public users, the login of a page is a public one: a middle server's user sends no values.
// A user of account track alone logs in for the user's boxes as a registered user, which the settings then say.
TEST_F(OpenApiSessionTest, PublicAndAccountOnlyLoginsOfThePages) {
    const test::AttachedModel model(test::kDeviceModel);
    ModelCapabilities& capabilities = *model->pCapabilities;
    capabilities.bAccountTrack = true;
    const DeviceOptionList& options = *model->pDeviceOptions;
    DevOption devOption = model->DevOptionDefault;
    const int method = FindDeviceOption(options, "DevUserAuthentication").value();
    devOption.OptionIndex[method] = FindOption(options[method].pValues, "DevUserAuthentic_Dis")->nValue;
    const int account = FindDeviceOption(options, "DevAccountTrack").value();
    devOption.OptionIndex[account] = FindOption(options[account].pValues, "DevAccountTrack_Ena")->nValue;
    const test::TestPrinter printer;
    DocDMode settings = model->DocDModeDefault;
    settings.nMiddleServerUserType = 1;
    settings.nUserType = 0;
    WebDeviceScenario scenario = AuthenticatingDevice();
    scenario.capability.publicUser = 1;
    SimulatedWebDevice device(79, scenario);
    const SettingsLogin login{.printer = printer.Handle(),
                              .capabilities = &capabilities,
                              .options = &options,
                              .current = &devOption,
                              .settings = &settings,
                              .interim = true,
                              .updatedSettings = &settings};
    {
        const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session && OAPISessionAccessInit(session.Get()) && OAPISessionGetAuthCapability(nullptr, *session));
        OAPISessionLoginFromSettings(0, *session, login);
        EXPECT_THAT(device.Journal("OAPILogin"), ElementsAre(AllOf(HasSubstr(" none|"), Not(HasSubstr("interim")))));
    }
    device.ForgetJournal();
    {
        const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
        ASSERT_TRUE(session);
        SettingsLogin boxes = login;
        boxes.interim = false;
        uint32_t simpleLogin = 1;
        OAPISessionLoginForUserSetting(*session, boxes, &simpleLogin, nullptr);
        const std::vector<std::string> logins = device.Journal("OAPILogin");
        ASSERT_THAT(logins, SizeIs(1));
        EXPECT_EQ(LoginField(logins[0], 0).back(), '0') << "a registered user: " << logins[0];
        EXPECT_EQ(settings.nUserType, 1);
    }
}

// A device may fill its realm and sign-on host to the last byte: the session's copies stay texts.
TEST_F(OpenApiSessionTest, TheRealmAndHostOfAFullConfigurationAreTerminated) {
    WebDeviceScenario scenario = AuthenticatingDevice();
    std::memset(scenario.configuration.realm, 'R', sizeof scenario.configuration.realm);
    std::memset(scenario.configuration.singleSignOnHost, 'H', sizeof scenario.configuration.singleSignOnHost);
    SimulatedWebDevice device(80, scenario);
    const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
    ASSERT_TRUE(session);
    EXPECT_EQ(strnlen(session->realm, sizeof session->realm), sizeof session->realm - 1);
    EXPECT_EQ(strnlen(session->singleSignOnHost, sizeof session->singleSignOnHost),
              sizeof session->singleSignOnHost - 1);
}

TEST_F(OpenApiSessionTest, DeletingTheRecordEndsTheAccessOfAKeptSession) {
    SimulatedWebDevice device(66, AuthenticatingDevice());
    OAPICom* com = CreateOAPICom();
    UniqueSession session = OpenOAPISession(6.3, com, device.Address().c_str());
    ASSERT_TRUE(session && OAPISessionAccessInit(session.Get()));
    com->session = session.Detach();
    com->sessionKept = 1;
    EXPECT_THAT(device.OpenAccesses(), SizeIs(1));
    EXPECT_EQ(DeleteOAPICom(com), 1);
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
    EXPECT_EQ(DeleteOAPICom(nullptr), 0);
}

TEST_F(OpenApiSessionTest, ASilentDeviceAndAnAddressWithoutOneBothFail) {
    WebDeviceScenario silent = AuthenticatingDevice();
    silent.answers = false;
    SimulatedWebDevice device(67, silent);
    const DWORD start = GetTickCount();
    EXPECT_FALSE(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_THAT(device.Journal("OAPIConfigurationCheck"), SizeIs(1));
    EXPECT_FALSE(OpenOAPISession(6.3, nullptr, test::LoopbackAddress(68).c_str()));
}

TEST_F(OpenApiSessionTest, TheDriverUsersCallsNameItsUser) {
    WebDeviceScenario scenario = AuthenticatingDevice();
    scenario.driverUser = "driver-access";
    scenario.encryptionSetting = Bytes(64, 0);
    scenario.encryptionSetting[32] = 'K';
    SimulatedWebDevice device(69, scenario);
    const Session session(OpenOAPISession(6.3, nullptr, device.Address().c_str()));
    ASSERT_TRUE(session);
    uint8_t setting[kEncryptionSettingSize] = {};
    EXPECT_EQ(OAPISessionGetEncryptionSetting(*session, "driver-access", setting), 1);
    EXPECT_EQ(setting[32], 'K');
    EXPECT_EQ(OAPISessionGetEncryptionSetting(*session, "someone", setting), 0);
    EXPECT_STREQ(session->errorText, "DriverUserMismatch");
}

TEST_F(OpenApiSessionTest, ASessionFromTheDeviceLibrarysRecordsAsksTheDeviceOnlyForAccess) {
    SimulatedWebDevice device(70, AuthenticatingDevice());
    const Com com(CreateOAPICom());
    DeviceOpenApiConfRecord configuration{};
    configuration.port = 50443;
    configuration.ssl = 1;
    DeviceAuthCapabilityRecord capability{};
    capability.method = 16;
    capability.accountTrack = 64;  // no such bit
    capability.publicUser = 1;
    capability.changeCounter = 9;
    capability.serverCount = 1;
    std::strcpy(capability.servers[0].name, "ldap");
    {
        const Session session(OpenOAPISessionCached(6.3, com.get(), device.Address().c_str(), &configuration));
        ASSERT_TRUE(session);
        EXPECT_EQ(com->configurationCached, 1u);
        std::strcpy(session->capability.accountTrack, "Password");
        ASSERT_EQ(GetSessionAuthCapabilityFromRecord(session.Get(), com.get(), &capability), 1);
        EXPECT_EQ(GetSessionAuthMethod(*session), 5);
        EXPECT_STREQ(session->capability.accountTrack, "Password");
        EXPECT_EQ(session->capability.publicUser, 1);
        EXPECT_EQ(session->capability.changeCounter, 9u);
        EXPECT_STREQ(reinterpret_cast<const char*>(session->capability.servers + 4), "ldap");
    }
    EXPECT_THAT(device.Journal(), ElementsAre(HasSubstr("OAPIAccessInit"), HasSubstr("OAPIAccessEnd")));
    EXPECT_THAT(device.Journal("OAPIAccessInit"), ElementsAre(HasSubstr("|50443|1")));

    device.ForgetJournal();
    const Session cached(OpenOAPISessionCached(6.3, com.get(), device.Address().c_str(), nullptr));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->port, 50443);
    ASSERT_EQ(GetSessionAuthCapabilityFromRecord(cached.Get(), com.get(), nullptr), 1);
    EXPECT_EQ(GetSessionAuthMethod(*cached), 5);
    EXPECT_THAT(device.Journal(), IsEmpty());
    EXPECT_FALSE(OpenOAPISessionCached(6.3, nullptr, device.Address().c_str(), &configuration));
}

TEST(AuthCapabilityOptions, MirrorWhatTheDeviceSaysWhereTheModelHasTheValue) {
    DeviceOptionList options(3);
    options[0].szKeyword = "DevUserAuthentication";
    options[0].pValues = {{.szKeyword = "DevUserAuthentic_Dis"},
                          {.szKeyword = "DevUserAuthentic_Engin"},
                          {.szKeyword = "DevUserAuthentic_InterSV"}};
    options[1].szKeyword = "DevAccountTrack";
    options[1].pValues = {{.szKeyword = "DevAccountTrack_Dis"}, {.szKeyword = "DevAccountTrack_Ena"}};
    options[2].szKeyword = "DevPublicUser";
    options[2].pValues = {{.szKeyword = "DevPublicUserAccess_OK"}, {.szKeyword = "DevPublicUserAccess_NG"}};
    struct Case {
        const char* method;
        const char* accountTrack;
        bool intermediate;
        bool applied;
        uint32_t authentication, account, publicUser;
        int effective;
    };
    const Case kCases[] = {
        {"MiddleServer", "None", false, true, 0, 0, 1, 1},       {"MiddleServer", "Password", true, true, 2, 1, 1, 4},
        {"DeviceAndExtServer", "None", false, true, 1, 0, 1, 3}, {"Device", "", false, true, 1, 0, 1, 3},
        {"", "UserSelection", false, true, 0, 1, 0, 1},          {"Other", "Other", false, false, 0, 0, 0, 1},
    };
    for (const Case& test : kCases) {
        ModelCapabilities capabilities;
        capabilities.bInterimAuthenticSetting = test.intermediate;
        OAPISession session;
        test::SetCapability(session.capability, test.method, test.accountTrack);
        DevOption current{};
        current.OptionCount = 3;
        bool changed = false;
        EXPECT_EQ(ApplyAuthCapabilityToOptions(session, capabilities, options, current, &changed), test.applied)
            << test.method;
        EXPECT_EQ(current.OptionIndex[0], test.authentication) << test.method;
        EXPECT_EQ(current.OptionIndex[1], test.account) << test.method;
        EXPECT_EQ(current.OptionIndex[2], test.publicUser) << test.method;
        EXPECT_EQ(changed, test.authentication + test.account + test.publicUser != 0) << test.method;
        EXPECT_EQ(GetEffectiveDevUserAuthMode(capabilities, current, options), test.effective) << test.method;
    }
}

// The program's path, or the drive and folder of it, where the buffer holds them whole.
TEST(HostProcessPath, IsThisProgramsWholeOrItsFolder) {
    wchar_t program[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
    const std::wstring path = program;
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);

    wchar_t buffer[MAX_PATH] = {};
    EXPECT_EQ(GetHostProcessPath(std::size(buffer), buffer, false), S_OK);
    EXPECT_EQ(buffer, path);
    EXPECT_EQ(GetHostProcessPath(std::size(buffer), buffer, true), S_OK);
    EXPECT_EQ(buffer, folder);

    std::ranges::fill(buffer, L'x');
    EXPECT_EQ(GetHostProcessPath(folder.size(), buffer, true), E_FAIL) << "no room for the terminator";
    EXPECT_EQ(GetHostProcessPath(path.size(), buffer, false), E_FAIL);
    EXPECT_EQ(buffer[0], L'x') << "a refused path leaves the buffer as it was";
    EXPECT_EQ(GetHostProcessPath(0, buffer, false), E_INVALIDARG);
    EXPECT_EQ(GetHostProcessPath(std::size(buffer), nullptr, true), E_INVALIDARG);
}

TEST(LanguageCodes, NameOnlyTheLanguagesOfTheTable) {
    const std::pair<int, std::optional<std::wstring_view>> kCases[] = {
        {0x01, L"AR"},        {0x11, L"JA"},         {0x50, L"MN"},          {0x409, L"EN-US"}, {0x42D, L"EU-ES"},
        {0x04, std::nullopt}, {0x411, std::nullopt}, {0x1009, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& [id, code] : kCases) EXPECT_EQ(GetLanguageCodeText(id), code) << id;
}

TEST(OpenApiLanguageCode, MapsTheUiLanguageToTheDevicesCode) {
    const std::pair<std::wstring_view, std::string_view> kCases[] = {{L"zh-tw", "Zh_Tw"}, {L"ZH-CN", "Zh_Cn"},
                                                                     {L"JA", "Ja"},       {L"KM", "km"},
                                                                     {L"EN-US", "EN-US"}, {L"other", "Other"}};
    for (const auto& [tag, code] : kCases) {
        char buffer[32];
        GetOAPILanguageCode(tag, buffer, sizeof buffer);
        EXPECT_EQ(std::string_view(buffer), code);
    }
    char small[3];
    GetOAPILanguageCode(L"Zh-Tw", small, sizeof small);
    EXPECT_STREQ(small, "Zh");
}

}  // namespace
}  // namespace orbelis
