// The version of Windows, as it presents itself to the application that is printing.
#pragma once

#include <windows.h>

namespace orbelis {

/// In the order of their age.
enum class OsClass { Other = -1, Nt4, Windows2000, Xp, Server2003, VistaOrLater };

struct OsVersion {
    DWORD major = 0;
    DWORD minor = 0;
    DWORD platform = 0;
    bool hasServicePack = false;
    bool isWorkstation = false;

    bool IsNt4() const { return platform == VER_PLATFORM_WIN32_NT && major == 4; }
    bool IsVistaOrLater() const { return platform == VER_PLATFORM_WIN32_NT && major >= 6; }
};

/// All zero when the system does not answer.
OsVersion QueryOsVersion();

inline OsClass GetOsClass() {
    const OsVersion version = QueryOsVersion();
    if (version.major < 5) return version.IsNt4() ? OsClass::Nt4 : OsClass::Other;
    constexpr OsClass kVersion5[] = {OsClass::Windows2000, OsClass::Xp, OsClass::Server2003};
    return version.major == 5 && version.minor <= 2 ? kVersion5[version.minor] : OsClass::VistaOrLater;
}

}  // namespace orbelis
