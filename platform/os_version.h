// The version of Windows, as it presents itself to the application that is printing.
#pragma once

#include <windows.h>

namespace orbelis {

struct OsVersion {
    DWORD major = 0;
    DWORD minor = 0;
    DWORD platform = 0;

    bool IsNt4() const { return platform == VER_PLATFORM_WIN32_NT && major == 4; }
    bool IsVistaOrLater() const { return platform == VER_PLATFORM_WIN32_NT && major >= 6; }
};

/// All zero when the system does not answer.
OsVersion QueryOsVersion();

}  // namespace orbelis
