#include "cpsui/normal/plugin/setup/installed_files.h"

#include <algorithm>

#include "base/file.h"
#include "base/text.h"
#include "platform/module.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

// Not constant, because the spooler's declarations ask for that.
wchar_t processorName[] = L"VELDRW_P";
wchar_t processorFile[] = L"VELDRW_P.DLL";

constexpr wchar_t kCompanionFile[] = L"VLBDrvAPIIF.DLL";

std::optional<std::wstring> InstalledProcessorPath() {
    const auto directory = QuerySized([](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrintProcessorDirectoryW(nullptr, nullptr, 1, buffer, size, needed);
    });
    if (!directory) return std::nullopt;
    return JoinPath(reinterpret_cast<const wchar_t*>(directory->data()), processorFile);
}

bool IsProcessorInstalled() {
    DWORD count = 0;
    auto buffer = QuerySized([&](BYTE* bytes, DWORD size, DWORD* needed) {
        return EnumPrintProcessorsW(nullptr, nullptr, 1, bytes, size, needed, &count);
    });
    return std::ranges::any_of(SpoolerRecords<PRINTPROCESSOR_INFO_1W>(std::move(buffer), count),
                               [](const auto& processor) { return EqualsNoCase(processor.pName, processorName); });
}

std::optional<FILETIME> LastWriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) return std::nullopt;
    return file.ftLastWriteTime;
}

}  // namespace

void InstallPrintProcessor() {
    const std::wstring source = PathBesideThisModule(processorFile);
    auto target = InstalledProcessorPath();
    if (!target || !FileExists(source)) return;
    DeletePrintProcessorW(nullptr, nullptr, processorName);
    // When the old file is in use and stays, it is registered again.
    if (!CopyFileW(source.c_str(), target->c_str(), FALSE) && !FileExists(*target)) return;
    if (!AddPrintProcessorW(nullptr, nullptr, processorFile, processorName)) {
        AddPrintProcessorW(nullptr, nullptr, target->data(), processorName);
    }
}

bool RemovePrintProcessor() {
    const auto path = InstalledProcessorPath();
    return path && DeletePrintProcessorW(nullptr, nullptr, processorName) && DeleteFileW(path->c_str());
}

bool UsePrintProcessor(HANDLE printer) {
    auto info = QueryPrinter(printer);
    if (!info || !IsProcessorInstalled()) return false;
    info->pPrintProcessor = processorName;
    info->pSecurityDescriptor = nullptr;  // stays as it is
    return SetPrinterW(printer, 2, reinterpret_cast<BYTE*>(info.operator->()), 0);
}

bool CopyCompanionToSystem() {
    const std::wstring target = SystemFilePath(kCompanionFile);
    return !target.empty() && CopyFileIfNewer(PathBesideThisModule(kCompanionFile), target);
}

bool CopyFileIfNewer(const std::wstring& source, const std::wstring& target) {
    const auto sourceTime = LastWriteTime(source);
    if (!sourceTime) return false;
    const auto targetTime = LastWriteTime(target);
    if (targetTime && CompareFileTime(&*sourceTime, &*targetTime) < 0) return true;
    return CopyFileW(source.c_str(), target.c_str(), FALSE);
}

}  // namespace orbelis::plugin
