// The pages' fetches of what the device keeps for them, when the device refuses the driver's own user: what each one
// tells the user.
#include "common/device/device_fetches.h"

#include <gmock/gmock.h>

#include <memory>

#include "common/model/capabilities/device_options.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/device/login_check.h"
#include "dproc/mfp/uni/ui_library.h"
#include "host/open_api/web_device_wire.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

class ShownMessages : public DeviceCheckView {
public:
    void ShowWait() override { ++waits; }
    void HideWait() override { ++hides; }
    void ShowMessage(const DeviceCheckMessage& message) override {
        shown.push_back({message.captionId, message.textId, message.icon});
    }

    std::vector<std::tuple<int, int, UINT>> shown;
    int waits = 0, hides = 0;
};

using Fetcher = int (*)(const DeviceFetch&);

struct FetchCase {
    const char* name;
    Fetcher fetch;
    bool reporting;
    UINT mismatchIcon;
};

int TintBlocks(const DeviceFetch& fetch) {
    uint8_t list[kTintBlockListSize];
    return FetchTintBlockListOpenAPI(fetch, list);
}

int TintBlocksReporting(const DeviceFetch& fetch) {
    uint8_t list[kTintBlockListSize];
    return FetchTintBlockListOpenAPIReporting(fetch, list);
}

int IccProfiles(const DeviceFetch& fetch) {
    std::vector<uint8_t> list(kIccProfileListSize);
    return FetchIccProfileListOpenAPI(fetch, list.data());
}

const FetchCase kFetches[] = {
    {"HeaderFooter", FetchHeaderFooterOpenAPI, false, kMessageInformation},
    {"HeaderFooterReporting", FetchHeaderFooterOpenAPIReporting, true, kMessageInformation},
    {"OverlayList", FetchOverlayListOpenAPI, false, kMessageInformation},
    {"OverlayListReporting", FetchOverlayListOpenAPIReporting, true, kMessageInformation},
    {"TintBlocks", TintBlocks, false, kMessageInformation},
    {"TintBlocksReporting", TintBlocksReporting, true, kMessageWarning},
    {"IccProfiles", IccProfiles, false, kMessageInformation},
};

class DeviceFetches : public testing::Test {
protected:
    DeviceFetches() {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
        model_->pCapabilities->bOAPIDriverUserPassword = true;
        for (MachineInfoEntry& machine : model_->pCapabilities->pMachineInfoList)
            machine.settings.push_back({"OAPIVersion", "VERSION_5_0"});
        devOption_.CustomAcquisition = kAddressStored;
        std::ranges::copy(web_.Address(), devOption_.IPAddress);
        CopyText(sheet_->drvUserPassText, L"not-the-secret");
    }

    static WebDeviceScenario Scenario() {
        WebDeviceScenario scenario;
        scenario.configuration.driverOperations = 1;
        SetCapability(scenario.capability, "Device", "None");
        scenario.driverUser = "device-secret";
        return scenario;
    }

    std::vector<std::tuple<int, int, UINT>> Shown(const FetchCase& fetch) {
        ShownMessages view;
        EXPECT_EQ(fetch.fetch({.sheet = sheet_.get(),
                               .printer = printer_.Handle(),
                               .devOption = &devOption_,
                               .settings = &settings_,
                               .view = &view}),
                  0)
            << fetch.name;
        EXPECT_THAT(web_.OpenAccesses(), testing::IsEmpty()) << fetch.name;
        return view.shown;
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    DevOption devOption_ = model_->DevOptionDefault;
    DocDMode settings_ = model_->DocDModeDefault;
    std::unique_ptr<SheetState> sheet_ = std::make_unique<SheetState>();
    SimulatedWebDevice web_{164, Scenario()};
};

// A wrong password of the driver's user is said as such by every fetch, with the warning icon where the user asked
// for the tint blocks; any other refusal only by the fetches that report.
TEST_F(DeviceFetches, ADeviceThatRefusesTheDriversPasswordIsTold) {
    web_.Update([](WebDeviceScenario& scenario) { scenario.driverUserRefusal = "generalpasswordmismatch"; });
    for (const FetchCase& fetch : kFetches)
        EXPECT_THAT(Shown(fetch), testing::ElementsAre(std::tuple(8, 447, fetch.mismatchIcon))) << fetch.name;

    web_.Update([](WebDeviceScenario& scenario) { scenario.driverUserRefusal = "DriverUserMismatch"; });
    for (const FetchCase& fetch : kFetches) {
        if (fetch.reporting) {
            EXPECT_THAT(Shown(fetch), testing::ElementsAre(std::tuple(7, 154, kMessageWarning))) << fetch.name;
        } else {
            EXPECT_THAT(Shown(fetch), testing::IsEmpty()) << fetch.name;
        }
    }
}

// Where the sheet's user must log in and the device refuses, no fetch answers as if it had read the record, and each
// says that the login was refused.
TEST_F(DeviceFetches, ARefusedLoginFetchesNothingAndSaysSo) {
    web_.Update([](WebDeviceScenario& scenario) {
        scenario.configuration.driverOperations = 0;
        scenario.accounts = {{.user = "ada", .password = "lovelace"}};
    });
    settings_.nUserType = kUserRegistered;
    for (const FetchCase& fetch : kFetches)
        EXPECT_THAT(Shown(fetch), testing::ElementsAre(std::tuple(8, 441, kMessageInformation))) << fetch.name;
    EXPECT_THAT(web_.Journal("OAPILogin"), testing::Not(testing::IsEmpty()));
}

// A device that reads nobody as the driver's user and allows no public user. For settings that name no registered
// user no login can be made; a user whom it does not know is refused. Either way every fetch says so and reads
// nothing, and what the sheet held of the device before is gone.
TEST_F(DeviceFetches, WithoutALoginNothingIsReadAndTheSheetsOldRecordIsGone) {
    web_.Update([](WebDeviceScenario& scenario) { scenario.configuration.driverOperations = 0; });
    for (const bool named : {false, true})
        for (const FetchCase& fetch : kFetches) {
            settings_.nUserType = named ? 1 : 0;
            CopyText(settings_.szUserName, named ? L"nobody" : L"");
            web_.ForgetJournal();
            std::ranges::fill(sheet_->headerFooter, 0x5A);
            std::ranges::fill(sheet_->overlayList, 0x5A);
            sheet_->headerFooterFetched = sheet_->overlayListFetched = true;
            EXPECT_THAT(Shown(fetch), testing::ElementsAre(std::tuple(8, 441, kMessageInformation))) << fetch.name;
            for (const char* data : {"OAPIGetDevicePermanentSetting", "OAPIGetFileInfo"})
                EXPECT_THAT(web_.Journal(data), testing::IsEmpty()) << fetch.name;
            EXPECT_THAT(web_.Journal("OAPILogin"), testing::SizeIs(named ? 1 : 0)) << fetch.name;
            const std::string_view name = fetch.name;
            if (name.starts_with("HeaderFooter")) {
                EXPECT_FALSE(sheet_->headerFooterFetched) << fetch.name;
                EXPECT_TRUE(std::ranges::all_of(sheet_->headerFooter, [](uint8_t byte) { return byte == 0; }))
                    << fetch.name;
            }
            if (name.starts_with("OverlayList")) {
                EXPECT_FALSE(sheet_->overlayListFetched) << fetch.name;
                EXPECT_TRUE(std::ranges::all_of(sheet_->overlayList, [](uint8_t byte) { return byte == 0; }))
                    << fetch.name;
            }
        }
}

// A user of the middle server logs in with the values that the sheet kept for it. Where none are kept, no login can be
// made: every fetch says that the login was refused and reads nothing, and the sheet's fetch of both records on
// opening is no failure, as after a refused login.
TEST_F(DeviceFetches, AMiddleServerUserWithoutKeptValuesIsToldOfARefusedLogin) {
    model_->pCapabilities->bInterimAuthenticSetting = true;
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    DeviceOptionList& options = *model_->pDeviceOptions;
    const int method = FindDeviceOption(options, "DevUserAuthentication").value();
    options[method].pValues.push_back(
        {.szKeyword = "DevUserAuthentic_InterSV", .nValue = static_cast<int>(options[method].pValues.size())});
    devOption_.OptionIndex[method] = options[method].pValues.back().nValue;
    web_.Update([](WebDeviceScenario& scenario) { scenario.configuration.driverOperations = 0; });
    settings_.nMiddleServerUserType = kUserRegistered;
    kInterimUITmp.Delete(printer_.Handle());

    for (const FetchCase& fetch : kFetches) {
        web_.ForgetJournal();
        EXPECT_THAT(Shown(fetch), testing::ElementsAre(std::tuple(8, 441, kMessageInformation))) << fetch.name;
        EXPECT_THAT(web_.Journal("OAPILogin"), testing::IsEmpty()) << fetch.name;
        for (const char* data : {"OAPIGetDevicePermanentSetting", "OAPIGetFileInfo"})
            EXPECT_THAT(web_.Journal(data), testing::IsEmpty()) << fetch.name;
    }

    settings_.bHeadFooter = true;
    settings_.nOverlay_Switch_op = kOverlayModeDevice;
    sheet_->headerFooterFetched = sheet_->overlayListFetched = true;
    ShownMessages view;
    EXPECT_EQ(FetchHeaderFooterAndOverlayOpenAPI({.sheet = sheet_.get(),
                                                  .printer = printer_.Handle(),
                                                  .devOption = &devOption_,
                                                  .settings = &settings_,
                                                  .view = &view},
                                                 printer_.Name().c_str()),
              1);
    EXPECT_FALSE(sheet_->headerFooterFetched);
    EXPECT_FALSE(sheet_->overlayListFetched);
    EXPECT_THAT(view.shown, testing::IsEmpty());
    EXPECT_THAT(web_.OpenAccesses(), testing::IsEmpty());
}

// The sheet's fetch of both records on opening asks only for what the settings print, says nothing, answers 1 where
// the login is refused and 0 where the device does not give a record that was asked for.
TEST_F(DeviceFetches, TheSheetsFetchOfBothRecordsAsksForWhatIsPrinted) {
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    CopyText(sheet_->drvUserPassText, L"device-secret");
    const Bytes headerFooter(kHeaderFooterSize, 0x31), overlays(kOverlayListSize, 0x42);
    web_.Update([&](WebDeviceScenario& scenario) {
        scenario.records["OAPIGetDevicePermanentSettingForDriver/5"] = headerFooter;
        scenario.records["OAPIGetFileInfoForDriver/9"] = overlays;
    });
    ShownMessages view;
    const auto fetch = [&](bool headerFooterWanted, bool overlaysWanted) {
        settings_.bHeadFooter = headerFooterWanted;
        settings_.nOverlay_Switch_op = overlaysWanted ? kOverlayModeDevice : kOverlayModeNone;
        sheet_->headerFooterFetched = sheet_->overlayListFetched = true;
        web_.ForgetJournal();
        return FetchHeaderFooterAndOverlayOpenAPI({.sheet = sheet_.get(),
                                                   .printer = printer_.Handle(),
                                                   .devOption = &devOption_,
                                                   .settings = &settings_,
                                                   .view = &view},
                                                  printer_.Name().c_str());
    };
    const auto fetched = [&] { return std::pair(sheet_->headerFooterFetched, sheet_->overlayListFetched); };

    EXPECT_EQ(fetch(false, false), 1);
    EXPECT_EQ(fetched(), std::pair(false, false));
    EXPECT_THAT(web_.Journal(), testing::IsEmpty()) << "nothing asked, no conversation";

    EXPECT_EQ(fetch(true, true), 1);
    EXPECT_EQ(fetched(), std::pair(true, true));
    EXPECT_EQ(Bytes(sheet_->headerFooter, sheet_->headerFooter + kHeaderFooterSize), headerFooter);
    EXPECT_EQ(Bytes(sheet_->overlayList, sheet_->overlayList + kOverlayListSize), overlays);

    EXPECT_EQ(fetch(false, true), 1);
    EXPECT_EQ(fetched(), std::pair(false, true));
    EXPECT_THAT(web_.Journal("OAPIGetDevicePermanentSettingForDriver"), testing::IsEmpty());

    web_.Update([](WebDeviceScenario& scenario) { scenario.records.erase("OAPIGetFileInfoForDriver/9"); });
    EXPECT_EQ(fetch(true, true), 0);
    EXPECT_EQ(fetched(), std::pair(true, false));

    web_.Update([](WebDeviceScenario& scenario) {
        scenario.configuration.driverOperations = 0;
        scenario.accounts = {{.user = "ada", .password = "lovelace"}};
    });
    settings_.nUserType = kUserRegistered;
    CopyText(settings_.szUserName, L"ada");
    EXPECT_EQ(fetch(true, true), 1) << "a refused login is no failure of the sheet's opening";
    EXPECT_EQ(fetched(), std::pair(false, false));
    EXPECT_THAT(web_.Journal("OAPILogin"), testing::SizeIs(1));
    EXPECT_THAT(web_.Journal("OAPIGetDevicePermanentSetting"), testing::IsEmpty());
    EXPECT_THAT(view.shown, testing::IsEmpty());
    EXPECT_THAT(web_.OpenAccesses(), testing::IsEmpty());
}

// The Verify buttons' login check shows the wait window while it asks a device of a known version, and hides it
// again; a device of no known version is asked without it.
TEST_F(DeviceFetches, TheLoginCheckWaitsVisiblyForADeviceOfAKnownVersion) {
    web_.Update([](WebDeviceScenario& scenario) {
        scenario.configuration.driverOperations = 0;
        scenario.accounts = {{.user = "ada", .password = "lovelace"}};
    });
    settings_.nUserType = kUserRegistered;
    CopyText(settings_.szUserName, L"ada");
    for (const bool known : {true, false}) {
        if (!known)
            for (MachineInfoEntry& machine : model_->pCapabilities->pMachineInfoList)
                std::erase_if(machine.settings, [](const Setting& setting) { return setting.name == "OAPIVersion"; });
        ShownMessages view;
        web_.ForgetJournal();
        LoginCheckOpenAPI(
            {.printer = printer_.Handle(), .devOption = &devOption_, .settings = &settings_, .view = &view});
        EXPECT_EQ(view.waits, known ? 1 : 0) << known;
        EXPECT_EQ(view.hides, view.waits) << known;
        if (known) {
            EXPECT_THAT(web_.Journal("OAPILogin"), testing::SizeIs(1));
        }
        EXPECT_THAT(web_.OpenAccesses(), testing::IsEmpty()) << known;
    }
}

}  // namespace
}  // namespace orbelis::test
