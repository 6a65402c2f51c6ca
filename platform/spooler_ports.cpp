#include "platform/spooler_ports.h"

#include "platform/module.h"
#include "platform/sized_query.h"

namespace orbelis {

SpoolerRecords<PORT_INFO_2W> QueryPorts(const std::wstring& server) {
    DWORD count = 0;
    auto ports = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return EnumPortsW(server.empty() ? nullptr : const_cast<wchar_t*>(server.c_str()), 2, buffer, size, needed,
                          &count);
    });
    return SpoolerRecords<PORT_INFO_2W>(std::move(ports), count);
}

std::wstring BuildXcvPortName(const std::wstring& server, const std::wstring& port, std::wstring_view kind) {
    std::wstring name = server.empty() ? L"," : server + L"\\,";
    name += kind;
    if (!port.empty()) name.append(L" ").append(port);
    return name;
}

UniquePrinter OpenPortMonitor(const std::wstring& server, const std::wstring& port) {
    const std::wstring name = BuildXcvPortName(server, port);
    UniquePrinter monitor = OpenPrinterByName(name, SERVER_ACCESS_ADMINISTER);
    return monitor ? std::move(monitor) : OpenPrinterByName(name);
}

std::wstring AskPortMonitor(HANDLE monitor, const wchar_t* name) {
    const UniqueModule spooler = LoadSystemLibrary(L"winspool.drv");
    const auto xcvData = FindExport<decltype(XcvDataW)>(spooler.Get(), "XcvDataW");
    if (!xcvData) return {};
    auto answer = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        DWORD status = ERROR_SUCCESS;
        return xcvData(monitor, name, nullptr, 0, buffer, size, needed, &status) && status == ERROR_SUCCESS;
    });
    return answer ? StoredValue{REG_SZ, std::move(*answer)}.AsText().value_or(L"") : L"";
}

}  // namespace orbelis
