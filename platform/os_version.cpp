#include "platform/os_version.h"

namespace orbelis {

OsVersion QueryOsVersion() {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) return {};
    return {info.dwMajorVersion, info.dwMinorVersion, info.dwPlatformId, info.szCSDVersion[0] != 0,
            info.wProductType == VER_NT_WORKSTATION};
}

}  // namespace orbelis
