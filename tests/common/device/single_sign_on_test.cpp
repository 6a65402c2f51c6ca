// Single sign-on at a job's start: the Kerberos exchange through an injected security provider against a simulated
// device, and the system's own provider, which has no KDC to ask here.
#include "common/device/single_sign_on.h"

#include <gmock/gmock.h>

#include <cstring>

#include "common/device/open_api_library.h"
#include "common/device/preview_host.h"
#include "common/device/print_start_checks.h"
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

class SingleSignOnTest : public testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "300");
        ASSERT_TRUE(BindOpenApiLibrary());
        FakeProvider::knowsDomain = true;
        std::strcpy(scenario_.configuration.realm, "CORP.EXAMPLE");
        std::strcpy(scenario_.configuration.singleSignOnHost, "mfp.corp.example");
        SetCapability(scenario_.capability, "DeviceAndServer", "None");
        scenario_.records["OAPIGetSingleSignOnInfo"] = SingleSignOnAnswer();
        devOption_.AutoAcquisition = 1;
    }
    void TearDown() override { UnbindOpenApiLibrary(); }

    int SignOn(SimulatedWebDevice& device, int& status, const SecurityProvider& provider = FakeProvider::Get()) {
        AuthMethod method{};
        const int answer = SingleSignOnOpenAPI(printer_.Handle(), devOption_, nullptr, device.Address().c_str(),
                                               &method, &status, provider);
        EXPECT_THAT(device.OpenAccesses(), IsEmpty());
        return answer;
    }

    AttachedModel model_;
    TestPrinter printer_;
    DevOption devOption_ = model_->DevOptionDefault;
    WebDeviceScenario scenario_;
};

TEST_F(SingleSignOnTest, HandsTheTicketToTheDeviceAndKeepsItsContextAndSignature) {
    SimulatedWebDevice device(81, scenario_);
    int status = 0;
    ASSERT_EQ(SignOn(device, status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FakeProvider::principal, L"CORP.EXAMPLE/mfp.corp.example@CORP.EXAMPLE");
    EXPECT_THAT(device.Journal("OAPIGetSingleSignOnInfo"),
                ElementsAre(HasSubstr("CORP.EXAMPLE|Y2xpZW50LXRva2Vu")));  // "client-token"
    EXPECT_EQ(kSecurityContexId.Read(printer_.Handle()), 0x2345);
    MicToken mic{};
    std::fill_n(mic.begin(), kMicTokenSize, 'M');
    EXPECT_EQ(kMICToken.Read(printer_.Handle()), mic);
    EXPECT_EQ(kSSOHostName.Read(printer_.Handle()), "mfp.corp.example");

    device.ForgetJournal();
    status = 3;
    FakeProvider::knowsDomain = false;
    EXPECT_EQ(SignOn(device, status), 1) << "only whether a token can be built";
    EXPECT_EQ(FakeProvider::principal, L"CORP.EXAMPLE/mfp.corp.example");
    EXPECT_THAT(device.Journal("OAPIGetSingleSignOnInfo"), IsEmpty());
}

TEST_F(SingleSignOnTest, TellsWhichStepFailed) {
    scenario_.records.clear();
    SimulatedWebDevice device(82, scenario_);
    int status = 0;
    EXPECT_EQ(SignOn(device, status), 0);
    EXPECT_EQ(status, 2) << "the device refused the exchange";

    const SecurityLibrary system;
    status = 0;
    EXPECT_EQ(SignOn(device, status, system.Provider()), 0);
    EXPECT_EQ(status, 1) << "no KDC: no ticket";

    device.Update([](WebDeviceScenario& scenario) { scenario.configuration.singleSignOnHost[0] = 0; });
    status = 0;
    EXPECT_EQ(SignOn(device, status), 0);
    EXPECT_EQ(status, 1) << "no host";
}

TEST(Base64, IsOneLineThatFitsItsFieldAndDecodesBack) {
    Bytes token(100);
    for (size_t i = 0; i < token.size(); ++i) token[i] = static_cast<uint8_t>(i * 37);
    const std::optional<std::string> text = EncodeBase64(token, 200);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 136u);
    EXPECT_EQ(text->find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(DecodeBase64(*text, 1000), token);
    EXPECT_FALSE(EncodeBase64(token, 135)) << "a text that does not fit is no token";
    EXPECT_FALSE(EncodeBase64({}, 200));
}

TEST(PreviewHost, IsTheProgramOfTheDriversFilesByItsExactName) {
    EXPECT_TRUE(IsSameProgram(L"Dunapp.exe", L"C:\\Program Files\\Preview\\Dunapp.exe"));
    EXPECT_FALSE(IsSameProgram(L"Dunapp.exe", L"C:\\Program Files\\Preview\\dunapp.exe"));
    EXPECT_FALSE(IsSameProgram(L"Dunapp.exe", L"C:\\Program Files\\Preview\\")) << "a directory names no program";
    EXPECT_FALSE(IsSameProgram(L"", L"C:\\Dunapp.exe"));
    const TestPrinter printer;
    EXPECT_FALSE(IsHostProcessPreviewApp(printer.Handle()));
}

}  // namespace
}  // namespace orbelis::test
