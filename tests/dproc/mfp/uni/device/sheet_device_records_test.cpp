// The real printing preferences of a printer whose device answers: what the sheet fetched when it opened is what the
// header and footer popup shows, and its Refresh button asks the device again; the pages and popups that show what the
// device keeps ask it where the sheet has not, and a device that falls silent leaves what they show as it was.
#include <cstring>

#include "common/device/oapi_session.h"
#include "common/exports/open_api.h"
#include "common/stores/dev_option_store.h"
#include "host/open_api/web_device_wire.h"
#include "resources/dialogs/color_adjust.h"
#include "resources/dialogs/copy_security.h"
#include "resources/dialogs/header_footer.h"
#include "resources/dialogs/profile_manager.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/window_picture.h"

namespace orbelis::test {
namespace {

constexpr char kSettings[] = "OAPIGetDevicePermanentSetting/5";
constexpr char kOverlays[] = "OAPIGetFileInfo/9";
constexpr char kTintBlocks[] = "OAPIGetFileInfo/6";
constexpr char kProfiles[] = "OAPIGetFileInfo/8";
constexpr int kDeviceOverlayMode = 3;
constexpr int kThirdDeviceStamp = 103;

// Writes `text` at `offset`, as the device does: without a terminator where it fills its field.
void Put(Bytes& record, size_t offset, std::string_view text) {
    std::memcpy(record.data() + offset, text.data(), text.size());
}

// The device's overlays, and its stamps, begin alike: a count, then an entry of a number, a switch that is on and
// the name; here there is one.
Bytes OneEntryAnswer(size_t size, uint32_t number, std::string_view name) {
    Bytes record(size);
    record[0] = 1;
    std::memcpy(record.data() + 4, &number, sizeof number);
    record[4 + 4] = 1;
    Put(record, 4 + 5, name);
    return record;
}

Bytes OverlayAnswer(uint32_t number, std::string_view name) {
    Bytes record = OneEntryAnswer(kOverlayListSize, number, name);
    Put(record, 4 + 37, "A4");
    return record;
}

// The device's colour-profile files: a count, then entries of 268 bytes of a state, the profile's name, the file's,
// where it is kept, the device class and the colour space.
struct ProfileFile {
    std::string_view state, profile, file, location, deviceClass, space;
};
Bytes ProfileAnswer(std::initializer_list<ProfileFile> files) {
    Bytes record(kIccProfileListSize);
    record[0] = static_cast<uint8_t>(files.size());
    size_t entry = 4;
    for (const ProfileFile& file : files) {
        Put(record, entry + 4, file.state);
        Put(record, entry + 36, file.profile);
        Put(record, entry + 100, file.file);
        Put(record, entry + 164, file.location);
        Put(record, entry + 196, file.deviceClass);
        Put(record, entry + 228, file.space);
        entry += 268;
    }
    return record;
}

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
        scenario.records[kOverlays] = OverlayAnswer(7, "Seven");
        scenario.records[kTintBlocks] = OneEntryAnswer(kTintBlockListSize, 3, "Dept-A");
        scenario.records[kProfiles] = ProfileAnswer({{"On", "Office RGB", "office.icc", "DownloadHdd", "Scnr", "RGB"},
                                                     {"On", "Coated", "coated.icc", "DownloadHdd", "Prtr", "CMYK"},
                                                     {"On", "Gone", "gone.icc", "DownloadRam", "Prtr", "CMYK"},
                                                     {"Off", "Old", "old.icc", "DownloadHdd", "Mntr", "RGB"},
                                                     {"On", "Screen", "screen.icc", "DownloadHdd", "Prtr", "RGB"}});
        return scenario;
    }

    DialogUser OpenWatermarks() {
        Open(kBasicTab);
        return GoTo(static_cast<Tab>(IDD_WATERMARKS));
    }

    // Through the Quality tab's colour adjustment.
    void InProfileManager(const std::function<void(DialogUser)>& script) {
        const DialogUser quality = GoTo(static_cast<Tab>(IDD_QUALITY));
        Within([&] { quality.Click(IDC_COLOR_ADJUST); },
               [&](DialogUser adjust) {
                   Within([&] { adjust.Click(IDC_MANAGE_PROFILES); }, script);
                   adjust.Click(IDCANCEL);
               });
    }

    void FallSilent() {
        device_.Update([](WebDeviceScenario& scenario) { scenario.answers = false; });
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
    // Nor does the tab, when it comes to the front again, take the record that the failed fetch cleared.
    GoTo(kBasicTab);
    EXPECT_EQ(GoTo(static_cast<Tab>(IDD_WATERMARKS)).Entries(IDC_HEADER_FOOTER_SETTING).front(), L"*Dept-B");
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

// Switched on, header and footer bring the device's settings, once a sheet; their names are marked.
TEST_F(SheetDeviceRecords, TheHeaderFooterSwitchFetchesTheDevicesSettingsOnce) {
    Input().bHeadFooter = 0;
    const DialogUser watermarks = OpenWatermarks();
    EXPECT_TRUE(device_.Journal("OAPIGetDevicePermanentSetting").empty()) << "the settings asked for none";
    device_.Update([](WebDeviceScenario& scenario) { scenario.records[kSettings] = HeaderFooterAnswer("Sales"); });
    watermarks.Click(IDC_HEADER_FOOTER);
    EXPECT_EQ(device_.Journal("OAPIGetDevicePermanentSetting").size(), 1u);
    EXPECT_EQ(watermarks.Entries(IDC_HEADER_FOOTER_SETTING).front(), L"*Sales");
    watermarks.Click(IDC_HEADER_FOOTER);
    watermarks.Click(IDC_HEADER_FOOTER);
    EXPECT_EQ(device_.Journal("OAPIGetDevicePermanentSetting").size(), 1u);
    EXPECT_TRUE(boxes_.Take().empty());
    EXPECT_TRUE(device_.OpenAccesses().empty());
}

// What the sheet could not fetch as it opened, because the device was silent then, the page asks for once when it
// is first shown.
TEST_F(SheetDeviceRecords, ThePageFetchesWhatTheSheetCouldNotAsItOpened) {
    Input().nOverlay_Switch_op = kDeviceOverlayMode;
    Input().DevOvlInfo.bDevOvlSurfacePrint = 1;
    Input().DevOvlInfo.DevOvlSurface.nDevOvlNo = 7;
    FallSilent();
    Open(kBasicTab);
    device_.Update([](WebDeviceScenario& scenario) { scenario.answers = true; });
    device_.ForgetJournal();
    DialogUser watermarks = GoTo(static_cast<Tab>(IDD_WATERMARKS));
    EXPECT_EQ(device_.Journal("OAPIGetDevicePermanentSetting").size(), 1u);
    EXPECT_EQ(device_.Journal("OAPIGetFileInfo").size(), 1u);
    EXPECT_EQ(watermarks.Entries(IDC_HEADER_FOOTER_SETTING).front(), L"*Dept-A");
    EXPECT_THAT(watermarks.Text(IDC_OVERLAY_INFO), testing::HasSubstr(L"*Seven"));
    GoTo(kBasicTab);
    watermarks = GoTo(static_cast<Tab>(IDD_WATERMARKS));
    EXPECT_EQ(device_.Journal("OAPIGetFileInfo").size(), 1u) << "once a sheet";
    EXPECT_TRUE(boxes_.Take().empty());
}

// Printing the device's overlays shows the device's names of them; a device that falls silent leaves them as they were
// until the user asks it again, and then they are unknown.
TEST_F(SheetDeviceRecords, TheDeviceOverlayModeShowsTheDevicesOverlays) {
    Input().bHeadFooter = 0;
    Input().DevOvlInfo.bDevOvlSurfacePrint = 1;
    Input().DevOvlInfo.DevOvlSurface.nDevOvlNo = 7;
    const DialogUser watermarks = OpenWatermarks();
    EXPECT_TRUE(device_.Journal("OAPIGetFileInfo").empty());
    watermarks.Choose(IDC_OVERLAY_MODE, kDeviceOverlayMode);
    EXPECT_EQ(device_.Journal("OAPIGetFileInfo").size(), 1u);
    EXPECT_THAT(watermarks.Text(IDC_OVERLAY_INFO), testing::HasSubstr(L"*Seven"));
    SavePicture(CaptureClientArea(watermarks.Window()).Get(), L"watermarks-device-overlays");

    FallSilent();
    watermarks.Choose(IDC_OVERLAY_MODE, 0);
    watermarks.Choose(IDC_OVERLAY_MODE, kDeviceOverlayMode);
    EXPECT_EQ(device_.Journal("OAPIGetFileInfo").size(), 1u) << "fetched once a sheet";
    EXPECT_THAT(watermarks.Text(IDC_OVERLAY_INFO), testing::HasSubstr(L"*Seven"));
    EXPECT_TRUE(boxes_.Take().empty());
}

// The copy security popup names the stamps that the device keeps in its slots.
TEST_F(SheetDeviceRecords, TheCopySecurityPopupListsTheDevicesStamps) {
    Input().bCopyProtect = 1;
    const DialogUser watermarks = OpenWatermarks();
    Within([&] { watermarks.Click(IDC_COPY_PROTECT_DETAIL); },
           [&](DialogUser popup) {
               EXPECT_EQ(device_.Journal("OAPIGetFileInfo").size(), 1u);
               const DialogUser items = popup.ShownPage();
               EXPECT_THAT(items.Entries(IDC_CS_STAMP_LIST), testing::Contains(testing::HasSubstr(L"Dept-A")));
               items.Choose(IDC_CS_STAMP_LIST, kThirdDeviceStamp);
               SavePicture(CaptureClientArea(popup.Window()).Get(), L"copy-security-device-stamps");
               popup.Click(IDCANCEL);
           });
    EXPECT_TRUE(device_.OpenAccesses().empty());
}

// The profile manager lists the device's usable profiles: RGB ones of scanners and monitors, CMYK ones of printers as
// destinations, each kept where the model has a place for it.
TEST_F(SheetDeviceRecords, TheProfileManagerListsTheDevicesProfiles) {
    Open(kBasicTab);
    InProfileManager([](DialogUser manager) {
        const DialogUser page = manager.ShownPage();
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES), testing::ElementsAre(L"office.icc"));
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES, 1), testing::ElementsAre(L"Office RGB"));
        SavePicture(CaptureClientArea(manager.Window()).Get(), L"profile-manager-device-profiles");
        ASSERT_TRUE(manager.SwitchTab(IDC_PROFILE_TABS, 1));
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES), testing::ElementsAre(L"coated.icc"));
        manager.Click(IDCANCEL);
    });
    EXPECT_EQ(device_.Journal("OAPIGetFileInfo").size(), 1u);
    EXPECT_TRUE(device_.OpenAccesses().empty());
}

// A device that falls silent leaves the names as they were and the profile manager without device profiles, each
// within the bounded waits.
TEST_F(SheetDeviceRecords, ASilentDeviceLeavesTheListsAsTheyWere) {
    Input().bHeadFooter = 0;
    Input().bCopyProtect = 1;
    const DialogUser watermarks = OpenWatermarks();
    const auto stamps = [&] {
        std::vector<std::wstring> entries;
        Within([&] { watermarks.Click(IDC_COPY_PROTECT_DETAIL); },
               [&](DialogUser popup) {
                   entries = popup.ShownPage().Entries(IDC_CS_STAMP_LIST);
                   popup.Click(IDCANCEL);
               });
        return entries;
    };
    const std::vector<std::wstring> named = stamps();
    const std::vector<std::wstring> names = watermarks.Entries(IDC_HEADER_FOOTER_SETTING);
    FallSilent();
    device_.ForgetJournal();
    watermarks.Click(IDC_HEADER_FOOTER);
    EXPECT_THAT(device_.Journal(), testing::Not(testing::IsEmpty())) << "asked";
    EXPECT_EQ(watermarks.Entries(IDC_HEADER_FOOTER_SETTING), names);
    EXPECT_EQ(stamps(), named);
    InProfileManager([](DialogUser manager) {
        EXPECT_THAT(manager.ShownPage().ItemTexts(IDC_DEVICE_PROFILES), testing::IsEmpty());
        manager.Click(IDCANCEL);
    });
    EXPECT_TRUE(boxes_.Take().empty());
    EXPECT_TRUE(device_.OpenAccesses().empty());
}

// The user settings of the second kind ask the device afresh how it authenticates its users; a silent device lets
// the popup open all the same.
TEST_F(SheetDeviceRecords, TheUserSettingsAskHowTheDeviceAuthenticates) {
    Bytes disk(12);  // a device that keeps jobs on its disk
    disk[8] = 3;
    library_.Answer(device_.Address(), "BdcGetDevMemoryCapacity2", disk);
    Input().nOutputMethod = kOutputSecurePrint;
    for (const bool answers : {true, false}) {
        const DialogUser basic = Open(kBasicTab);
        Within([&] { basic.Click(IDC_USER_SETTINGS); },
               [&](DialogUser popup) {
                   // Afresh, though the sheet's record holds what the device said as the sheet opened.
                   EXPECT_THAT(device_.Journal("OAPIConfigurationCheck"), testing::Not(testing::IsEmpty()));
                   EXPECT_TRUE(!answers || !device_.Journal("OAPIGetAuthCapability").empty());
                   popup.Click(IDCANCEL);
               });
        EXPECT_TRUE(device_.OpenAccesses().empty()) << answers;
    }
}

}  // namespace
}  // namespace orbelis::test
