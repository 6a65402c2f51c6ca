// The built VELDRW_U and real printers: how a printer names its model, and how libraries tell each other.
#include <gmock/gmock.h>

#include <thread>
#include <tuple>
#include <utility>

#include "base/file.h"
#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/exports/ui_exports.h"
#include "common/sheet/sheet_state.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "tests/dproc/mfp/uni/entry/incomplete_web_library/incomplete_web_library.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// A private copy of the library with the sample models beside it.
class UiLibrary {
public:
    // The data file is in place before the library is loaded. As the folder is new, Windows treats
    // each copy as a module of its own with its own globals, so a model bound in one instance is
    // not seen in another.
    explicit UiLibrary(const wchar_t* fileName = L"VELDRW_U.dll") {
        WriteFileText(folder / kDeviceDataFileName, ReadFileText(DistPath(kDeviceDataFileName)));
        WriteFileText(folder / fileName, ReadFileText(DistPath(L"VELDRW_U.dll")));
        module = UniqueModule(LoadLibraryW((folder / fileName).c_str()));
    }

    // Asks the exported function for one text and returns its answer with the buffer. The buffer
    // starts as "untouched", which shows whether the library wrote to it. beside names the module
    // whose folder holds the data file; null means this library itself.
    std::pair<BOOL, std::wstring> Lookup(HANDLE printer, const char* section, const char* key,
                                         HMODULE beside = nullptr) const {
        wchar_t text[kDispStringCapacity] = L"untouched";
        const auto read = FindExport<decltype(SetDispStringSingle)>(module.Get(), "SetDispStringSingle");
        const BOOL found = read(beside ? beside : module.Get(), section, key, text, 4, printer);
        return {found, text};
    }

    // Adds to Lookup the rule that a key is reported as found exactly when the text was written. A
    // key with an empty text breaks that rule, so such a key has to go through Lookup.
    std::wstring Text(HANDLE printer, const char* section, const char* key, HMODULE beside = nullptr) const {
        const auto [found, text] = Lookup(printer, section, key, beside);
        EXPECT_EQ(found, text != L"untouched");
        return text;
    }

    // The lookup is made for its side effect: asking on behalf of a printer binds that printer's
    // model, even when section and key are empty and nothing is found. The name that the library
    // reports afterwards is the result.
    std::wstring Bind(const TestPrinter& printer) const {
        Text(printer.Handle(), "", "");
        return CopyDriverNameFromModule(module.Get());
    }

    // Declared before module and therefore destroyed after it, since Windows does not delete the
    // file of a DLL that is still loaded.
    TemporaryFolder folder;
    UniqueModule module;
};

TEST(UiEntry, GivesPageTitlesWithoutReadingTheFileAgain) {
    const TestPrinter printer;
    const UiLibrary library;
    // No model is bound by loading alone; the first lookup for a printer does that.
    EXPECT_EQ(CopyDriverNameFromModule(library.module.Get()), L"");
    EXPECT_EQ(library.Text(printer.Handle(), "Property_1", "Prop_Basic"), L"Basic");

    // The deletion has to succeed, or the lookups below could still be served from the file and
    // would prove nothing.
    ASSERT_TRUE(DeleteFileW((library.folder / kDeviceDataFileName).c_str()));
    // Section and key match whatever their case.
    EXPECT_EQ(library.Text(printer.Handle(), "property_2", "PROP_LAYOUT"), L"Layout");
    // The whole key must match: "Prop_Bas" is only the beginning of "Prop_Basic" and finds
    // nothing.
    EXPECT_EQ(library.Text(printer.Handle(), "Property_1", "Prop_Bas"), L"untouched");
    EXPECT_EQ(library.Text(printer.Handle(), "Property_99", "Prop_Basic"), L"untouched");
}

TEST(UiEntry, ReadsTheFileBesideTheGivenModuleEvenWithoutAModel) {
    const UiLibrary library;
    const UiLibrary other(L"OTHER.dll");
    WriteFileText(
        other.folder / kDeviceDataFileName,
        AsChars(DataFileBuilder().Options("Property_1", {{"Prop_Basic", L"Elsewhere"}, {"Prop_Empty", L""}}).Image()));
    // The library's own data file has "Basic" under this key, so "Elsewhere" proves which file was
    // read. With a null printer there is no model to answer from.
    EXPECT_EQ(library.Text(nullptr, "Property_1", "Prop_Basic", other.module.Get()), L"Elsewhere");
    // A key with an empty text is found, and leaves the caller's text as it was.
    EXPECT_EQ(library.Lookup(nullptr, "Property_1", "Prop_Empty", other.module.Get()),
              (std::pair<BOOL, std::wstring>(TRUE, L"untouched")));
}

TEST(UiEntry, EachPrinterBindsItsOwnModel) {
    const TestPrinter first(host::kTarvosC450);
    const TestPrinter second(host::kTarvosC650);
    const UiLibrary library;
    // One library serves both printers in turn, and the reported name follows the printer asked
    // for last.
    EXPECT_EQ(library.Bind(first), kDriverModel);
    EXPECT_EQ(library.Bind(second), kDeviceModel);

    // From here on the attach functions are called directly in the test program instead of through
    // the loaded library, with a registry for this scope.
    const ScopedRegistry registry;
    EXPECT_TRUE(AttachModelByPrinterName(second.Name().c_str()));
    EXPECT_EQ(CurrentModel().wszModelName, kDeviceModel);
    // An empty hardware ID names no model, so attaching by handle must fail, although the same
    // printer was bound above.
    ASSERT_TRUE(WritePrinterData(first.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L"")));
    EXPECT_FALSE(AttachModelByPrinterHandle(first.Handle()));
}

// The resource libraries come from the library's own folder when it builds its first model; a folder without them
// costs only the pictures and templates.
TEST(UiEntry, TakesTheResourceLibrariesFromItsOwnFolderWithTheFirstModel) {
    constexpr const wchar_t* kResourceLibraries[] = {L"VELDRW_S.dll", L"VELDRW_R.dll"};
    const TestPrinter printer;
    const UiLibrary bare;
    const UiLibrary furnished;
    // Asks by full path, so that copies of the same name loaded from another folder do not count.
    const auto loaded = [&](const wchar_t* name) {
        return GetModuleHandleW((furnished.folder / name).c_str()) != nullptr;
    };
    for (const wchar_t* name : kResourceLibraries) {
        WriteFileText(furnished.folder / name, ReadFileText(DistPath(name)));
        // The UI library is already loaded at this point, so this shows that loading it does not
        // pull in the resource libraries; the Bind below does.
        EXPECT_FALSE(loaded(name)) << name;
    }
    // The bare folder lacks both resource libraries, yet a model is still bound.
    EXPECT_NE(bare.Bind(printer), L"");
    EXPECT_NE(furnished.Bind(printer), L"");
    for (const wchar_t* name : kResourceLibraries) EXPECT_TRUE(loaded(name)) << name;
}

TEST(UiEntry, TheUiAndDeviceLibrariesFollowASiblingsModel) {
    const TestPrinter printer(host::kTarvosC650);
    const UiLibrary sibling(L"VELDRW_W.DLL");
    // Makes a registry of the given kind, lets the sibling bind a model, and tells whether that
    // model then became the current one here as well.
    const auto follows = [&](LibraryKind kind) {
        const ScopedRegistry registry({.kind = kind});
        EXPECT_EQ(sibling.Bind(printer), kDeviceModel);
        // An empty name attaches nothing by itself, so a model found on the next line can only
        // have come from the sibling.
        EXPECT_FALSE(AttachModelByName(L""));
        return CurrentModel().wszModelName == kDeviceModel;
    };
    // On a thread of its own, to which no other sibling has bound a model.
    std::jthread([&] {
        // The temporary jthread joins at the end of its statement, so the locals captured by
        // reference outlive these checks, and their results are in before the test ends.
        EXPECT_TRUE(follows(LibraryKind::UserInterface));
        EXPECT_TRUE(follows(LibraryKind::Device));
        EXPECT_FALSE(follows(LibraryKind::Plugin));
        EXPECT_FALSE(follows(LibraryKind::Rendering));
    });
}

// The web-interface library is looked for beside the UI library and loaded under the UI library's manifest, so that it
// finds the same common controls; one that lacks a name, even one never called, is let go again at once.
TEST(UiEntry, BindsTheWebInterfaceLibraryUnderItsManifestAndLetsAnIncompleteOneGo) {
    const TestPrinter printer;
    const UiLibrary library;
    const std::wstring webLibrary = library.folder / L"VELDRW_O.DLL";
    const std::wstring bin(DirectoryOf(ModulePath(nullptr)));
    // The copy is placed before Bind, which is the moment when the UI library looks for it.
    ASSERT_TRUE(CopyFileW(JoinPath(bin, L"incomplete_web_library\\VELDRW_O.dll").c_str(), webLibrary.c_str(), FALSE));
    // Cleared first, so that a value read later can only come from this load and not from an
    // earlier one in the same process.
    SetEnvironmentVariableW(kCommonControlsVariable, nullptr);

    EXPECT_EQ(library.Bind(printer), kDriverModel);
    wchar_t commonControls[2] = {};
    // The buffer holds one character and its terminator. The result is the length without the
    // terminator, so 1 means that "0" or "1" was set, and 0 would mean that the library never ran.
    EXPECT_EQ(GetEnvironmentVariableW(kCommonControlsVariable, commonControls, 2), 1u) << "the library was loaded";
    EXPECT_STREQ(commonControls, L"1");
    EXPECT_FALSE(GetModuleHandleW(webLibrary.c_str())) << "it lacks OAPIGetJobList";
}

TEST(UiEntry, HandsOutTheModelsDefaultDeviceOptions) {
    const TestPrinter printer;
    const UniqueModule library(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const auto reset = FindExport<decltype(Prc_ResetDevOption)>(library.Get(), "Prc_ResetDevOption");
    ASSERT_TRUE(reset);
    // The function must be reachable by name and by ordinal 70, and both must lead to the same
    // address.
    EXPECT_EQ(reinterpret_cast<void*>(reset),
              reinterpret_cast<void*>(GetProcAddress(library.Get(), MAKEINTRESOURCEA(70))));

    const AttachedModel model;
    DevOption options{};
    // Filled with a pattern, so that bytes which the reset leaves alone show up in the comparison.
    // As memcmp also looks at padding, the record has to be filled as a whole.
    std::memset(&options, 0x5A, sizeof options);
    EXPECT_TRUE(reset(&options, printer.Handle()));
    EXPECT_EQ(std::memcmp(&options, &model->DevOptionDefault, sizeof options), 0);
    // A null record is accepted and still answered with success.
    EXPECT_TRUE(reset(nullptr, printer.Handle()));
}

TEST(UiLibraryExports, TheRecordOfAConversationAndTheSizesOfTwoDeviceRecordsNeedNoModel) {
    const UiLibrary library;
    const HMODULE module = library.module.Get();
    // The sizes are written as plain numbers and not as sizeof, so a change in the layout of
    // either record fails here instead of passing unnoticed.
    EXPECT_EQ(FindExport<decltype(OAPI_Sizeof_HeaderFooter)>(module, "OAPI_Sizeof_HeaderFooter")(), 20004);
    EXPECT_EQ(FindExport<decltype(OAPI_Sizeof_OverlayList)>(module, "OAPI_Sizeof_OverlayList")(), 18404);
    auto* record = static_cast<OAPICom*>(FindExport<decltype(OAPICom_Create)>(module, "OAPICom_Create")());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size, sizeof(OAPICom));
    EXPECT_EQ(std::tuple(record->configurationCached, record->capabilityCached, record->sessionKept),
              std::tuple(0u, 0u, 0u))
        << "a new conversation has learnt nothing yet";
    // In a fresh record each pointer starts at the area that the record itself provides.
    EXPECT_EQ(record->configuration, record->configurationArea);
    EXPECT_EQ(record->capability, record->capabilityArea);
    EXPECT_EQ(record->session, record->sessionArea);
    const auto remove = FindExport<decltype(OAPICom_Delete)>(module, "OAPICom_Delete");
    // 1 answers a record that was deleted, 0 a null pointer. The record must not be used after
    // this call.
    EXPECT_EQ(remove(record), 1);
    EXPECT_EQ(remove(nullptr), 0);
}

TEST(UiLibraryExports, ThePrinterAndDocumentEventsAskTheDeviceOnlyWhenThePrinterSaysSo) {
    const TestPrinter printer;
    // The installed library has the device library beside it, unlike the private copy used at the
    // end of the test.
    const UniqueModule installed(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const auto check =
        FindExport<decltype(Bidi_DocumentEvent_CreateDC)>(installed.Get(), "Bidi_DocumentEvent_CreateDC");
    const auto initialize =
        FindExport<decltype(Bidi_PrnterEvent_Initialize)>(installed.Get(), "Bidi_PrnterEvent_Initialize");
    ASSERT_TRUE(check && initialize);
    EXPECT_EQ(reinterpret_cast<void*>(check),
              reinterpret_cast<void*>(GetProcAddress(installed.Get(), MAKEINTRESOURCEA(6))));
    EXPECT_EQ(reinterpret_cast<void*>(initialize),
              reinterpret_cast<void*>(GetProcAddress(installed.Get(), MAKEINTRESOURCEA(48))));

    const AttachedModel model;
    DocDMode defaults = model->DocDModeDefault;
    DevOption options = model->DevOptionDefault;
    options.AutoAcquisition = 0;
    options.VerifyAuthentic = 0;
    // The two exports answer in opposite senses: with both options off, the document event gives 1
    // to go on, while the printer event gives 0 for nothing to report.
    EXPECT_EQ(check(printer.Handle(), printer.Name().c_str(), &options), 1) << "nothing to check";
    EXPECT_EQ(initialize(printer.Handle(), printer.Name().c_str(), nullptr, &defaults, &options), 0);
    // Turning on this one option is enough to make both exports look for the device: the first
    // answer falls from 1 to 0, the second rises from 0 to 4.
    options.AutoAcquisition = 1;
    EXPECT_EQ(check(printer.Handle(), printer.Name().c_str(), &options), 0) << "its port gives no device address";
    EXPECT_EQ(initialize(printer.Handle(), printer.Name().c_str(), nullptr, &defaults, &options), 4)
        << "the address code";

    // Without the device library beside it, the printer event has nothing to ask with.
    const UiLibrary alone;
    const auto initializeAlone =
        FindExport<decltype(Bidi_PrnterEvent_Initialize)>(alone.module.Get(), "Bidi_PrnterEvent_Initialize");
    // The same arguments gave 4 with the installed library, so the 0 comes from the absent device
    // library alone.
    EXPECT_EQ(initializeAlone(printer.Handle(), printer.Name().c_str(), nullptr, &defaults, &options), 0);
}

// Without the device library beside it, the checks that begin with the device library answer 0 and ask the device
// nothing, though its web interface could be reached; the key checks of a job's start, which are handed the device's
// address, still speak to it.
TEST(UiLibraryExports, WithoutTheDeviceLibraryTheChecksThatNeedItAskNothing) {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "300");
    const TestPrinter printer;
    const UiLibrary alone;
    const std::wstring bin(DirectoryOf(ModulePath(nullptr)));
    // The web-interface library is supplied on purpose, so that the empty journal below cannot be
    // put down to its absence.
    ASSERT_TRUE(CopyFileW(JoinPath(bin, L"VELDRW_O.dll").c_str(), (alone.folder / L"VELDRW_O.dll").c_str(), FALSE));
    SimulatedWebDevice device(61, DeviceThatAuthenticates("user", "secret"));
    const HMODULE module = alone.module.Get();

    const AttachedModel model;
    DocDMode settings = model->DocDModeDefault;
    DevOption options = model->DevOptionDefault;
    // With this option on and a reachable address set, the checks have a reason to ask the device.
    options.AutoAcquisition = 1;
    std::copy(device.Address().begin(), device.Address().end(), options.IPAddress);
    // One conversation record serves the calls below that take one, so it is deleted only at the
    // end.
    OAPICom* com = static_cast<OAPICom*>(FindExport<decltype(OAPICom_Create)>(module, "OAPICom_Create")());
    ASSERT_TRUE(com);
    const HANDLE handle = printer.Handle();
    const wchar_t* name = printer.Name().c_str();
    const char* address = device.Address().c_str();

    AuthMethod method = AuthMethod::Unknown;
    EXPECT_EQ(FindExport<decltype(Bidi_PrintStart_IsCommunicate)>(module, "Bidi_PrintStart_IsCommunicate")(
                  handle, &options, com, address, &method),
              0);
    char found[64] = "untouched";
    EXPECT_EQ(FindExport<decltype(Bidi_PrintStart_GetAuthCapability)>(module, "Bidi_PrintStart_GetAuthCapability")(
                  handle, name, com, &options, found, sizeof found, &settings),
              0);
    SheetState sheet{};
    EXPECT_EQ(FindExport<decltype(Bidi_DocumentPropertySheets_Init)>(module, "Bidi_DocumentPropertySheets_Init")(
                  handle, name, com, &options, &sheet, &settings),
              0);
    EXPECT_STREQ(sheet.deviceAddress, "") << "the sheet shows no device data";
    EXPECT_EQ(FindExport<decltype(Bidi_WakeOnCall)>(module, "Bidi_WakeOnCall")(handle, name, &options), 0);
    // Covers the four calls above together; it has to stand before the key check, which does reach
    // the device.
    EXPECT_THAT(device.Journal(), IsEmpty());

    char errorName[64] = {};
    FindExport<decltype(Bidi_PrintStart_VerifyAndEncryptKey)>(module, "Bidi_PrintStart_VerifyAndEncryptKey")(
        handle, address, com, &settings, &options, errorName, sizeof errorName, FALSE, 0, 0, 1, 0, 1);
    // Only the journal counts for the key check: what it returns and writes to errorName is not
    // compared.
    EXPECT_THAT(device.Journal("OAPIConfigurationCheck"), Not(IsEmpty()));
    FindExport<decltype(OAPICom_Delete)>(module, "OAPICom_Delete")(com);
}

TEST(UiLibraryExports, TheFaxPopupShowsNothingAndAnswersCancelled) {
    const UiLibrary library;
    const TestPrinter printer;
    const auto popup = FindExport<decltype(Popup_FaxSendToDlg)>(library.module.Get(), "Popup_FaxSendToDlg");
    ASSERT_TRUE(popup);
    EXPECT_EQ(reinterpret_cast<void*>(popup),
              reinterpret_cast<void*>(GetProcAddress(library.module.Get(), MAKEINTRESOURCEA(17))));
    HANDLE handle = printer.Handle();
    // The fifth word carries the address of the printer handle as a 32-bit number; the other words
    // are zero.
    const uint32_t record[6] = {0, 0, 0, 0, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&handle)), 0};
    // 2 is the value of IDCANCEL, and a null record gets the same answer.
    EXPECT_EQ(popup(record), 2);
    EXPECT_EQ(popup(nullptr), 2);
}

}  // namespace
}  // namespace orbelis::test
