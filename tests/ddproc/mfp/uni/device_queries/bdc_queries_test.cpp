// The queries through the device-communication library, against its stand-in: the direct flow, the cache and the
// single answers.
#include <gmock/gmock.h>

#include <cstdio>

#include "base/file.h"
#include "common/cipher/text_cipher.h"
#include "common/exports/device_queries.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

constexpr char kAddress[] = "192.0.2.41";

/// The bytes of a device's answer, field by field.
class Entry {
public:
    explicit Entry(std::size_t size) : bytes_(size) {}
    Entry& Word(std::size_t at, uint32_t value) {
        std::memcpy(bytes_.data() + at, &value, 4);
        return *this;
    }
    Entry& Half(std::size_t at, uint16_t value) {
        std::memcpy(bytes_.data() + at, &value, 2);
        return *this;
    }
    Entry& Text(std::size_t at, std::string_view text) {
        std::memcpy(bytes_.data() + at, text.data(), text.size());
        return *this;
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

Entry Identity(std::initializer_list<uint16_t> arcs) {
    Entry record(836);
    std::size_t at = 324;
    for (const uint16_t arc : arcs) record.Half(std::exchange(at, at + 2), arc);
    return record;
}

Entry Unit(uint32_t kind, std::string_view name, uint32_t state = 2) {
    return std::move(Entry(76).Word(4, kind).Text(8, name).Word(72, state));
}

Entry Renewal(std::string_view group, std::string_view stamp) {
    return std::move(Entry(324).Text(4, group).Text(260, stamp));
}

/// The script of a device that keeps silent on one entry point.
struct ScriptWithout {
    const SimulatedDeviceLibrary& device;
    std::string_view silent;

    void Answer(std::string_view address, std::string_view name, ByteView bytes) const {
        if (name != silent) device.Answer(address, name, bytes);
    }
};

class BdcQueries : public testing::Test {
protected:
    /// A device that answers every request of the direct flow, but the one named `silent`.
    void ScriptDevice(std::string_view silent = {}) {
        const ScriptWithout device{device_, silent};
        device.Answer(kAddress, "BdcGetDevCommInfoEx", *Entry(2388).Word(72, 0x1234));
        device.Answer(kAddress, "BdcGetDevNameEx2", *Identity({1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 122, 2, 2}));
        device.Answer(
            kAddress, "BdcGetDevOptionInfo2",
            Join({Unit(3, "hb-719"), Unit(6, "NX-369"), Unit(10, "tpm", 1), Unit(5, "RN-874"), Unit(5, "RN-874")}));
        device.Answer(kAddress, "BdcGetDevFinisherInfo2", *Entry(140).Word(136, 0x30));
        device.Answer(kAddress, "BdcGetDevMemoryCapacity2", Join({Entry(12).Word(8, 3), Entry(12).Word(8, 1)}));
        device.Answer(
            kAddress, "BdcGetDevNetGeneralInfo",
            Join({Entry(32).Word(20, 1).Word(24, 3), Entry(32).Text(4, "0011223344AA").Word(20, 2).Word(28, 2)}));
        device.Answer(kAddress, "BdcGetDevInputTrayInfoEx2",
                      Join({Entry(108).Word(4, 1).Half(12, 260).Word(16, 0x1).Half(20, 3).Word(88, 2).Word(104, 1),
                            Entry(108).Word(4, 5).Half(12, 16644).Word(16, 0xE1).Word(88, 3)}));
        device.Answer(kAddress, "BdcGetAuthCapSimpleLoginEnable", *Entry(8).Word(4, 2));
        device.Answer(kAddress, "BdcGetDevOptionalFunction", *Entry(12).Word(8, 1));
    }

    struct Info {
        BOOL result;
        DWORD supported;
        std::vector<std::string> options;
        std::vector<TrayMediaStatus> trays;
    };

    Info Ask(DWORD request, std::initializer_list<const char*> features, std::vector<std::string> trays,
             DWORD* renewal = nullptr, int withResults = 1) {
        std::vector<OptionQuery> entries(features.size());
        std::size_t index = 0;
        for (const char* feature : features) std::snprintf(entries[index++].feature, 32, "%s", feature);
        std::vector<TrayMediaStatus> media(trays.size());
        for (index = 0; index < trays.size(); ++index) std::snprintf(media[index].tray, 32, "%s", trays[index].c_str());
        DWORD supported = 7;
        int raw = 0;
        const BOOL result = DEVICE_EXPORT(DDProc_GetPrinterInfo_MIB2)(
            request, FALSE, kAddress, &supported, entries.size(), entries.data(), media.size(), media.data(), "public",
            &raw, printer_.Handle(), renewal, 0, withResults, nullptr, nullptr, nullptr, nullptr, nullptr);
        Info info{result, supported, {}, media};
        for (const OptionQuery& entry : entries) info.options.emplace_back(entry.option);
        return info;
    }

    TestPrinter printer_;
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    SimulatedDeviceLibrary device_;
};

constexpr DWORD kDirect = 0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x40 | 0x200 | 0x4000 | 0x10000 | 0x20000;

TEST_F(BdcQueries, ReadsTheDeviceDirectly) {
    ScriptDevice();
    ASSERT_TRUE(DEVICE_EXPORT(DDProc_IsEnableBdcLib)());
    const Info info =
        Ask(kDirect,
            {"OpMachine", "OpMachinePhase", "OpInTrayUnit", "OpPunchKit", "DevTPMStatus", "OpOutTrayUnit", "OpHDD",
             "OpWLAN", "OpWLAN_Mode", "OpWLAN_ErpRet", "OpMemoryResource", "OpSimpleAuth", "OpBogus"},
            {"InTray1", "InTrayLCT", "InTray2"});
    ASSERT_TRUE(info.result);
    EXPECT_EQ(info.supported, 1u);
    EXPECT_THAT(info.options,
                testing::ElementsAre("OpMachine1", "OpMPhase2", "OpInTrayUnit3", "OpPunchKit6", "DevTPMStatus_Dis",
                                     "DisOpOutTrayUnit", "EnaOpHDD", "EnaOpWLAN", "OpWLAN_Mode_ErPOnly",
                                     "OpWLAN_ErpRet_MP", "EnaOpMemoryResource", "DisOpSimpleAuth", ""));
    const TrayMediaStatus& first = info.trays[0];
    EXPECT_STREQ(first.size, "OutA4");
    EXPECT_STREQ(first.orientation, "MediaTypeList_Portrait");
    EXPECT_STREQ(first.mediaType, "PlainPaper2nd");
    EXPECT_STREQ(first.weight, "");
    EXPECT_EQ(first.status, 3u) << "the tray's own status";
    EXPECT_STREQ(info.trays[1].size, "OutA4Tab");
    EXPECT_STREQ(info.trays[1].mediaType, "Thick1");
    EXPECT_STREQ(info.trays[2].weight, "MediaTypeList_Weight_Unknown") << "no device tray";

    // The device block carries what the library was told, and what it answered of the device.
    EXPECT_THAT(device_.Calls("BdcGetDevNameEx2"),
                testing::ElementsAre("BdcGetDevNameEx2 address=192.0.2.41 community=public word72=4660"));
    EXPECT_THAT(device_.Calls("BdcGetDevOptionInfo2"),
                testing::ElementsAre(testing::EndsWith("count=0 array=0"), testing::EndsWith("count=5 array=1")));
    // The MAC address is kept for the user interface, enciphered by the model's cipher as it reads it.
    const AttachedModel model(kDriverModel);
    EXPECT_EQ(TextCipher(printer_.Handle()).DecryptUIText(GetPrinterMacAddress(printer_.Handle())).View(),
              "<BDC>0011223344AA");
}

TEST_F(BdcQueries, BelievesNoLargerSecondCount) {
    ScriptDevice();
    device_.SecondCount(kAddress, "BdcGetDevInputTrayInfoEx2", 5000);
    const Info info = Ask(kDirect, {}, {"InTrayLCT"});
    ASSERT_TRUE(info.result);
    EXPECT_STREQ(info.trays[0].mediaType, "Thick1");
}

// A count whose array is larger than the address space would have wrapped to a small one, which the library then
// fills with as many entries as it has.
TEST_F(BdcQueries, AsksNoArrayForACountThatNoneCanHold) {
    constexpr uint32_t kBeyondMemory = 0x40000001;
    ScriptDevice();
    const char* const lists[] = {"BdcGetDevOptionInfo2", "BdcGetDevInputTrayInfoEx2", "BdcGetAuthCapSimpleLoginEnable"};
    for (const char* list : lists) device_.FirstCount(kAddress, list, kBeyondMemory);
    EXPECT_FALSE(Ask(kDirect, {"OpMachine"}, {"InTrayLCT"}).result) << "the simple-login list is no answer";
    for (const char* list : lists) {
        EXPECT_THAT(device_.Calls(list), testing::ElementsAre(testing::EndsWith("count=0 array=0"))) << list;
    }
}

TEST_F(BdcQueries, FailsWithoutLibraryOrDevice) {
    EXPECT_FALSE(Ask(kDirect, {"OpMachine"}, {}).result) << "a device that does not answer";
    EXPECT_EQ(Ask(kDirect, {}, {}).supported, 0u);
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_GetDevAuthCapability)(kAddress, "public"));
    // Whatever the library makes of these, they were sent.
    EXPECT_TRUE(DEVICE_EXPORT(DDProc_SendWOL)(kAddress, "public", "0011223344AA"));
    EXPECT_THAT(device_.Calls("BdcSendWOL"), testing::SizeIs(1));
    SetLastError(0);
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_GetDevNetWakeup)(nullptr, "public"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

// The simple-login answer fails the direct flow after the model was found supported: the caller learns both, and
// nothing of the options or trays.
TEST_F(BdcQueries, ReportsTheModelSupportedWhenTheSimpleLoginAnswerFails) {
    ScriptDevice("BdcGetAuthCapSimpleLoginEnable");
    const Info info = Ask(kDirect, {"OpMachine", "OpHDD"}, {"InTrayLCT"});
    EXPECT_FALSE(info.result);
    EXPECT_EQ(info.supported, 1u);
    EXPECT_THAT(info.options, testing::Each(testing::StrEq("")));
    EXPECT_STREQ(info.trays[0].mediaType, "");
    EXPECT_STREQ(info.trays[0].weight, "") << "not even preset";
}

// The combined flow asks the output trays of the device, whether or not it asks the input trays; the flow with
// results does not ask them at all.
TEST_F(BdcQueries, AsksTheOutputTraysOnlyInTheCombinedFlow) {
    constexpr DWORD kHead = 0x1 | 0x4, kInputTrays = 0x40, kOutputTrays = 0x80;
    constexpr int kCombined = 0, kWithResults = 1;
    ScriptDevice();
    device_.Answer(kAddress, "BdcGetDevOutputTrayInfo", *Entry(144));
    struct Case {
        DWORD request;
        int flow;
        std::size_t calls;
    };
    for (const Case& c :
         {Case{kHead | kOutputTrays, kCombined, 2}, Case{kHead | kInputTrays | kOutputTrays, kCombined, 2},
          Case{kHead | kInputTrays | kOutputTrays, kWithResults, 0}}) {
        device_.ForgetCalls();
        DWORD states[6] = {};
        ASSERT_TRUE(Ask(c.request, {}, {}, states, c.flow).result) << std::hex << c.request;
        EXPECT_THAT(device_.Calls("BdcGetDevOutputTrayInfo"), testing::SizeIs(c.calls))
            << std::hex << c.request << " in flow " << c.flow;
    }
}

// A memory list that the combined flow left empty, for the device did not answer it, is no answer: the hard disk
// is not reported missing, as it would be from a device that answered an empty list.
TEST_F(BdcQueries, TakesWhatTheCombinedFlowLeftEmptyAsNotAnswered) {
    ScriptDevice("BdcGetDevMemoryCapacity2");
    device_.Answer(kAddress, "BdcGetDevRenewalInfo",
                   Join({Renewal("Option", "202601010000000"), Renewal("Equipment", "202601010000000")}));
    constexpr DWORD kHead = 0x1 | 0x4 | 0x400, kMemory = 0x10;
    constexpr int kCombined = 0;
    DWORD states[6] = {};
    ASSERT_TRUE(Ask(kHead, {}, {}, states, kCombined).result) << "stores the stamps";
    const Info silent = Ask(kHead | kMemory, {"OpHDD"}, {}, states, kCombined);
    ASSERT_TRUE(silent.result);
    EXPECT_THAT(silent.options, testing::ElementsAre(""));

    device_.Answer(kAddress, "BdcGetDevMemoryCapacity2", {});
    const Info empty = Ask(kHead | kMemory, {"OpHDD"}, {}, states, kCombined);
    ASSERT_TRUE(empty.result);
    EXPECT_THAT(empty.options, testing::ElementsAre("DisOpHDD"));
}

TEST_F(BdcQueries, AnswersSingleRecordsInGlobalMemory) {
    device_.Answer(kAddress, "BdcGetDevAuthCapability", *Entry(744).Word(740, 77));
    void* block = DEVICE_EXPORT(DDProc_GetDevAuthCapability)(kAddress, "public");
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalSize(block), 744u);
    EXPECT_EQ(static_cast<const uint32_t*>(block)[185], 77u);
    GlobalFree(block);
}

TEST_F(BdcQueries, AsksOnlyWhatTheStampsSayChanged) {
    ScriptDevice();
    const auto stamps = [&](std::string_view inputTray) {
        device_.Answer(kAddress, "BdcGetDevRenewalInfo",
                       Join({Renewal("Option", "20260101000000000001"), Renewal("Equipment", "202601010000000"),
                             Renewal("InputTray", inputTray), Renewal("AuthSetting", "000000000000000")}));
    };
    stamps("202601010000000");
    constexpr DWORD kCached = 0x1 | 0x4 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400;
    DWORD states[6] = {};
    const auto devicesCalls = [&] {
        std::vector<std::string> names;
        for (const std::string& call : device_.Calls())
            if (!call.starts_with("BdcGetLibVersion")) names.push_back(call.substr(0, call.find(' ')));
        std::ranges::sort(names);
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    };

    ASSERT_TRUE(Ask(kCached, {"OpMachine"}, {"InTray1"}, states).result);
    EXPECT_THAT(states, testing::ElementsAre(0, 0, 0, 2, 2, 2));
    device_.ForgetCalls();
    const Info second = Ask(kCached, {"OpMachine", "OpPunchKit"}, {"InTray1"}, states);
    ASSERT_TRUE(second.result);
    EXPECT_THAT(second.options, testing::ElementsAre("OpMachine1", "OpPunchKit6"));
    EXPECT_STREQ(second.trays[0].mediaType, "PlainPaper2nd");
    EXPECT_THAT(devicesCalls(), testing::ElementsAre("BdcGetDevRenewalInfo"));
    EXPECT_THAT(states, testing::ElementsAre(1, 1, 1, 2, 2, 2));

    stamps("202601020000000");
    device_.ForgetCalls();
    ASSERT_TRUE(Ask(kCached, {"OpMachine"}, {"InTray1"}, states).result);
    EXPECT_THAT(devicesCalls(), testing::ElementsAre("BdcGetDevInputTrayInfoEx2", "BdcGetDevRenewalInfo"));
    EXPECT_THAT(states, testing::ElementsAre(1, 1, 0, 2, 2, 2));
}

// A library of major version 2 answers the longer option entries only in the version that the request asks for; in
// an older one its answer is refused, an empty one too, and the cached flow with results fails on it.
TEST_F(BdcQueries, RefusesTheLongerOptionEntriesInAnOlderVersion) {
    ScriptDevice();
    const Bytes one = *Unit(6, "NX-369");
    struct Case {
        ByteView entries;
        uint32_t version;
        BOOL result;
    };
    for (const Case& c : {Case{{}, 2, TRUE}, Case{{}, 1, FALSE}, Case{one, 1, FALSE}, Case{one, 2, TRUE}}) {
        device_.Answer(kAddress, "BdcGetDevOptionInfo2", c.entries);
        device_.LeaveVersion(kAddress, c.version);
        DWORD states[6] = {};
        EXPECT_EQ(Ask(0x1 | 0x4 | 0x20, {"OpPunchKit"}, {}, states).result, c.result)
            << c.entries.size() << " bytes in version " << c.version;
    }
}

TEST_F(BdcQueries, TakesOnlyTheStampOfZerosForNone) {
    ScriptDevice();
    device_.Answer(kAddress, "BdcGetDevRenewalInfo",
                   Join({Renewal("Option", ""), Renewal("Equipment", "000000000000000"),
                         Renewal("InputTray", "202601010000000")}));
    DWORD states[6] = {};
    ASSERT_TRUE(Ask(0x1 | 0x4 | 0x400, {}, {}, states).result);
    EXPECT_THAT(states, testing::ElementsAre(0, 2, 0, 2, 2, 2)) << "no list stored yet";
    ASSERT_TRUE(Ask(0x1 | 0x4 | 0x400, {}, {}, states).result);
    EXPECT_THAT(states, testing::ElementsAre(0, 2, 1, 2, 2, 2)) << "an empty stamp matches no stored one";
}

// The combined flow leaves empty what the direct flow would ignore, once the stamps let the cache be looked at; a
// group that must be read from the device, and the simple-login answer, still fail it.
TEST_F(BdcQueries, LeavesEmptyInTheCombinedFlowOnlyWhatTheDirectFlowIgnores) {
    device_.Answer(kAddress, "BdcGetDevNameEx2", *Identity({1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, 122, 2, 2}));
    const auto stamps = [&](std::string_view option) {
        device_.Answer(kAddress, "BdcGetDevRenewalInfo",
                       Join({Renewal("Option", option), Renewal("Equipment", "202601010000000"),
                             Renewal("InputTray", "202601010000000"), Renewal("AuthSetting", "202601010000000")}));
    };
    stamps("202601010000000");
    constexpr DWORD kHead = 0x1 | 0x4 | 0x400, kMediaPath = 0x100, kSimpleLogin = 0x20000;
    constexpr int kCombined = 0;
    DWORD states[6] = {};
    ASSERT_TRUE(Ask(kHead, {}, {}, states).result) << "stores the stamps";

    struct Case {
        DWORD item;
        const char* stamp;
        BOOL result;
    };
    for (const Case& c : {Case{kMediaPath, "202601010000000", TRUE}, Case{kSimpleLogin, "202601010000000", FALSE},
                          Case{kMediaPath, "000000000000000", FALSE}}) {
        stamps(c.stamp);
        EXPECT_EQ(Ask(kHead | c.item, {}, {}, states, kCombined).result, c.result)
            << std::hex << c.item << " with the option stamp " << c.stamp;
    }
}

TEST_F(BdcQueries, ConvertsTheCallersEntryPapersWithoutAnAddress) {
    DeviceEntryPaper paper{};
    paper.number = 7;
    EntryPaperResult result{};
    DWORD count = 0;
    ASSERT_TRUE(DEVICE_EXPORT(DDProc_EntryPaperNameStatus)(nullptr, &count, &result, "public", printer_.Handle(),
                                                           nullptr, &paper, 1));
    EXPECT_EQ(count, 1u);
    EXPECT_STREQ(result.number, "7");
    SetLastError(0);
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_EntryPaperNameStatus)(nullptr, &count, &result, "public", printer_.Handle(),
                                                            nullptr, nullptr, 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << "asking the device needs its address";
}

TEST_F(BdcQueries, DistrustsACachedCountThatDoesNotFitItsValue) {
    ScriptDevice();
    device_.Answer(kAddress, "BdcGetDevRenewalInfo", *Renewal("Equipment", "202601010000000"));
    constexpr DWORD kCached = 0x1 | 0x4 | 0x10 | 0x400;
    DWORD states[6] = {};
    ASSERT_TRUE(Ask(kCached, {}, {}, states).result);
    // A count that would wrap the length of the value: 4 + 0x40000000 x 12 is 4 in 32 bits.
    {
        const AttachedModel model(kDriverModel);
        const RegistryKey cache = UserKeyPath(printer_.Handle()).Open(KeyMode::Change, L"DeviceInfo");
        ASSERT_TRUE(cache);
        const StoredValue stored = cache.Read(L"MemoryCapacity");
        ASSERT_GE(stored.bytes.size(), 4u);
        StoredValue planted = stored;
        const uint32_t count = 0x40000000;
        std::memcpy(planted.bytes.data(), &count, 4);
        ASSERT_TRUE(cache.Write(L"MemoryCapacity", planted));
    }
    device_.ForgetCalls();
    ASSERT_TRUE(Ask(kCached, {"OpHDD"}, {}, states).result);
    EXPECT_THAT(device_.Calls("BdcGetDevMemoryCapacity2"), testing::SizeIs(2)) << "asked again, not read";
}

TEST_F(BdcQueries, CapsTheEntryPapersAtWhatTheCallerHolds) {
    std::vector<DeviceEntryPaper> papers(25);
    for (std::size_t index = 0; index < papers.size(); ++index) {
        papers[index].number = 100 + index;
        std::swprintf(papers[index].name, 128, L"Paper %zu", index);
        papers[index].mediaType = 0xE1;
    }
    papers[1].mediaType = 0x12345;
    std::vector<EntryPaperResult> results(kMaxEntryPapers + 1);
    std::snprintf(results[1].mediaType, sizeof results[1].mediaType, "as it was");
    DWORD count = 0;
    ASSERT_TRUE(DEVICE_EXPORT(DDProc_EntryPaperNameStatus)(kAddress, &count, results.data(), "public",
                                                           printer_.Handle(), nullptr, papers.data(), papers.size()));
    EXPECT_EQ(count, DWORD(kMaxEntryPapers));
    EXPECT_STREQ(results[0].number, "100");
    EXPECT_STREQ(results[0].name, L"Paper 0");
    EXPECT_STREQ(results[0].mediaType, "Thick1");
    EXPECT_STREQ(results[1].mediaType, "as it was") << "a code without a name";
    EXPECT_STREQ(results[kMaxEntryPapers].number, "") << "beyond the caller's block";
}

// A library that lacks any one of the forty names is not bound, not even for a request whose entry point it has: the
// stand-in is renamed out of one export that the device library never calls.
TEST_F(BdcQueries, BindsNoLibraryThatLacksOneName) {
    // As the export table holds it, between the names before and after it.
    constexpr std::string_view kExport{"\0BdcGetDevIpAddress\0", 20};
    device_.Answer(kAddress, "BdcGetDevAuthCapability", *Entry(744));
    const std::wstring installed = JoinPath(DriverFilesDirectory(), L"VELDRW_B.DLL");
    std::optional<Bytes> image = ReadWholeFile(installed);
    ASSERT_TRUE(image);
    void* block = DEVICE_EXPORT(DDProc_GetDevAuthCapability)(kAddress, "public");
    ASSERT_TRUE(block) << "the whole library answers";
    GlobalFree(block);

    const std::string_view text = AsChars(*image);
    const std::size_t at = text.find(kExport);
    ASSERT_NE(at, std::string_view::npos);
    ASSERT_EQ(text.find(kExport, at + 1), std::string_view::npos) << "the name is the export's alone";
    // The last letter, lowered in order, keeps the names sorted as the loader looks them up.
    (*image)[at + kExport.size() - 2] = 'X';
    ASSERT_TRUE(ReplaceWholeFile(installed, *image));
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_IsEnableBdcLib)());
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_GetDevAuthCapability)(kAddress, "public"));
    EXPECT_THAT(device_.Calls("BdcGetDevAuthCapability"), testing::SizeIs(1)) << "asked only of the whole library";
}

TEST(BdcLibrary, IsNotTakenFromTheApplicationsFolder) {
    const TestPrinter printer;
    const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    // The stand-in lies beside this program, where the search order would find it first.
    ASSERT_NE(GetFileAttributesW(DistPath(L"../bin/VELDRW_B.dll").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(reinterpret_cast<decltype(&DDProc_IsEnableBdcLib)>(
        reinterpret_cast<void*>(GetProcAddress(library, "DDProc_IsEnableBdcLib")))());
}

}  // namespace
}  // namespace orbelis::test
