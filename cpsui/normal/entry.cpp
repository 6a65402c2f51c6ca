// The entry point of VELDRW_C and its exports without a feature of their own. The others stand with their features, and
// the two that it shares with its siblings in common/exports/driver_name/.
#include <windows.h>

#include "base/guard.h"
#include "common/model/model_registry.h"
#include "cpsui/normal/plugin/class_factory.h"
#include "cpsui/normal/plugin/plugin_model.h"

using namespace orbelis;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    Guard([&] {
        if (LOWORD(reason) == DLL_PROCESS_ATTACH) InitModelRegistry(module, plugin::kPluginLibrary);
        if (LOWORD(reason) == DLL_PROCESS_DETACH && !processIsEnding) FreeModelRegistry();
    });
    return TRUE;
}

HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
    return GuardResult([&] { return plugin::GetClassObject(classId, interfaceId, object); });
}

HRESULT WINAPI DllCanUnloadNow() {
    return plugin::IsServerInUse() ? S_FALSE : S_OK;
}

// Companion programs still bind these two names.
void WINAPI PrinterInitializedData() {}
void WINAPI ReadRegDModePS(DWORD, DWORD, DWORD) {}
}
