// The user's boxes, fetched page by page from a simulated device.
#include "dproc/mfp/uni/device/user_box_fetch.h"

#include <gmock/gmock.h>

#include <cstring>

#include "common/cipher/text_cipher.h"
#include "common/device/open_api_library.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/device_options.h"
#include "common/stores/user_auth_store.h"
#include "host/open_api/web_device_wire.h"
#include "tests/support/device/fake_security_provider.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class UserBoxFetchTest : public testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "300");
        ASSERT_TRUE(BindOpenApiLibrary());
        const OptionRecord* machine = CurrentDeviceOptionValue(devOption_, *model_->pDeviceOptions, "OpMachine");
        ASSERT_NE(machine, nullptr);
        auto& machines = model_->pCapabilities->pMachineInfoList;
        machines.insert(machines.begin(), {machine->szKeyword, {{"OAPIVersion", "VERSION_6_3"}}});
        SetCapability(scenario_.capability, "None", "None", true);
    }
    void TearDown() override { UnbindOpenApiLibrary(); }

    bool Fetch(SimulatedWebDevice& device) {
        devOption_.CustomAcquisition = kAddressStored;
        std::ranges::copy(device.Address(), devOption_.IPAddress);
        const bool fetched = FetchUserBoxList(
            {.printer = printer_.Handle(), .devOption = &devOption_, .settings = &settings_, .provider = provider_},
            request_, boxes_);
        EXPECT_THAT(device.OpenAccesses(), IsEmpty());
        return fetched;
    }

    std::vector<std::string> PagesAsked(const SimulatedWebDevice& device) const {
        std::vector<std::string> firsts;
        for (const std::string& call : device.Journal("OAPIGetUserBoxList"))
            firsts.push_back(call.substr(call.rfind(' ') + 1));
        return firsts;
    }

    void Choose(std::string_view option, std::string_view value) {
        const int position = FindDeviceOption(*model_->pDeviceOptions, option).value();
        devOption_.OptionIndex[position] = FindOption((*model_->pDeviceOptions)[position].pValues, value)->nValue;
    }

    // The model that offers single sign-on.
    AttachedModel model_{kDeviceModel};
    TestPrinter printer_{host::kTarvosC650};
    DevOption devOption_ = model_->DevOptionDefault;
    DocDMode settings_ = model_->DocDModeDefault;
    WebDeviceScenario scenario_;
    UserBoxListRequest request_;
    std::vector<UserBoxEntry> boxes_;
    const SecurityProvider* provider_ = nullptr;
};

// Each page starts behind the last; a short page ends the list, and a full one is followed by another, even when
// that one is empty.
TEST_F(UserBoxFetchTest, AsksPageAfterPageUntilAShortOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, uint16_t>> pages;  // first box, count
        size_t boxes;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"one short page", {{1, 7}}, 7, {"1"}},
        {"a full page and a short one", {{1, 100}, {101, 50}}, 150, {"1", "101"}},
        {"a full page and an empty one", {{1, 100}, {101, 0}}, 100, {"1", "101"}},
    };
    for (const Case& test : cases) {
        WebDeviceScenario scenario = scenario_;
        for (const auto& [first, count] : test.pages)
            scenario.records["OAPIGetUserBoxList/" + std::to_string(first)] = UserBoxListPage(count, first);
        SimulatedWebDevice device(131, scenario);
        request_ = {};
        boxes_.clear();
        ASSERT_TRUE(Fetch(device)) << test.name;
        EXPECT_THAT(boxes_, SizeIs(test.boxes)) << test.name;
        EXPECT_EQ(PagesAsked(device), test.asked) << test.name;
        EXPECT_EQ(request_.first, 1 + test.boxes) << test.name;
        if (!boxes_.empty()) {
            EXPECT_EQ(boxes_.back().number, static_cast<int>(test.boxes)) << test.name;
            EXPECT_STREQ(boxes_.back().name, ("Box " + std::to_string(test.boxes)).c_str()) << test.name;
        }
    }
}

// A device that claims more than a page holds, or than the list has room for, gives only what fits, and the list
// ends at its thousandth box without an eleventh page.
TEST_F(UserBoxFetchTest, TakesNoMoreThanAPageOrTheRoomLeft) {
    scenario_.records["OAPIGetUserBoxList"] = UserBoxListPage(5000, 1);
    SimulatedWebDevice device(132, scenario_);
    ASSERT_TRUE(Fetch(device));
    EXPECT_THAT(boxes_, SizeIs(kMaxUserBoxes));
    EXPECT_THAT(PagesAsked(device), SizeIs(10));
    EXPECT_EQ(request_.first, 1 + kMaxUserBoxes);

    device.ForgetJournal();
    request_ = {};
    boxes_.resize(950);
    ASSERT_TRUE(Fetch(device));
    EXPECT_THAT(boxes_, SizeIs(kMaxUserBoxes));
    EXPECT_THAT(PagesAsked(device), ElementsAre("1"));
    EXPECT_EQ(request_.first, 51u);
}

// The login goes first, in the name of the job's user; a refused one asks for no page.
TEST_F(UserBoxFetchTest, LogsInTheJobsUserFirst) {
    Choose("DevUserAuthentication", "DevUserAuthentic_Engin");
    SetCapability(scenario_.capability, "Device", "None", false);
    scenario_.accounts = {{.user = "ada", .password = "lovelace"}};
    scenario_.records["OAPIGetUserBoxList/1"] = UserBoxListPage(2, 1);
    settings_.nUserType = 1;
    CopyText(settings_.szUserName, L"ada");
    ASSERT_TRUE(TextCipher(printer_.Handle()).SetPassword(settings_.UserPassword, L"lovelace"));
    SimulatedWebDevice device(133, scenario_);
    ASSERT_TRUE(Fetch(device));
    EXPECT_THAT(boxes_, SizeIs(2));
    EXPECT_THAT(device.Journal("OAPILogin"), ElementsAre(HasSubstr("0|ada|lovelace|")));

    device.ForgetJournal();
    boxes_.clear();
    ASSERT_TRUE(TextCipher(printer_.Handle()).SetPassword(settings_.UserPassword, L"wrong"));
    EXPECT_FALSE(Fetch(device));
    EXPECT_THAT(boxes_, IsEmpty());
    EXPECT_THAT(PagesAsked(device), IsEmpty());
}

// The session that the job's record keeps is taken over, with its access to the device, and closed at the end.
TEST_F(UserBoxFetchTest, TakesOverTheSessionThatTheJobKeeps) {
    Choose("DevUserAuthentication", "DevUserAuthentic_Engin");
    scenario_.records["OAPIGetUserBoxList/1"] = UserBoxListPage(1, 1);
    SimulatedWebDevice device(137, scenario_);
    OAPICom* com = CreateOAPICom();
    ASSERT_NE(com, nullptr);
    com->session = OpenOAPISession(6.3, com, device.Address().c_str()).Detach();
    ASSERT_NE(com->session, nullptr);
    ASSERT_EQ(OAPISessionAccessInit(static_cast<OAPISession*>(com->session)), 1);
    com->sessionKept = 1;
    device.ForgetJournal();

    devOption_.CustomAcquisition = kAddressStored;
    std::ranges::copy(device.Address(), devOption_.IPAddress);
    EXPECT_TRUE(
        FetchUserBoxList({.printer = printer_.Handle(), .com = com, .devOption = &devOption_, .settings = &settings_},
                         request_, boxes_));
    EXPECT_THAT(boxes_, SizeIs(1));
    EXPECT_THAT(device.Journal("OAPIAccessInit"), IsEmpty());
    EXPECT_EQ(com->sessionKept, 0u);
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
    DeleteOAPICom(com);
}

// Where the job signs on, the Windows user is vouched for by the exchange, whose proof goes with the login.
TEST_F(UserBoxFetchTest, SignsOnWhereTheJobAsksForIt) {
    Choose("DevUserAuthentication", "DevUserAuthentic_Engin");
    Choose("DevSingleSignOn", "DevSSO_Ena");
    devOption_.AutoAcquisition = 1;
    settings_.nSingleSignOn = 1;
    settings_.nUserType = 1;
    CopyText(settings_.szUserName, L"ada");
    ASSERT_TRUE(TextCipher(printer_.Handle()).SetPassword(settings_.UserPassword, L"lovelace"));
    std::strcpy(scenario_.configuration.realm, "CORP.EXAMPLE");
    std::strcpy(scenario_.configuration.singleSignOnHost, "mfp.corp.example");
    SetCapability(scenario_.capability, "DeviceAndServer", "None");
    scenario_.accounts = {{.user = "ada", .password = "lovelace"}};
    scenario_.records["OAPIGetSingleSignOnInfo"] = SingleSignOnAnswer();
    scenario_.records["OAPIGetUserBoxList/1"] = UserBoxListPage(1, 1);
    SimulatedWebDevice device(138, scenario_);
    const SecurityProvider provider = FakeProvider::Get();
    provider_ = &provider;
    ASSERT_TRUE(Fetch(device));
    EXPECT_THAT(boxes_, SizeIs(1));
    EXPECT_THAT(device.Journal("OAPIGetSingleSignOnInfo"), SizeIs(1));
    EXPECT_THAT(device.Journal("OAPILogin"), ElementsAre(HasSubstr("|sso")));
    EXPECT_EQ(kSecurityContexId.Read(printer_.Handle()), 0x2345);

    // Without a provider that can vouch, no login is tried.
    device.ForgetJournal();
    boxes_.clear();
    const SecurityProvider none;
    provider_ = &none;
    EXPECT_FALSE(Fetch(device));
    EXPECT_THAT(device.Journal("OAPILogin"), IsEmpty());
}

// A device that never answers ends the fetch at its first question, once the library has given up waiting.
TEST_F(UserBoxFetchTest, ASilentDeviceIsAskedOnce) {
    scenario_.answers = false;
    SimulatedWebDevice device(134, scenario_);
    EXPECT_FALSE(Fetch(device));
    EXPECT_THAT(device.Journal(), ElementsAre(HasSubstr("OAPIConfigurationCheck")));
    EXPECT_THAT(boxes_, IsEmpty());
}

}  // namespace
}  // namespace orbelis::test
