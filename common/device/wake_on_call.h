// How often a printer's device is woken when a program prepares to print: at most once in 3,000 ms, counted from the
// previous call for that printer, whether that one woke it or not. The time of the last call is kept in the printer
// data "WakeOnCall" for every process of the user, and in this process too: a user who may not change the printer
// cannot store it there, and would otherwise wake the device on every call.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orbelis {

inline constexpr DWORD kWakeInterval = 3000;

/// Whether a call now is due, and marks now as the printer's last call. Never due without a name.
bool TakeWakeOnCallTurn(const wchar_t* printerName);

/// The stored time, written as 0 when missing; 0 on every failure.
DWORD GetWakeOnCallTime(const std::wstring& printerName);
bool SetWakeOnCallTime(const std::wstring& printerName, DWORD time);

/// The milliseconds from `last` to `now` of a 32-bit counter that may have wrapped; nothing when they are equal.
std::optional<DWORD> WakeElapsed(DWORD now, DWORD last);

}  // namespace orbelis
