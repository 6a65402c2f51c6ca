#include "common/device/preview_host.h"

#include <cwchar>

#include "base/file.h"
#include "common/device/session_operations.h"

namespace orbelis {

std::wstring_view FindDependentFile(const SpoolerRecords<DRIVER_INFO_6W>& driver, std::wstring_view part) {
    for (const wchar_t* file = driver ? driver->pDependentFiles : nullptr; file && *file;
         file += std::wcslen(file) + 1) {
        if (FileNameOf(file).find(part) != std::wstring_view::npos) return FileNameOf(file);
    }
    return {};
}

bool IsSameProgram(std::wstring_view program, std::wstring_view hostPath) {
    return !program.empty() && FileNameOf(program) == FileNameOf(hostPath);
}

bool IsHostProcessPreviewApp(HANDLE printer) {
    const SpoolerRecords<DRIVER_INFO_6W> driver = QueryDriver(printer);
    const std::wstring_view program = FindDependentFile(driver, kPreviewProgram);
    // The image's whole path: its directory alone would never name the preview application.
    wchar_t host[520] = {};
    return SUCCEEDED(GetHostProcessPath(std::size(host), host, false)) && IsSameProgram(program, host);
}

}  // namespace orbelis
