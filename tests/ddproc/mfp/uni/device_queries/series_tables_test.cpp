// The series-filtered tables of models in MIB-merge mode, through the device library's code linked into this program,
// whose own model registry can be switched into that mode.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <tuple>

#include "common/exports/device_queries.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// USB hardware ID of the series that most tests here start in. The fixture stores it on the queue,
// and tests of the other series overwrite that stored value before their next call.
constexpr wchar_t kSeriesB[] = L"USBPRINT\\OrbelisR14Ser3E9B";

// Fixture whose tests each start with a fresh queue and model, in merge mode and with the hardware
// ID of kSeriesB. The library picks its rows by these two settings together, so a test changes
// series by rewriting HardwareID and changes mode by setting the capability flag. Neither change
// needs a new model or queue.
class SeriesTables : public testing::Test {
protected:
    SeriesTables() {
        // The members are declared further down but are already built when this body runs, so both
        // the model and the queue can be changed here.
        model_->pCapabilities->bDDPROC_MIBMerge = true;
        WritePrinterData(printer_.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(kSeriesB));
    }

    using Reply = std::vector<std::pair<std::string, std::string>>;

    /// A list as the library makes one, kept until the end of the test.
    const UsbStatusList* ListOf(const Reply& reply) {
        // Header and pairs share one block, so five pairs take sizeof(UsbStatusList) plus five
        // times sizeof(UsbStatusPair). When lists_ grows, the Bytes objects move but their heap
        // buffers stay put, which keeps pointers from earlier calls valid.
        Bytes& memory = lists_.emplace_back(sizeof(UsbStatusList) + reply.size() * sizeof(UsbStatusPair));
        auto* list = reinterpret_cast<UsbStatusList*>(memory.data());
        // The pairs begin right behind the header; list + 1 steps over one whole UsbStatusList.
        list->pairs = reinterpret_cast<UsbStatusPair*>(list + 1);
        list->count = reply.size();
        for (std::size_t index = 0; index < reply.size(); ++index) {
            // Longer texts are cut to 255 characters plus the terminator.
            std::snprintf(list->pairs[index].key, 256, "%s", reply[index].first.c_str());
            std::snprintf(list->pairs[index].value, 256, "%s", reply[index].second.c_str());
        }
        return list;
    }

    // Gives one option per feature, in the order asked. A refused request gives the single text
    // "(refused)" instead, so one matcher can check both outcomes.
    std::vector<std::string> UsbOptions(const Reply& reply, std::initializer_list<const char*> features) {
        // The entries start zeroed, so an option that the library doesn't fill reads as an empty
        // text.
        std::vector<OptionQuery> entries(features.size());
        std::size_t index = 0;
        for (const char* feature : features) std::snprintf(entries[index++].feature, 32, "%s", feature);
        if (!DDProc_OptionRequest_USB(printer_.Handle(), ListOf(reply), entries.size(), entries.data()))
            return {"(refused)"};
        std::vector<std::string> options;
        for (const OptionQuery& entry : entries) options.emplace_back(entry.option);
        return options;
    }

    /// The size and media type of the tray.
    std::vector<std::string> UsbTray(const Reply& reply, const char* tray) {
        TrayMediaStatus entry{};
        std::snprintf(entry.tray, sizeof entry.tray, "%s", tray);
        if (!DDProc_InputTrayStatus_USB(printer_.Handle(), ListOf(reply), 1, &entry)) return {"(refused)"};
        return {entry.size, entry.mediaType};
    }

    // Members are destroyed in reverse order: the lists go first, then the model is detached, and
    // the queue goes last. Keep printer_ in front so that it outlives the attached model.
    TestPrinter printer_;
    AttachedModel model_{kDriverModel};
    std::vector<Bytes> lists_;
};

TEST_F(SeriesTables, KeepTheUsbRowsOfTheSeries) {
    // The reply names RN-874, yet the out-tray unit comes back as DisOpOutTrayUnit, because that
    // row belongs to the other series. The other four keys have rows here: R05 gives OpMachine2
    // and ULMAR4TH gives OpMPhase4, for example. STAMP=ENABLE gives EnaOpMemoryResource here,
    // while the plain tables in usb_status_test.cpp give an empty option for it.
    const auto options = UsbOptions({{"MODEL", "R05"},
                                     {"FWVERSION", "ULMAR4TH"},
                                     {"OUTTRAY", "RN-874"},
                                     {"PUNCHKIT", "NX-366(3H)"},
                                     {"STAMP", "ENABLE"}},
                                    {"OpMachine", "OpMachinePhase", "OpOutTrayUnit", "OpPunchKit", "OpMemoryResource"});
    EXPECT_THAT(options, testing::ElementsAre("OpMachine2", "OpMPhase4", "DisOpOutTrayUnit", "OpPunchKit2",
                                              "EnaOpMemoryResource"));
    // The filter covers the model as well. T41 has a row in the plain tables, but under this
    // hardware ID the whole request is refused, not just the one feature.
    EXPECT_THAT(UsbOptions({{"MODEL", "T41"}}, {"OpMachine"}), testing::ElementsAre("(refused)"))
        << "a model of the other series";
}

TEST_F(SeriesTables, KeepTheUsbTrayMediaOfTheSeries) {
    // Media that only the other series has.
    Reply reply = {
        {"MODEL", "R05"}, {"TRAY1PAPERSIZE", "P12X18"}, {"TRAY1PAPERTYPE", "THIN"}, {"TRAY1PAPERSECONDSIDE", "ON"}};
    // Values without a row in this series become the "Unknown" texts; the call itself still
    // succeeds, since R05 is a model of the series.
    EXPECT_THAT(UsbTray(reply, "InTray1"),
                testing::ElementsAre("MediaTypeList_Size_Unknown", "MediaTypeList_Type_Unknown"))
        << "media of the other series";
    // The counterpart to the check above: A4 and THICK2 have rows in this series, so the Unknown
    // texts came from the filter and not from a tray that can't be read.
    EXPECT_THAT(UsbTray({{"MODEL", "R05"}, {"TRAY2PAPERSIZE", "A4"}, {"TRAY2PAPERTYPE", "THICK2"}}, "InTray2"),
                testing::ElementsAre("OutA4", "Thick2"));

    // The hardware ID is compared in any case.
    WritePrinterData(printer_.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L"usbprint\\orbelist41ser52a7"));
    // The tray keys stay as they were, and just the model and hardware ID change, so the new
    // answer comes from the other series' rows. TRAY1PAPERSECONDSIDE=ON turns THIN into Thin_2nd.
    reply[0].second = "T32";
    EXPECT_THAT(UsbTray(reply, "InTray1"), testing::ElementsAre("Out12x18inch", "Thin_2nd"));
    // The same two unit texts now swap their fate: RN-874 gives OpOutTrayUnit6, while NX-366(3H),
    // which was OpPunchKit2 before, is disabled. The reply has no key for the phase or the tray
    // unit, so those show the fallbacks OpMPhase1 and DisOpInTrayDBUnit.
    EXPECT_THAT(
        UsbOptions({{"MODEL", "T32"}, {"OUTTRAY", "RN-874"}, {"PUNCHKIT", "NX-366(3H)"}},
                   {"OpMachine", "OpOutTrayUnit", "OpPunchKit", "OpMachinePhase", "OpInTrayDBUnit"}),
        testing::ElementsAre("OpMachine10", "OpOutTrayUnit6", "DisOpPunchKit", "OpMPhase1", "DisOpInTrayDBUnit"));
}

TEST_F(SeriesTables, KeepTheDeviceLibraryRowsOfTheSeries) {
    const SimulatedDeviceLibrary device;
    constexpr char kAddress[] = "192.0.2.77";
    // The simulated answers are raw images of the device library's structures, so each size and
    // offset has to match what the library reads. Here the object identifier lies at byte 324 as
    // 16-bit arcs, and its last arcs, 122, 3, 2, lead to OpMachine1 below.
    Bytes identity(836);
    const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 122, 3, 2};
    std::memcpy(identity.data() + 324, arcs, sizeof arcs);
    device.Answer(kAddress, "BdcGetDevNameEx2", identity);
    Bytes units(2 * 76);
    // Fills one 76-byte record, with the kind at byte 4 and the name at byte 8. For index 1 that
    // is byte 80 and byte 84 of the buffer. The name is copied without its terminator, which the
    // zeroed buffer supplies.
    const auto unit = [&](std::size_t index, uint32_t kind, const char* name) {
        std::memcpy(units.data() + index * 76 + 4, &kind, 4);
        std::memcpy(units.data() + index * 76 + 8, name, std::strlen(name));
    };
    // One unit of each series: RN-871 has a row here and gives OpOutTrayUnit1, while HB-719 has
    // none and leaves its feature disabled.
    unit(0, 5, "RN-871");
    unit(1, 3, "HB-719");
    device.Answer(kAddress, "BdcGetDevOptionInfo2", units);
    // A single tray record with the id 5. Which tray name that id belongs to depends on the
    // series, as the checks below and the next test show.
    Bytes tray(108);
    const uint32_t id = 5;
    std::memcpy(tray.data() + 4, &id, 4);
    device.Answer(kAddress, "BdcGetDevInputTrayInfoEx2", tray);

    std::vector<OptionQuery> options(3);
    for (std::size_t index = 0; const char* feature : {"OpMachine", "OpOutTrayUnit", "OpInTrayUnit"})
        std::snprintf(options[index++].feature, 32, "%s", feature);
    std::vector<TrayMediaStatus> trays(2);
    std::snprintf(trays[0].tray, 32, "InTrayManual");
    std::snprintf(trays[1].tray, 32, "InTrayLCT");
    DWORD supported = 0;
    // The FALSE leaves it to the library to decide whether the model is supported, and the verdict
    // comes back in supported.
    ASSERT_TRUE(DDProc_GetPrinterInfo_MIB2(0x1 | 0x4 | 0x20 | 0x40, FALSE, kAddress, &supported, options.size(),
                                           options.data(), trays.size(), trays.data(), "public", nullptr,
                                           printer_.Handle(), nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                           nullptr));
    EXPECT_EQ(supported, 1u);
    EXPECT_STREQ(options[0].option, "OpMachine1");
    EXPECT_STREQ(options[1].option, "OpOutTrayUnit1");
    EXPECT_STREQ(options[2].option, "DisOpInTrayUnit") << "a unit of the other series";
    // An empty text means that the tray was found but its media has no name. A tray that was not
    // found gets an Unknown text, as trays[1] does.
    EXPECT_STREQ(trays[0].mediaType, "") << "tray 5 is the manual tray of this series";
    EXPECT_STREQ(trays[1].size, "MediaTypeList_Size_Unknown");

    WritePrinterData(printer_.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L"USBPRINT\\OrbelisT41Ser52A7"));
    // The device still answers with the same identity, so the changed hardware ID alone turns the
    // verdict. The call returns TRUE even so: success and support are separate answers. As
    // supported still holds 1 from the first call, the 0 proves that this call wrote it.
    ASSERT_TRUE(DDProc_GetPrinterInfo_MIB2(0x1 | 0x4, FALSE, kAddress, &supported, 0, nullptr, 0, nullptr, "public",
                                           nullptr, printer_.Handle(), nullptr, 0, 0, nullptr, nullptr, nullptr,
                                           nullptr, nullptr));
    EXPECT_EQ(supported, 0u) << "the printer is of the other series";
}

// A model of the first series reads its trays by that series' rows: tray 5 is the large-capacity tray, and the sizes
// and types that only this series has are named.
TEST_F(SeriesTables, ReadTheTraysOfTheFirstSeriesByItsRows) {
    WritePrinterData(printer_.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L"USBPRINT\\OrbelisT41Ser52A7"));
    const SimulatedDeviceLibrary device;
    constexpr char kAddress[] = "192.0.2.79";
    Bytes identity(836);
    // The last arcs, 140, 3, 1, name a model of the series set above, which gives OpMachine10.
    const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 140, 3, 1};
    std::memcpy(identity.data() + 324, arcs, sizeof arcs);
    device.Answer(kAddress, "BdcGetDevNameEx2", identity);
    Bytes tray(108);
    // Writes a 32-bit value at a byte offset of the tray record. The words that are not set stay
    // zero.
    const auto word = [&](std::size_t at, uint32_t value) { std::memcpy(tray.data() + at, &value, 4); };
    word(4, 5);
    word(12, 1540);
    word(16, 0xD1);
    word(104, 1);
    device.Answer(kAddress, "BdcGetDevInputTrayInfoEx2", tray);

    // Both names are asked about the one record with id 5, so just one of them can match.
    std::vector<TrayMediaStatus> trays(2);
    std::snprintf(trays[0].tray, 32, "InTrayManual");
    std::snprintf(trays[1].tray, 32, "InTrayLCT");
    std::vector<OptionQuery> options(1);
    std::snprintf(options[0].feature, 32, "OpMachine");
    DWORD supported = 0;
    ASSERT_TRUE(DDProc_GetPrinterInfo_MIB2(
        0x1 | 0x4 | 0x40, FALSE, kAddress, &supported, options.size(), options.data(), trays.size(), trays.data(),
        "public", nullptr, printer_.Handle(), nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(supported, 1u);
    EXPECT_STREQ(options[0].option, "OpMachine10");
    EXPECT_STREQ(trays[0].size, "MediaTypeList_Size_Unknown") << "tray 5 is no manual tray in this series";
    EXPECT_STREQ(trays[1].size, "Out12x18inch");
    EXPECT_STREQ(trays[1].mediaType, "Thin_2nd");
    EXPECT_STREQ(trays[1].hole, "");
}

// A device that names no model of ours, taken as supported by the caller: the machine has a fallback only in MIB-merge
// mode, its phase in both.
TEST_F(SeriesTables, GiveTheMachineOfAnUnknownModelOnlyInMibMergeMode) {
    const SimulatedDeviceLibrary device;
    constexpr char kAddress[] = "192.0.2.78";
    Bytes identity(836);
    const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 125, 2, 1};
    std::memcpy(identity.data() + 324, arcs, sizeof arcs);
    device.Answer(kAddress, "BdcGetDevNameEx2", identity);

    // Each row holds the merge flag, then the expected machine and phase. The device stays the
    // same, so with the flag off the machine is empty, with it on the machine is OpMachine1, and
    // the phase is OpMPhase1 both times.
    const std::tuple<bool, const char*, const char*> kCases[] = {{false, "", "OpMPhase1"},
                                                                 {true, "OpMachine1", "OpMPhase1"}};
    for (const auto& [merge, machine, phase] : kCases) {
        // The flag is switched between two calls on the same attached model, so the library has to
        // read it anew at each call.
        model_->pCapabilities->bDDPROC_MIBMerge = merge;
        std::vector<OptionQuery> options(2);
        std::snprintf(options[0].feature, 32, "OpMachine");
        std::snprintf(options[1].feature, 32, "OpMachinePhase");
        // With this text in place, the empty machine expected without merge mode shows that the
        // library clears the option and doesn't just leave it alone.
        std::snprintf(options[0].option, 32, "stale");
        DWORD supported = 0;
        // The TRUE is the caller's word that the device is supported; without it the library would
        // judge by the identity.
        ASSERT_TRUE(DDProc_GetPrinterInfo_MIB2(0x1 | 0x4, TRUE, kAddress, &supported, options.size(), options.data(), 0,
                                               nullptr, "public", nullptr, printer_.Handle(), nullptr, 0, 0, nullptr,
                                               nullptr, nullptr, nullptr, nullptr));
        EXPECT_STREQ(options[0].option, machine) << "merge " << merge;
        EXPECT_STREQ(options[1].option, phase) << "merge " << merge;
    }
}

}  // namespace
}  // namespace orbelis::test
