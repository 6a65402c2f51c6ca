/*
 * Tells which program has loaded this code and whether .NET Framework 3.x is present, from the
 * module path and the registry.
 */
#include "platform/host_process.h"

#include "base/file.h"
#include "base/text.h"
#include "platform/module.h"
#include "platform/registry.h"

namespace orbelis {

const std::wstring& GetProcessImageName() {
    // Worked out once, as the program's path does not change; the null module is the program, not
    // the library that holds this code.
    static const std::wstring name(FileNameOf(ModulePath(nullptr)));
    return name;
}

bool IsHostProcess(std::wstring_view imageName) {
    return EqualsNoCase(GetProcessImageName(), imageName);
}

bool IsNetFramework3Installed() {
    const auto isInstalled = [](const std::wstring& version) {
        const auto key =
            RegistryKey::Open(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\)" + version);
        return key.Read(L"Install").AsDword() == 1u;
    };
    return isInstalled(L"v3.0") || isInstalled(L"v3.5");
}

}  // namespace orbelis
