// The entry point of VELDRW_D. Its exports stand with their features, and the two that it shares with its siblings
// in common/exports/driver_name/.
#include <windows.h>

#include "base/guard.h"
#include "common/device/open_api_library.h"
#include "common/model/model_registry.h"
#include "ddproc/mfp/uni/snmp/snmp_functions.h"

using namespace orbelis;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    Guard([&] {
        if (reason == DLL_PROCESS_ATTACH) {
            // The print-start checks speak to the device's web interface, bound with the first model.
            InitModelRegistry(module,
                              {.kind = LibraryKind::Device, .build = [](ModelContext&) { BindOpenApiLibrary(); }});
            // Without SNMP the MIB requests fail; the library loads all the same.
            snmp::BindSnmpManagerApi();
        }
        if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
            snmp::UnbindSnmpManagerApi();
            FreeModelRegistry();
            UnbindOpenApiLibrary();
        }
    });
    return TRUE;
}
}
