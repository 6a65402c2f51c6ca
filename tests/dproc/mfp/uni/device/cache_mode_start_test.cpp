// Checks of a job's start in cache mode that the installed libraries cannot be brought to here. Single sign-on: the
// session comes from what the device library last stored in the user's cache, the Kerberos exchange runs through an
// injected security provider, and through the system's own, which has no KDC to ask. A job for the preview
// application, which this system lacks.
#include <gmock/gmock.h>

#include <cstring>

#include "base/file.h"
#include "base/owner.h"
#include "common/device/cache_mode_session.h"
#include "common/device/oapi_com.h"
#include "common/device/preview_host.h"
#include "common/device/print_start_checks.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/user_auth_store.h"
#include "platform/module.h"
#include "platform/spooler.h"
#include "tests/dproc/mfp/uni/device/cache_mode_fixture.h"
#include "tests/support/device/fake_security_provider.h"
#include "tests/support/device/simulated_device.h"

namespace orbelis::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class SignOnInCacheMode : public CacheMode {
protected:
    SignOnInCacheMode() : CacheMode(135) {
        FakeProvider::knowsDomain = true;
        web_.Update(
            [](WebDeviceScenario& scenario) { scenario.records["OAPIGetSingleSignOnInfo"] = SingleSignOnAnswer(); });
    }

    int SignOn(int& status, const SecurityProvider& provider = FakeProvider::Get()) {
        const UniqueOAPICom com(CreateOAPICom());
        AuthMethod method{};
        const int answer = SingleSignOnCacheMode(devOption_, printer_.Handle(), com.get(), address_.c_str(), &method,
                                                 &status, provider);
        if (answer) {
            EXPECT_EQ(method, AuthMethod::Server);
        }
        return answer;
    }
};

TEST_F(SignOnInCacheMode, HandsTheTicketToTheDeviceOnTheCachedRecords) {
    Learn();
    int status = 0;
    ASSERT_EQ(SignOn(status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FakeProvider::principal, L"EXAMPLE.ORG/sso.example.org@CORP.EXAMPLE");
    EXPECT_THAT(web_.Journal("OAPIGetSingleSignOnInfo"), ElementsAre(HasSubstr("EXAMPLE.ORG|Y2xpZW50LXRva2Vu")));
    EXPECT_THAT(web_.Journal("OAPIGetAuthCapability"), IsEmpty()) << "the cached capability stands for it";
    EXPECT_EQ(kSecurityContexId.Read(printer_.Handle()), 0x2345);
    EXPECT_EQ(kSSOHostName.Read(printer_.Handle()), "sso.example.org");
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

TEST_F(SignOnInCacheMode, TellsWhichStepFailed) {
    int status = 0;
    EXPECT_EQ(SignOn(status), 0) << "nothing cached: no session";
    EXPECT_THAT(web_.Journal(), IsEmpty());

    Learn();
    const SecurityLibrary system;
    status = 0;
    EXPECT_EQ(SignOn(status, system.Provider()), 0);
    EXPECT_EQ(status, 1) << "no KDC: no ticket";

    web_.Update([](WebDeviceScenario& scenario) { scenario.records.clear(); });
    status = 0;
    EXPECT_EQ(SignOn(status), 0);
    EXPECT_EQ(status, 2) << "the device refused the exchange";
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

class PreviewInCacheMode : public CacheMode {
protected:
    PreviewInCacheMode() : CacheMode(136) {
        const DeviceOpenApiConfRecord configuration = CachedConfiguration();
        library_.AnswerAsMachine(address_, 122, configuration.port, configuration.ssl, 2);
    }

    int Check() {
        char address[64] = {};
        const int answer = GetAuthCapabilityCacheModePreview(printer_.Handle(), devOption_, printer_.Name().c_str(),
                                                             address, sizeof address, 0);
        EXPECT_EQ(address_, address);
        return answer;
    }
};

TEST_F(PreviewInCacheMode, AsksTheDeviceLibraryForTheOptionsOnlyWithAutomaticAcquisition) {
    devOption_.AutoAcquisition = 0;
    EXPECT_EQ(Check(), 1);
    EXPECT_THAT(library_.Calls(), IsEmpty());

    devOption_.AutoAcquisition = 1;
    EXPECT_EQ(Check(), 1);
    EXPECT_THAT(library_.Calls("BdcGetDevRenewalInfo"), Not(IsEmpty()));
    EXPECT_THAT(web_.Journal(), IsEmpty()) << "nothing of the web interface";

    address_ = LoopbackAddress(137);
    std::ranges::fill(devOption_.IPAddress, L'\0');
    std::ranges::copy(address_, devOption_.IPAddress);
    EXPECT_EQ(Check(), 0) << "nobody there";
}

// The capability checks of both kinds ask a device that wakes on SNMP requests whether it is awake, for a job that it
// prints at once: through the device-communication library.
class WakeInCacheMode : public CacheMode {
protected:
    WakeInCacheMode() : WakeInCacheMode(171, {}) {}
    WakeInCacheMode(int host, host::PrinterSetup setup) : CacheMode(host, std::move(setup)) {
        model_->pCapabilities->bWakeOnCall_MIB = true;
    }

    void Check(uint8_t outputMethod) {
        const UniqueOAPICom com(CreateOAPICom());
        char address[64] = {};
        GetAuthCapabilityCacheMode(printer_.Handle(), devOption_, printer_.Name().c_str(), com.get(), address,
                                   sizeof address, outputMethod);
    }

    void CheckPreview(uint8_t outputMethod) {
        char address[64] = {};
        GetAuthCapabilityCacheModePreview(printer_.Handle(), devOption_, printer_.Name().c_str(), address,
                                          sizeof address, outputMethod);
    }
};

TEST_F(WakeInCacheMode, AsksTheDeviceWhetherItIsAwakeForAJobThatItPrintsAtOnce) {
    Check(3);
    CheckPreview(3);
    EXPECT_THAT(library_.Calls("BdcGetDevNetWakeup"), IsEmpty()) << "a job that the device holds";
    Check(0);
    EXPECT_THAT(library_.Calls("BdcGetDevNetWakeup"), SizeIs(1));
    CheckPreview(8);
    EXPECT_THAT(library_.Calls("BdcGetDevNetWakeup"), SizeIs(2)) << "the preview check too";
}

// A model that offers simple authentication asks the device whether it allows it, also while its options say that it
// does not: so a device that came to allow it is learned of.
TEST_F(WakeInCacheMode, AModelThatOffersSimpleAuthenticationAsksWhetherTheDeviceAllowsIt) {
    library_.AnswerAsMachine(address_, 122, CachedConfiguration().port, 1, 2);
    model_->pCapabilities->bSimpleAuthentication = true;
    Check(3);
    EXPECT_THAT(library_.Calls("BdcGetAuthCapSimpleLoginEnable"), Not(IsEmpty()));
}

// Inside the preview application, which is among the driver's files, the ordinary capability check does not ask the
// device whether it is awake; the check of a job that goes through the preview does. The preview application is this
// program under that name: PreviewApplication.AsksWhetherTheDeviceIsAwakeOnlyForThePreviewJob runs the copy.
bool RunsAsPreviewApplication() {
    return FileNameOf(ModulePath(nullptr)) == kPreviewProgram;
}

class WakeInPreviewApplication : public WakeInCacheMode {
protected:
    WakeInPreviewApplication()
        : WakeInCacheMode(
              174, {.driverName = L"Orbelis Tarvos C450 Preview", .dependentFiles = {std::wstring(kPreviewProgram)}}) {}
};

TEST_F(WakeInPreviewApplication, OnlyThePreviewJobsCheckAsksWhetherTheDeviceIsAwake) {
    if (!RunsAsPreviewApplication()) GTEST_SKIP() << "runs in the preview application";
    ASSERT_TRUE(IsHostProcessPreviewApp(printer_.Handle()));
    Check(0);
    EXPECT_THAT(library_.Calls("BdcGetDevNetWakeup"), IsEmpty()) << "the ordinary check";
    CheckPreview(0);
    EXPECT_THAT(library_.Calls("BdcGetDevNetWakeup"), SizeIs(1)) << "the preview job's check";
}

TEST(PreviewApplication, AsksWhetherTheDeviceIsAwakeOnlyForThePreviewJob) {
    if (RunsAsPreviewApplication()) GTEST_SKIP() << "this is the copy";
    constexpr DWORD kCopyTimeoutMs = 120000;
    const std::wstring program = ModulePath(nullptr);
    const std::wstring copy = JoinPath(DirectoryOf(program), kPreviewProgram);
    ASSERT_TRUE(CopyFileW(program.c_str(), copy.c_str(), FALSE));
    std::wstring command =
        L"\"" + copy + L"\" --gtest_filter=WakeInPreviewApplication.OnlyThePreviewJobsCheckAsksWhetherTheDeviceIsAwake";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // The copy is a test program of its own: the file through which the framework notes this one's end is not its.
    constexpr wchar_t kExitFileVariable[] = L"TEST_PREMATURE_EXIT_FILE";
    wchar_t exitFile[MAX_PATH] = {};
    const bool hasExitFile = GetEnvironmentVariableW(kExitFileVariable, exitFile, MAX_PATH) != 0;
    SetEnvironmentVariableW(kExitFileVariable, nullptr);
    const bool created =
        CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
    if (hasExitFile) SetEnvironmentVariableW(kExitFileVariable, exitFile);
    ASSERT_TRUE(created);
    const UniqueHandle process(started.hProcess), thread(started.hThread);
    const bool ended = WaitForSingleObject(process.Get(), kCopyTimeoutMs) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.Get(), 1);
    DWORD code = 1;
    GetExitCodeProcess(process.Get(), &code);
    EXPECT_TRUE(ended);
    EXPECT_EQ(code, 0u) << "the checks in the preview application";
    DeleteFileW(copy.c_str());
}

// A machine of version 6.3 that offers simple authentication: each login of a job tells the device whether the user
// gave a password.
class LoginsOfVersion63 : public CacheMode {
protected:
    LoginsOfVersion63() : CacheMode(172) {
        ModelCapabilities& capabilities = *model_->pCapabilities;
        capabilities.bSimpleAuthentication = true;
        capabilities.bEncryptionKey = true;
        for (MachineInfoEntry& machine : capabilities.pMachineInfoList)
            for (auto& [name, value] : machine.settings)
                if (name == "OAPIVersion") value = "VERSION_6_3";
        settings_.nUserType = 1;
        settings_.nOutputMethod = 3;
        wcscpy_s(settings_.szUserName, L"j\u00FCrgen");
    }

    DocDMode settings_{};
};

TEST_F(LoginsOfVersion63, TheVerificationInCacheModeSendsTheSimpleLoginValue) {
    Learn();
    const UniqueOAPICom com(CreateOAPICom());
    char errorName[64] = {};
    VerifyAndEncryptKeyCacheMode(printer_.Handle(), devOption_, address_.c_str(), com.get(), settings_, errorName,
                                 sizeof errorName, false, {});
    const std::vector<std::string> logins = web_.Journal("OAPILogin");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_THAT(logins[0], HasSubstr("flag=1")) << "the options do not let the device take the user without one";
}

TEST_F(LoginsOfVersion63, TheKeyOnlyCheckLogsInWithTheSimpleLoginValue) {
    model_->pCapabilities->bOAPIDriverUserPassword = false;
    const UniqueOAPICom com(CreateOAPICom());
    GetEncryptionKeyOpenAPI(settings_, printer_.Handle(), address_.c_str(), com.get(), devOption_);
    const std::vector<std::string> logins = web_.Journal("OAPILogin");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_THAT(logins[0], HasSubstr("flag=1"));
}

}  // namespace
}  // namespace orbelis::test
