// Waking the device behind a printer before a job, through the installed device library and the stand-ins of the
// device-communication and web-interface libraries: the web interface's wake-up while the device options ask for it,
// and a wake-on-LAN packet for a wireless device in deep sleep whose MAC address is known.
#include <gmock/gmock.h>

#include "common/cipher/text_cipher.h"
#include "common/device/wake_device.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One printer setup and what must come of it: the fields down to mac are inputs that the fixture
// writes into the model, the options and the printer; answer, packet and wakeUp are what the test
// compares.
struct WakeCase {
    const char* name;
    const char* version;
    int method;           ///< the model's "WakeOnCall"
    int16_t wakeUpCheck;  ///< "ChkWakeUpDevice"
    const char* erpReturn;
    const char* mac;  ///< as stored, with its tag; empty: none
    // The exact return value. 0 is also expected where nothing is sent, as in "CheckOff", so
    // packet and wakeUp are needed to tell such cases apart.
    int answer;
    bool packet;
    bool wakeUp;
};

class WakeOnCall : public testing::TestWithParam<WakeCase> {
protected:
    // The options are appended before the constraint engine is rebuilt, so that the engine is
    // built from a list that already holds them.
    WakeOnCall() {
        AddOption("OpWLAN", {"DisOpWLAN", "EnaOpWLAN"}, "EnaOpWLAN");
        AddOption("OpWLAN_Mode", {"OpWLAN_Mode_NotUse", "OpWLAN_Mode_ErPOnly"}, "OpWLAN_Mode_ErPOnly");
        AddOption("OpWLAN_ErpRet", {"OpWLAN_ErpRet_NotUse", "OpWLAN_ErpRet_MP", "OpWLAN_ErpRet_Uni"},
                  GetParam().erpReturn);
        RebuildConstraintEngine();
        options_.CustomAcquisition = kAddressStored;
        std::ranges::copy(web_.Address(), options_.IPAddress);
        options_.ChkWakeUpDevice = GetParam().wakeUpCheck;
        model_->pCapabilities->nWakeOnCall = GetParam().method;
        // Each machine of the model gets the version, so the case holds whichever entry the lookup
        // picks.
        for (MachineInfoEntry& machine : model_->pCapabilities->pMachineInfoList)
            machine.settings.push_back({"OAPIVersion", GetParam().version});
        if (*GetParam().mac) {
            const std::optional<Bytes> cipher =
                TextCipher(printer_.Handle()).EncryptUIText(GetParam().mac, kMacAddressCapacity);
            // EXPECT and not ASSERT, as a constructor cannot return early the way ASSERT needs.
            // The && keeps a failed encryption from being dereferenced.
            EXPECT_TRUE(cipher && SetPrinterMacAddress(printer_.Handle(), *cipher));
        }
    }

    // Appends an option to the model's list and selects one of its values in options_ by position:
    // "EnaOpWLAN" is the second value of "OpWLAN", so its slot gets 1. A chosen keyword that is
    // not among the values would store their count, one past the last.
    void AddOption(const char* name, std::initializer_list<const char*> values, std::string_view chosen) {
        DeviceOptionEntry option{{.szKeyword = name}};
        for (const char* value : values) option.pValues.push_back({.szKeyword = value});
        DeviceOptionList& options = *model_->pDeviceOptions;
        options.push_back(option);
        const size_t slot = options.size() - 1;
        // The count must cover the new slot; it is only ever raised, so a larger default count
        // stays.
        options_.OptionCount = std::max<decltype(options_.OptionCount)>(options_.OptionCount, slot + 1);
        const auto at = std::ranges::find(option.pValues, chosen, &OptionRecord::szKeyword);
        options_.OptionIndex[slot] = static_cast<uint32_t>(at - option.pValues.begin());
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    // A copy of the model's default, so model_ has to be declared above it, and a case's changes
    // leave the default as it was.
    DevOption options_ = model_->DevOptionDefault;
    const SimulatedDeviceLibrary library_;
    const SimulatedWebDevice web_{163};
};

TEST_P(WakeOnCall, SendsWhatTheDeviceOptionsAndTheModelAskFor) {
    const WakeCase& wake = GetParam();
    EXPECT_EQ(WakeDeviceForCall(printer_.Handle(), &options_), wake.answer);
    if (wake.packet) {
        // ElementsAre with one matcher also demands exactly one packet. The address appears as
        // bare digits, whether it was stored with or without dashes.
        EXPECT_THAT(library_.Calls("BdcSendWOL"), ElementsAre(HasSubstr("0011223344AA")));
    } else {
        EXPECT_THAT(library_.Calls("BdcSendWOL"), IsEmpty());
    }
    if (wake.wakeUp) {
        EXPECT_THAT(web_.Journal(), ElementsAre(HasSubstr("OAPIWakeUpDevice")));
    } else {
        EXPECT_THAT(web_.Journal(), IsEmpty());
    }
}

// Two stored forms of one address, differing in tag and dashes; both must lead to the same packet.
constexpr const char* kDeviceMac = "<BDC>0011223344AA";
constexpr const char* kTypedMac = "<UI_>00-11-22-33-44-AA";

// "Both" is the base. The other cases change one input of it, except "BothToATypedAddress", which
// changes version and address together. Version 5.0 still wakes the device while 4.2 answers 16
// and sends nothing. The last argument turns name into the test's suffix, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, WakeOnCall,
    testing::Values(
        WakeCase{"Both", "VERSION_6_3", kWakeFromSleep2AndErp, 1, "OpWLAN_ErpRet_MP", kDeviceMac, 0, true, true},
        WakeCase{"BothToATypedAddress", "VERSION_5_0", kWakeFromSleep2AndErp, 1, "OpWLAN_ErpRet_MP", kTypedMac, 0, true,
                 true},
        WakeCase{"TooOld", "VERSION_4_2", kWakeFromSleep2AndErp, 1, "OpWLAN_ErpRet_MP", kDeviceMac, 16, false, false},
        WakeCase{"NoAddressToWakeOverTheLan", "VERSION_6_3", kWakeFromSleep2AndErp, 1, "OpWLAN_ErpRet_MP", "", 0, false,
                 true},
        WakeCase{"NoDeepSleep", "VERSION_6_3", kWakeFromSleep2, 1, "OpWLAN_ErpRet_MP", kDeviceMac, 0, false, true},
        WakeCase{"UnicastReturn", "VERSION_6_3", kWakeFromSleep2AndErp, 1, "OpWLAN_ErpRet_Uni", kDeviceMac, 0, false,
                 true},
        WakeCase{"CheckOff", "VERSION_6_3", kWakeFromSleep2AndErp, 0, "OpWLAN_ErpRet_MP", kDeviceMac, 0, false, false},
        WakeCase{"ModelWakesNothing", "VERSION_6_3", 0, 1, "OpWLAN_ErpRet_MP", kDeviceMac, 0, false, false}),
    [](const testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbelis::test
