// The status of a USB printer: the job through a real queue and its print processor, and what the reply's keys mean.
#include <gmock/gmock.h>

#include <cstdio>

#include "common/exports/device_queries.h"
#include "tests/support/device/status_processor.h"
#include "tests/support/printer/test_printer.h"

// Looks the function up by its exact name in library_ and gives it the type of its declaration. It
// works just where library_ is in scope, that is, within the fixture and its tests.
#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Calls the exports of the installed library file through GetProcAddress, not code linked into
// this program. Lists come either from the printer's reply or from MakeList, and both kinds are
// released with DDProc_DeletePrinterStatus_USB.
class UsbStatus : public testing::Test {
protected:
    /// A list as the library makes one, for the mapping exports alone.
    static UsbStatusList* MakeList(const Pairs& pairs) {
        // One fixed block holds the header and the pairs, so a single release frees both, and
        // pairs must not be freed by itself. GMEM_FIXED makes the returned value the pointer
        // itself, and GMEM_ZEROINIT clears the rest.
        auto* list = static_cast<UsbStatusList*>(
            GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(UsbStatusList) + pairs.size() * sizeof(UsbStatusPair)));
        list->pairs = reinterpret_cast<UsbStatusPair*>(list + 1);
        list->count = pairs.size();
        for (std::size_t index = 0; index < pairs.size(); ++index) {
            std::snprintf(list->pairs[index].key, 256, "%s", pairs[index].first.c_str());
            std::snprintf(list->pairs[index].value, 256, "%s", pairs[index].second.c_str());
        }
        return list;
    }

    // One option per feature in the order asked, or just "(refused)" when the export returns
    // FALSE.
    std::vector<std::string> Options(const UsbStatusList* list, std::initializer_list<const char*> features) {
        std::vector<OptionQuery> entries(features.size());
        std::size_t index = 0;
        for (const char* feature : features) std::snprintf(entries[index++].feature, 32, "%s", feature);
        if (!DEVICE_EXPORT(DDProc_OptionRequest_USB)(printer_.Handle(), list, entries.size(), entries.data()))
            return {"(refused)"};
        std::vector<std::string> options;
        for (const OptionQuery& entry : entries) options.emplace_back(entry.option);
        return options;
    }

    /// Wine numbers the jobs of each process from 1 and refuses a number while another process has the file of its
    /// job of that number open, and the refused number is spent; so a status job that the queue's processor never saw
    /// is asked again.
    UsbStatusList* AskAnsweringPrinter() {
        constexpr int kAttempts = 10;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // The path is taken before the request and compared afterwards. If it has changed, the
            // processor did see the job, so a missing list is the library's real answer and the
            // loop stops. If it is unchanged, the job never got there and another attempt follows,
            // ten at most. The caller owns the list returned.
            const std::wstring answered = LastStatusReplyPath(printer_.Handle());
            if (UsbStatusList* list = DEVICE_EXPORT(DDProc_GetPrinterStatus_USB)(printer_.Handle())) return list;
            if (LastStatusReplyPath(printer_.Handle()) != answered) break;
        }
        return nullptr;
    }

    // Returns size, orientation, media type, weight, colour and hole, in that order; the tests
    // pick single fields by index, so [2] is the media type.
    std::vector<std::string> Tray(const UsbStatusList* list, const char* tray) {
        TrayMediaStatus entry{};
        std::snprintf(entry.tray, sizeof entry.tray, "%s", tray);
        // Fills everything behind the tray name with 'x', so a field that the library leaves
        // unwritten shows up as junk and not as an empty text. This relies on tray being the first
        // member and also overwrites status, which must come back as 1.
        std::memset(entry.size, 'x', sizeof entry - sizeof entry.tray);
        EXPECT_TRUE(DEVICE_EXPORT(DDProc_InputTrayStatus_USB)(printer_.Handle(), list, 1, &entry));
        EXPECT_EQ(entry.status, 1u) << "filled";
        return {entry.size, entry.orientation, entry.mediaType, entry.weight, entry.color, entry.hole};
    }

    // The queue prints through the status processor, which plays the printer's part for the jobs
    // that AnswerStatusJobs scripts.
    TestPrinter printer_{host::PrinterSetup{.printProcessor = StatusProcessor()}};
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
};

TEST_F(UsbStatus, AsksThePrinterThroughItsQueue) {
    // Nine key lines follow the section line, which is not counted: two for the machine, four for
    // tray 1 and three for tray 2. Pair 8 is therefore TRAY2PAPERCOLOR.
    AnswerStatusJobs(printer_.Handle(),
                     "[PrinterStatus]\r\nMODEL=T41\r\nRAMSIZE=512\r\nTRAY1PAPERTYPE=PAPER\r\n"
                     "TRAY1PAPERSECONDSIDE=ON\r\nTRAY1PAPERSIZE=A4\r\nTRAY1PAPERDIRECTION=SEF\r\n"
                     "TRAY2PAPERTYPE=PAPER\r\nTRAY2PAPERSECONDSIDE=ON\r\nTRAY2PAPERCOLOR=ON\r\n");
    UsbStatusList* list = AskAnsweringPrinter();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count, 9u);
    EXPECT_STREQ(list->pairs[0].key, "MODEL");
    EXPECT_STREQ(list->pairs[8].value, "ON");
    const std::wstring reply = LastStatusReplyPath(printer_.Handle());
    EXPECT_FALSE(reply.empty());
    EXPECT_EQ(GetFileAttributesW(reply.c_str()), INVALID_FILE_ATTRIBUTES) << "the reply is deleted once read";

    EXPECT_TRUE(DEVICE_EXPORT(DDProc_IsSupportModel_USB)(printer_.Handle(), list));
    // Feature names match in any case, as "opmemory" shows. Without FWVERSION the phase falls back
    // to OpMPhase1, a tray without keys is disabled, and an unknown feature gets an empty option
    // while the request still succeeds.
    EXPECT_THAT(Options(list, {"OpMachine", "opmemory", "OpMachinePhase", "OpManualFeed", "OpInTray3", "OpBogus"}),
                testing::ElementsAre("OpMachine9", "512MB", "OpMPhase1", "EnaOpManualFeed", "DisOpInTray3", ""));
    EXPECT_THAT(
        Tray(list, "InTray1"),
        testing::ElementsAre("OutA4", "MediaTypeList_Landscape", "PlainPaper2nd", "MediaTypeList_Weight_Unknown",
                             "MediaTypeList_Color_Unknown", "MediaTypeList_Hole_Unknown"));
    EXPECT_EQ(Tray(list, "intray2")[2], "Color") << "colour comes before the second side";
    // The reply has no key for tray 3, yet its entry counts as filled, with an Unknown text in
    // each field.
    EXPECT_THAT(Tray(list, "InTray3"),
                testing::ElementsAre("MediaTypeList_Size_Unknown", "MediaTypeList_Orient_Unknown",
                                     "MediaTypeList_Type_Unknown", "MediaTypeList_Weight_Unknown",
                                     "MediaTypeList_Color_Unknown", "MediaTypeList_Hole_Unknown"));
    DEVICE_EXPORT(DDProc_DeletePrinterStatus_USB)(list);
}

TEST_F(UsbStatus, GivesNothingWhenThePrinterDoesNotAnswer) {
    AnswerStatusJobs(printer_.Handle(), std::nullopt);
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_GetPrinterStatus_USB)(printer_.Handle()));
    // A missing list is answered with FALSE, so the result of a failed status request can be
    // passed straight on.
    EXPECT_FALSE(DEVICE_EXPORT(DDProc_IsSupportModel_USB)(printer_.Handle(), nullptr));
}

TEST_F(UsbStatus, ReadsTheKeysOfAReplyByThePlainTables) {
    struct Case {
        Pairs reply;
        const char* feature;
        const char* option;
    };
    // Values have to match a row exactly: ULMAR3ND gives phase 3, but ULMAR3RD has no row and
    // falls back to phase 1. RAMSIZE=200 likewise has none and gives an empty option. When OUTTRAY
    // comes twice, the second one, RN-874, decides. Unlike feature names, keys are compared with
    // their case, so "model" counts as no model and the request is refused.
    const Case cases[] = {
        {{{"MODEL", "R05"}, {"FWVERSION", "ULMAR3ND"}}, "OpMachinePhase", "OpMPhase3"},
        {{{"MODEL", "R05"}, {"FWVERSION", "ULMAR3RD"}}, "OpMachinePhase", "OpMPhase1"},
        {{{"MODEL", "R05"}, {"RAMSIZE", "192"}}, "OpMemory", "192MB"},
        {{{"MODEL", "R05"}, {"RAMSIZE", "200"}}, "OpMemory", ""},
        {{{"MODEL", "R05"}, {"PUNCHKIT", "NX-368(3H)"}}, "OpPunchKit", "OpPunchKit10"},
        {{{"MODEL", "R05"}, {"PUNCHKIT", "NX-366(2H)"}}, "OpPunchKit", "DisOpPunchKit"},
        {{{"MODEL", "R05"}, {"OUTTRAY", "RN-871"}, {"OUTTRAY", "RN-874"}}, "OpOutTrayUnit", "OpOutTrayUnit6"},
        {{{"MODEL", "R05"}, {"STAMP", "ENABLE"}}, "OpMemoryResource", ""},
        {{{"MODEL", "R05"}, {"NETEXERPMODE", "SINGLE_STA"}}, "OpWLAN_Mode", "OpWLAN_Mode_ErPOnly"},
        {{{"model", "R05"}, {"RAMSIZE", "512"}}, "OpMemory", "(refused)"},
        {{{"MODEL", "X99"}}, "OpMemory", "(refused)"},
    };
    for (const Case& expected : cases) {
        UsbStatusList* list = MakeList(expected.reply);
        EXPECT_THAT(Options(list, {expected.feature}), testing::ElementsAre(expected.option))
            << expected.feature << " from " << expected.reply.back().first << "=" << expected.reply.back().second;
        DEVICE_EXPORT(DDProc_DeletePrinterStatus_USB)(list);
    }
    // The weight's text doesn't matter here: even "anything" gives NoSettingW, while a tray
    // without the key gets MediaTypeList_Weight_Unknown.
    UsbStatusList* weight =
        MakeList({{"MODEL", "T41"}, {"TRAY4PAPERWEIGHT", "anything"}, {"TRAY4PAPERTYPE", "THICK2"}});
    const std::vector<std::string> tray4 = Tray(weight, "InTray4");
    EXPECT_EQ(tray4[3], "NoSettingW");
    EXPECT_EQ(tray4[2], "Thick2");
    DEVICE_EXPORT(DDProc_DeletePrinterStatus_USB)(weight);
}

}  // namespace
}  // namespace orbelis::test
