// The address look-up and the acquisition of installed options and trays, against doubles of the device library's
// procedures.
#include <gmock/gmock.h>

#include <cstring>
#include <map>

#include "common/device/device_address.h"
#include "common/device/device_printer_data.h"
#include "common/device/option_acquisition.h"
#include "common/exports/device_exports.h"
#include "platform/spooler.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/siblings/sibling_doubles.h"

namespace orbelis::test {
namespace {

// Maps procedure names to the functions that the code under test will call; a null entry stands
// for a library that lacks the procedure. The map outlives a single test, so Install fills it
// anew.
ExportDoubles& doubles = SiblingDoubles();

using ::testing::ElementsAre;

// What the doubles answer, and what they saw.
struct Device {
    // By default the device answers everything. network and error act together: a failed network
    // call with error 0 counts as unreachable, with -3 as failed with an error. answered = FALSE
    // lets the call succeed but reports the model as unsupported.
    BOOL reachable = TRUE, usable = TRUE, answered = TRUE, network = TRUE, supportsModel = TRUE, usbOptions = TRUE,
         usbTrays = TRUE, usbStatus = TRUE, entryPapers = TRUE;
    int error = 0;
    std::map<std::string, std::string> options;  // feature -> reported option
    std::string traySize = "A4", trayType = "";
    std::vector<std::string> trays;  // asked
    int statusesDeleted = 0;
    std::string address = "192.0.2.7";
} device;

UsbStatusList usbList;

// A feature without an entry in the device's options leaves its query's option field untouched. A
// reported text has to fit that field with its terminator, because strcpy copies it whole.
void Answer(DWORD count, OptionQuery* options) {
    for (OptionQuery& query : std::span(options, count)) {
        const auto found = device.options.find(query.feature);
        if (found != device.options.end()) std::strcpy(query.option, found->second.c_str());
    }
}

// The trays asked for are noted in order, for comparison with AcquiredPaperSources, and all get
// the same size and type.
void Answer(DWORD count, TrayMediaStatus* trays) {
    for (TrayMediaStatus& tray : std::span(trays, count)) {
        device.trays.push_back(tray.tray);
        std::strcpy(tray.size, device.traySize.c_str());
        std::strcpy(tray.mediaType, device.trayType.c_str());
    }
}

// The plus sign turns each lambda into a plain function pointer, which works only without
// captures; that is why device and usbList are globals. The cast to void* drops the signature, so
// each parameter list has to agree with the type through which the procedure is called.
void Install() {
    doubles = {
        {"MIB_IsAccessOK", reinterpret_cast<void*>(+[](const char*, const char*) -> BOOL { return device.reachable; })},
        {"DDProc_IsEnableBdcLib", reinterpret_cast<void*>(+[]() -> BOOL { return device.usable; })},
        {"DDProc_BdcGroupTableCnt", reinterpret_cast<void*>(+[]() -> int { return 6; })},
        {"DDProc_GetPrinterInfo_MIB2",
         reinterpret_cast<void*>(+[](DWORD, BOOL, const char*, DWORD* supported, DWORD optionCount,
                                     OptionQuery* options, DWORD trayCount, TrayMediaStatus* trays, const char*,
                                     int* error, HANDLE, DWORD*, DWORD, int, void*, void*, void*, DeviceEntryPaper*,
                                     DWORD*) -> BOOL {
             *error = device.error;
             *supported = device.answered;
             // The error and support values are already written at this point, so a failed call
             // still delivers its code.
             if (!device.network) return FALSE;
             Answer(optionCount, options);
             Answer(trayCount, trays);
             return TRUE;
         })},
        {"DDProc_GetPrinterStatus_USB",
         reinterpret_cast<void*>(+[](HANDLE) { return device.usbStatus ? &usbList : nullptr; })},
        {"DDProc_DeletePrinterStatus_USB", reinterpret_cast<void*>(+[](UsbStatusList*) { ++device.statusesDeleted; })},
        {"DDProc_IsSupportModel_USB",
         reinterpret_cast<void*>(+[](HANDLE, const UsbStatusList*) -> BOOL { return device.supportsModel; })},
        {"DDProc_OptionRequest_USB",
         reinterpret_cast<void*>(+[](HANDLE, const UsbStatusList*, DWORD count, OptionQuery* options) -> BOOL {
             // The answers are filled in before a failure is reported, which lets the failure
             // cases show that such answers are not taken over.
             Answer(count, options);
             return device.usbOptions;
         })},
        {"DDProc_InputTrayStatus_USB",
         reinterpret_cast<void*>(+[](HANDLE, const UsbStatusList*, DWORD count, TrayMediaStatus* trays) -> BOOL {
             Answer(count, trays);
             return device.usbTrays;
         })},
        {"DDProc_EntryPaperNameStatus",
         reinterpret_cast<void*>(+[](const char*, DWORD* count, EntryPaperResult*, const char*, HANDLE, const DWORD*,
                                     const DeviceEntryPaper*, DWORD) -> BOOL {
             *count = 0;
             return device.entryPapers;
         })},
        {"DDProc_GetPrinterIPAddress",
         reinterpret_cast<void*>(+[](const wchar_t*, const DevOption*, char* address, DWORD size, DWORD*) -> BOOL {
             if (device.address.empty()) return FALSE;
             // strncpy adds no terminator when the text fills the space. The default address has
             // nine characters, so with size 8 the first eight are written and the caller has to
             // end the text itself.
             std::strncpy(address, device.address.c_str(), size);
             return TRUE;
         })},
    };
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the inner cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class AcquisitionTest : public testing::Test {
protected:
    void SetUp() override {
        // device is global and keeps what the test before changed, so it is reset first.
        device = {};
        // back() on an empty list is undefined; a failed assertion here also keeps the test body
        // from running.
        ASSERT_FALSE(model_->pMediaTypes->size.empty());
        device.traySize = Lower(model_->pMediaTypes->size.back().szKeyword);
        Install();
        current_ = model_->DevOptionDefault;
    }

    // The request only borrows pointers into the fixture's model and printer, so it must not
    // outlive them.
    AcquisitionRequest Request(bool usb = false) const {
        return {.usb = usb,
                .address = "192.0.2.7",
                .printerName = printer_.Name().c_str(),
                .capabilities = model_->pCapabilities.get(),
                .options = model_->pDeviceOptions.get(),
                .media = model_->pMediaTypes.get(),
                .community = "public"};
    }

    // An option of the model with at least two values, and its second value's keyword in another case.
    std::pair<size_t, std::string> SecondValueOfAnOption() const {
        const DeviceOptionList& options = *model_->pDeviceOptions;
        for (size_t i = 0; i < options.size(); ++i) {
            if (options[i].pValues.size() < 2) continue;
            return {i, Lower(options[i].pValues[1].szKeyword)};
        }
        // Index 0 alone would look like a valid option, so callers have to check the keyword for
        // being empty.
        return {0, ""};
    }

    AttachedModel model_;
    TestPrinter printer_;
    DevOption current_{};
};

TEST_F(AcquisitionTest, TakesTheDevicesKeywordsWhateverTheirCaseAndKeepsWhatItDoesNotKnow) {
    const auto [option, keyword] = SecondValueOfAnOption();
    ASSERT_FALSE(keyword.empty());
    const std::string feature = (*model_->pDeviceOptions)[option].szKeyword;
    device.options = {{feature, keyword}};
    const size_t other = option == 0 ? 1 : 0;
    device.options[(*model_->pDeviceOptions)[other].szKeyword] = "NoSuchOption";
    // Starting from 0 makes the move to 1 visible.
    current_.OptionIndex[option] = 0;
    const uint32_t otherBefore = current_.OptionIndex[other];

    AcquisitionOutcome outcome;
    ASSERT_EQ(AcquireDeviceOptions(Request(), current_, outcome), kAcquired);
    EXPECT_EQ(current_.OptionIndex[option], 1u);
    EXPECT_EQ(current_.OptionIndex[other], otherBefore);
    EXPECT_TRUE(outcome.optionsChanged);

    const std::vector<const NamedOption*> sources = AcquiredPaperSources(*model_->pCapabilities);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(device.trays.size(), sources.size());
    EXPECT_EQ(device.trays.front(), sources.front()->szKeyword);
    EXPECT_STREQ(current_.Trays[0].szKey, sources.front()->szKeyword.c_str());
    EXPECT_EQ(current_.Trays[0].PaperSize, model_->pMediaTypes->size.back().nValue);
    EXPECT_EQ(current_.Trays[0].PaperType, model_->DevOptionDefault.Trays[0].PaperType) << "an empty keyword";
    EXPECT_TRUE(outcome.traysChanged);
}

TEST_F(AcquisitionTest, EveryFailureLeavesTheRecordAsItWas) {
    const struct {
        const char* name;
        void (*breakIt)();
        bool usb;
        int code;
    } cases[] = {
        {"unreachable", [] { device.reachable = FALSE; }, false, kAcquisitionUnreachable},
        {"library unusable", [] { device.usable = FALSE; }, false, kAcquisitionLibraryUnusable},
        {"error code", [] { device.network = FALSE, device.error = -3; }, false, kAcquisitionFailedWithError},
        {"no answer", [] { device.network = FALSE; }, false, kAcquisitionUnreachable},
        {"model unknown", [] { device.answered = FALSE; }, false, kAcquisitionModelNotSupported},
        {"procedure missing", [] { doubles["DDProc_BdcGroupTableCnt"] = nullptr; }, false, kAcquisitionNoProcedure},
        {"no USB status", [] { device.usbStatus = FALSE; }, true, kAcquisitionUnreachable},
        {"USB model unknown", [] { device.supportsModel = FALSE; }, true, kAcquisitionModelNotSupported},
        {"USB options", [] { device.usbOptions = FALSE; }, true, kAcquisitionUsbOptionsFailed},
        {"USB trays", [] { device.usbTrays = FALSE; }, true, kAcquisitionUsbTraysFailed},
    };
    for (const auto& c : cases) {
        // The order matters: the reset undoes the last case's break, Install puts back a procedure
        // set to null, and only then may breakIt act, or its own null entry would be overwritten.
        // The tray size is one the model knows, so an answer wrongly taken over could show in the
        // record.
        device = {.options = {{(*model_->pDeviceOptions)[0].szKeyword, "x"}},
                  .traySize = Lower(model_->pMediaTypes->size.back().szKeyword)};
        Install();
        c.breakIt();
        DevOption before = current_;
        AcquisitionOutcome outcome;
        EXPECT_EQ(AcquireDeviceOptions(Request(c.usb), current_, outcome), c.code) << c.name;
        // The records are compared byte for byte, so a partial write before the failure is noticed
        // too.
        EXPECT_EQ(std::memcmp(&before, &current_, sizeof before), 0) << c.name;
        EXPECT_FALSE(outcome.optionsChanged || outcome.traysChanged) << c.name;
        // A status that was obtained must be deleted exactly once, even if a later step fails; the
        // case without a status has nothing to delete.
        if (c.usb && device.usbStatus) {
            EXPECT_EQ(device.statusesDeleted, 1) << c.name;
        }
    }
    AcquisitionRequest unnamed = Request();
    unnamed.printerName = L"no such printer";
    AcquisitionOutcome outcome;
    EXPECT_EQ(AcquireDeviceOptions(unnamed, current_, outcome), kAcquisitionPrinterNotOpened);
}

TEST_F(AcquisitionTest, AtMostTenPaperSourcesAndNeverTheAutomaticOne) {
    ModelCapabilities capabilities;
    // Of thirteen trays the automatic one comes first and is skipped, then ten are kept in order,
    // so the last is InTray10. Counting the automatic one would end the list at InTray9.
    capabilities.pInTrayList.push_back({{.szKeyword = "InTrayAuto", .nValue = capabilities.inputTrays.AutoBin()}});
    for (int i = 1; i <= 12; ++i)
        capabilities.pInTrayList.push_back({{.szKeyword = "InTray" + std::to_string(i), .nValue = 256 + i}});
    const std::vector<const NamedOption*> sources = AcquiredPaperSources(capabilities);
    ASSERT_EQ(sources.size(), kTrayCount);
    EXPECT_EQ(sources.front()->szKeyword, "InTray1");
    EXPECT_EQ(sources.back()->szKeyword, "InTray10");
}

TEST_F(AcquisitionTest, TheAddressComesFromTheDeviceLibraryAndItsFailuresAreCoded) {
    char address[64];
    // Any value but 0 will do, so that the call is seen to write its own.
    uint32_t usb = 7;
    // The size 8 counts the terminator, which leaves seven characters of the address.
    EXPECT_EQ(GetPrinterIPAddressChecked(true, printer_.Name().c_str(), &current_, &usb, address, 8), kAddressFound);
    EXPECT_STREQ(address, "192.0.2");
    EXPECT_EQ(usb, 0u);
    device.address.clear();
    EXPECT_EQ(GetPrinterIPAddressChecked(false, printer_.Name().c_str(), &current_, &usb, address, 64), kAddressNone);
    EXPECT_EQ(GetPrinterIPAddressChecked(true, printer_.Name().c_str(), &current_, &usb, address, 64), kAddressNone)
        << "not on a USB port";
    EXPECT_EQ(GetPrinterIPAddressChecked(true, L"no such printer", &current_, &usb, address, 64),
              kAddressPrinterNotOpened);
    EXPECT_EQ(GetPrinterIPAddressChecked(true, printer_.Name().c_str(), nullptr, &usb, address, 64),
              kAddressMissingArgument);
    // This comes last because the missing procedure would spoil any later look-up; the next SetUp
    // installs it again.
    doubles["DDProc_GetPrinterIPAddress"] = nullptr;
    EXPECT_EQ(GetPrinterIPAddressChecked(true, printer_.Name().c_str(), &current_, &usb, address, 64),
              kAddressNoProcedure);
}

TEST(UsbQueue, IsJudgedInItsOrder) {
    constexpr DWORD kBidi = PRINTER_ATTRIBUTE_ENABLE_BIDI;
    // Rows with several conditions fix which one wins: a paused queue without bidirectional
    // support is reported for the latter, offline beats paused, paused beats waiting jobs, and
    // keeping printed jobs beats waiting ones. Offline may come from the attribute or from the
    // status. A queue whose state is absent raises no objection.
    const struct {
        std::optional<PrinterQueueState> state;
        int code;
    } cases[] = {
        {std::nullopt, kAddressFound},
        {PrinterQueueState{.status = PRINTER_STATUS_PAUSED}, kUsbNoBidi},
        {PrinterQueueState{.status = PRINTER_STATUS_PAUSED, .attributes = kBidi | PRINTER_ATTRIBUTE_WORK_OFFLINE},
         kUsbOffline},
        {PrinterQueueState{.status = PRINTER_STATUS_OFFLINE, .attributes = kBidi}, kUsbOffline},
        {PrinterQueueState{.status = PRINTER_STATUS_PAUSED, .attributes = kBidi, .hasJobs = true}, kUsbPaused},
        {PrinterQueueState{.attributes = kBidi}, kAddressFound},
        {PrinterQueueState{.attributes = kBidi | PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS, .hasJobs = true},
         kUsbKeepsPrintedJobs},
        {PrinterQueueState{.attributes = kBidi, .hasJobs = true}, kUsbJobsWaiting},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(JudgeUsbQueue(cases[i].state), cases[i].code) << i;
}

TEST_F(AcquisitionTest, ThePasswordFlagTakesOnlyZeroOrOneAndIsCreatedWhenRead) {
    const std::wstring& name = printer_.Name();
    // The read itself creates the value, so it has to precede the check below.
    EXPECT_EQ(GetNoPassWordFlag(name), 0u);
    EXPECT_TRUE(HasPrinterDataBool(name, L"NoPassWord")) << "created with 0";
    EXPECT_FALSE(SetNoPassWordFlag(name, 2));
    EXPECT_TRUE(SetNoPassWordFlag(name, 1));
    EXPECT_EQ(GetNoPassWordFlag(name), 1u);
    // Written directly, since the setter takes only 0 or 1. The flag then reads as 0, yet the
    // stored value still does not count as a Boolean.
    SetPrinterDataDword(name, L"NoPassWord", 5);
    EXPECT_EQ(GetNoPassWordFlag(name), 0u);
    EXPECT_FALSE(HasPrinterDataBool(name, L"NoPassWord"));
}

}  // namespace
}  // namespace orbelis::test
