// The entry point of VELDRW_D and the two exports that it shares with its siblings. The others stand with their
// features.
#include <windows.h>

#include "base/guard.h"
#include "common/exports/driver_name.h"
#include "common/model/model_registry.h"

using namespace orbelis;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    Guard([&] {
        if (reason == DLL_PROCESS_ATTACH) InitModelRegistry(module, {.kind = LibraryKind::Device});
        if (reason == DLL_PROCESS_DETACH && !processIsEnding) FreeModelRegistry();
    });
    return TRUE;
}

wchar_t* WINAPI CopyDriverName(wchar_t* name, int capacity) {
    return Guard(name, [&] { return CopyCurrentModelName(name, capacity); });
}

int WINAPI SetChildInfo() {
    return 0;
}
}
