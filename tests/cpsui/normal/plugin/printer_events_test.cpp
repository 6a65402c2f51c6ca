/*
 * Checks what the plug-in does on printer and driver events, from set-up and upgrade to cache
 * refresh and removal, and calls two set-up helpers directly. Events go through the core, or
 * straight to the plug-in where a test needs a printer name or level of its own. The outcome is
 * read from the HRESULT, from the values stored with the printer and from files on disk. The
 * Windows version comes from the doubles, so one test can walk through several systems.
 */
#include "base/file.h"
#include "common/stores/user_auth_store.h"
#include "cpsui/normal/plugin/setup/installed_files.h"
#include "cpsui/normal/plugin/setup/printer_initialization.h"
#include "platform/module.h"
#include "platform/sized_query.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

class PrinterEvents : public PluginTest {
protected:
    StoredValue Data(const wchar_t* name) const { return ReadPrinterData(printer.Handle(), name); }
    // The text is copied into the returned string before the temporary query result is destroyed.
    std::wstring Processor() const { return QueryPrinter(printer.Handle())->pPrintProcessor; }
};

TEST_F(PrinterEvents, InstallationStoresWhatTheDeviceReportsAndLeavesTheModelAlone) {
    DocDMode user = model->DocDModeDefault;
    CopyText(user.szUserName, L"Ada");
    SaveUserSettingInfo(printer.Handle(), user);
    model->DevOptionDefault.AutoAcquisition = TRUE;
    capabilities.bUserAuthentic_NoPassWord = capabilities.bDAPI_PrintSupport = true;
    capabilities.nUserAuthentic_NoPassWord = capabilities.nUserAuthentic_NoPassWordDefault = 1;
    // Erased first, so that the values read at the end can come only from this event.
    for (const wchar_t* name : {L"InitializeData", L"LDCol", L"HF_ImageMode"}) ErasePrinterData(printer.Handle(), name);

    // The mock sits in the middle of the set-up: seeing "Ada" proves that the saved user settings
    // were loaded before the device was asked, and the 5 it writes must reach the printer's stored
    // options.
    EXPECT_CALL(doubles.Bidi_PrnterEvent_Initialize, Call(_, testing::StrEq(printer.Name()), testing::NotNull(), _, _))
        .WillOnce([](HANDLE, auto, auto, DocDMode* defaults, DevOption* options) {
            EXPECT_STREQ(defaults->szUserName, L"Ada");
            options->FirstSheetAll = 5;
            return 0;
        });
    EXPECT_CALL(doubles.Prc_RegDefWMarkW, Call);
    EXPECT_CALL(doubles.SetEasySetPreset, Call);
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_INITIALIZE), S_OK);

    EXPECT_EQ(Options().FirstSheetAll, 5);
    for (const wchar_t* name : {L"InitializeData", L"LDCol", L"NoPassWord"})
        EXPECT_EQ(Data(name).AsDword(), 1u) << name;
    EXPECT_EQ(Data(L"HF_ImageMode").AsDword(), 0u);
    EXPECT_EQ(Data(L"DriverAPI_DDAProc").AsText(), L"VELDRW_E.DLL");
    EXPECT_EQ(Data(L"SPLUserModePrinterDriver").AsText(), L"VELDR8_Y.dll");
    // Fails if either leaked into the shared model: the device's 5 or the first character of the
    // user name.
    EXPECT_FALSE(model->DevOptionDefault.FirstSheetAll == 5 || model->DocDModeDefault.szUserName[0]);
}

TEST_F(PrinterEvents, ThePrinterGetsThePrintProcessorOnlyOnceThatIsInstalled) {
    std::wstring name = printer.Name();
    DRIVER_UPGRADE_INFO_1 upgrade{name.data()};
    const auto upgradeAt = [&](DWORD level) {
        return core.Plugin().UpgradePrinter(level, reinterpret_cast<BYTE*>(&upgrade));
    };
    core.SendPrinterEvent(PRINTER_EVENT_INITIALIZE);
    EXPECT_EQ(upgradeAt(2), E_NOTIMPL);
    EXPECT_EQ(Processor(), L"WinPrint");
    doubles.hasPrintProcessor = true;
    // The level is tested apart from the processor: with the processor present, level 1 is still
    // declined and only level 2 switches the printer from WinPrint.
    EXPECT_EQ(upgradeAt(1), E_NOTIMPL);
    EXPECT_EQ(upgradeAt(2), S_OK);
    EXPECT_EQ(Processor(), L"VELDRW_P");
}

TEST_F(PrinterEvents, OtherEventsAreLeftToTheCore) {
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_ADD_CONNECTION), S_OK);
    // Declined because the doubles report version 6.1 by default; on 5.x the same event is
    // handled.
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_CACHE_REFRESH), E_NOTIMPL);
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_CACHE_DELETE), E_NOTIMPL);
    EXPECT_EQ(core.SendDriverEvent(DRIVER_EVENT_DELETE), E_NOTIMPL);  // there is no processor's file to delete
}

TEST_F(PrinterEvents, ARemovalIsAnsweredWithoutOpeningThePrinter) {
    std::wstring gone = L"Gone " + printer.Name();
    for (const int event : {PRINTER_EVENT_DELETE_CONNECTION, PRINTER_EVENT_DELETE}) {
        EXPECT_EQ(core.Plugin().PrinterEvent(gone.data(), event, 0, 0), S_OK) << event;
    }
    // Adding a connection does need the printer: for an existing one the same event returns S_OK.
    EXPECT_EQ(core.Plugin().PrinterEvent(gone.data(), PRINTER_EVENT_ADD_CONNECTION, 0, 0), E_NOTIMPL);
}

// On NT 4.0 and since Vista the event is left to the core; on the systems between, the plug-in resets the two
// compatibility values with the spooler's own rights. The companion library is copied on every system.
TEST_F(PrinterEvents, ACacheRefreshResetsThePrintersValuesOnlyOnTheSystemsBetween) {
    const std::wstring companion = PathBesideThisModule(L"VLBDrvAPIIF.DLL");
    const std::wstring installed = SystemFilePath(L"VLBDrvAPIIF.DLL");
    const ScopeExit removeCopies([&] {
        DeleteFileW(companion.c_str());
        DeleteFileW(installed.c_str());
    });
    capabilities.bDAPI_PrintSupport = true;
    // `left` is what remains of the 3 written before each event: 3 if untouched, 0 if reset.
    const struct {
        OsVersion system;
        HRESULT result;
        DWORD left;
    } cases[] = {
        {{4, 0, VER_PLATFORM_WIN32_NT}, E_NOTIMPL, 3}, {{5, 0, VER_PLATFORM_WIN32_NT}, S_OK, 0},
        {{5, 1, VER_PLATFORM_WIN32_NT}, S_OK, 0},      {{5, 2, VER_PLATFORM_WIN32_NT}, S_OK, 0},
        {{6, 1, VER_PLATFORM_WIN32_NT}, E_NOTIMPL, 3},
    };
    for (const auto& [system, result, left] : cases) {
        doubles.system = system;
        // The content differs for each system, for example "companion 5.1", so a copy left from
        // the round before cannot pass for a new one.
        const std::string content = "companion " + std::to_string(system.major) + "." + std::to_string(system.minor);
        WriteFileText(companion, content);
        // Written again in each round, since a reset in an earlier one leaves 0 behind.
        for (const wchar_t* name : {L"HF_PsCompatible", L"HF_ImageMode"}) {
            WritePrinterData(printer.Handle(), name, StoredValue::Dword(3));
        }
        EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_CACHE_REFRESH), result) << content;
        EXPECT_EQ(Data(L"HF_PsCompatible").AsDword(), left) << content;
        EXPECT_EQ(Data(L"HF_ImageMode").AsDword(), left) << content;
        EXPECT_EQ(ReadFileText(installed), content);
    }
}

TEST_F(PrinterEvents, RemovingTheDriverRemovesThePrintProcessorWithItsFile) {
    const auto directory = QuerySized([](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrintProcessorDirectoryW(nullptr, nullptr, 1, buffer, size, needed);
    });
    ASSERT_TRUE(directory);
    const std::wstring file = JoinPath(reinterpret_cast<const wchar_t*>(directory->data()), L"VELDRW_P.DLL");
    const ScopeExit removeFile([&] { DeleteFileW(file.c_str()); });
    WriteFileText(file, "processor");

    doubles.system = {4, 0, VER_PLATFORM_WIN32_NT};
    EXPECT_EQ(core.SendDriverEvent(DRIVER_EVENT_DELETE), E_NOTIMPL);
    EXPECT_TRUE(FileExists(file)) << "NT 4.0 has no processor of ours";
    // The deletion that succeeds takes the file away, so the cases that must keep it, NT 4.0 and
    // the initialize event, come before it.
    doubles.system = {6, 1, VER_PLATFORM_WIN32_NT};
    EXPECT_EQ(core.SendDriverEvent(DRIVER_EVENT_INITIALIZE), E_NOTIMPL);
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(core.SendDriverEvent(DRIVER_EVENT_DELETE), S_OK);
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(core.SendDriverEvent(DRIVER_EVENT_DELETE), E_NOTIMPL) << "the file is gone already";
}

// The mark that makes the set-up run once. A printer that the caller cannot administer counts as set up, so that no
// set-up is tried with rights that it lacks.
TEST_F(PrinterEvents, APrinterWithoutTheMarkGetsItUnsetAndIsSetUpOnce) {
    using plugin::IsPrinterInitialized;
    ErasePrinterData(printer.Handle(), L"InitializeData");
    EXPECT_FALSE(IsPrinterInitialized(printer.Name()));
    EXPECT_EQ(Data(L"InitializeData").AsDword(), 0u);
    // The first query stored a 0. Asking again shows that a mark of 0 still counts as not set up;
    // only the event turns the answer to true.
    EXPECT_FALSE(IsPrinterInitialized(printer.Name()));
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_INITIALIZE), S_OK);
    EXPECT_TRUE(IsPrinterInitialized(printer.Name()));
    EXPECT_TRUE(IsPrinterInitialized(L"Gone " + printer.Name()));
}

TEST(InstalledFiles, OnlyANewerTargetIsKept) {
    const TemporaryFolder folder;
    const auto write = [&](const wchar_t* name, std::string_view content, DWORD age) {
        WriteFileText(folder / name, content);
        // The age is counted in the high half of the FILETIME, where one step is 2^32 units of 100
        // ns, about seven minutes. That is far coarser than the resolution of file times. A
        // greater age means an older file.
        const FILETIME time{0, 31000000 - age};
        const UniqueHandle file(
            CreateFileW((folder / name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        // Set after the content, because writing updates the time. The handle, opened without
        // sharing, closes when the lambda returns, before the copy needs the file.
        SetFileTime(file.Get(), nullptr, nullptr, &time);
    };
    write(L"source", "new", 5);
    // The source has age 5. A target of age 4 is newer and stays "old"; those of age 5 and 6 are
    // overwritten. The result is true in all three cases, so it does not tell whether a copy was
    // made.
    for (const auto& [age, content] : {std::pair(4, "old"), {5, "new"}, {6, "new"}}) {
        write(L"target", "old", age);
        EXPECT_TRUE(plugin::CopyFileIfNewer(folder / L"source", folder / L"target"));
        EXPECT_EQ(ReadFileText(folder / L"target"), content);
    }
    EXPECT_FALSE(plugin::CopyFileIfNewer(folder / L"missing", folder / L"target"));
}

}  // namespace
}  // namespace orbelis::test
