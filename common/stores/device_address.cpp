#include "common/stores/device_address.h"

#include <wininet.h>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/module.h"
#include "platform/os_version.h"
#include "platform/registry.h"
#include "platform/security.h"
#include "platform/spooler_ports.h"

namespace orbelis {
namespace {

constexpr wchar_t kStoredAddress[] = L"IPAddress";
constexpr std::wstring_view kUncPrefix = L"\\\\";
constexpr size_t kMaxNameLength = 255;

struct PortMonitor {
    const wchar_t* key;
    const wchar_t* addressValue;
};

constexpr PortMonitor kMonitors[] = {
    {L"Standard TCP/IP Port", L"IPAddress"},
    {L"Marvane Port", L"IPAddress"},
    {L"Pellam Port", L"IPAddress"},
    {L"LPR Port", L"Server Name"},
    {L"Pellam Port+", L"IPAddress"},
    {L"Digital Network Port", L"TCP/IP Address"},
    {L"HP Standard TCP/IP Port", L"IPAddress"},
};

// Port names and device ids come from the network, and must not lead out of the key that they are looked for in.
bool IsKeyName(std::wstring_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && name.find(L'\\') == name.npos;
}

std::wstring TextIn(const RegistryKey& key, const wchar_t* name) {
    const std::wstring text = key.Read(name).AsText().value_or(L"");
    return text.size() <= kMaxNameLength ? text : L"";
}

RegistryKey OpenDeviceKey(const std::wstring& path) {
    return RegistryKey::Open(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Enum\\" + path);
}

std::wstring HostOfDevice(const RegistryKey& device) {
    return ExtractUrlHost(TextIn(device, L"LocationInformation"));
}

std::wstring HostOfFirstDevice(const RegistryKey& bus, const auto& isWanted) {
    for (const std::wstring& name : bus.SubkeyNames()) {
        const RegistryKey device = RegistryKey::Open(bus.Get(), name);
        if (std::wstring host = isWanted(name, device) ? HostOfDevice(device) : L""; !host.empty()) return host;
    }
    return {};
}

// Windows Vista and 7
std::wstring GetWsdAddressFromUmb(const std::wstring& deviceId) {
    const std::wstring host = HostOfFirstDevice(
        OpenDeviceKey(deviceId + L"\\UMB"),
        [](auto&, const RegistryKey& device) { return EqualsNoCase(TextIn(device, L"Class"), L"WSDPrintDevice"); });
    if (!host.empty()) return host;
    return HostOfFirstDevice(OpenDeviceKey(L"IPBusEnumRoot\\UMB"), [&](const std::wstring& name, auto&) {
        return ToLower(name).find(ToLower(deviceId)) != name.npos;
    });
}

// Windows 8 and later
std::wstring GetWsdAddressFromDaf(const std::wstring& deviceId) {
    return HostOfDevice(OpenDeviceKey(L"SWD\\DAFWSDProvider\\" + deviceId));
}

std::wstring GetAddressByXcvData(const std::wstring& port, const std::wstring& server) {
    const OsVersion os = QueryOsVersion();
    if (os.IsNt4()) return {};
    const UniquePrinter monitor = OpenPortMonitor(server, port);
    if (!monitor) return {};
    // In an app container the monitor is not asked for the address; the device behind a WSD port still is looked up.
    if (!IsAppContainerToken()) {
        if (std::wstring address = AskPortMonitor(monitor.Get(), L"IPAddress"); !address.empty()) return address;
    }

    const std::wstring deviceId = AskPortMonitor(monitor.Get(), L"DeviceID");
    if (!IsKeyName(deviceId)) return {};
    const bool isWindows8OrLater = os.major > 6 || (os.major == 6 && os.minor >= 2);
    return isWindows8OrLater ? GetWsdAddressFromDaf(deviceId) : GetWsdAddressFromUmb(deviceId);
}

std::wstring GetAddressFromMonitorKeys(const std::wstring& port) {
    if (!IsKeyName(port)) return {};
    for (const PortMonitor& monitor : kMonitors) {
        const std::wstring path =
            Format(L"System\\CurrentControlSet\\Control\\Print\\Monitors\\%s\\Ports\\%s", monitor.key, port);
        const RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, path, KEY_QUERY_VALUE);
        if (std::wstring address = TextIn(key, monitor.addressValue); !address.empty()) return address;
    }
    return {};
}

// A port number stays part of the host.
std::wstring_view ParseIppPortHost(std::wstring_view port) {
    for (const std::wstring_view scheme : {L"http://", L"https://"}) {
        if (!StartsWithNoCase(port, scheme)) continue;
        port.remove_prefix(scheme.size());
        const size_t slash = port.find(L'/');
        return slash == port.npos || StartsWithNoCase(port.substr(slash), L"/ipp") ? port.substr(0, slash) : L"";
    }
    return {};
}

std::wstring_view ParsePortNameHost(std::wstring_view port) {
    if (!port.starts_with(kUncPrefix)) return QueryOsVersion().IsNt4() ? L"" : ParseIppPortHost(port);
    port.remove_prefix(kUncPrefix.size());
    return port.substr(0, port.find(L'\\'));
}

bool IsNetAttachedPort(const std::wstring& port, const std::wstring& server) {
    return std::ranges::any_of(QueryPorts(server), [&](const PORT_INFO_2W& each) {
        return each.pPortName && EqualsNoCase(each.pPortName, port) && (each.fPortType & PORT_TYPE_NET_ATTACHED);
    });
}

std::optional<std::wstring> CrackUrlHost(const std::wstring& url) {
    const UniqueModule winInet = LoadSystemLibrary(L"wininet.dll");
    const auto crack = FindExport<decltype(InternetCrackUrlW)>(winInet.Get(), "InternetCrackUrlW");
    wchar_t host[MAX_PATH] = {};
    URL_COMPONENTSW parts{.dwStructSize = sizeof parts, .lpszHostName = host, .dwHostNameLength = std::size(host)};
    if (!crack || !crack(url.c_str(), 0, ICU_DECODE, &parts) || host[0] == 0) return std::nullopt;
    return host;
}

std::wstring_view ParseUrlHost(std::wstring_view url) {
    if (const size_t slashes = url.find(L"//"); slashes != url.npos) url.remove_prefix(slashes + 2);
    url = url.substr(0, url.find(L'/'));
    return url.starts_with(L'[') ? url.substr(1, url.find(L']') - 1) : url.substr(0, url.find(L':'));
}

struct PrinterPort {
    std::wstring name;
    std::wstring server;
};

PrinterPort PortOf(HANDLE printer) {
    const auto info = QueryPrinter(printer);
    if (!info || !info->pPortName) return {};
    return {info->pPortName, info->pServerName ? info->pServerName : L""};
}

}  // namespace

std::string GetPrinterDeviceAddress(HANDLE printer) {
    const auto [port, server] = PortOf(printer);
    std::wstring address = GetAddressFromPort(port, server);
    if (address.empty() && (port.starts_with(kUncPrefix) || IsNetAttachedPort(port, server))) {
        address = ReadPrinterData(printer, kStoredAddress).AsText().value_or(L"");
    }
    return address.size() < MAX_PATH ? ToAnsi(address) : "";
}

std::string GetDeviceAddressText(HANDLE printer, const DevOption& options) {
    switch (options.CustomAcquisition) {
        case kAddressFromPort: return GetPrinterDeviceAddress(printer);
        case kAddressStored: return ToAnsi(TextOf(options.IPAddress));
        default: return {};
    }
}

bool StorePrinterIPAddress(const std::wstring& printerName) {
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
    if (!printer) return false;
    const auto [port, server] = PortOf(printer.Get());
    const std::wstring address = GetAddressFromPort(port, server);
    return !address.empty() && WritePrinterData(printer.Get(), kStoredAddress, StoredValue::Text(address));
}

std::wstring GetAddressFromPort(const std::wstring& port, const std::wstring& server) {
    if (port.empty()) return {};
    std::wstring address = GetAddressByXcvData(port, server);
    if (address.empty()) address = GetAddressFromMonitorKeys(port);
    if (address.empty()) address = ParsePortNameHost(port);
    return address;
}

std::wstring ExtractUrlHost(const std::wstring& url) {
    // Not every WinINet takes an IPv6 address out of its brackets.
    const bool bracketed = url.find(L'[') != url.npos;
    const auto cracked = url.empty() || bracketed ? std::nullopt : CrackUrlHost(url);
    return cracked ? *cracked : std::wstring(ParseUrlHost(url));
}

}  // namespace orbelis
