#include "common/datafile/model_name.h"

#include "base/text.h"
#include "common/exports/driver_name.h"
#include "platform/module.h"
#include "platform/spooler.h"

namespace orbelis {

std::wstring GetPrinterHardwareId(HANDLE printer) {
    const auto driver = QueryDriver(printer);
    if (!driver || !driver->pszHardwareID) return {};
    const std::wstring id = driver->pszHardwareID;
    return id.size() < kModelNameCapacity ? id : std::wstring();
}

std::wstring CopyDriverNameFromModule(HMODULE module) {
    wchar_t name[kModelNameCapacity] = {};
    if (auto* copy = FindExport<decltype(CopyDriverName)>(module, "CopyDriverName")) copy(name, kModelNameCapacity);
    return std::wstring(TextOf(name));
}

std::wstring GetDriverNameOfLoadedModule(const std::wstring& fileName) {
    return CopyDriverNameFromModule(GetModuleHandleW(fileName.c_str()));
}

std::optional<DataFileReader> OpenDataFileForPrinter(const std::wstring& path, HANDLE printer) {
    return OpenDataFile(path, GetPrinterHardwareId(printer));
}

}  // namespace orbelis
