#include "platform/os_version.h"

namespace orbelis {

OsVersion QueryOsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExW(&info)) return {};
    return {info.dwMajorVersion, info.dwMinorVersion, info.dwPlatformId, info.szCSDVersion[0] != 0};
}

}  // namespace orbelis
