#include "platform/spooler_ports.h"

#include "base/format.h"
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

UniquePrinter OpenPortMonitor(const std::wstring& server, const std::wstring& port) {
    const std::wstring name = Format(L"%s%s,XcvPort %s", server, server.empty() ? L"" : L"\\", port);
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
