#include "common/device/oapi_com.h"

#include "common/device/oapi_session.h"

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
    // A session that no later check took over would keep its access to the device open.
    if (record->sessionKept && record->session != record->sessionArea)
        UniqueSession(static_cast<OAPISession*>(record->session)).Reset();
    const HGLOBAL memory = GlobalHandle(record);
    GlobalUnlock(memory);
    GlobalFree(memory);
    return 1;
}

}  // namespace orbelis
