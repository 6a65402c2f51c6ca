// The real printing preferences of a printer whose device answers: what the sheet fetched when it opened is what the
// header and footer popup shows, and its Refresh button asks the device again.
#include <cstring>

#include "common/exports/open_api.h"
#include "common/stores/dev_option_store.h"
#include "host/open_api/web_device_wire.h"
#include "resources/dialogs/header_footer.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"

namespace orbelis::test {
namespace {

constexpr char kSettings[] = "OAPIGetDevicePermanentSetting/5";

// The device's header and footer settings: a count, then one stored setting of this name.
Bytes HeaderFooterAnswer(std::string_view name) {
    Bytes record(kHeaderFooterSize);
    const int32_t count = 1;
    std::memcpy(record.data(), &count, sizeof count);
    std::memcpy(record.data() + 4, "On", 2);
    std::memcpy(record.data() + 4 + 34, name.data(), name.size());
    return record;
}

class SheetDeviceRecords : public SheetTest<host::kTarvosC650> {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
        for (const auto& [name, size] :
             std::initializer_list<std::pair<const char*, size_t>>{{"BdcGetDevCommInfoEx", 2388},
                                                                   {"BdcGetDevOptionInfo2", 76},
                                                                   {"BdcGetDevFinisherInfo2", 140},
                                                                   {"BdcGetDevMemoryCapacity2", 12},
                                                                   {"BdcGetDevNetGeneralInfo", 32},
                                                                   {"BdcGetDevInputTrayInfoEx2", 108},
                                                                   {"BdcGetDevOptionalFunction", 12},
                                                                   {"BdcGetDevMediaPathInfo2", 8}})
            library_.Answer(device_.Address(), name, Bytes(size));
        Bytes identity(836);
        const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 139, 2, 1};
        std::memcpy(identity.data() + 324, arcs, sizeof arcs);
        library_.Answer(device_.Address(), "BdcGetDevNameEx2", identity);

        DevOption options = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
        options.AutoAcquisition = 1;
        options.CustomAcquisition = 2;
        std::copy(device_.Address().begin(), device_.Address().end(), options.IPAddress);
        ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));
        Input().bHeadFooter = 1;
    }

    static WebDeviceScenario Scenario() {
        WebDeviceScenario scenario;
        SetCapability(scenario.capability, "None", "None", true);
        scenario.records[kSettings] = HeaderFooterAnswer("Dept-A");
        return scenario;
    }

    DialogUser OpenWatermarks() {
        Open(kBasicTab);
        return GoTo(static_cast<Tab>(IDD_WATERMARKS));
    }

    SimulatedDeviceLibrary library_;
    SimulatedWebDevice device_{86, Scenario()};
};

TEST_F(SheetDeviceRecords, TheHeaderFooterPopupShowsWhatTheDeviceKeeps) {
    const DialogUser watermarks = OpenWatermarks();
    EXPECT_EQ(device_.Journal("OAPIGetDevicePermanentSetting").size(), 1u) << "asked once, as the sheet opened";

    Within([&] { watermarks.Click(IDC_HEADER_FOOTER_DETAIL); },
           [&](DialogUser popup) {
               EXPECT_EQ(popup.Entries(IDC_HFE_SETTING).front(), L"*Dept-A");
               device_.Update(
                   [](WebDeviceScenario& scenario) { scenario.records[kSettings] = HeaderFooterAnswer("Dept-B"); });
               popup.Click(IDC_HFE_REFRESH);
               EXPECT_EQ(popup.Entries(IDC_HFE_SETTING).front(), L"*Dept-B");
               EXPECT_TRUE(boxes_.Take().empty());

               // A device that no longer answers is reported, and what the popup showed stays.
               device_.Update([](WebDeviceScenario& scenario) { scenario.records.clear(); });
               popup.Click(IDC_HFE_REFRESH);
               EXPECT_EQ(boxes_.Take().size(), 1u);
               EXPECT_EQ(popup.Entries(IDC_HFE_SETTING).front(), L"*Dept-B");
               popup.Click(IDCANCEL);
           });
    EXPECT_TRUE(device_.OpenAccesses().empty());
}

// A user whom the device refuses is told so, and the popup keeps what the sheet fetched.
TEST_F(SheetDeviceRecords, ARefusedLoginIsReported) {
    Input().nUserType = 1;
    const DialogUser watermarks = OpenWatermarks();
    device_.Update([](WebDeviceScenario& scenario) { scenario.capability.publicUser = 0; });
    Within([&] { watermarks.Click(IDC_HEADER_FOOTER_DETAIL); },
           [&](DialogUser popup) {
               popup.Click(IDC_HFE_REFRESH);
               EXPECT_EQ(boxes_.Take().size(), 1u);
               EXPECT_THAT(device_.Journal("OAPILogin"), testing::Not(testing::IsEmpty()));
               popup.Click(IDCANCEL);
           });
}

}  // namespace
}  // namespace orbelis::test
