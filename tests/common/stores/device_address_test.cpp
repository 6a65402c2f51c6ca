#include "common/stores/device_address.h"

#include "tests/common/stores/store_test.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

using Cases = std::initializer_list<std::pair<std::wstring, std::wstring>>;

TEST(DeviceAddress, PortNames) {
    for (const auto& [port, address] : Cases{{L"http://mfp:631/IPP/print", L"mfp:631"},
                                             {L"HTTPS://mfp", L"mfp"},
                                             {L"http://mfp/other", L""},
                                             {L"\\\\server\\queue", L"server"},
                                             {L"USB001", L""}}) {
        EXPECT_EQ(GetAddressFromPort(port), address) << port;
    }
}

TEST(DeviceAddress, UrlHosts) {
    for (const auto& [url, host] : Cases{{L"http://192.0.2.7:5357/wsd", L"192.0.2.7"},
                                         {L"http://[2001:db8::7]:80/", L"2001:db8::7"},
                                         {L"mfp:80/x", L"mfp"},
                                         {L"", L""}}) {
        EXPECT_EQ(ExtractUrlHost(url), host) << url;
    }
}

TEST(DeviceAddress, MonitorKeyIsFoundButNeverLeft) {
    const RegistryKey ports = RegistryKey::Create(
        HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Print\\Monitors\\LPR Port\\Ports");
    const std::wstring port = UniqueName(L"Port");
    const ScopeExit remove([&] { ports.DeleteSubkey(port); });
    for (const std::wstring& path : {port, port + L"\\Below"}) {
        RegistryKey::Create(ports.Get(), path).Write(L"Server Name", StoredValue::Text(L"192.0.2.9"));
    }
    EXPECT_EQ(GetAddressFromPort(port), L"192.0.2.9");
    EXPECT_EQ(GetAddressFromPort(port + L"\\Below"), L"");
}

TEST(DeviceAddress, LocalPortNeverFallsBackToTheStoredAddress) {
    const TestPrinter printer;
    WritePrinterData(printer.Handle(), L"IPAddress", StoredValue::Text(L"192.0.2.9"));
    EXPECT_EQ(GetPrinterDeviceAddress(printer.Handle()), "");
    EXPECT_EQ(GetDeviceAddressText(printer.Handle(), {.CustomAcquisition = kAddressStored, .IPAddress = L"mfp"}),
              "mfp");
}

}  // namespace
}  // namespace orbelis::test
