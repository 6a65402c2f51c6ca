// The name by which a printer connection is known on its server. A connection that is rendered on the client is called
// "CSR|server\key" instead, and the print provider keeps the printer's real name under that key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbelis {

/// Without leading backslashes. Any other name stays as it is, behind `server` if that is given and not there yet.
/// Nothing, with the cause in the last error, for a connection that the provider does not know.
std::optional<std::wstring> ResolveCsrPrinterName(std::wstring_view name, std::wstring_view server = {});

}  // namespace orbelis
