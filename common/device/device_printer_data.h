// The printer data in which the device checks keep small numbers for every user of a printer: when the device was last
// woken, whether to wake it, and whether the device takes a user without a password.
#pragma once

#include <windows.h>

#include <string>

namespace orbelis {

/// Opens the printer with all access, without falling back; false on failure.
bool SetPrinterDataDword(const std::wstring& printerName, const wchar_t* name, DWORD value);
/// Opens the printer with all access, else with its default rights. A missing value is created as 0 and read again;
/// any other failure answers 0.
DWORD GetPrinterDataDword(const std::wstring& printerName, const wchar_t* name);

/// Whether the value is there and is 0 or 1.
bool HasPrinterDataBool(const std::wstring& printerName, const wchar_t* name);

bool SetWakeUpDeviceFlag(const std::wstring& printerName, DWORD value);

/// Only 0 and 1 are written.
bool SetNoPassWordFlag(const std::wstring& printerName, DWORD value);
/// 0 for any other value.
DWORD GetNoPassWordFlag(const std::wstring& printerName);

}  // namespace orbelis
