// What this library gives the device-check entry points that it shares with the UI library (common/exports/bidi/);
// the print-start ones are in common/exports/print_start/.
#include "common/exports/bidi_host.h"
#include "common/model/model_registry.h"

namespace orbelis {

bool BidiDeviceLibraryPresent() {
    return GetOwnModuleHandle() != nullptr;
}

std::unique_ptr<DeviceCheckView> BidiSheetView(HANDLE) {
    return nullptr;
}

}  // namespace orbelis
