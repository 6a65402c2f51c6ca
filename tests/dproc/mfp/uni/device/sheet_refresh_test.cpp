// What the sheets learn of the device when they open, through the built libraries' exports, against a simulated
// device: its options through the device library's stand-in, the rest over its web interface.
#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/exports/open_api.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"
#include "common/stores/dev_option_store.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Byte `at` is seed + 7 * at, cut to eight bits: seed 3 gives 3, 10, 17, and at 37 the sum 262
// wraps to 6. As 7 is odd, 256 bytes in a row hold no value twice, so a record that arrives
// shifted or cut short does not compare equal.
Bytes Pattern(size_t size, uint8_t seed) {
    Bytes bytes(size);
    for (size_t at = 0; at < size; ++at) bytes[at] = static_cast<uint8_t>(seed + at * 7);
    return bytes;
}

// The device library's answers that tell the sheet which machine the device is, and that the rest is absent.
void ScriptMachine(const SimulatedDeviceLibrary& library, const std::string& address) {
    Bytes identity(836);
    // The 15 arcs lie as 16-bit numbers in the host's byte order and fill 30 bytes from offset
    // 324; the rest of the identity stays zero.
    const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 139, 2, 1};
    std::memcpy(identity.data() + 324, arcs, sizeof arcs);
    library.Answer(address, "BdcGetDevNameEx2", identity);
    Bytes commInfo(2388);
    library.Answer(address, "BdcGetDevCommInfoEx", commInfo);
    library.Answer(address, "BdcGetDevOptionInfo2", Bytes(76));
    library.Answer(address, "BdcGetDevFinisherInfo2", Bytes(140));
    library.Answer(address, "BdcGetDevMemoryCapacity2", Bytes(12));
    library.Answer(address, "BdcGetDevNetGeneralInfo", Bytes(32));
    library.Answer(address, "BdcGetDevInputTrayInfoEx2", Bytes(108));
    library.Answer(address, "BdcGetDevOptionalFunction", Bytes(12));
    library.Answer(address, "BdcGetDevMediaPathInfo2", Bytes(8));
}

// Different seeds, 3 and 11, make the records differ from their first byte, so one delivered in
// the other's place is noticed. The content depends on nothing else, so a test can call this again
// to get the expected bytes.
WebDeviceScenario DeviceWithRecords() {
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "None", "None", true);
    scenario.records["OAPIGetDevicePermanentSetting/5"] = Pattern(kHeaderFooterSize, 3);
    scenario.records["OAPIGetFileInfo/9"] = Pattern(kOverlayListSize, 11);
    return scenario;
}

class SheetRefresh : public testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
        // A library that failed to load ends the test here, before Refresh looks up an export in a
        // null handle.
        ASSERT_TRUE(ui_ && device_);
        // The options are changed in memory only and reach the refresh as an argument; the
        // printer's stored record stays as it is.
        devOption_ = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
        devOption_.AutoAcquisition = 1;
        devOption_.CustomAcquisition = 2;
    }

    void Address(const std::string& address) {
        // Clearing the whole field first leaves the copied address terminated, with no tail of a
        // longer one behind it.
        std::fill(std::begin(devOption_.IPAddress), std::end(devOption_.IPAddress), L'\0');
        std::copy(address.begin(), address.end(), devOption_.IPAddress);
        ScriptMachine(library_, address);
    }

    int Refresh(HMODULE library, void* com) {
        // Taking the type from the declaration keeps this call in step with the export's
        // signature. The step through void* lets FARPROC become an unrelated function pointer type
        // without a compiler warning.
        const auto refresh = reinterpret_cast<decltype(&Bidi_DocumentPropertySheets_Init)>(
            reinterpret_cast<void*>(GetProcAddress(library, "Bidi_DocumentPropertySheets_Init")));
        return refresh(printer_.Handle(), printer_.Name().c_str(), com, &devOption_, state_.get(), &settings_);
    }

    TestPrinter printer_{host::kTarvosC650};
    SimulatedDeviceLibrary library_;
    HMODULE ui_ = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    HMODULE device_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    DevOption devOption_{};
    DocDMode settings_{};
    std::unique_ptr<SheetState> state_ = std::make_unique<SheetState>();
};

TEST_F(SheetRefresh, FillsTheRecordsThatTheSettingsAskFor) {
    SimulatedWebDevice device(81, DeviceWithRecords());
    Address(device.Address());
    settings_.bHeadFooter = 1;
    // Each record has its own condition: the switch above asks for the header and footer settings,
    // mode 3 for the overlay list.
    settings_.nOverlay_Switch_op = 3;
    // Created and deleted through the same library's exports, so that the module that allocated it
    // also frees it.
    void* com = FindExport<decltype(OAPICom_Create)>(ui_, "OAPICom_Create")();

    EXPECT_EQ(Refresh(ui_, com), 0);
    EXPECT_STREQ(state_->deviceAddress, device.Address().c_str());
    ASSERT_TRUE(state_->headerFooterFetched);
    ASSERT_TRUE(state_->overlayListFetched);
    EXPECT_EQ(Bytes(state_->headerFooter, state_->headerFooter + kHeaderFooterSize),
              DeviceWithRecords().records["OAPIGetDevicePermanentSetting/5"]);
    EXPECT_EQ(Bytes(state_->overlayList, state_->overlayList + kOverlayListSize),
              DeviceWithRecords().records["OAPIGetFileInfo/9"]);
    // Looked at before the com record is deleted, so the accesses were ended by the refresh and
    // not by that deletion.
    EXPECT_THAT(device.OpenAccesses(), IsEmpty()) << "the refresh ends every access it opened";
    FindExport<decltype(OAPICom_Delete)>(ui_, "OAPICom_Delete")(com);
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, printer_.UserKeyPath() + L"\\DeviceInfo"))
        << "a model that keeps no device information leaves no cache of it";
}

TEST_F(SheetRefresh, AsksForNothingThatTheSettingsLeaveOut) {
    SimulatedWebDevice device(82, DeviceWithRecords());
    Address(device.Address());
    // Set beforehand, so that finding them false shows that the refresh cleared them; flags that
    // began as false would prove nothing.
    state_->headerFooterFetched = state_->overlayListFetched = true;

    EXPECT_EQ(Refresh(ui_, nullptr), 0);
    EXPECT_FALSE(state_->headerFooterFetched);
    EXPECT_FALSE(state_->overlayListFetched);
    EXPECT_THAT(device.Journal("OAPIGetDevicePermanentSetting"), IsEmpty());
    EXPECT_THAT(device.Journal("OAPIGetFileInfo"), IsEmpty());
    EXPECT_THAT(device.Journal("OAPIGetAuthCapability"), SizeIs(1)) << "the capability is refreshed all the same";
}

TEST_F(SheetRefresh, ASilentDeviceEndsTheRefreshInTime) {
    WebDeviceScenario silent = DeviceWithRecords();
    silent.answers = false;
    SimulatedWebDevice device(83, silent);
    Address(device.Address());
    // Gives the refresh a record to ask for, so that the flag checked at the end stands for a
    // fetch that failed, not one left out.
    settings_.bHeadFooter = 1;

    const DWORD start = GetTickCount();
    EXPECT_EQ(Refresh(ui_, nullptr), 0) << "the options are the device library's";
    // The unsigned difference holds even if the tick count wraps in between: from 0xFFFFFF00 to
    // 0x100 it is 512.
    EXPECT_LT(GetTickCount() - start, 3000u);
    // Without this, a refresh that never turned to the device would pass the time limit too.
    EXPECT_THAT(device.Journal("OAPIConfigurationCheck"), Not(IsEmpty())) << "it was asked";
    EXPECT_FALSE(state_->headerFooterFetched);
}

// The device library's twin, which the plug-in does not call, fills the same records, and shows nothing.
TEST_F(SheetRefresh, TheDeviceLibraryRefreshesTheSheetAlike) {
    SimulatedWebDevice device(84, DeviceWithRecords());
    Address(device.Address());
    settings_.bHeadFooter = 1;
    EXPECT_EQ(Refresh(device_, nullptr), 0);
    EXPECT_TRUE(state_->headerFooterFetched);
    // The overlay mode was left at zero, so this twin also goes by the settings, though the device
    // has an overlay list to give.
    EXPECT_FALSE(state_->overlayListFetched);
}

}  // namespace
}  // namespace orbelis::test
