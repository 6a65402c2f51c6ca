#include "cpsui/normal/plugin/setup/printer_initialization.h"

#include "common/exports/ui_exports.h"
#include "common/records/devmode.h"
#include "common/records/user_setting_info.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/device_address.h"
#include "cpsui/normal/plugin/device_session.h"
#include "cpsui/normal/plugin/setup/installed_files.h"
#include "cpsui/normal/plugin/user_settings.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

constexpr wchar_t kInitializedValue[] = L"InitializeData";

/// The model's default options, with what the device reports of itself; with `store`, they become the printer's. The
/// model's own records serve every printer and user of the process, so the device library gets copies.
DevOption InitializeDeviceAtInstall(const BoundPrinter& printer, const std::wstring& name, bool store) {
    DevOption devOption = printer.model.DevOptionDefault;
    const auto ask = devOption.AutoAcquisition ? SIBLING_EXPORT(Sibling::Device, Bidi_PrnterEvent_Initialize) : nullptr;
    if (!ask) return devOption;
    DocDMode defaults = printer.model.DocDModeDefault;
    LoadCheckedUserSettings(printer, defaults);
    const DeviceSession session;
    if (ask(printer.handle, name.c_str(), session.Get(), &defaults, &devOption) != 0 || !store) return devOption;
    // Writing printer data takes the right to administer the printer, which the set-up's own handle need not have.
    if (const UniquePrinter administered = OpenPrinterByName(name, PRINTER_ACCESS_ADMINISTER)) {
        WriteDevOptionRecord(administered.Get(), devOption);
    }
    return devOption;
}

void SetUpUiData(const BoundPrinter& printer, const std::wstring& name) {
    if (!LoadSibling(Sibling::Ui)) return;
    if (const auto addWatermarks = SIBLING_EXPORT(Sibling::Ui, Prc_RegDefWMarkW)) addWatermarks(name.c_str());
    if (const auto addPresets = SIBLING_EXPORT(Sibling::Ui, SetEasySetPreset)) addPresets(name.c_str());
    if (const auto addKey = SIBLING_EXPORT(Sibling::Ui, SetUIAesKeyInfo)) addKey(printer.handle);
    if (printer.capabilities.bDAPI_PrintSupport) {
        CopyCompanionToSystem();
        WritePrinterData(printer.handle, L"DriverAPI_DDAProc", StoredValue::Text(L"VELDRW_E.DLL"));
    }
}

void SetNoPasswordDefault(const BoundPrinter& printer) {
    const ModelCapabilities& capabilities = printer.capabilities;
    if (!capabilities.bUserAuthentic_NoPassWord || capabilities.nUserAuthentic_NoPassWord != 1) return;
    const auto stored = ReadPrinterData(printer.handle, L"NoPassWord").AsDword();
    if (stored && *stored <= TRUE) return;
    WritePrinterData(printer.handle, L"NoPassWord",
                     StoredValue::Dword(capabilities.nUserAuthentic_NoPassWordDefault == 1));
}

template <class Info>
bool EnsureDevModeAtLevel(HANDLE printer, DWORD level) {
    SpoolerRecords<Info> info(QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterW(printer, level, buffer, size, needed); }));
    if (!info || info->pDevMode) return static_cast<bool>(info);
    const LONG size = DocumentPropertiesW(nullptr, printer, nullptr, nullptr, nullptr, 0);
    if (size <= 0) return false;
    Bytes defaults(size);
    info->pDevMode = reinterpret_cast<DEVMODEW*>(defaults.data());
    if (DocumentPropertiesW(nullptr, printer, nullptr, info->pDevMode, nullptr, DM_OUT_BUFFER) != IDOK) return false;
    // The defaults may carry this user's secure-print values, and every user gets the printer's.
    if (DocDMode* settings = FindSizedDocDModeInDevMode(info->pDevMode)) {
        ClearPersonalFields(*settings);
        SetDocDModeChecksum(*settings);
    }
    return SetPrinterW(printer, level, reinterpret_cast<BYTE*>(info.operator->()), 0);
}

}  // namespace

void InitializePrinter(const std::wstring& printerName) {
    StorePrinterIPAddress(printerName);
    const UniquePrinter handle = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
    if (!handle) return;
    const BoundPrinter printer(handle.Get());
    const DevOption devOption = InitializeDeviceAtInstall(printer, printerName, true);
    SetUpUiData(printer, printerName);
    UpdateDeviceCollates(printer.handle, devOption);
    WritePrinterData(printer.handle, L"SPLUserModePrinterDriver", StoredValue::Text(L"VELDR8_Y.dll"));
    WriteDevOptionRecord(printer.handle, devOption);
    SetNoPasswordDefault(printer);
    if (QueryOsVersion().IsVistaOrLater()) InstallPrintProcessor();
    if (GetOsClass() >= OsClass::Windows2000) UsePrintProcessor(printer.handle);
    WritePrinterData(printer.handle, kInitializedValue, StoredValue::Dword(TRUE));
}

bool IsPrinterInitialized(const std::wstring& printerName) {
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
    if (!printer) return true;
    const StoredValue value = ReadPrinterData(printer.Get(), kInitializedValue);
    const bool missing = !value && (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_SUCCESS);
    if (!missing) return value.AsDword() != 0u;
    // A set-up that cannot leave its mark would run again and again.
    return !WritePrinterData(printer.Get(), kInitializedValue, StoredValue::Dword(FALSE));
}

bool EnsurePrinterDefaultDevMode(HANDLE printer) {
    return QueryOsVersion().major < 5 ? EnsureDevModeAtLevel<PRINTER_INFO_2W>(printer, 2)
                                      : EnsureDevModeAtLevel<PRINTER_INFO_8W>(printer, 8);
}

}  // namespace orbelis::plugin
