/*
 * Keeps small DWORD values in a printer's data, opening the printer by name for each call. The
 * flag functions are thin layers over the DWORD pair that add the value's name and, for
 * NoPassWord, the range check.
 */
#include "common/device/device_printer_data.h"

#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kWakeUpDevice[] = L"WakeUpDevice";
constexpr wchar_t kNoPassWord[] = L"NoPassWord";

// Tries full access and then the default rights, so that a user who may not administer the printer
// can still read.
UniquePrinter OpenToRead(const std::wstring& name) {
    UniquePrinter printer = OpenPrinterByName(name, PRINTER_ALL_ACCESS);
    return printer ? std::move(printer) : OpenPrinterByName(name);
}

}  // namespace

bool SetPrinterDataDword(const std::wstring& printerName, const wchar_t* name, DWORD value) {
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
    return printer && WritePrinterData(printer.Get(), name, StoredValue::Dword(value));
}

DWORD GetPrinterDataDword(const std::wstring& printerName, const wchar_t* name) {
    const UniquePrinter printer = OpenToRead(printerName);
    if (!printer) return 0;
    const StoredValue value = ReadPrinterData(printer.Get(), name);
    // The error code must be tested straight after the read, before another call replaces it. The
    // write opens its own handle with full access; where that is denied, the second read finds
    // nothing either and the answer is 0.
    if (!value && GetLastError() == ERROR_FILE_NOT_FOUND) {
        SetPrinterDataDword(printerName, name, 0);
        return ReadPrinterData(printer.Get(), name).AsDword().value_or(0);
    }
    return value.AsDword().value_or(0);
}

bool HasPrinterDataBool(const std::wstring& printerName, const wchar_t* name) {
    const UniquePrinter printer = OpenToRead(printerName);
    const std::optional<DWORD> value = printer ? ReadPrinterData(printer.Get(), name).AsDword() : std::nullopt;
    // Nothing is created here: a missing value and a stored 2 both answer false.
    return value && *value <= 1;
}

bool SetWakeUpDeviceFlag(const std::wstring& printerName, DWORD value) {
    return SetPrinterDataDword(printerName, kWakeUpDevice, value);
}

bool SetNoPassWordFlag(const std::wstring& printerName, DWORD value) {
    return !printerName.empty() && value < 2 && SetPrinterDataDword(printerName, kNoPassWord, value);
}

DWORD GetNoPassWordFlag(const std::wstring& printerName) {
    if (printerName.empty()) return 0;
    const DWORD value = GetPrinterDataDword(printerName, kNoPassWord);
    return value < 2 ? value : 0;
}

}  // namespace orbelis
