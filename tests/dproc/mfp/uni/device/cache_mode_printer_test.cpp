// The printer event, the document sheets' refresh and the checks of a job's start of the installed libraries, on the
// sample machine that keeps what its device answers in the user's cache: the device library's stand-in answers for
// the device-communication library, the simulated web device for the web interface.
#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "common/cipher/text_cipher.h"
#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/exports/open_api.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/option_table.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_key.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "platform/spooler.h"
#include "tests/dproc/mfp/uni/device/cache_mode_fixture.h"
#include "tests/support/device/simulated_device.h"

namespace orbelis::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

Bytes Pattern(size_t size, uint8_t seed) {
    Bytes bytes(size);
    for (size_t at = 0; at < size; ++at) bytes[at] = static_cast<uint8_t>(seed + at * 7);
    return bytes;
}

/// The stamps of the six groups; `overlay` that of the group of the header/footer settings and the overlay list.
std::vector<std::string> StampsWith(std::string overlay) {
    return {"201001010000000", "201001010000001", "201001010000002", "201001010000003", overlay, "201001010000005"};
}

class CacheModeEvents : public testing::Test {
protected:
    explicit CacheModeEvents(int host, WebDeviceScenario scenario = CachedDeviceScenario()) : web_(host, scenario) {}

    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
        ASSERT_TRUE(ui_ && device_);
        devOption_ = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
        devOption_.AutoAcquisition = 1;
        devOption_.CustomAcquisition = kAddressStored;
        std::ranges::fill(devOption_.IPAddress, L'\0');
        std::ranges::copy(web_.Address(), devOption_.IPAddress);
        SelectMachine(devOption_);
        ScriptDevice();
    }

    /// The later machine of the sample model, the one that keeps the device's answers.
    void SelectMachine(DevOption& options) const {
        const DeviceOptionList& list = *model_->pDeviceOptions;
        const int position = FindDeviceOption(list, "OpMachine").value();
        options.OptionIndex[position] = FindOption(list[position].pValues, "OpMachine10")->nValue;
    }

    std::string Machine() const {
        const DeviceOptionList& list = *model_->pDeviceOptions;
        const int position = FindDeviceOption(list, "OpMachine").value();
        for (const OptionRecord& value : list[position].pValues)
            if (static_cast<uint32_t>(value.nValue) == devOption_.OptionIndex[position]) return value.szKeyword;
        return {};
    }

    // The device library's answers: the later machine, server authentication, and the stamps of its groups.
    void ScriptDevice() const {
        const DeviceOpenApiConfRecord configuration = CachedConfiguration();
        library_.AnswerAsMachine(web_.Address(), 140, configuration.port, configuration.ssl, 2);
        Stamps(StampsWith("201001010000004"));
    }

    void Stamps(const std::vector<std::string>& stamps) const {
        library_.Answer(web_.Address(), "BdcGetDevRenewalInfo", RenewalStamps(stamps));
    }

    DeviceInfoCache Cache() const { return DeviceInfoCache(DriverNameOf(printer_.Handle()), printer_.Name()); }

    template <class Function>
    Function* Export(HMODULE library, const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    }

    AttachedModel model_{kDeviceModel};
    TestPrinter printer_{host::kTarvosC650};
    SimulatedDeviceLibrary library_;
    SimulatedWebDevice web_;
    HMODULE ui_ = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    HMODULE device_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    DevOption devOption_{};
};

class PrinterEvent : public CacheModeEvents {
protected:
    PrinterEvent() : CacheModeEvents(131, KeyDevice()) {}

    static WebDeviceScenario KeyDevice() {
        WebDeviceScenario scenario = CachedDeviceScenario();
        scenario.driverUser.clear();
        scenario.encryptionSetting = DeviceThatAuthenticates("", "").encryptionSetting;
        return scenario;
    }

    int Initialize(HMODULE library) {
        DocDMode defaults{};
        return Export<decltype(Bidi_PrnterEvent_Initialize)>(library, "Bidi_PrnterEvent_Initialize")(
            printer_.Handle(), printer_.Name().c_str(), nullptr, &defaults, &devOption_);
    }
};

// Both libraries take the capability from the device library's record, asking the web interface only for the key.
TEST_F(PrinterEvent, TakesTheCapabilityFromTheDeviceLibraryAndTheKeyFromTheDevice) {
    for (const HMODULE library : {ui_, device_}) {
        devOption_.EncryptionKeyLen = 0;
        web_.ForgetJournal();
        ASSERT_EQ(Initialize(library), 0);
        EXPECT_EQ(Machine(), "OpMachine10");
        EXPECT_THAT(library_.Calls("BdcGetDevAuthCapability"), Not(IsEmpty()));
        EXPECT_THAT(web_.Journal("OAPIGetAuthCapability"), IsEmpty()) << "the record stands for the device's answer";
        EXPECT_THAT(web_.Journal("OAPIGetPrinterEncryptionSettingForDriver"), SizeIs(1));
        const TextCipher cipher(printer_.Handle());
        EXPECT_EQ(cipher.DecryptUIText(ByteView(devOption_.EncryptionKeyData, devOption_.EncryptionKeyLen)).View(),
                  kDeviceJobKey);
        EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
        library_.ForgetCalls();
    }
}

TEST_F(PrinterEvent, WithoutAutomaticAcquisitionAsksNothing) {
    devOption_.AutoAcquisition = 0;
    EXPECT_EQ(Initialize(ui_), 0);
    EXPECT_THAT(library_.Calls(), IsEmpty());
    EXPECT_THAT(web_.Journal(), IsEmpty());
}

TEST_F(PrinterEvent, AnAddressWithoutADeviceGivesTheAcquisitionsCode) {
    std::ranges::fill(devOption_.IPAddress, L'\0');
    std::ranges::copy(LoopbackAddress(139), devOption_.IPAddress);
    EXPECT_EQ(Initialize(ui_), 17) << "the device library found nobody there";
    EXPECT_THAT(web_.Journal(), IsEmpty());
}

WebDeviceScenario DeviceWithRecords() {
    WebDeviceScenario scenario = CachedDeviceScenario();
    scenario.records["OAPIGetDevicePermanentSettingForDriver/5"] = Pattern(kHeaderFooterSize, 3);
    scenario.records["OAPIGetFileInfoForDriver/9"] = Pattern(kOverlayListSize, 11);
    return scenario;
}

class DocumentSheets : public CacheModeEvents {
protected:
    DocumentSheets() : CacheModeEvents(132, DeviceWithRecords()) {
        settings_.bHeadFooter = 1;
        settings_.nOverlay_Switch_op = 3;
        wcscpy_s(state_->drvUserPassText, L"drv-secret");
    }

    int Refresh() {
        state_->headerFooterFetched = state_->overlayListFetched = false;
        return Export<decltype(Bidi_DocumentPropertySheets_Init)>(ui_, "Bidi_DocumentPropertySheets_Init")(
            printer_.Handle(), printer_.Name().c_str(), nullptr, &devOption_, state_.get(), &settings_);
    }

    Bytes HeaderFooter() const { return Bytes(state_->headerFooter, state_->headerFooter + kHeaderFooterSize); }
    Bytes Overlays() const { return Bytes(state_->overlayList, state_->overlayList + kOverlayListSize); }

    std::vector<std::string> DataCalls() const {
        std::vector<std::string> calls = web_.Journal("OAPIGetDevicePermanentSettingForDriver");
        for (const std::string& call : web_.Journal("OAPIGetFileInfoForDriver")) calls.push_back(call);
        return calls;
    }

    DocDMode settings_{};
    std::unique_ptr<SheetState> state_ = std::make_unique<SheetState>();
};

TEST_F(DocumentSheets, FillTheSheetFromTheCacheWhileCurrentAndFromTheDeviceWhenStale) {
    // The stamps that the printer's cache already holds.
    ASSERT_TRUE(Cache().WriteRenewalInfo(RenewalStamps(StampsWith("201001010000004"))));
    ASSERT_EQ(Refresh(), 0);
    EXPECT_STREQ(state_->deviceAddress, web_.Address().c_str());
    EXPECT_THAT(DataCalls(), SizeIs(2)) << "nothing cached yet";
    ASSERT_TRUE(state_->headerFooterFetched && state_->overlayListFetched);

    web_.ForgetJournal();
    ASSERT_EQ(Refresh(), 0);
    EXPECT_TRUE(state_->headerFooterFetched && state_->overlayListFetched);
    EXPECT_THAT(DataCalls(), IsEmpty()) << testing::PrintToString(web_.Journal());
    EXPECT_EQ(HeaderFooter(), DeviceWithRecords().records["OAPIGetDevicePermanentSettingForDriver/5"]);
    EXPECT_EQ(Overlays(), DeviceWithRecords().records["OAPIGetFileInfoForDriver/9"]);
    EXPECT_THAT(web_.Journal("OAPIGetAuthCapability"), IsEmpty());

    // The device's overlays changed, and so did the stamp of their group.
    const Bytes changed = Pattern(kOverlayListSize, 99);
    web_.Update([&](WebDeviceScenario& scenario) { scenario.records["OAPIGetFileInfoForDriver/9"] = changed; });
    Stamps(StampsWith("201001010000044"));
    web_.ForgetJournal();
    ASSERT_EQ(Refresh(), 0);
    EXPECT_THAT(DataCalls(), SizeIs(2));
    EXPECT_EQ(Overlays(), changed);
    const TextCipher cipher(printer_.Handle());
    const std::optional<Bytes> cached = Cache().Read(kCachedOverlay, &cipher);
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, changed) << "stored again under the new stamps";
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

TEST_F(DocumentSheets, AWrongDriverPasswordLeavesTheRecordsUnfetched) {
    wcscpy_s(state_->drvUserPassText, L"wrong");
    ASSERT_EQ(Refresh(), 0) << "the options are the device library's";
    EXPECT_FALSE(state_->headerFooterFetched);
    EXPECT_FALSE(state_->overlayListFetched);
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

// Each record is read on its own: one that the device does not give leaves the other to be fetched and cached.
TEST_F(DocumentSheets, ARecordThatTheDeviceDoesNotGiveLeavesTheOtherToBeFetched) {
    ASSERT_TRUE(Cache().WriteRenewalInfo(RenewalStamps(StampsWith("201001010000004"))));
    web_.Update(
        [](WebDeviceScenario& scenario) { scenario.records.erase("OAPIGetDevicePermanentSettingForDriver/5"); });
    ASSERT_EQ(Refresh(), 0);
    EXPECT_FALSE(state_->headerFooterFetched);
    ASSERT_TRUE(state_->overlayListFetched);
    EXPECT_EQ(Overlays(), DeviceWithRecords().records["OAPIGetFileInfoForDriver/9"]);
    const TextCipher cipher(printer_.Handle());
    EXPECT_TRUE(Cache().Read(kCachedOverlay, &cipher));
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

constexpr char kUser[] = "j\xC3\xBCrgen";
constexpr char kSecret[] = "s\xC3\xA9same";

// The device authenticates its users itself; the device library says so in its record.
class PrintStart : public CacheModeEvents {
protected:
    PrintStart() : CacheModeEvents(133, AuthenticatingDevice()) {}

    static WebDeviceScenario AuthenticatingDevice() {
        WebDeviceScenario scenario = DeviceThatAuthenticates(kUser, kSecret);
        scenario.configuration = CachedDeviceScenario().configuration;
        return scenario;
    }

    void SetUp() override {
        CacheModeEvents::SetUp();
        const DeviceOpenApiConfRecord configuration = CachedConfiguration();
        library_.AnswerAsMachine(web_.Address(), 140, configuration.port, configuration.ssl, 4);
        devOption_.VerifyAuthentic = 1;
        devOption_.PopupAuthenticDlg = 0;
        settings_.nUserType = 1;
        wcscpy_s(settings_.szUserName, L"j\u00FCrgen");
        Password(L"wrong");
    }

    template <class Function>
    Function* Check(const char* name) const {
        return Export<Function>(device_, name);
    }

    void Password(std::wstring_view password) {
        ASSERT_TRUE(TextCipher(printer_.Handle(), {}).SetPassword(settings_.UserPassword, password));
    }

    int AskCapability(void* com) {
        char address[64] = {};
        return Check<decltype(Bidi_PrintStart_GetAuthCapability)>("Bidi_PrintStart_GetAuthCapability")(
            printer_.Handle(), printer_.Name().c_str(), com, &devOption_, address, sizeof address, &settings_);
    }

    int Verify(void* com, char (&errorName)[64]) {
        return Check<decltype(Bidi_PrintStart_VerifyAndEncryptKey)>("Bidi_PrintStart_VerifyAndEncryptKey")(
            printer_.Handle(), web_.Address().c_str(), com, &settings_, &devOption_, errorName, sizeof errorName, FALSE,
            0, 0, 1, 0, 1);
    }

    void* NewCom() const { return Check<decltype(OAPICom_Create)>("OAPICom_Create")(); }
    int DeleteCom(void* com) const { return Check<decltype(OAPICom_Delete)>("OAPICom_Delete")(com); }

    DocDMode settings_{};
};

// The capability comes from the device library's record and stays in the job's record with its session; the login
// and the key go over the web interface, the key as the driver's own user.
TEST_F(PrintStart, VerifiesTheUserAndFetchesTheKeyWithTheDeviceLibrarysRecords) {
    void* com = NewCom();
    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_EQ(static_cast<OAPICom*>(com)->sessionKept, 1u) << "kept for the key checks";
    EXPECT_THAT(web_.Journal("OAPIGetAuthCapability"), IsEmpty());
    EXPECT_THAT(library_.Calls("BdcGetDevAuthCapability"), Not(IsEmpty()));
    EXPECT_TRUE(OpenPrinterUserKey(printer_.Handle(), KeyMode::Read).Read(L"QA521149_HKCU"))
        << "the options as the device reported them, for the user";

    char errorName[64] = {};
    EXPECT_EQ(Verify(com, errorName), 4);
    EXPECT_STREQ(errorName, "GeneralPasswordMismatch");
    EXPECT_EQ(static_cast<OAPICom*>(com)->sessionKept, 0u) << "taken over";

    Password(L"s\u00E9same");
    devOption_.EncryptionKeyLen = 0;
    EXPECT_EQ(Verify(com, errorName), 0);
    EXPECT_GT(devOption_.EncryptionKeyLen, 0);
    EXPECT_THAT(web_.Journal("OAPILogin"), SizeIs(2));
    EXPECT_THAT(web_.Journal("OAPIGetPrinterEncryptionSettingForDriver"), Not(IsEmpty()));
    const TextCipher cipher(printer_.Handle());
    EXPECT_EQ(cipher.DecryptUIText(ByteView(devOption_.EncryptionKeyData, devOption_.EncryptionKeyLen)).View(),
              kDeviceJobKey);

    AuthMethod method{};
    EXPECT_EQ(Check<decltype(Bidi_PrintStart_IsCommunicate)>("Bidi_PrintStart_IsCommunicate")(
                  printer_.Handle(), &devOption_, com, web_.Address().c_str(), &method),
              1);
    EXPECT_EQ(method, AuthMethod::Device);
    EXPECT_EQ(DeleteCom(com), 1);
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
    EXPECT_THAT(web_.Journal("OAPIAccessEnd"), SizeIs(web_.Journal("OAPIAccessInit").size()));
}

TEST_F(PrintStart, AKeptSessionThatNoCheckTookEndsWithTheRecord) {
    void* com = NewCom();
    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_THAT(web_.OpenAccesses(), SizeIs(1));
    EXPECT_EQ(DeleteCom(com), 1);
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

TEST_F(PrintStart, WithoutCachedRecordsNoLoginIsMade) {
    void* com = NewCom();
    char errorName[64] = {};
    EXPECT_EQ(Verify(com, errorName), 1) << "nothing to open a session from";
    EXPECT_THAT(web_.Journal("OAPILogin"), IsEmpty());
    DeleteCom(com);
}

// The device library says that the device uses no job key. Once it has seen the device's authentication settings
// change, that no longer counts, and the key is fetched as the options ask, on the session that the capability check
// kept.
TEST_F(PrintStart, AStaleEncryptionSettingLeavesTheKeyToTheOptions) {
    const uint32_t noKey[2] = {0, 0};
    library_.Answer(web_.Address(), "BdcGetDevEncryptionSetting", BytesOfRecord(noKey));
    void* com = NewCom();
    const auto fetchKey = [&] {
        return Check<decltype(Bidi_PrintStart_GetEncryptionKey)>("Bidi_PrintStart_GetEncryptionKey")(
            printer_.Handle(), web_.Address().c_str(), com, &settings_, &devOption_, 1);
    };
    devOption_.EncryptionKey = 1;
    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_EQ(fetchKey(), 0);
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty()) << "the kept session ends with the last check";

    ASSERT_EQ(AskCapability(com), 1);
    std::vector<std::string> stamps = StampsWith("201001010000004");
    stamps[3] = "201001010000033";
    ASSERT_TRUE(Cache().WriteRenewalInfo(RenewalStamps(stamps)));
    devOption_.EncryptionKeyLen = 0;
    web_.ForgetJournal();
    EXPECT_EQ(fetchKey(), 1);
    EXPECT_GT(devOption_.EncryptionKeyLen, 0);
    EXPECT_THAT(web_.Journal("OAPIGetPrinterEncryptionSettingForDriver"), SizeIs(1));
    EXPECT_EQ(DeleteCom(com), 1);
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

// A driver's password that a settings file left on a printer whose model has no driver user of its own is nobody's
// to send: the key is read as the driver's user without one, as the device expects of such a model.
TEST_F(PrintStart, AModelWithoutADriverUserSendsNoDriversPassword) {
    ASSERT_FALSE(model_->pCapabilities->bOAPIDriverUserPassword);
    const TextCipher cipher(printer_.Handle());
    ASSERT_TRUE(SetOpenAPIDrvUserPass(printer_.Handle(),
                                      cipher.EncryptUIText("left-over", DrvUserPassRecord::kCapacity).value()));
    void* com = NewCom();
    devOption_.EncryptionKey = 1;
    ASSERT_EQ(AskCapability(com), 1);
    devOption_.EncryptionKeyLen = 0;
    EXPECT_EQ(Check<decltype(Bidi_PrintStart_GetEncryptionKey)>("Bidi_PrintStart_GetEncryptionKey")(
                  printer_.Handle(), web_.Address().c_str(), com, &settings_, &devOption_, 1),
              1);
    EXPECT_EQ(cipher.DecryptUIText(ByteView(devOption_.EncryptionKeyData, devOption_.EncryptionKeyLen)).View(),
              kDeviceJobKey);
    EXPECT_THAT(web_.Journal("OAPIGetPrinterEncryptionSettingForDriver"), ElementsAre(Not(HasSubstr("left-over"))));
    EXPECT_EQ(DeleteCom(com), 1);
}

// Without automatic acquisition the device library is asked only when the printer verifies its users, and what it
// reports is not the printer's to keep; without verification the web interface alone is asked, as on its own road,
// configured from what the job's record holds.
TEST_F(PrintStart, WithoutAutomaticAcquisitionTheFindingsStayTheChecks) {
    devOption_.AutoAcquisition = 0;
    const DeviceOptionList& list = *model_->pDeviceOptions;
    const int authentication = FindDeviceOption(list, "DevUserAuthentication").value();
    devOption_.OptionIndex[authentication] = FindOption(list[authentication].pValues, "DevUserAuthentic_Engin")->nValue;
    const DevOption before = devOption_;
    void* com = NewCom();
    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_THAT(library_.Calls("BdcGetDevAuthCapability"), Not(IsEmpty()));
    EXPECT_EQ(std::memcmp(&before, &devOption_, sizeof before), 0);
    EXPECT_FALSE(OpenPrinterUserKey(printer_.Handle(), KeyMode::Read).Read(L"QA521149_HKCU"));

    library_.ForgetCalls();
    devOption_.VerifyAuthentic = 0;
    ASSERT_EQ(AskCapability(com), 1);
    EXPECT_THAT(library_.Calls(), IsEmpty());
    EXPECT_EQ(static_cast<OAPICom*>(com)->sessionKept, 1u) << "a session of the web interface, kept for the key checks";
    EXPECT_EQ(DeleteCom(com), 1);
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());
}

}  // namespace
}  // namespace orbelis::test
