// The entry point of VELDRW_G. Its exports stand with their features, and the two that it shares with its siblings
// in common/exports/driver_name/.
#include <windows.h>

#include "base/guard.h"
#include "common/model/model_registry.h"
#include "cps/umode/render_library.h"

using namespace orbelis;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    Guard([&] {
        if (reason == DLL_PROCESS_ATTACH) InitModelRegistry(module, render::kRenderLibrary);
        if (reason == DLL_PROCESS_DETACH && !processIsEnding) FreeModelRegistry();
    });
    return TRUE;
}
}
