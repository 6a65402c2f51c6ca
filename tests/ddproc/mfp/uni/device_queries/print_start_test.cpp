// The checks of a job's start through the device library's exports, against a simulated web-interface device.
#include <gmock/gmock.h>

#include "common/cipher/text_cipher.h"
#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/records/doc_dmode.h"
#include "common/stores/dev_option_store.h"
#include "host/core/spooled_job.h"
#include "host/open_api/web_device_wire.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/printer/test_printer.h"

#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr char kUser[] = "j\xC3\xBCrgen";
constexpr char kSecret[] = "s\xC3\xA9same";

class PrintStart : public testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
        ASSERT_TRUE(library_);
        devOption_ = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
        devOption_.AutoAcquisition = 1;
        devOption_.VerifyAuthentic = 1;
        devOption_.PopupAuthenticDlg = 0;
        devOption_.CustomAcquisition = 2;
        settings_.nUserType = 1;
        wcscpy_s(settings_.szUserName, L"j\u00FCrgen");
    }

    /// The device at `address`, whose options automatic acquisition asks for first.
    void Address(const std::string& address) {
        std::fill(std::begin(devOption_.IPAddress), std::end(devOption_.IPAddress), L'\0');
        std::copy(address.begin(), address.end(), devOption_.IPAddress);
        deviceLibrary_.AnswerAsMachine(address, 122, 80, 0, 4);
    }

    void Password(std::wstring_view password) {
        ASSERT_TRUE(TextCipher(printer_.Handle(), {}).SetPassword(settings_.UserPassword, password));
    }

    /// The first check of a job.
    int AskCapability(void* com) {
        char address[64] = {};
        return DEVICE_EXPORT(Bidi_PrintStart_GetAuthCapability)(printer_.Handle(), printer_.Name().c_str(), com,
                                                                &devOption_, address, sizeof address, &settings_);
    }

    /// As a printer that has asked its device before: its options say how the device authenticates.
    void Learn() {
        void* com = DEVICE_EXPORT(OAPICom_Create)();
        ASSERT_EQ(AskCapability(com), 1);
        DEVICE_EXPORT(OAPICom_Delete)(com);
    }

    int Verify(void* com, std::string_view address, char (&errorName)[64]) {
        return DEVICE_EXPORT(Bidi_PrintStart_VerifyAndEncryptKey)(printer_.Handle(), std::string(address).c_str(), com,
                                                                  &settings_, &devOption_, errorName, sizeof errorName,
                                                                  FALSE, 0, 0, 1, 0, 1);
    }

    TestPrinter printer_;
    SimulatedDeviceLibrary deviceLibrary_;
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    DevOption devOption_{};
    DocDMode settings_{};
};

TEST_F(PrintStart, VerifiesTheUserAndFetchesTheKeyInOneConversation) {
    SimulatedWebDevice device(71, DeviceThatAuthenticates(kUser, kSecret));
    Address(device.Address());
    Password(L"wrong");
    Learn();
    device.ForgetJournal();
    void* com = DEVICE_EXPORT(OAPICom_Create)();

    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_EQ(static_cast<OAPICom*>(com)->sessionKept, 1u) << "kept for the key checks";
    AuthMethod method{};
    EXPECT_EQ(DEVICE_EXPORT(Bidi_PrintStart_IsCommunicate)(printer_.Handle(), &devOption_, com,
                                                           device.Address().c_str(), &method),
              1);
    EXPECT_EQ(method, AuthMethod::Device);

    char errorName[64] = {};
    EXPECT_EQ(Verify(com, device.Address(), errorName), 4);
    EXPECT_STREQ(errorName, "GeneralPasswordMismatch");
    EXPECT_EQ(devOption_.EncryptionKeyLen, 0) << "no key for a user who was refused";
    EXPECT_EQ(static_cast<OAPICom*>(com)->sessionKept, 0u);
    EXPECT_THAT(device.Journal("OAPIConfigurationCheck"), SizeIs(1)) << "the record keeps the configuration";

    Password(L"s\u00E9same");
    EXPECT_EQ(Verify(com, device.Address(), errorName), 0);
    EXPECT_GT(devOption_.EncryptionKeyLen, 0);
    EXPECT_EQ(DEVICE_EXPORT(Bidi_PrintStart_GetEncryptionKey)(printer_.Handle(), device.Address().c_str(), com,
                                                              &settings_, &devOption_, 1),
              1);
    EXPECT_EQ(DEVICE_EXPORT(OAPICom_Delete)(com), 1);
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
    EXPECT_THAT(device.Journal("OAPIAccessEnd"), SizeIs(device.Journal("OAPIAccessInit").size()));
}

TEST_F(PrintStart, AutomaticAcquisitionAsksForTheInstalledOptionsFirstAndEndsTheCheckWhenItFails) {
    SimulatedWebDevice device(76, DeviceThatAuthenticates(kUser, kSecret));
    Address(device.Address());
    void* com = DEVICE_EXPORT(OAPICom_Create)();
    EXPECT_EQ(AskCapability(com), 1);
    EXPECT_THAT(deviceLibrary_.Calls("BdcGetDevOptionInfo2"), Not(IsEmpty()));
    DEVICE_EXPORT(OAPICom_Delete)(com);

    // A device whose options cannot be asked for is not asked over its web interface either.
    SimulatedWebDevice unlisted(77, DeviceThatAuthenticates(kUser, kSecret));
    std::fill(std::begin(devOption_.IPAddress), std::end(devOption_.IPAddress), L'\0');
    std::ranges::copy(unlisted.Address(), devOption_.IPAddress);
    com = DEVICE_EXPORT(OAPICom_Create)();
    EXPECT_EQ(AskCapability(com), 0);
    EXPECT_THAT(unlisted.Journal(), IsEmpty());
    DEVICE_EXPORT(OAPICom_Delete)(com);
}

TEST_F(PrintStart, AKeptSessionThatNoCheckTookEndsWithTheRecord) {
    SimulatedWebDevice device(72, DeviceThatAuthenticates(kUser, kSecret));
    Address(device.Address());
    Learn();
    void* com = DEVICE_EXPORT(OAPICom_Create)();
    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_THAT(device.OpenAccesses(), SizeIs(1));
    EXPECT_EQ(DEVICE_EXPORT(Bidi_PrintStart_GetEncryptionKey)(printer_.Handle(), device.Address().c_str(), com,
                                                              &settings_, &devOption_, 0),
              0);
    EXPECT_THAT(device.OpenAccesses(), SizeIs(1)) << "a mode other than 1 leaves it";
    EXPECT_EQ(DEVICE_EXPORT(OAPICom_Delete)(com), 1);
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
}

TEST_F(PrintStart, ASilentOrAbsentDeviceEndsTheCheckInTime) {
    WebDeviceScenario silent = DeviceThatAuthenticates(kUser, kSecret);
    silent.answers = false;
    SimulatedWebDevice device(73, silent);
    for (const std::string& address : {device.Address(), LoopbackAddress(74)}) {
        Address(address);
        void* com = DEVICE_EXPORT(OAPICom_Create)();
        const DWORD start = GetTickCount();
        EXPECT_EQ(AskCapability(com), 0) << address;
        EXPECT_LT(GetTickCount() - start, 3000u) << address;
        char errorName[64] = {};
        EXPECT_NE(Verify(com, address, errorName), 0) << "no login, no verification: " << address;
        DEVICE_EXPORT(OAPICom_Delete)(com);
    }
}

// The plug-in's own job start, which goes on to the key once the device library offers it.
TEST_F(PrintStart, TheRealPlugInChecksTheDeviceAtAJobsStartAndEndsEveryAccess) {
    SimulatedWebDevice device(75, DeviceThatAuthenticates(kUser, kSecret));
    Address(device.Address());
    // The user is not asked here, so no message can wait for an answer.
    devOption_.VerifyAuthentic = 0;
    ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), devOption_));
    {
        host::DriverCore core(printer_.Name());
        host::SpooledJob job(core, core.DocumentDevMode(), L"Letter");
        job.RunGdiEvents(UniqueDC(CreateCompatibleDC(nullptr)).Get());
    }
    EXPECT_THAT(device.Journal("OAPIGetAuthCapability"), SizeIs(1));
    EXPECT_THAT(device.Journal("OAPIAccessInit"), Not(IsEmpty()));
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
}

}  // namespace
}  // namespace orbelis::test
