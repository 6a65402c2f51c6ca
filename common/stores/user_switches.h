// Two switches of the Other tab that are kept for each user and printer, and not in the DEVMODE. The thread's current
// model gives their defaults.
#pragma once

#include <windows.h>

#include <optional>

namespace orbelis {

/// "ExcelJobCtrl": Excel splits a job wherever a sheet's duplex differs, so the duplex is hidden from it.
DWORD GetExcelJobCtrl(HANDLE printer);
bool SetExcelJobCtrl(HANDLE printer, DWORD value);

/// Whether that switch is offered and on, and Excel is the program that is printing.
bool IsExcelJob(HANDLE printer);

/// "AuthUseEngine": where both the device and a server authenticate, the device is meant. 0 on a model that does not
/// offer the choice.
DWORD GetAuthUseEngine(HANDLE printer);

/// Only what the user has stored.
std::optional<DWORD> ReadAuthUseEngine(HANDLE printer);

/// Fails when the user has no key for the printer yet.
bool SetAuthUseEngine(HANDLE printer, DWORD value);

// Printer data
inline constexpr wchar_t kDefaultExcelJobCtrl[] = L"DefaultExcelJobCtrl";
inline constexpr wchar_t kDefaultAuthUseEngine[] = L"DefaultAuthUseEngine";

/// What the Defaults button restores: the administrator's choice in the printer data, or else the model's.
DWORD GetDefaultExcelJobCtrl(HANDLE printer);
DWORD GetDefaultAuthUseEngine(HANDLE printer);

}  // namespace orbelis
