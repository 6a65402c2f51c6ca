// The device entry points of both libraries at their ordinals, each on its main path, and the blank-page notice.
#include <gmock/gmock.h>

#include <cstring>

#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/doc_dmode.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/user_auth_store.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "resources/dialog_ids.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

template <class Function>
Function* ExportAt(HMODULE library, const char* name, int ordinal) {
    void* byName = reinterpret_cast<void*>(GetProcAddress(library, name));
    EXPECT_EQ(byName, reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(ordinal)))) << name;
    return reinterpret_cast<Function*>(byName);
}

class DeviceExports : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui_ && device_); }

    TestPrinter printer_{host::kTarvosC650};
    HMODULE ui_ = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    HMODULE device_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
};

TEST_F(DeviceExports, StandAtTheirOrdinals) {
    EXPECT_TRUE(ExportAt<decltype(Popup_ChkBlankRatioDlg)>(ui_, "Popup_ChkBlankRatioDlg", 16));
    EXPECT_TRUE(ExportAt<decltype(Bidi_DocumentPropertySheets_Init)>(ui_, "Bidi_DocumentPropertySheets_Init", 42));
    EXPECT_TRUE(ExportAt<decltype(Bidi_DocumentPropertySheets_Init)>(device_, "Bidi_DocumentPropertySheets_Init", 51));
    EXPECT_TRUE(ExportAt<decltype(Bidi_PrnterEvent_Initialize)>(device_, "Bidi_PrnterEvent_Initialize", 57));
    const auto sheets = ExportAt<decltype(Bidi_DevicePropertySheets_Init)>(ui_, "Bidi_DevicePropertySheets_Init", 41);
    ASSERT_TRUE(sheets);
    BOOL changed[3] = {2, 2, 2};
    EXPECT_EQ(
        sheets(printer_.Handle(), nullptr, nullptr, nullptr, nullptr, nullptr, &changed[0], &changed[1], &changed[2]),
        0);
    EXPECT_THAT(changed, testing::Each(2)) << "the flags stay as they were";
}

TEST_F(DeviceExports, TheUiLibraryWakesADeviceAtMostOnceIn3000Milliseconds) {
    const auto wake = ExportAt<decltype(Bidi_WakeOnCall)>(ui_, "Bidi_WakeOnCall", 49);
    ASSERT_TRUE(wake);
    DevOption options{};
    EXPECT_EQ(wake(printer_.Handle(), nullptr, &options), 0) << "no printer, nothing due";
    EXPECT_EQ(wake(printer_.Handle(), printer_.Name().c_str(), &options), 16) << "due, but no address to wake";
    EXPECT_EQ(wake(printer_.Handle(), printer_.Name().c_str(), &options), 0) << "not due again at once";
}

// The device library's printer event refreshes the device options from the device and asks its web interface.
TEST_F(DeviceExports, TheDeviceLibrarysPrinterEventAsksTheDevice) {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    const auto initialize = reinterpret_cast<decltype(&Bidi_PrnterEvent_Initialize)>(
        reinterpret_cast<void*>(GetProcAddress(device_, "Bidi_PrnterEvent_Initialize")));
    const SimulatedDeviceLibrary library;
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "Device", "None");
    SimulatedWebDevice device(85, scenario);
    for (const auto& [name, size] :
         std::initializer_list<std::pair<const char*, size_t>>{{"BdcGetDevCommInfoEx", 2388},
                                                               {"BdcGetDevOptionInfo2", 76},
                                                               {"BdcGetDevFinisherInfo2", 140},
                                                               {"BdcGetDevMemoryCapacity2", 12},
                                                               {"BdcGetDevNetGeneralInfo", 32},
                                                               {"BdcGetDevInputTrayInfoEx2", 108},
                                                               {"BdcGetDevOptionalFunction", 12},
                                                               {"BdcGetDevMediaPathInfo2", 8}})
        library.Answer(device.Address(), name, Bytes(size));
    Bytes identity(836);
    const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 139, 2, 1};
    std::memcpy(identity.data() + 324, arcs, sizeof arcs);
    library.Answer(device.Address(), "BdcGetDevNameEx2", identity);

    DevOption options = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
    options.CustomAcquisition = 2;
    std::copy(device.Address().begin(), device.Address().end(), options.IPAddress);
    DocDMode defaults{};
    options.AutoAcquisition = 0;
    EXPECT_EQ(initialize(printer_.Handle(), printer_.Name().c_str(), nullptr, &defaults, &options), 0);
    EXPECT_THAT(device.Journal(), IsEmpty()) << "automatic acquisition is off";

    options.AutoAcquisition = 1;
    EXPECT_EQ(initialize(printer_.Handle(), printer_.Name().c_str(), nullptr, &defaults, &options), 0);
    EXPECT_THAT(device.Journal("OAPIGetAuthCapability"), Not(IsEmpty()));
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());

    // The caller's conversation keeps what the device's web interface answered, for the checks that follow.
    OAPICom conversation{};
    conversation.size = sizeof conversation;
    conversation.configuration = conversation.configurationArea;
    conversation.capability = conversation.capabilityArea;
    conversation.session = conversation.sessionArea;
    EXPECT_EQ(initialize(printer_.Handle(), printer_.Name().c_str(), &conversation, &defaults, &options), 0);
    EXPECT_EQ(conversation.configurationCached, 1u);
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, printer_.UserKeyPath() + L"\\DeviceInfo"))
        << "a model that keeps no device information leaves no cache of it";
}

// The document event that creates a printing device context asks the device for its installed options and its web
// interface how it authenticates, once more, and the device options then say so; it ends every access that it opened.
TEST_F(DeviceExports, TheDocumentEventTakesTheDevicesWayOfAuthenticationAgain) {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    const auto check = ExportAt<decltype(Bidi_DocumentEvent_CreateDC)>(ui_, "Bidi_DocumentEvent_CreateDC", 6);
    ASSERT_TRUE(check);
    const SimulatedDeviceLibrary library;
    SimulatedWebDevice device(86, DeviceThatAuthenticates("ada", "lovelace"));
    library.AnswerAsMachine(device.Address(), 139, 50001, 0, 4);
    const AttachedModel model(host::kTarvosC650.hardwareId);
    DevOption options = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
    options.CustomAcquisition = 2;
    std::copy(device.Address().begin(), device.Address().end(), options.IPAddress);
    const auto authentication = [&] {
        return std::string_view(
            CurrentDeviceOptionValue(options, *model->pDeviceOptions, "DevUserAuthentication")->szKeyword);
    };
    const HANDLE printer = printer_.Handle();
    const wchar_t* name = printer_.Name().c_str();

    options.AutoAcquisition = 0;
    options.VerifyAuthentic = 1;
    ASSERT_NE(authentication(), "DevUserAuthentic_Engin");
    EXPECT_EQ(check(printer, name, &options), 1) << "nothing to verify while the options know of no authentication";
    EXPECT_THAT(device.Journal(), IsEmpty());

    options.AutoAcquisition = 1;
    EXPECT_EQ(check(printer, name, &options), 1);
    EXPECT_THAT(library.Calls("BdcGetDevOptionInfo2"), Not(IsEmpty()));
    EXPECT_THAT(device.Journal("OAPIGetAuthCapability"), Not(IsEmpty()));
    EXPECT_EQ(authentication(), "DevUserAuthentic_Engin");
    EXPECT_EQ(kUpdateFlag.Read(printer), 1u) << "the refresh has ended";
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());

    // Now that the options say that the device authenticates, verification asks it without automatic acquisition too.
    options.AutoAcquisition = 0;
    device.ForgetJournal();
    EXPECT_EQ(check(printer, name, &options), 1);
    EXPECT_THAT(device.Journal("OAPIGetAuthCapability"), Not(IsEmpty()));

    device.Update([](WebDeviceScenario& scenario) { scenario.answers = false; });
    EXPECT_EQ(check(printer, name, &options), 0) << "a web interface that does not answer";
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
}

TEST_F(DeviceExports, TheBlankPageNoticeOpensAndClosesByItsButtons) {
    const auto notice = ExportAt<decltype(Popup_ChkBlankRatioDlg)>(ui_, "Popup_ChkBlankRatioDlg", 16);
    ASSERT_TRUE(notice);
    HANDLE printer = printer_.Handle();
    const uint32_t record[2] = {0, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&printer))};
    for (const int button : {IDOK, IDCANCEL}) {
        EXPECT_EQ(InPopup([&] { return notice(record); },
                          [&](DialogUser user) {
                              wchar_t caption[64] = {};
                              GetWindowTextW(user.Window(), caption, 64);
                              EXPECT_STREQ(caption, L"Blank Pages");
                              user.Click(button);
                          }),
                  button);
    }
    // Esc ends it as Cancel does.
    EXPECT_EQ(InPopup([&] { return notice(record); },
                      [](DialogUser user) { SendMessageW(user.Window(), WM_COMMAND, IDCANCEL, 0); }),
              IDCANCEL);
}

}  // namespace
}  // namespace orbelis::test
