#include "common/device/oapi_com.h"

namespace orbelis {

OAPICom* CreateOAPICom() {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(OAPICom));
    auto* record = static_cast<OAPICom*>(GlobalLock(memory));
    if (!record) {
        if (memory) GlobalFree(memory);
        return nullptr;
    }
    record->size = sizeof(OAPICom);
    record->configuration = record->configurationArea;
    record->capability = record->capabilityArea;
    record->session = record->sessionArea;
    return record;
}

int DeleteOAPICom(OAPICom* record) {
    if (!record) return 0;
    const HGLOBAL memory = GlobalHandle(record);
    GlobalUnlock(memory);
    GlobalFree(memory);
    return 1;
}

}  // namespace orbelis
