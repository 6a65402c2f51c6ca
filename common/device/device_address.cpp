#include "common/device/device_address.h"

#include <setupapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "platform/os_version.h"
#include "platform/sized_query.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr size_t kLookupSize = 64;

struct DeviceList {
    HDEVINFO set;
    ~DeviceList() {
        if (set != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(set);
    }
};

std::wstring EnumeratorOf(HDEVINFO set, SP_DEVINFO_DATA& device) {
    std::vector<BYTE> buffer(64);
    DWORD needed = 0;
    while (!SetupDiGetDeviceRegistryPropertyW(set, &device, SPDRP_ENUMERATOR_NAME, nullptr, buffer.data(),
                                              static_cast<DWORD>(buffer.size()), &needed)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) return {};
        buffer.resize(needed);
    }
    return std::wstring(AsWideChars(ByteView(buffer.data(), buffer.size())).data());
}

bool HasPortName(HKEY key, std::wstring_view port) {
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = std::size(name), type = 0, size = 0;
        BYTE data[1024] = {};
        size = sizeof data - sizeof(wchar_t);
        const LSTATUS status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &size);
        if (status == ERROR_NO_MORE_ITEMS) return false;
        if (status != ERROR_SUCCESS) continue;
        if (type == REG_SZ && EqualsNoCase(name, L"PortName") &&
            EqualsNoCase(reinterpret_cast<const wchar_t*>(data), port))
            return true;
    }
}

}  // namespace

bool IsUsbPrintPortName(std::wstring_view port) {
    const OsVersion version = QueryOsVersion();
    if (version.platform != VER_PLATFORM_WIN32_NT || version.major < 5) return false;
    const DeviceList devices{SetupDiGetClassDevsW(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT)};
    if (devices.set == INVALID_HANDLE_VALUE) return false;
    SP_DEVINFO_DATA device{.cbSize = sizeof(SP_DEVINFO_DATA)};
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices.set, index, &device); ++index) {
        if (!EqualsNoCase(EnumeratorOf(devices.set, device), L"USBPRINT")) continue;
        const HKEY key = SetupDiOpenDevRegKey(devices.set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) continue;
        const bool found = HasPortName(key, port);
        RegCloseKey(key);
        if (found) return true;
    }
    return false;
}

bool IsPrinterOnUsbPort(HANDLE printer) {
    const SpoolerRecords<PRINTER_INFO_5W> info(QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterW(printer, 5, buffer, size, needed); }));
    return info && info->pPortName && IsUsbPrintPortName(info->pPortName);
}

std::optional<PrinterQueueState> GetPrinterQueueState(HANDLE printer) {
    const SpoolerRecords<PRINTER_INFO_2W> info = QueryPrinter(printer);
    if (!info) return std::nullopt;
    return PrinterQueueState{
        .status = info->Status, .attributes = info->Attributes, .hasJobs = QueryJobs(printer).size() > 0};
}

int JudgeUsbQueue(const std::optional<PrinterQueueState>& state) {
    if (!state) return kAddressFound;
    if (!(state->attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI)) return kUsbNoBidi;
    if ((state->attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) || (state->status & PRINTER_STATUS_OFFLINE))
        return kUsbOffline;
    if (state->status & PRINTER_STATUS_PAUSED) return kUsbPaused;
    if (!state->hasJobs) return kAddressFound;
    return (state->attributes & PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS) ? kUsbKeepsPrintedJobs : kUsbJobsWaiting;
}

int GetPrinterIPAddressChecked(bool checkPort, const wchar_t* printerName, const DevOption* devOption, uint32_t* usb,
                               char* address, int addressSize) {
    if (!printerName || !devOption || !address || addressSize <= 0) return kAddressMissingArgument;
    const auto lookUp = SIBLING_EXPORT(Sibling::Device, DDProc_GetPrinterIPAddress);
    if (!lookUp) return kAddressNoProcedure;
    const UniquePrinter printer = OpenPrinterByName(printerName);
    if (!printer) return kAddressPrinterNotOpened;

    char found[kLookupSize] = {};
    DWORD needed = 0;
    if (lookUp(printerName, devOption, found, kLookupSize, &needed)) {
        CopyText(std::span(address, static_cast<size_t>(addressSize)),
                 std::string_view(found, strnlen(found, kLookupSize)));
        if (usb) *usb = 0;
        return kAddressFound;
    }
    if (!checkPort || !QueryOsVersion().IsVistaOrLater() || !IsPrinterOnUsbPort(printer.Get())) return kAddressNone;
    const int code = JudgeUsbQueue(GetPrinterQueueState(printer.Get()));
    if (code == kAddressFound || code == kUsbKeepsPrintedJobs) {
        CopyText(std::span(address, static_cast<size_t>(addressSize)), {});
        if (usb) *usb = 1;
    }
    return code;
}

}  // namespace orbelis
