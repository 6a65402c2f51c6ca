// The pages' device checks of a model in cache mode, through their dispatchers, against the simulated devices: what
// the user's cache holds while the device's groups are unchanged, what the web device is asked otherwise, and what the
// user is told.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/exports/open_api.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/option_values.h"
#include "common/sheet/sheet_state.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/device/device_dispatchers.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "platform/registry.h"
#include "tests/dproc/mfp/uni/device/cache_mode_fixture.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/dialogs/dialog_user.h"

namespace orbelis::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr char kHeaderFooterCall[] = "OAPIGetDevicePermanentSettingForDriver";
constexpr char kFileListCall[] = "OAPIGetFileInfoForDriver";

/// A record that a text decipherer would read as empty, with a '+' that DES would cut at.
Bytes Pattern(size_t size, uint8_t seed) {
    Bytes bytes(size);
    for (size_t at = 0; at < size; ++at) bytes[at] = static_cast<uint8_t>(seed + at * 7);
    bytes[0] = 0;
    bytes[5] = '+';
    std::memcpy(bytes.data() + 40, "plain-marker", 12);
    return bytes;
}

class CacheModeChecks : public CacheMode {
protected:
    CacheModeChecks() : CacheMode(131) {
        CopyText(sheet_->drvUserPassText, L"drv-secret");
        settings_.bHeadFooter = 1;
        // Without automatic acquisition the device library gives the web interface's configuration too.
        devOption_.AutoAcquisition = 0;
        web_.Update([](WebDeviceScenario& scenario) {
            scenario.records[std::string(kHeaderFooterCall) + "/5"] = Pattern(kHeaderFooterSize, 3);
            scenario.records[std::string(kFileListCall) + "/9"] = Pattern(kOverlayListSize, 11);
            scenario.records[std::string(kFileListCall) + "/6"] = Pattern(388, 17);
            scenario.records[std::string(kFileListCall) + "/8"] = Pattern(5364, 23);
        });
    }

    int HeaderFooter() {
        return ui::DispatchHeaderFooterReporting(nullptr, printer_.Handle(), com_.get(), &devOption_, &settings_,
                                                 sheet_.get());
    }
    int OverlayList() {
        return ui::DispatchOverlayListReporting(nullptr, printer_.Handle(), com_.get(), &devOption_, &settings_,
                                                sheet_.get());
    }

    Bytes SheetHeaderFooter() const { return Bytes(sheet_->headerFooter, sheet_->headerFooter + kHeaderFooterSize); }
    Bytes SheetOverlayList() const { return Bytes(sheet_->overlayList, sheet_->overlayList + kOverlayListSize); }

    std::optional<StoredValue> CachedValue(const wchar_t* name) const {
        const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, printer_.UserKeyPath() + L"\\DeviceInfo");
        if (!key) return std::nullopt;
        StoredValue value = key.Read(name);
        if (value.bytes.empty()) return std::nullopt;
        return value;
    }

    Com com_{CreateOAPICom()};
    std::unique_ptr<SheetState> sheet_ = std::make_unique<SheetState>();
    DocDMode settings_{};
    MessageBoxes boxes_;
};

// The first fetch asks the device and keeps the answer; while the device's groups are unchanged the next one is
// served from the cache, with no call to the web device at all, and still marks the record fetched.
TEST_F(CacheModeChecks, ACurrentCachedHeaderFooterIsUsedWithoutAnyDataCall) {
    ASSERT_EQ(HeaderFooter(), 1);
    EXPECT_TRUE(sheet_->headerFooterFetched);
    EXPECT_EQ(SheetHeaderFooter(), Pattern(kHeaderFooterSize, 3));
    EXPECT_THAT(web_.Journal(kHeaderFooterCall), ElementsAre(::testing::HasSubstr("drv-secret")));
    EXPECT_TRUE(CachedValue(L"HeaderFooter"));
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());

    web_.ForgetJournal();
    sheet_->headerFooterFetched = false;
    std::memset(sheet_->headerFooter, 0, kHeaderFooterSize);
    // A quiet fetch relies on the conversation's configuration, which the first one cached.
    ASSERT_EQ(ui::DispatchHeaderFooter(nullptr, printer_.Handle(), com_.get(), &devOption_, &settings_, sheet_.get()),
              1);
    EXPECT_TRUE(sheet_->headerFooterFetched);
    EXPECT_EQ(SheetHeaderFooter(), Pattern(kHeaderFooterSize, 3));
    EXPECT_THAT(web_.Journal(), IsEmpty());
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

// A changed stamp of the "Overlay" group makes the cached list stale: it is fetched again and kept under the new
// stamps, from which the next fetch is served.
TEST_F(CacheModeChecks, AStaleOverlayListIsFetchedAgainAndRewritten) {
    ASSERT_EQ(OverlayList(), 1);
    EXPECT_EQ(SheetOverlayList(), Pattern(kOverlayListSize, 11));

    Stamps({"20261229000000000001", "20261229000000000002", "20261229000000000003", "20261229000000000004",
            "20261229000000000099", "20261229000000000006"});
    web_.Update([](WebDeviceScenario& scenario) {
        scenario.records[std::string(kFileListCall) + "/9"] = Pattern(kOverlayListSize, 29);
    });
    web_.ForgetJournal();
    ASSERT_EQ(OverlayList(), 1);
    EXPECT_THAT(web_.Journal(kFileListCall), SizeIs(1));
    EXPECT_EQ(SheetOverlayList(), Pattern(kOverlayListSize, 29));

    web_.ForgetJournal();
    ASSERT_EQ(OverlayList(), 1);
    EXPECT_THAT(web_.Journal(kFileListCall), IsEmpty());
    EXPECT_EQ(SheetOverlayList(), Pattern(kOverlayListSize, 29));
}

// Without renewal groups the device library is asked for nothing of the cache: every record comes from the device,
// and nothing is kept; so too where the record's group is beyond those that the library counts.
TEST_F(CacheModeChecks, ADeviceLibraryWithoutTheRecordsGroupCachesNothing) {
    GroupCount().count = 0;
    // The conversation knows the web interface from an earlier check.
    auto& configuration = *reinterpret_cast<OAPIConfiguration*>(com_->configuration);
    configuration.port = 50443;
    configuration.ssl = 1;
    com_->configurationCached = 1;
    ASSERT_EQ(HeaderFooter(), 1);
    ASSERT_EQ(HeaderFooter(), 1);
    EXPECT_THAT(web_.Journal(kHeaderFooterCall), SizeIs(2));
    EXPECT_EQ(SheetHeaderFooter(), Pattern(kHeaderFooterSize, 3));
    EXPECT_FALSE(CachedValue(L"HeaderFooter"));
    EXPECT_FALSE(CachedValue(L"RenewalInfo"));

    // With fewer groups than the record needs, the stamps are asked but the record is not cached.
    GroupCount().count = 3;
    ASSERT_EQ(HeaderFooter(), 1);
    ASSERT_EQ(HeaderFooter(), 1);
    EXPECT_THAT(web_.Journal(kHeaderFooterCall), SizeIs(4));
    EXPECT_TRUE(CachedValue(L"RenewalInfo"));
    EXPECT_FALSE(CachedValue(L"HeaderFooter"));
}

TEST_F(CacheModeChecks, WithoutTheGroupCountEveryDispatcherAnswersZero) {
    GroupCount().absent = true;
    uint8_t out[5364] = {};
    const HANDLE printer = printer_.Handle();
    OAPICom* com = com_.get();
    SheetState* sheet = sheet_.get();
    const std::function<int()> dispatchers[] = {
        [&] { return ui::DispatchHeaderFooter(nullptr, printer, com, &devOption_, &settings_, sheet); },
        [&] { return ui::DispatchHeaderFooterReporting(nullptr, printer, com, &devOption_, &settings_, sheet); },
        [&] { return ui::DispatchOverlayList(nullptr, printer, com, &devOption_, &settings_, sheet); },
        [&] { return ui::DispatchOverlayListReporting(nullptr, printer, com, &devOption_, &settings_, sheet); },
        [&] { return ui::DispatchTintBlockList(nullptr, printer, com, &devOption_, &settings_, sheet, out); },
        [&] { return ui::DispatchTintBlockListReporting(nullptr, printer, com, &devOption_, &settings_, sheet, out); },
        [&] { return ui::DispatchIccProfileList(nullptr, printer, com, &devOption_, &settings_, sheet, out); },
        [&] {
            return ui::DispatchHeaderFooterAndOverlay(nullptr, printer, printer_.Name().c_str(), com, &devOption_,
                                                      &settings_, sheet);
        },
        [&] {
            ui::DispatchUserAuthRefresh(nullptr, printer, com, &devOption_, sheet, &settings_);
            return 0;
        },
    };
    for (const auto& dispatch : dispatchers) EXPECT_EQ(dispatch(), 0);
    EXPECT_NE(ChooseDevicePath(devOption_), DevicePath::WebInterface);
    EXPECT_THAT(web_.Journal(), IsEmpty());
    EXPECT_THAT(library_.Calls(), IsEmpty());
    EXPECT_THAT(boxes_.Take(), IsEmpty());
    EXPECT_FALSE(sheet_->headerFooterFetched);
}

// A quiet fetch speaks only of a refused access text; a reporting one also of a device that could not give the
// record.
TEST_F(CacheModeChecks, TheUserIsToldOfARefusedAccessTextAndOfWhatCouldNotBeAsked) {
    struct Case {
        bool reporting;
        const char* refusal;  ///< null: the device lacks the record
        std::vector<int> messages;
    };
    const Case cases[] = {
        // The first one gives the conversation the web interface's configuration, which the quiet ones rely on.
        {true, "GeneralPasswordMismatch", {447}},
        {false, "GeneralPasswordMismatch", {447}},
        {false, nullptr, {}},
        {true, nullptr, {154}},
        {true, "DriverUserMismatch", {154}},
    };
    for (const Case& test : cases) {
        web_.Update([&](WebDeviceScenario& scenario) {
            scenario.driverUser = test.refusal ? "other" : "drv-secret";
            scenario.driverUserRefusal = test.refusal ? test.refusal : "";
            scenario.records.erase(std::string(kHeaderFooterCall) + "/5");
        });
        const int answer = test.reporting ? HeaderFooter()
                                          : ui::DispatchHeaderFooter(nullptr, printer_.Handle(), com_.get(),
                                                                     &devOption_, &settings_, sheet_.get());
        EXPECT_EQ(answer, 0);
        std::vector<std::wstring> expected;
        for (const int id : test.messages) expected.push_back(ui::GetMessageStr(id));
        EXPECT_EQ(boxes_.Take(), expected) << test.reporting << " " << (test.refusal ? test.refusal : "none");
        EXPECT_FALSE(sheet_->headerFooterFetched);
    }
    // The device library finds no device at the address.
    CopyText(devOption_.IPAddress, WideLoopbackAddress(132).c_str());
    EXPECT_EQ(HeaderFooter(), 0);
    EXPECT_THAT(boxes_.Take(), ElementsAre(ui::GetMessageStr(154)));
}

// Every sealed record goes to the cache and back under each of the model's ciphers, never in the clear.
TEST_F(CacheModeChecks, TheSealedRecordsRoundTripUnderEveryCipher) {
    uint8_t tints[388] = {}, profiles[5364] = {};
    settings_.nOverlay_Switch_op = 3;
    const auto fetchAll = [&] {
        EXPECT_EQ(HeaderFooter(), 1);
        EXPECT_EQ(OverlayList(), 1);
        EXPECT_EQ(ui::DispatchTintBlockListReporting(nullptr, printer_.Handle(), com_.get(), &devOption_, &settings_,
                                                     sheet_.get(), tints),
                  1);
        EXPECT_EQ(ui::DispatchIccProfileList(nullptr, printer_.Handle(), com_.get(), &devOption_, &settings_,
                                             sheet_.get(), profiles),
                  1);
        EXPECT_EQ(SheetHeaderFooter(), Pattern(kHeaderFooterSize, 3));
        EXPECT_EQ(SheetOverlayList(), Pattern(kOverlayListSize, 11));
        EXPECT_EQ(Bytes(std::begin(tints), std::end(tints)), Pattern(388, 17));
        EXPECT_EQ(Bytes(std::begin(profiles), std::end(profiles)), Pattern(5364, 23));
    };
    for (const CipherMethod method : {CipherMethod::None, CipherMethod::Des, CipherMethod::Aes}) {
        model_->cipher.dwEncryption = method;
        for (const wchar_t* name : {L"HeaderFooter", L"Overlay", L"TintBlock", L"IccProfile"}) {
            const RegistryKey key =
                RegistryKey::Open(HKEY_CURRENT_USER, printer_.UserKeyPath() + L"\\DeviceInfo", KEY_READ | KEY_WRITE);
            if (key) key.DeleteValue(name);
        }
        web_.ForgetJournal();
        fetchAll();
        EXPECT_THAT(web_.Journal(kFileListCall), SizeIs(3)) << static_cast<int>(method);
        for (const wchar_t* name : {L"HeaderFooter", L"Overlay", L"TintBlock", L"IccProfile"}) {
            const std::optional<StoredValue> stored = CachedValue(name);
            ASSERT_TRUE(stored) << static_cast<int>(method);
            const std::string_view bytes = AsChars(stored->bytes);
            EXPECT_EQ(bytes.find("plain-marker"), std::string_view::npos);
        }
        web_.ForgetJournal();
        fetchAll();
        EXPECT_THAT(web_.Journal(), IsEmpty()) << static_cast<int>(method);
    }
}

// The Basic tab's refresh takes the device's way of authenticating from the device library's record, not from the web
// interface, and ends its running mark also when the device authenticates nobody.
TEST_F(CacheModeChecks, TheAuthenticationRefreshTakesTheCapabilityFromTheRecord) {
    devOption_.AutoAcquisition = 1;
    const auto refresh = [&] {
        ui::DispatchUserAuthRefresh(nullptr, printer_.Handle(), com_.get(), &devOption_, sheet_.get(), &settings_);
        return std::string(
            CurrentDeviceOptionValue(devOption_, *model_->pDeviceOptions, "DevUserAuthentication")->szKeyword);
    };
    EXPECT_EQ(refresh(), "DevUserAuthentic_GeneralSV");
    EXPECT_STREQ(sheet_->deviceAddress, address_.c_str());
    EXPECT_EQ(kUpdateFlag.Read(printer_.Handle()), 1u);
    EXPECT_THAT(web_.Journal("OAPIGetAuthCapability"), IsEmpty());
    EXPECT_THAT(library_.Calls("BdcGetDevAuthCapability"), Not(IsEmpty()));
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());

    DeviceAuthCapabilityRecord none = ServerCapability();
    none.method = 1;
    LibraryRecords(CachedConfiguration(), none);
    // The device library keeps the capability while the "AuthSetting" group's stamp stands.
    Stamps({"20261229000000000001", "20261229000000000002", "20261229000000000003", "20261229000000000044",
            "20261229000000000005", "20261229000000000006"});
    EXPECT_EQ(refresh(), "DevUserAuthentic_Dis");
    EXPECT_EQ(kUpdateFlag.Read(printer_.Handle()), 1u);
}

// The common pane's fetch of both records tells nothing and answers 1 once the session opened, also when the device
// lacks one of them; with nothing asked for, it does not ask the device at all.
TEST_F(CacheModeChecks, TheCommonPaneFetchesBothRecordsSilently) {
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    settings_.nOverlay_Switch_op = kOverlayModeDevice;
    // Outside the driver user the access text is empty.
    web_.Update([](WebDeviceScenario& scenario) { scenario.driverUser.clear(); });
    const auto fetch = [&] {
        return ui::DispatchHeaderFooterAndOverlay(nullptr, printer_.Handle(), printer_.Name().c_str(), com_.get(),
                                                  &devOption_, &settings_, sheet_.get());
    };
    ASSERT_EQ(fetch(), 1);
    EXPECT_TRUE(sheet_->headerFooterFetched);
    EXPECT_TRUE(sheet_->overlayListFetched);
    EXPECT_EQ(SheetOverlayList(), Pattern(kOverlayListSize, 11));

    Stamps({"20261229000000000001", "20261229000000000002", "20261229000000000003", "20261229000000000004",
            "20261229000000000077", "20261229000000000006"});
    web_.Update([](WebDeviceScenario& scenario) { scenario.records.erase(std::string(kFileListCall) + "/9"); });
    EXPECT_EQ(fetch(), 1);
    EXPECT_TRUE(sheet_->headerFooterFetched);
    EXPECT_FALSE(sheet_->overlayListFetched);
    EXPECT_THAT(boxes_.Take(), IsEmpty());

    settings_.bHeadFooter = 0;
    settings_.nOverlay_Switch_op = 0;
    library_.ForgetCalls();
    EXPECT_EQ(fetch(), 1);
    EXPECT_FALSE(sheet_->headerFooterFetched);
    EXPECT_THAT(library_.Calls(), IsEmpty());
}

}  // namespace
}  // namespace orbelis::test
