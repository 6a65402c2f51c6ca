// A printer connection that renders on the client goes by "CSR|server\key" inside the spooler.
// Settings are stored under the name that the user knows, "server\printer".
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbelis {

/// The name without leading backslashes, a "CSR|" name looked up, and any other put behind `server`
/// if that is given and not there yet. Nothing, with the cause in the thread's last error, when the
/// look-up fails or the result and its terminator exceed `capacity`.
std::optional<std::wstring> ResolveCsrPrinterName(std::wstring_view name, std::wstring_view server = {},
                                                  std::size_t capacity = MAX_PATH);

}  // namespace orbelis
