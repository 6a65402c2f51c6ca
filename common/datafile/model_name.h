// Where the name comes from under which a model's data is selected. Each look-up gives an empty
// name when it finds none.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "common/datafile/data_file.h"

namespace orbelis {

/// A model name fits this many characters with its terminator.
inline constexpr std::size_t kModelNameCapacity = 64;

/// The hardware ID of the printer's driver, unless it is too long for a model name.
std::wstring GetPrinterHardwareId(HANDLE printer);

/// The model that a sibling library has bound to the calling thread, as its CopyDriverName tells.
std::wstring CopyDriverNameFromModule(HMODULE module);

/// The same for a sibling that is already loaded, by its file name.
std::wstring GetDriverNameOfLoadedModule(const std::wstring& fileName);

/// Opens a data file on the model that GetPrinterHardwareId names.
std::optional<DataFileReader> OpenDataFileForPrinter(const std::wstring& path, HANDLE printer);

}  // namespace orbelis
