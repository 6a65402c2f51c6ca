// The record of a conversation with the device, and the wake-up throttle of the device library's Bidi_WakeOnCall.
#include <gmock/gmock.h>
#include <mmsystem.h>

#include "common/device/oapi_com.h"
#include "common/device/wake_on_call.h"
#include "common/exports/device_link.h"
#include "common/records/dev_dmode.h"
#include "tests/support/printer/test_printer.h"

#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

class BidiEntryPoints : public testing::Test {
protected:
    TestPrinter printer_;
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
};

TEST_F(BidiEntryPoints, MakeTheRecordOfAConversation) {
    auto* record = static_cast<OAPICom*>(DEVICE_EXPORT(OAPICom_Create)());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size, 2948u);
    EXPECT_EQ(record->configuration, reinterpret_cast<uint8_t*>(record) + 28);
    EXPECT_EQ(record->capability, reinterpret_cast<uint8_t*>(record) + 372);
    EXPECT_EQ(record->session, reinterpret_cast<uint8_t*>(record) + 1180);
    EXPECT_EQ(record->configurationCached + record->capabilityCached + record->sessionKept, 0u);
    EXPECT_EQ(DEVICE_EXPORT(OAPICom_Delete)(record), 1);
    EXPECT_EQ(DEVICE_EXPORT(OAPICom_Delete)(nullptr), 0);
    EXPECT_EQ(DEVICE_EXPORT(Bidi_DevicePropertySheets_Init)(printer_.Handle(), nullptr, nullptr, nullptr, nullptr,
                                                            nullptr, nullptr, nullptr, nullptr),
              0);
}

TEST_F(BidiEntryPoints, WakeADeviceAtMostOnceIn3000Milliseconds) {
    const auto wake = DEVICE_EXPORT(Bidi_WakeOnCall);
    DevOption options{};
    EXPECT_EQ(wake(printer_.Handle(), nullptr, &options), 0) << "no printer, nothing due";
    EXPECT_FALSE(ReadPrinterData(printer_.Handle(), L"WakeOnCall")) << "and nothing stored";

    // Due, but this printer's port gives no address to wake.
    EXPECT_EQ(wake(printer_.Handle(), printer_.Name().c_str(), &options), 16);
    const DWORD stored = ReadPrinterData(printer_.Handle(), L"WakeOnCall").AsDword().value_or(0);
    EXPECT_LE(timeGetTime() - stored, 1000u);
    EXPECT_EQ(wake(printer_.Handle(), printer_.Name().c_str(), &options), 0) << "not due again at once";

    // A user who may not change the printer cannot keep the time there; the process still knows it.
    ASSERT_TRUE(WritePrinterData(printer_.Handle(), L"WakeOnCall", StoredValue::Dword(timeGetTime() - 60'000)));
    EXPECT_EQ(wake(printer_.Handle(), printer_.Name().c_str(), &options), 0);
}

TEST(WakeOnCallTime, CountsAcrossTheCounterWrap) {
    EXPECT_EQ(WakeElapsed(0x100, 0xFFFFF000), std::optional<DWORD>(4351));
    EXPECT_EQ(WakeElapsed(5000, 2001), std::optional<DWORD>(2999));
    EXPECT_EQ(WakeElapsed(7, 7), std::nullopt);
}

}  // namespace
}  // namespace orbelis::test
