#include <algorithm>

#include "base/file.h"
#include "platform/registry.h"
#include "platform/spooler.h"

namespace orbelis {

UniquePrinter OpenPrinterByName(const std::wstring& name, ACCESS_MASK access) {
    PRINTER_DEFAULTSW defaults{.pDatatype = nullptr, .pDevMode = nullptr, .DesiredAccess = access};
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<wchar_t*>(name.c_str()), &printer, access ? &defaults : nullptr)) return {};
    return UniquePrinter(printer);
}

SpoolerRecords<PRINTER_INFO_2W> QueryPrinter(HANDLE printer) {
    return SpoolerRecords<PRINTER_INFO_2W>(QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterW(printer, 2, buffer, size, needed); }));
}

SpoolerRecords<DRIVER_INFO_6W> QueryDriver(HANDLE printer) {
    return SpoolerRecords<DRIVER_INFO_6W>(QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverW(printer, nullptr, 6, buffer, size, needed);
    }));
}

// The names are asked for all the time, so from the smallest records: that of QueryPrinter carries a whole DEVMODE.
std::wstring PrinterNameOf(HANDLE printer) {
    const SpoolerRecords<PRINTER_INFO_1W> info(QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterW(printer, 1, buffer, size, needed); }));
    return info && info->pName ? info->pName : L"";
}

std::wstring DriverNameOf(HANDLE printer) {
    const SpoolerRecords<DRIVER_INFO_1W> info(QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverW(printer, nullptr, 1, buffer, size, needed);
    }));
    return info && info->pName ? info->pName : L"";
}

bool IsPrinterConnection(HANDLE printer) {
    std::wstring name = PrinterNameOf(printer);
    if (name.empty()) return false;
    std::ranges::replace(name, L'\\', L',');
    const std::wstring path = LR"(System\CurrentControlSet\Control\Print\Printers\)" + name;
    return !RegistryKey::Open(HKEY_LOCAL_MACHINE, path) && GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool HasPrinterAdminAccess(const std::wstring& name) {
    return static_cast<bool>(OpenPrinterByName(name, PRINTER_ACCESS_ADMINISTER));
}

Bytes QueryDocumentDevMode(HANDLE printer, const std::wstring& name) {
    const auto ask = [&](DEVMODEW* out, DWORD mode) {
        return DocumentPropertiesW(nullptr, printer, const_cast<wchar_t*>(name.c_str()), out, nullptr, mode);
    };
    const LONG size = ask(nullptr, 0);
    if (size < static_cast<LONG>(sizeof(DEVMODEW))) return {};
    Bytes buffer(size);
    auto* devMode = reinterpret_cast<DEVMODEW*>(buffer.data());
    if (ask(devMode, DM_OUT_BUFFER) != IDOK || devMode->dmSize + devMode->dmDriverExtra > size) return {};
    return buffer;
}

bool WriteDefaultDevMode(HANDLE printer, DefaultDevModeOwner owner, DEVMODEW& devMode) {
    PRINTER_INFO_9W defaults{&devMode};  // level 8 has the same record
    return SetPrinterW(printer, owner == DefaultDevModeOwner::User ? 9 : 8, reinterpret_cast<BYTE*>(&defaults), 0);
}

std::wstring DriverFilesDirectory() {
    const auto directory = QuerySized([](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverDirectoryW(nullptr, nullptr, 1, buffer, size, needed);
    });
    return directory ? JoinPath(reinterpret_cast<const wchar_t*>(directory->data()), L"3") : L"";
}

}  // namespace orbelis
