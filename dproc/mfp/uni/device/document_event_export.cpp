// The document event's device check, which only this library exports.
#include "base/guard.h"
#include "common/device/document_event.h"
#include "common/exports/device_link.h"
#include "common/model/model_registry.h"

using namespace orbelis;

extern "C" int WINAPI Bidi_DocumentEvent_CreateDC(HANDLE printer, const wchar_t* printerName, DevOption* devOption) {
    constexpr int kGoOn = 1;
    return Guard(kGoOn, [&] {
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer)) return kGoOn;
        return DocumentEventCheck(printer, printerName, *devOption);
    });
}
