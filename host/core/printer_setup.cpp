/*
 * Brings the driver files up to date, registers driver and queue with the spooler, then lets the
 * plug-in initialise the printer and supply its default settings. InstallPrinter keeps to that
 * order because the driver entry names files that must be in place, and the plug-in's events need
 * an existing printer. InstallSamplePrinter wraps it and reinstalls only when the model data's
 * stamp differs from the one kept in the printer's own data. A named lock covers the file updates
 * and the adding and deleting of queues.
 */
#include "host/core/printer_setup.h"

#include <algorithm>

#include "base/file.h"
#include "base/format.h"
#include "base/guard.h"
#include "host/core/driver_core.h"
#include "platform/module.h"
#include "platform/named_lock.h"

namespace orbelis::host {
namespace {

constexpr wchar_t kCoreFile[] = L"orbelis_core.dll";
constexpr wchar_t kModelDataFile[] = L"VELDRW_D.QPD";
constexpr wchar_t kWebInterfaceFile[] = L"VELDRW_O.dll";
constexpr wchar_t kSetupMutex[] = L"OrbelisPrinterSetup";

/// Changes whenever the file does; empty for a missing one.
std::wstring StampOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) return {};
    return Format(L"%x-%x-%u", file.ftLastWriteTime.dwHighDateTime, file.ftLastWriteTime.dwLowDateTime,
                  file.nFileSizeLow);
}

void UpdateFile(const std::wstring& source, const std::wstring& directory) {
    const std::wstring target = JoinPath(directory, FileNameOf(source));
    // CopyFileW keeps the last-write time, so a copy has the stamp of its source and is skipped on
    // the next run. Two missing files have equal, empty stamps and are skipped too.
    if (StampOf(source) == StampOf(target)) return;
    // A library that some program still has loaded can be moved, but not deleted.
    if (!DeleteFileW(target.c_str())) MoveFileW(target.c_str(), Format(L"%s.%x", target, GetTickCount()).c_str());
    if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) ThrowLastError();
}

void UpdateDriverFiles() {
    const std::wstring directory = DriverFilesDirectory();
    // CreateDirectoryW makes one level at a time, so the parent comes first. It also fails for a
    // folder that exists, so the results are not checked.
    CreateDirectoryW(std::wstring(DirectoryOf(directory)).c_str(), nullptr);
    CreateDirectoryW(directory.c_str(), nullptr);

    const std::wstring programs(DirectoryOf(ModulePath(nullptr)));
    UpdateFile(JoinPath(programs, kCoreFile), directory);
    const std::wstring dist = JoinPath(DirectoryOf(programs), L"dist");
    WIN32_FIND_DATAW file;
    const UniqueFind search(FindFirstFileW(JoinPath(dist, L"VELDRW_*").c_str(), &file));
    for (bool found = static_cast<bool>(search); found; found = FindNextFileW(search.Get(), &file)) {
        UpdateFile(JoinPath(dist, file.cFileName), directory);
    }
    // The maker's web-interface library lies outside the package; its stand-in goes where a printer finds it.
    if (const std::wstring webInterface = JoinPath(programs, kWebInterfaceFile); FileExists(webInterface))
        UpdateFile(webInterface, directory);
}

void AddDriver(std::wstring name, const std::vector<std::wstring>& dependentFiles) {
    std::wstring core = kCoreFile;
    std::wstring dataType = L"RAW";
    std::wstring files;
    // The spooler expects a multi-string: a.dll and b.dll become "a.dll", NUL, "b.dll", NUL, and
    // the string's own terminator is the second NUL that ends the list.
    for (const std::wstring& file : dependentFiles) files += file + L'\0';
    DRIVER_INFO_3W driver{.cVersion = 3,
                          .pName = name.data(),
                          .pDriverPath = core.data(),
                          .pDataFile = core.data(),
                          .pConfigFile = core.data(),
                          .pDependentFiles = files.empty() ? nullptr : files.data(),
                          .pDefaultDataType = dataType.data()};
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES)) ThrowLastError();
}

// The setup is a copy because an empty driver name is filled in here and PRINTER_INFO_2W takes
// writable pointers into its strings. With the default model and no driver name, the driver is
// called "Orbelis Tarvos C450".
UniquePrinter AddQueue(PrinterSetup setup) {
    if (setup.driverName.empty()) setup.driverName = setup.model.name;
    AddDriver(setup.driverName, setup.dependentFiles);
    std::wstring dataType = L"RAW";
    PRINTER_INFO_2W queue{.pPrinterName = setup.name.data(),
                          .pPortName = setup.portName.data(),
                          .pDriverName = setup.driverName.data(),
                          .pPrintProcessor = setup.printProcessor.data(),
                          .pDatatype = dataType.data()};
    UniquePrinter printer(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&queue)));
    if (!printer ||
        !WritePrinterData(printer.Get(), L"PnPData", L"HardwareID", StoredValue::Text(setup.model.hardwareId))) {
        ThrowLastError();
    }
    return printer;
}

}  // namespace

void InstallPrinter(const PrinterSetup& setup) {
    {
        // InstallSamplePrinter already holds this lock when it calls here, so the lock must let
        // the same thread in twice.
        const NamedLock lock(kSetupMutex);
        UpdateDriverFiles();
        AddQueue(setup);
    }
    if (!FileExists(JoinPath(DriverFilesDirectory(), kPluginFile))) return;
    DriverCore core(setup.name);
    core.SendDriverEvent(DRIVER_EVENT_INITIALIZE);
    // A printer of a model that the plug-in cannot build is installed all the same, as on Windows.
    if (core.SendPrinterEvent(PRINTER_EVENT_INITIALIZE) != S_OK) return;
    // The plug-in leaves some public fields of its defaults to the merge.
    const DevMode defaults = core.FactoryDevMode();
    StoreDefaultDevMode(core.Printer(), core.Merge(defaults.Public(), defaults));
}

void RemovePrinter(const std::wstring& name) {
    const UniquePrinter printer = OpenPrinterByName(name, PRINTER_ALL_ACCESS);
    if (!printer) return;
    // The event has to precede DeletePrinter, as DriverCore finds the printer by its name.
    Guard([&] { DriverCore(name).SendPrinterEvent(PRINTER_EVENT_DELETE); });
    const NamedLock lock(kSetupMutex);
    if (!DeletePrinter(printer.Get())) ThrowLastError();
}

std::wstring InstallSamplePrinter(std::wstring_view name) {
    // Either way the result points into kSampleModels: an empty name gives the first element, an
    // unknown one the end.
    const auto model = name.empty() ? kSampleModels : std::ranges::find(kSampleModels, name, &PrinterModel::name);
    if (model == std::end(kSampleModels)) throw CXDException(kNotFound);
    const std::wstring printerName(model->name);

    const NamedLock lock(kSetupMutex);
    UpdateDriverFiles();
    constexpr wchar_t kStampValue[] = L"ModelDataStamp";
    const std::wstring stamp = StampOf(JoinPath(DriverFilesDirectory(), kModelDataFile));
    // RemovePrinter does nothing when the printer is missing, so this branch serves a first
    // installation as well as a renewal.
    if (ReadPrinterData(OpenPrinterByName(printerName).Get(), kStampValue).AsText() != stamp) {
        RemovePrinter(printerName);
        InstallPrinter({printerName, *model});
        // Stored last, in the new queue: if InstallPrinter throws, no stamp is left there and the
        // next call starts afresh.
        WritePrinterData(OpenPrinterByName(printerName, PRINTER_ALL_ACCESS).Get(), kStampValue,
                         StoredValue::Text(stamp));
    }
    if (model == kSampleModels) SetDefaultPrinterW(printerName.c_str());
    return printerName;
}

// Level 8 holds the printer's global default, not a single user's. `settings` is a copy because
// the structure takes a writable DEVMODE.
void StoreDefaultDevMode(HANDLE printer, DevMode settings) {
    PRINTER_INFO_8W defaults{&settings.Public()};
    if (!SetPrinterW(printer, 8, reinterpret_cast<BYTE*>(&defaults), 0)) ThrowLastError();
}

}  // namespace orbelis::host
