/*
 * Turns the name of a printer connection into the one its settings are stored under. A prefixed
 * name is looked up in the registry by server and key; any other only gets its server put in
 * front. Both ways end in the same length check, and a failure gives an empty optional.
 */
#include "platform/csr_printer_name.h"

#include <algorithm>

#include "platform/registry.h"

namespace orbelis {
namespace {

constexpr std::wstring_view kCsrPrefix = L"CSR|";
constexpr wchar_t kServersKey[] =
    LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Print\Providers\Client Side Rendering Print Provider\Servers\)";
constexpr std::size_t kMaxKeyPathLength = 519;

std::nullopt_t Fail(DWORD error) {
    SetLastError(error);
    return std::nullopt;
}

std::optional<std::wstring> Fitted(std::wstring name, std::size_t capacity, DWORD error) {
    // Equality fails too, to leave room for the terminator: a capacity of 260 admits 259
    // characters.
    if (name.size() >= capacity) return Fail(error);
    return name;
}

std::optional<std::wstring> LookUp(std::wstring_view connection, std::size_t capacity) {
    const std::size_t separator = connection.find(L'\\');
    if (separator == connection.npos) return Fail(ERROR_INVALID_PARAMETER);
    const std::wstring server(connection.substr(0, separator + 1));
    if (server.size() >= capacity) return Fail(ERROR_INSUFFICIENT_BUFFER);

    const std::wstring printerKey(connection.substr(server.size()));
    const std::wstring path = kServersKey + server + L"Printers\\" + printerKey + L"\\DsSpooler";
    if (path.size() > kMaxKeyPathLength) return Fail(ERROR_INVALID_PARAMETER);

    const RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, path);
    // Unlike the other failures, this one sets no error and leaves the thread's as `Open` left it.
    if (!key) return std::nullopt;
    const auto printer = key.Read(L"printerName").AsText();
    if (!printer) return Fail(ERROR_FILE_NOT_FOUND);
    return Fitted(server + *printer, capacity, ERROR_MORE_DATA);
}

}  // namespace

std::optional<std::wstring> ResolveCsrPrinterName(std::wstring_view name, std::wstring_view server,
                                                  std::size_t capacity) {
    // For a name of backslashes alone the search gives npos, and the clamp then empties the name
    // instead of cutting past its end.
    name.remove_prefix(std::min(name.find_first_not_of(L'\\'), name.size()));
    if (name.starts_with(kCsrPrefix)) return LookUp(name.substr(kCsrPrefix.size()), capacity);

    const std::wstring prefix = std::wstring(server) + L'\\';
    std::wstring resolved(name);
    // The backslash in `prefix` keeps `srv` from matching `srv2\Laser`.
    if (!server.empty() && !name.starts_with(prefix)) resolved.insert(0, prefix);
    return Fitted(std::move(resolved), capacity, ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace orbelis
