// The download manager, a program that is installed apart from the driver and sends profiles and forms to the device.
// All of it is for the thread's current model.
#pragma once

#include <windows.h>

#include <string>

namespace orbelis::ui {

/// Where the system says that the program is; empty when it does not know it.
std::wstring GetDLManagerPath();

bool IsDLManagerInstalled();

/// False when it should have started and has not.
bool StartDLManager();

/// Starts it, and tells the user when that fails: by default in MessageStr 241 under 244.
bool StartDLManagerOrWarn(HWND owner);
bool StartDLManagerOrWarn(HWND owner, int caption, int message);

}  // namespace orbelis::ui
