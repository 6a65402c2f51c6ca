// The spooler's ports and their monitors. An empty server name means this machine.
#pragma once

#include <string>

#include "platform/spooler.h"

namespace orbelis {

SpoolerRecords<PORT_INFO_2W> QueryPorts(const std::wstring& server);

/// The name under which the spooler opens an object of a port's monitor: "SERVER\,XcvPort PORT", or ",XcvPort PORT" for
/// this machine. Without a port the name ends after the kind.
std::wstring BuildXcvPortName(const std::wstring& server, const std::wstring& port,
                              std::wstring_view kind = L"XcvPort");

/// The object through which the port's monitor answers questions.
UniquePrinter OpenPortMonitor(const std::wstring& server, const std::wstring& port);

/// The monitor's text of that name, such as "IPAddress"; empty when it has none.
std::wstring AskPortMonitor(HANDLE monitor, const wchar_t* name);

}  // namespace orbelis
