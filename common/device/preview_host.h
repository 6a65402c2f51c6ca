// Whether the library runs inside the driver's preview application, which the driver installs among its dependent
// files. Names are compared exactly, as the driver's file list gives them.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/spooler.h"

namespace orbelis {

inline constexpr std::wstring_view kPreviewProgram = L"Dunapp.exe";

/// The name, without its directory, of the first dependent file that contains `part`; empty when none does.
std::wstring_view FindDependentFile(const SpoolerRecords<DRIVER_INFO_6W>& driver, std::wstring_view part);

/// Whether the executable at `hostPath` has the file name and extension of the dependent file `program`.
bool IsSameProgram(std::wstring_view program, std::wstring_view hostPath);

bool IsHostProcessPreviewApp(HANDLE printer);

}  // namespace orbelis
