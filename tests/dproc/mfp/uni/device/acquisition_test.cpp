// The Device Options tab asking a simulated device, through the real device library and the stand-in of the
// device-communication library, for what is installed in it and what its trays hold.
#include <commctrl.h>
#include <windowsx.h>

#include <chrono>
#include <cstring>

#include "common/cipher/text_cipher.h"
#include "common/device/document_event.h"
#include "common/device/mac_address.h"
#include "common/device/oapi_com.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_link.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/option_table.h"
#include "common/model/resource_libraries.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/device/acquisition_settings.h"
#include "dproc/mfp/uni/device/device_acquisition.h"
#include "dproc/mfp/uni/device/device_dispatchers.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/tabs/device_options_page.h"
#include "dproc/mfp/uni/tabs/printer_settings_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/module.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/acquisition_settings.h"
#include "resources/dialogs/device_options.h"
#include "resources/dialogs/printer_settings.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis {

// The pages are linked into this program; the device library is the installed one, beside which the stand-in of the
// device-communication library is put.
void* FindSiblingExport(Sibling library, const char* name) {
    if (library != Sibling::Device) return nullptr;
    static const HMODULE device = LoadLibraryW(test::InstalledPath(L"VELDRW_D.dll").c_str());
    return FindExport<void>(device, name);
}

}  // namespace orbelis

namespace orbelis::test {
namespace {

/// The bytes of a device's answer, field by field.
class Entry {
public:
    explicit Entry(std::size_t size) : bytes_(size) {}
    Entry&& Word(std::size_t at, uint32_t value) && {
        std::memcpy(bytes_.data() + at, &value, 4);
        return std::move(*this);
    }
    Entry&& Half(std::size_t at, uint16_t value) && {
        std::memcpy(bytes_.data() + at, &value, 2);
        return std::move(*this);
    }
    Entry&& Text(std::size_t at, std::string_view text) && {
        std::memcpy(bytes_.data() + at, text.data(), text.size());
        return std::move(*this);
    }
    const Bytes& operator*() const { return bytes_; }

private:
    Bytes bytes_;
};

Bytes Join(std::initializer_list<Entry> entries) {
    Bytes bytes;
    for (const Entry& entry : entries) bytes.insert(bytes.end(), (*entry).begin(), (*entry).end());
    return bytes;
}

Entry Unit(uint32_t kind, std::string_view name) {
    return Entry(76).Word(4, kind).Text(8, name).Word(72, 2);
}

// A Tarvos C450 with a large-capacity tray and a 2-and-3-hole punch, without a finisher; tray 1 holds plain paper
// (second side), the large-capacity tray thick paper.
void ScriptTarvosC450(const SimulatedDeviceLibrary& device, std::string_view address) {
    Bytes identity(836);
    std::size_t at = 324;
    for (const uint16_t arc : {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 122, 2, 2}) {
        std::memcpy(identity.data() + at, &arc, sizeof arc);
        at += sizeof arc;
    }
    device.Answer(address, "BdcGetDevCommInfoEx", *Entry(2388).Word(72, 0x1234));
    device.Answer(address, "BdcGetDevNameEx2", identity);
    device.Answer(address, "BdcGetDevOptionInfo2", Join({Unit(3, "hb-719"), Unit(6, "NX-369")}));
    device.Answer(address, "BdcGetDevFinisherInfo2", *Entry(140).Word(136, 0x30));
    device.Answer(address, "BdcGetDevMemoryCapacity2", Join({Entry(12).Word(8, 3), Entry(12).Word(8, 1)}));
    device.Answer(address, "BdcGetDevInputTrayInfoEx2",
                  Join({Entry(108).Word(4, 1).Half(12, 260).Word(16, 0x1).Half(20, 3).Word(88, 2).Word(104, 1),
                        Entry(108).Word(4, 5).Half(12, 16644).Word(16, 0xE1).Word(88, 3)}));
    device.Answer(address, "BdcGetDevOptionalFunction", *Entry(12).Word(8, 1));
}

class DeviceAcquisition : public testing::Test {
protected:
    DeviceAcquisition() {
        options_.AutoAcquisition = 0;
        options_.CustomAcquisition = kAddressStored;
        CopyText(options_.IPAddress, WideLoopbackAddress(161).c_str());
        ScriptTarvosC450(device_, LoopbackAddress(161));
    }

    // A test may have widened the model's device options.
    DialogUser Open() {
        RebuildConstraintEngine();
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_DEVICE_OPTIONS, Prc_PrnDeviceOptionProc));
    }

    DialogUser OpenSettings() {
        RebuildConstraintEngine();
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_PRINTER_SETTINGS, Prc_PrnSettingsProc));
    }

    // What the model says of the machine that the options select; a sample without it throws.
    std::vector<Setting>& MachineSettings() {
        std::vector<MachineInfoEntry>& machines = model_->pCapabilities->pMachineInfoList;
        const auto machine = std::ranges::find(machines, "OpMachine1", &MachineInfoEntry::name);
        return machines.at(machine - machines.begin()).settings;
    }

    // Runs `script` in the acquisition settings, opened from `page`.
    static void InAcquisitionSettings(DialogUser page, const std::function<void(DialogUser)>& script) {
        InPopup(
            [&] {
                page.Click(IDC_ACQUISITION_SETTINGS);
                return INT_PTR{0};
            },
            script);
    }

    // The model keeps the device's answers in the user's cache; the device gives the stamps of its groups.
    void UseCacheMode() {
        model_->pCapabilities->bDeviceInfoCache = true;
        MachineSettings().insert(MachineSettings().end(), {{"OAPIVersion", "VERSION_5_0"}, {"Cache", "Enable"}});
        for (const auto& [name, size] : {std::pair{"BdcGetDevMediaPathInfo2", 8},
                                         {"BdcGetDevAuthCapability", 744},
                                         {"BdcGetDevOpenAPIConf", 20},
                                         {"BdcGetDevEncryptionSetting", 8},
                                         {"BdcGetDevEntryPaperName2", 280},
                                         {"BdcGetDevNetGeneralInfo", 32}})
            device_.Answer(kAddress, name, Bytes(size));
        Bytes stamps;
        for (const char* group : {"Option", "Equipment", "InputTray", "AuthSetting", "Overlay", "Abbreviation"}) {
            const Bytes entry = *Entry(324).Text(4, group).Text(260, "1");
            stamps.insert(stamps.end(), entry.begin(), entry.end());
        }
        device_.Answer(kAddress, "BdcGetDevRenewalInfo", stamps);
    }

    static void Activate(DialogUser page) {
        PSHNOTIFY notice{{GetParent(page.Window()), 0, static_cast<UINT>(PSN_SETACTIVE)}};
        SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }

    const std::string kAddress = LoopbackAddress(161);

    const OptionRecord& Value(std::string_view option) const {
        return *CurrentDeviceOptionValue(options_, *model_->pDeviceOptions, option);
    }

    std::wstring LineOf(DialogUser page, std::string_view option) const {
        const DeviceOptionList& options = *model_->pDeviceOptions;
        const auto entry = std::ranges::find(options, option, &DeviceOptionEntry::szKeyword);
        const HWND list = GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST);
        for (int line = 0; line < ListBox_GetCount(list); ++line) {
            if (ListBox_GetItemData(list, line) == entry - options.begin())
                return page.Lines(IDC_DEVICE_OPTION_LIST)[line];
        }
        return {};
    }

    const TrayPaper& Tray(std::string_view source) const {
        return *std::ranges::find_if(options_.Trays,
                                     [&](const TrayPaper& tray) { return TextOf(tray.szKey) == source; });
    }

    int MediaType(std::string_view keyword) const { return FindOption(model_->pMediaTypes->type, keyword)->nValue; }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    SimulatedDeviceLibrary device_;
    PrinterTestSheet sheet_{printer_.Handle()};
    DevOption& options_ = sheet_.devOption;
    MessageBoxes boxes_{IDYES};
};

TEST_F(DeviceAcquisition, TheButtonShowsWhatTheDeviceReportsAndApplyStoresIt) {
    DialogUser page = Open();
    EXPECT_TRUE(page.IsEnabled(IDC_ACQUIRE_NOW));
    EXPECT_TRUE(device_.Calls("BdcGetDevOptionInfo2").empty()) << "no question without automatic acquisition";
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155)));

    EXPECT_EQ(Value("OpInTrayUnit").szKeyword, "OpInTrayUnit3");
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_EQ(Value("OpOutTrayUnit").szKeyword, "DisOpOutTrayUnit");
    EXPECT_EQ(LineOf(page, "OpPunchKit"), L"Punch Unit\t2 and 3 Holes");
    EXPECT_EQ(LineOf(page, "OpOutTrayUnit"), L"Finisher\tNot Installed");
    EXPECT_EQ(Tray("InTray1").PaperType, MediaType("PlainPaper2nd"));
    EXPECT_EQ(Tray("InTrayLCT").PaperType, MediaType("Thick1"));
    const std::vector<std::wstring> trays = page.ItemTexts(IDC_TRAY_MEDIA_LIST);
    const size_t first = std::ranges::find(trays, L"Tray 1") - trays.begin();
    ASSERT_LT(first, trays.size());
    EXPECT_EQ(page.ItemTexts(IDC_TRAY_MEDIA_LIST, 1)[first], L"A4");
    EXPECT_EQ(page.ItemTexts(IDC_TRAY_MEDIA_LIST, 3)[first], L"Plain Paper (Side 2)");
    SavePicture(CaptureClientArea(page.Window()).Get(), L"device-options-acquired");

    EXPECT_TRUE(sheet_.IsApplyEnabled());
    sheet_.Apply();
    const StoredValue stored = ReadPrinterData(printer_.Handle(), L"DevOption");
    ASSERT_EQ(stored.bytes.size(), sizeof(DevOption));
    EXPECT_EQ(std::memcmp(stored.bytes.data(), &options_, sizeof(DevOption)), 0);
}

TEST_F(DeviceAcquisition, NoAnswerNoAndCancelOfTheSheetChangeNothing) {
    const StoredValue stored = ReadPrinterData(printer_.Handle(), L"DevOption");
    DialogUser page = Open();
    const DevOption before = options_;
    boxes_.answer = IDNO;
    page.Click(IDC_ACQUIRE_NOW);
    boxes_.Take();
    EXPECT_TRUE(device_.Calls("BdcGetDevOptionInfo2").empty());
    EXPECT_EQ(std::memcmp(&before, &options_, sizeof before), 0);

    boxes_.answer = IDYES;
    CopyText(options_.IPAddress, WideLoopbackAddress(162).c_str());  // where nobody answers
    const auto start = std::chrono::steady_clock::now();
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(154)));
    EXPECT_EQ(Value("OpPunchKit").szKeyword,
              std::string_view(CurrentDeviceOptionValue(before, *model_->pDeviceOptions, "OpPunchKit")->szKeyword));

    CopyText(options_.IPAddress, WideLoopbackAddress(161).c_str());
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    PropSheet_PressButton(GetParent(page.Window()), PSBTN_CANCEL);
    PumpMessages();
    EXPECT_EQ(ReadPrinterData(printer_.Handle(), L"DevOption").bytes, stored.bytes);
}

// A device that is another machine than the one selected: No keeps the options as they were, Yes starts from that
// machine's defaults.
TEST_F(DeviceAcquisition, AnotherMachineIsTakenOnlyWhenTheUserAgrees) {
    DeviceOptionEntry& machine = *FindOption(*model_->pDeviceOptions, "OpMachine");
    machine.pValues.push_back({.szKeyword = "OpMachine2", .nValue = 2, .szText = L"Tarvos C550"});
    const size_t at = static_cast<size_t>(&machine - model_->pDeviceOptions->data());
    options_.OptionIndex[at] = 1;
    DialogUser page = Open();
    const DevOption before = options_;
    boxes_.nextAnswers = {IDYES, IDNO};
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(438)));
    EXPECT_EQ(std::memcmp(&before, &options_, sizeof before), 0);
    EXPECT_FALSE(sheet_.IsApplyEnabled());

    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_EQ(boxes_.Take().size(), 2u);
    EXPECT_EQ(Value("OpMachine").szKeyword, "OpMachine1");
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_EQ(TextOf(options_.IPAddress), WideLoopbackAddress(161).c_str());
    EXPECT_TRUE(sheet_.IsApplyEnabled());
}

TEST_F(DeviceAcquisition, ComingToTheFrontAsksTheDeviceOnlyWhenTheOptionsSaySo) {
    options_.AutoAcquisition = 1;
    DialogUser page = Open();
    EXPECT_FALSE(device_.Calls("BdcGetDevOptionInfo2").empty());
    EXPECT_TRUE(boxes_.Take().empty()) << "no question at activation";
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    EXPECT_FALSE(page.IsEnabled(IDC_TRAY_MEDIA_REFRESH)) << "the device's trays are shown";

    // The sheet brings the tab to the front again after Apply: it does not ask again then, but the next time.
    device_.ForgetCalls();
    sheet_.Apply();
    EXPECT_TRUE(device_.Calls("BdcGetDevOptionInfo2").empty());
    PSHNOTIFY notice{{GetParent(page.Window()), 0, static_cast<UINT>(PSN_SETACTIVE)}};
    SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    EXPECT_FALSE(device_.Calls("BdcGetDevOptionInfo2").empty());
}

// The popup of the acquisition settings: a typed address must be there; OK keeps the community enciphered and, with
// automatic acquisition, asks the device again with it; Cancel leaves everything as it was.
TEST_F(DeviceAcquisition, TheAcquisitionSettingsShowTheModelsTextsOfTheirKeys) {
    model_->pCapabilities->bOAPIDriverUserPassword = true;
    InAcquisitionSettings(Open(), [&](DialogUser popup) {
        const DialogTexts& texts = model_->texts.dialogs["Dlg_AcquisitionSetting"];
        for (const auto& [id, key] :
             {std::pair{IDC_AUTO_ACQUISITION, "AutoAcquisition"}, std::pair{IDC_ADDRESS_FROM_PORT, "DestPrinterPort"},
              std::pair{IDC_ADDRESS_TYPED, "DestPrinterName"},
              std::pair{IDC_DRIVER_PASSWORD_LABEL, "OAPIDrvUserPassword"},
              std::pair{IDC_COMMUNITY_LABEL, "ReadCommunityName"}}) {
            EXPECT_FALSE(texts[key].empty()) << key;
            EXPECT_EQ(popup.Text(id), texts[key]) << key;
        }
        popup.Click(IDCANCEL);
    });
}

TEST_F(DeviceAcquisition, TheAcquisitionSettingsAskAgainWithWhatWasChanged) {
    model_->pCapabilities->bOAPIDriverUserPassword = true;
    MachineSettings().push_back({"OAPIVersion", "VERSION_5_0"});
    DialogUser page = Open();
    const auto settings = [&](const std::function<void(DialogUser)>& script) { InAcquisitionSettings(page, script); };
    settings([&](DialogUser popup) {
        EXPECT_TRUE(popup.IsChecked(IDC_ADDRESS_TYPED));
        EXPECT_EQ(popup.Text(IDC_TYPED_ADDRESS), WideLoopbackAddress(161).c_str());
        popup.Type(IDC_COMMUNITY, L"other");
        popup.Type(IDC_DRIVER_PASSWORD, L"other");
        popup.Click(IDC_AUTO_ACQUISITION);
        popup.Click(IDCANCEL);
    });
    EXPECT_EQ(options_.AutoAcquisition, 0);
    EXPECT_EQ(TextOf(sheet_.block.state.drvUserPassText), L"");
    EXPECT_EQ(TextOf(ui::SheetLocal<ui::SheetCommunity>(sheet_.Context()).text), L"public");
    EXPECT_TRUE(device_.Calls("BdcGetDevCommInfoEx").empty()) << "nobody asked";

    settings([&](DialogUser popup) {
        popup.Type(IDC_TYPED_ADDRESS, L"");
        popup.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(3) + ui::GetMessageStr(150)));
        EXPECT_EQ(popup.FocusedControl(), IDC_TYPED_ADDRESS);
        popup.Type(IDC_TYPED_ADDRESS, WideLoopbackAddress(161).c_str());
        popup.Type(IDC_COMMUNITY, L"tarvos-read");
        EXPECT_TRUE(popup.IsEnabled(IDC_DRIVER_PASSWORD)) << "a device that signs the driver on";
        popup.Type(IDC_DRIVER_PASSWORD, L"drv-secret");
        popup.Click(IDC_AUTO_ACQUISITION);
        SavePicture(CaptureClientArea(popup.Window()).Get(), L"acquisition-settings");
        popup.Click(IDOK);
    });
    EXPECT_EQ(options_.AutoAcquisition, 1);
    EXPECT_EQ(TextOf(sheet_.block.state.drvUserPassText), L"drv-secret");
    EXPECT_EQ(GetSnmpReadCommunity(printer_.Handle()).View(), "tarvos-read");
    const Bytes stored = GetSNMPReadCommunityName(printer_.Handle());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()).find("tarvos-read"),
              std::string_view::npos);
    ASSERT_FALSE(device_.Calls("BdcGetDevCommInfoEx").empty());
    EXPECT_THAT(device_.Calls("BdcGetDevCommInfoEx").back(), testing::HasSubstr("community=tarvos-read"));
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_TRUE(boxes_.Take().empty()) << "asked without a question";
    EXPECT_TRUE(sheet_.IsApplyEnabled());
}

// The driver's password is offered where the model has a driver user, and may be typed only for a machine whose web
// interface signs the driver on; the community only where the model shows it.
TEST_F(DeviceAcquisition, TheAcquisitionSettingsOfferWhatTheModelAndTheMachineTake) {
    std::vector<Setting>& machine = MachineSettings();
    machine.push_back({"OAPIVersion", ""});
    const struct {
        const char* name;
        bool driverUser;
        const char* version;
        int snmp;
        bool driverEnabled;
    } cases[] = {
        {"a driver user on a new interface", true, "VERSION_5_0", 1, true},
        {"a driver user on an old interface", true, "VERSION_4_0", 1, false},
        {"a driver user without an interface", true, "VERSION_INVALIDATE", 1, false},
        {"neither", false, "VERSION_5_0", 0, false},
    };
    const DialogUser page = Open();
    for (const auto& c : cases) {
        model_->pCapabilities->bOAPIDriverUserPassword = c.driverUser;
        model_->pCapabilities->nSnmpSetting = c.snmp;
        machine.back().value = c.version;
        InAcquisitionSettings(page, [&](DialogUser popup) {
            for (const int id : {IDC_DRIVER_PASSWORD_LABEL, IDC_DRIVER_PASSWORD})
                EXPECT_EQ(popup.IsShown(id), c.driverUser) << c.name << ": " << id;
            EXPECT_EQ(popup.IsEnabled(IDC_DRIVER_PASSWORD), c.driverEnabled) << c.name;
            for (const int id : {IDC_COMMUNITY_LABEL, IDC_COMMUNITY})
                EXPECT_EQ(popup.IsShown(id), c.snmp != 0) << c.name << ": " << id;
            popup.Click(IDCANCEL);
        });
    }
}

// Defaults take the model's acquisition settings and empty both texts; OK then keeps them.
TEST_F(DeviceAcquisition, TheAcquisitionSettingsDefaultsEmptyThePasswordAndTheCommunity) {
    model_->pCapabilities->bOAPIDriverUserPassword = true;
    MachineSettings().push_back({"OAPIVersion", "VERSION_5_0"});
    const DevOption defaults = model_->DevOptionDefault;
    InAcquisitionSettings(Open(), [&](DialogUser popup) {
        popup.Type(IDC_COMMUNITY, L"tarvos-read");
        popup.Type(IDC_DRIVER_PASSWORD, L"drv-secret");
        popup.Click(IDC_DEFAULTS);
        EXPECT_EQ(popup.Text(IDC_COMMUNITY), L"");
        EXPECT_EQ(popup.Text(IDC_DRIVER_PASSWORD), L"");
        EXPECT_EQ(popup.IsChecked(IDC_AUTO_ACQUISITION), defaults.AutoAcquisition != 0);
        EXPECT_EQ(popup.IsChecked(IDC_ADDRESS_TYPED), defaults.CustomAcquisition == kAddressStored);
        EXPECT_EQ(popup.IsEnabled(IDC_TYPED_ADDRESS), defaults.CustomAcquisition == kAddressStored);
        popup.Click(IDOK);
    });
    EXPECT_TRUE(boxes_.Take().empty());
    EXPECT_EQ(options_.AutoAcquisition, defaults.AutoAcquisition);
    EXPECT_EQ(options_.CustomAcquisition, defaults.CustomAcquisition);
    EXPECT_EQ(TextOf(sheet_.block.state.drvUserPassText), L"");
    EXPECT_EQ(TextOf(ui::SheetLocal<ui::SheetCommunity>(sheet_.Context()).text), L"");
}

// A model that keeps the device's answers per user asks the device library for the web interface's records too, and
// the renewal stamps of its groups.
TEST_F(DeviceAcquisition, InCacheModeTheDeviceLibraryAnswersThroughTheUsersCache) {
    UseCacheMode();
    DialogUser page = Open();
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155)));
    EXPECT_FALSE(device_.Calls("BdcGetDevRenewalInfo").empty());
    EXPECT_FALSE(device_.Calls("BdcGetDevOpenAPIConf").empty());
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_EQ(Tray("InTrayLCT").PaperType, MediaType("Thick1"));
}

// In cache mode the device library's records name the web interface and how the device authenticates; the job key is
// read as the driver's user once and then taken from the user's cache while the device's groups are unchanged.
TEST_F(DeviceAcquisition, InCacheModeTheJobKeyIsReadOnceAndThenTakenFromTheCache) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bDeviceInfoCache = true;
    capabilities.bEncryptionKey = true;
    std::vector<MachineInfoEntry>& machines = capabilities.pMachineInfoList;
    const auto machine = std::ranges::find(machines, "OpMachine1", &MachineInfoEntry::name);
    ASSERT_NE(machine, machines.end());
    machine->settings.insert(machine->settings.end(), {{"OAPIVersion", "VERSION_5_0"}, {"Cache", "Enable"}});
    const std::string kAddress = LoopbackAddress(161);
    for (const auto& [name, size] :
         {std::pair{"BdcGetDevMediaPathInfo2", 8}, {"BdcGetDevEntryPaperName2", 280}, {"BdcGetDevNetGeneralInfo", 32}})
        device_.Answer(kAddress, name, Bytes(size));
    device_.Answer(kAddress, "BdcGetDevOpenAPIConf", *Entry(20).Word(8, 1).Half(12, 50443));
    device_.Answer(kAddress, "BdcGetDevAuthCapability", *Entry(744).Word(4, 4).Word(8, 1));
    device_.Answer(kAddress, "BdcGetDevEncryptionSetting", *Entry(8).Word(4, 1));
    Bytes stamps;
    for (const char* group : {"Option", "Equipment", "InputTray", "AuthSetting", "Overlay", "Abbreviation"}) {
        const Bytes entry = *Entry(324).Text(4, group).Text(260, "202612290000000");
        stamps.insert(stamps.end(), entry.begin(), entry.end());
    }
    device_.Answer(kAddress, "BdcGetDevRenewalInfo", stamps);
    WebDeviceScenario scenario;
    scenario.configuration.port = 50443;
    scenario.configuration.ssl = 1;
    scenario.driverUser = "device-secret";
    scenario.encryptionSetting = Bytes(kEncryptionSettingSize);
    std::memcpy(scenario.encryptionSetting.data(), "UserDefined", 11);
    std::memcpy(scenario.encryptionSetting.data() + 32, "job-key-1234", 12);
    SimulatedWebDevice web(161, scenario);
    CopyText(sheet_.block.state.drvUserPassText, L"device-secret");
    // The conversation that the plug-in gives the printer's sheet.
    const std::unique_ptr<OAPICom, decltype(&DeleteOAPICom)> com(CreateOAPICom(), DeleteOAPICom);
    sheet_.block.state.oapiCom = com.get();

    DialogUser page = Open();
    for (const size_t reads : {1u, 0u}) {
        web.ForgetJournal();
        page.Click(IDC_ACQUIRE_NOW);
        EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155)));
        EXPECT_EQ(Value("DevUserAuthentication").szKeyword, "DevUserAuthentic_Engin");
        EXPECT_EQ(web.Journal("OAPIGetPrinterEncryptionSettingForDriver").size(), reads);
        EXPECT_TRUE(web.Journal("OAPIGetAuthCapability").empty()) << "the record names it";
        EXPECT_TRUE(web.Journal("OAPIConfigurationCheck").empty());
        const TextCipher cipher(printer_.Handle());
        EXPECT_EQ(cipher.DecryptUIText(ByteView(options_.EncryptionKeyData, options_.EncryptionKeyLen)).View(),
                  "job-key-1234");
        EXPECT_TRUE(web.OpenAccesses().empty());
    }
}

// The Settings tab has the device asked as it comes to the front, while the device options say so: for what the
// device library keeps of it, here the MAC address of its wireless network. The device options stay as they are, and
// right after the sheet was applied from the Device Options tab nothing is asked.
TEST_F(DeviceAcquisition, TheSettingsTabAsksTheDeviceAsItComesToTheFront) {
    device_.Answer(kAddress, "BdcGetDevNetGeneralInfo", *Entry(32).Text(4, "0011223344AA").Word(20, 2));
    options_.AutoAcquisition = 1;
    const DevOption before = options_;
    ASSERT_NE(Value("OpPunchKit").szKeyword, std::string_view("OpPunchKit6"));
    DialogUser page = OpenSettings();
    EXPECT_FALSE(device_.Calls("BdcGetDevOptionInfo2").empty());
    EXPECT_TRUE(device_.Calls("BdcGetDevInputTrayInfoEx2").empty()) << "nothing of the trays";
    EXPECT_TRUE(device_.Calls("BdcGetDevRenewalInfo").empty()) << "nothing of the user's cache";
    EXPECT_EQ(GetStoredMacAddress(printer_.Handle(), MacAddressForm::Digits), "0011223344AA");
    EXPECT_EQ(std::string_view(Value("OpPunchKit").szKeyword),
              std::string_view(CurrentDeviceOptionValue(before, *model_->pDeviceOptions, "OpPunchKit")->szKeyword));
    EXPECT_TRUE(boxes_.Take().empty());

    device_.ForgetCalls();
    ui::SheetLocal<ui::AcquisitionSheet>(sheet_.Context()).applied = true;
    Activate(page);
    EXPECT_TRUE(device_.Calls().empty());
    EXPECT_FALSE(ui::SheetLocal<ui::AcquisitionSheet>(sheet_.Context()).applied) << "the next time it asks";
    options_.AutoAcquisition = 0;
    Activate(page);
    EXPECT_TRUE(device_.Calls().empty());

    // A device that does not answer keeps the tab quiet.
    options_.AutoAcquisition = 1;
    CopyText(options_.IPAddress, WideLoopbackAddress(162).c_str());
    Activate(page);
    EXPECT_TRUE(boxes_.Take().empty());
}

TEST_F(DeviceAcquisition, InCacheModeTheSettingsTabAsksThroughTheUsersCache) {
    UseCacheMode();
    options_.AutoAcquisition = 1;
    OpenSettings();
    EXPECT_FALSE(device_.Calls("BdcGetDevRenewalInfo").empty());
    EXPECT_FALSE(device_.Calls("BdcGetDevOptionInfo2").empty());
    EXPECT_TRUE(device_.Calls("BdcGetDevOpenAPIConf").empty()) << "nothing of the web interface";
    EXPECT_TRUE(device_.Calls("BdcGetDevInputTrayInfoEx2").empty());
}

// A device that authenticates nobody, reads `driverUser` as the driver's own user and hands it the job key
// "job-key-1234".
WebDeviceScenario DeviceThatKeysItsDriverUser(std::string driverUser) {
    WebDeviceScenario scenario;
    scenario.configuration.driverOperations = 1;
    SetCapability(scenario.capability, "Device", "None");
    scenario.driverUser = std::move(driverUser);
    scenario.encryptionSetting = Bytes(kEncryptionSettingSize);
    std::memcpy(scenario.encryptionSetting.data(), "UserDefined", 11);
    std::memcpy(scenario.encryptionSetting.data() + 32, "job-key-1234", 12);
    return scenario;
}

// A device with a web interface says how it authenticates and hands the driver's own user the job key.
TEST_F(DeviceAcquisition, TheWebInterfaceGivesTheWayOfAuthenticationAndTheKey) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bEncryptionKey = true;
    capabilities.bOAPIDriverUserPassword = true;
    std::vector<MachineInfoEntry>& machines = capabilities.pMachineInfoList;
    const auto machine = std::ranges::find(machines, "OpMachine1", &MachineInfoEntry::name);
    ASSERT_NE(machine, machines.end());
    machine->settings.push_back({"OAPIVersion", "VERSION_5_0"});
    const SimulatedWebDevice web(161, DeviceThatKeysItsDriverUser("device-secret"));
    CopyText(sheet_.block.state.drvUserPassText, L"device-secret");

    DialogUser page = Open();
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155)));
    EXPECT_EQ(Value("DevUserAuthentication").szKeyword, "DevUserAuthentic_Engin");
    EXPECT_EQ(options_.EncryptionKey, 1) << "a passphrase of the user's";
    const TextCipher cipher(printer_.Handle());
    EXPECT_EQ(cipher.DecryptUIText(ByteView(options_.EncryptionKeyData, options_.EncryptionKeyLen)).View(),
              "job-key-1234");
    EXPECT_FALSE(web.Journal("OAPIGetPrinterEncryptionSettingForDriver").empty());
    EXPECT_TRUE(web.OpenAccesses().empty()) << "every access is ended";
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
}

// The device may name where its key comes from in any letters: a key of the user's is one whatever their case.
TEST_F(DeviceAcquisition, TheKeysSourceIsReadInAnyLetters) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bEncryptionKey = true;
    capabilities.bOAPIDriverUserPassword = true;
    MachineSettings().push_back({"OAPIVersion", "VERSION_5_0"});
    CopyText(sheet_.block.state.drvUserPassText, L"device-secret");
    for (const auto& [source, usersOwn] : {std::pair{"userdefined", 1}, {"USERDEFINED", 1}, {"FACTORYDEFAULT", 0}}) {
        WebDeviceScenario scenario = DeviceThatKeysItsDriverUser("device-secret");
        std::ranges::fill(scenario.encryptionSetting, 0);
        std::memcpy(scenario.encryptionSetting.data(), source, std::strlen(source));
        std::memcpy(scenario.encryptionSetting.data() + 32, "job-key-1234", 12);
        const SimulatedWebDevice web(161, scenario);
        options_.EncryptionKey = 1 - usersOwn;
        DialogUser page = Open();
        page.Click(IDC_ACQUIRE_NOW);
        boxes_.Take();
        EXPECT_EQ(options_.EncryptionKey, usersOwn) << source;
        const TextCipher cipher(printer_.Handle());
        EXPECT_EQ(cipher.DecryptUIText(ByteView(options_.EncryptionKeyData, options_.EncryptionKeyLen)).View(),
                  "job-key-1234")
            << source;
    }
}

// The Basic tab's refresh of the user's authentication asks the device afresh, though the job's conversation holds its
// configuration and capability; the device options then say how it authenticates, and a user type that the stored
// way of authenticating no longer fits is forgotten.
TEST_F(DeviceAcquisition, TheAuthenticationRefreshAsksTheWebInterfaceAfresh) {
    MachineSettings().push_back({"OAPIVersion", "VERSION_5_0"});
    const SimulatedWebDevice web(161, DeviceThatAuthenticates("ada", "lovelace"));
    const std::unique_ptr<OAPICom, decltype(&DeleteOAPICom)> com(CreateOAPICom(), DeleteOAPICom);
    com->configurationCached = com->capabilityCached = 1;
    options_.AutoAcquisition = 1;
    DocDMode settings = model_->DocDModeDefault;
    settings.nUserType = kUserRegistered;
    const HANDLE printer = printer_.Handle();
    kAuthType.Write(printer, static_cast<uint8_t>(AuthMethod::MiddleServer));
    kAuthUserType.Write(printer, kUserRegistered);
    SheetState& state = sheet_.block.state;

    ui::DispatchUserAuthRefresh(nullptr, printer, com.get(), &options_, &state, &settings);
    EXPECT_EQ(web.Journal("OAPIConfigurationCheck").size(), 1u);
    EXPECT_EQ(web.Journal("OAPIGetAuthCapability").size(), 1u);
    EXPECT_EQ(Value("DevUserAuthentication").szKeyword, "DevUserAuthentic_Engin");
    EXPECT_STREQ(state.deviceAddress, kAddress.c_str());
    EXPECT_EQ(kUpdateFlag.Read(printer), 1u);
    EXPECT_EQ(settings.nUserType, 0) << "the middle server no longer authenticates";
    EXPECT_EQ(kAuthUserType.Read(printer), 0u);
    EXPECT_TRUE(web.OpenAccesses().empty());
}

// Where the device hands its job key only to a user who logged in, the printer event logs in the user of the settings
// that its caller gives, and keeps the key.
TEST_F(DeviceAcquisition, ThePrinterEventLogsInTheCallersUserForTheKey) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bEncryptionKey = true;
    for (MachineInfoEntry& machine : capabilities.pMachineInfoList)
        machine.settings.push_back({"OAPIVersion", "VERSION_5_0"});
    const SimulatedWebDevice web(161, DeviceThatAuthenticates("ada", "lovelace"));
    // The printer event also asks for the media path and the network.
    device_.Answer(kAddress, "BdcGetDevMediaPathInfo2", Bytes(8));
    device_.Answer(kAddress, "BdcGetDevNetGeneralInfo", Bytes(32));
    DocDMode settings = model_->DocDModeDefault;
    settings.nUserType = kUserRegistered;
    CopyText(settings.szUserName, L"ada");
    ASSERT_TRUE(TextCipher(printer_.Handle()).SetPassword(settings.UserPassword, L"lovelace"));
    options_.AutoAcquisition = 1;

    ASSERT_EQ(PrinterEventInitOpenAPI(printer_.Handle(), printer_.Name().c_str(), nullptr, options_, &settings), 0);
    const std::vector<std::string> logins = web.Journal("OAPILogin");
    ASSERT_THAT(logins, testing::SizeIs(1)) << testing::PrintToString(web.Journal());
    EXPECT_THAT(logins[0], testing::HasSubstr("ada"));
    const TextCipher cipher(printer_.Handle());
    EXPECT_EQ(cipher.DecryptUIText(ByteView(options_.EncryptionKeyData, options_.EncryptionKeyLen)).View(),
              kDeviceJobKey);
    EXPECT_TRUE(web.OpenAccesses().empty());
}

// The driver's password goes to the device in code page 1252, as the sheets' fetches send it: one with an accented
// letter is the device's.
TEST_F(DeviceAcquisition, TheDriversPasswordGoesInTheDevicesCodePage) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bEncryptionKey = true;
    capabilities.bOAPIDriverUserPassword = true;
    for (MachineInfoEntry& machine : capabilities.pMachineInfoList)
        machine.settings.push_back({"OAPIVersion", "VERSION_5_0"});
    const SimulatedWebDevice web(161, DeviceThatKeysItsDriverUser("s\xE9same"));
    CopyText(sheet_.block.state.drvUserPassText, L"s\u00E9same");

    DialogUser page = Open();
    page.Click(IDC_ACQUIRE_NOW);
    boxes_.Take();
    const TextCipher cipher(printer_.Handle());
    EXPECT_EQ(cipher.DecryptUIText(ByteView(options_.EncryptionKeyData, options_.EncryptionKeyLen)).View(),
              "job-key-1234");
}

// A driver's password that the device calls wrong is said so; the rest of the acquisition stands.
TEST_F(DeviceAcquisition, AWrongDriversPasswordIsTold) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bEncryptionKey = true;
    capabilities.bOAPIDriverUserPassword = true;
    for (MachineInfoEntry& machine : capabilities.pMachineInfoList)
        machine.settings.push_back({"OAPIVersion", "VERSION_5_0"});
    WebDeviceScenario scenario;
    scenario.configuration.driverOperations = 1;
    SetCapability(scenario.capability, "Device", "None");
    scenario.driverUser = "device-secret";
    scenario.driverUserRefusal = "GeneralPasswordMismatch";
    const SimulatedWebDevice web(161, scenario);
    CopyText(sheet_.block.state.drvUserPassText, L"not-the-secret");

    DialogUser page = Open();
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(447)));
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_TRUE(web.OpenAccesses().empty());
}

// A device whose middle server authenticates keeps its job key for a user who logged in there. A user of the middle
// server whose values the sheet has not kept cannot log in, and is told so as of a refused login; the rest of the
// acquisition stands.
TEST_F(DeviceAcquisition, AMiddleServerUserWithoutKeptValuesIsToldOfARefusedLogin) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bEncryptionKey = true;
    capabilities.bInterimAuthenticSetting = true;
    MachineSettings().push_back({"OAPIVersion", "VERSION_5_0"});
    DeviceOptionEntry& method =
        (*model_->pDeviceOptions)[FindDeviceOption(*model_->pDeviceOptions, "DevUserAuthentication").value()];
    method.pValues.push_back(
        {.szKeyword = "DevUserAuthentic_InterSV", .nValue = static_cast<int>(method.pValues.size())});
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "MiddleServer", "None");
    const SimulatedWebDevice web(161, scenario);
    sheet_.block.settings.nMiddleServerUserType = kUserRegistered;
    kInterimUI.Delete(printer_.Handle());
    kInterimUITmp.Delete(printer_.Handle());

    DialogUser page = Open();
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(441)));
    EXPECT_EQ(Value("DevUserAuthentication").szKeyword, "DevUserAuthentic_InterSV");
    EXPECT_EQ(Value("OpPunchKit").szKeyword, "OpPunchKit6");
    EXPECT_THAT(web.Journal("OAPIGetPrinterEncryptionSetting"), testing::IsEmpty());
    EXPECT_TRUE(web.OpenAccesses().empty());
}

// Through the user's cache the device library's question is the acquisition: a device that does not answer it is
// told as one that gave no answer, not as one whose information could not be read.
TEST_F(DeviceAcquisition, InCacheModeADeviceThatDoesNotAnswerIsToldSo) {
    UseCacheMode();
    DialogUser page = Open();
    const DevOption before = options_;
    CopyText(options_.IPAddress, WideLoopbackAddress(162).c_str());  // where nobody answers
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(153)));
    EXPECT_EQ(Value("OpPunchKit").szKeyword,
              std::string_view(CurrentDeviceOptionValue(before, *model_->pDeviceOptions, "OpPunchKit")->szKeyword));
}

// So it is when the device library's records open the session, in cache mode, and the device gives the key.
TEST_F(DeviceAcquisition, InCacheModeAWrongDriversPasswordIsTold) {
    UseCacheMode();
    model_->pCapabilities->bEncryptionKey = true;
    model_->pCapabilities->bOAPIDriverUserPassword = true;
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "Device", "None");
    scenario.driverUser = "device-secret";
    scenario.driverUserRefusal = "GeneralPasswordMismatch";
    const SimulatedWebDevice web(161, scenario);
    device_.Answer(kAddress, "BdcGetDevOpenAPIConf", *Entry(20).Half(12, scenario.configuration.port));
    device_.Answer(kAddress, "BdcGetDevEncryptionSetting", *Entry(8).Word(4, 1));
    CopyText(sheet_.block.state.drvUserPassText, L"not-the-secret");
    const std::unique_ptr<OAPICom, decltype(&DeleteOAPICom)> com(CreateOAPICom(), DeleteOAPICom);
    sheet_.block.state.oapiCom = com.get();

    DialogUser page = Open();
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(447)));
    EXPECT_FALSE(web.Journal("OAPIGetPrinterEncryptionSettingForDriver").empty());
    EXPECT_TRUE(web.OpenAccesses().empty());
    sheet_.block.state.oapiCom = nullptr;
}

TEST_F(DeviceAcquisition, WithoutTheDeviceCommunicationLibraryTheTabSaysSo) {
    ASSERT_TRUE(DeleteFileW(InstalledPath(L"VELDRW_B.DLL").c_str()));
    DialogUser page = Open();
    const DevOption before = options_;
    page.Click(IDC_ACQUIRE_NOW);
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(155), ui::GetMessageStr(152)));
    EXPECT_EQ(std::memcmp(&before, &options_, sizeof before), 0);
}

TEST_F(DeviceAcquisition, WithoutPermissionTheButtonsAreOff) {
    sheet_.DenyPermission();
    DialogUser page = Open();
    EXPECT_FALSE(page.IsEnabled(IDC_ACQUIRE_NOW));
    EXPECT_FALSE(page.IsEnabled(IDC_ACQUISITION_SETTINGS));
}

}  // namespace
}  // namespace orbelis::test
