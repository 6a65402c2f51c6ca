#include "common/stores/csr_printer_name.h"

#include "base/format.h"
#include "platform/registry.h"

namespace orbelis {
namespace {

constexpr std::wstring_view kPrefix = L"CSR|";

std::optional<std::wstring> LookUpConnection(std::wstring_view connection) {
    const size_t separator = connection.find(L'\\');
    if (separator == connection.npos || connection.size() >= MAX_PATH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    const std::wstring_view server = connection.substr(0, separator);
    const std::wstring path = Format(
        L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Print\\Providers\\Client Side Rendering Print Provider"
        L"\\Servers\\%s\\Printers\\%s\\DsSpooler",
        server, connection.substr(separator + 1));
    const auto name = RegistryKey::Open(HKEY_LOCAL_MACHINE, path).Read(L"printerName").AsText();
    return name ? std::optional(Format(L"%s\\%s", server, *name)) : std::nullopt;
}

}  // namespace

std::optional<std::wstring> ResolveCsrPrinterName(std::wstring_view name, std::wstring_view server) {
    while (name.starts_with(L'\\')) name.remove_prefix(1);
    if (name.starts_with(kPrefix)) return LookUpConnection(name.substr(kPrefix.size()));
    const std::wstring prefix = server.empty() ? L"" : Format(L"%s\\", server);
    return name.starts_with(prefix) ? std::wstring(name) : prefix + std::wstring(name);
}

}  // namespace orbelis
