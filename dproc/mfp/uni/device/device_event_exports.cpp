// The device checks of the printer event and of the document event that creates a printing device context. The
// device library exports a twin of the first; only this library exports the second.
#include "base/guard.h"
#include "common/device/document_event.h"
#include "common/exports/device_link.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"

using namespace orbelis;

extern "C" {

int WINAPI Bidi_DocumentEvent_CreateDC(HANDLE printer, const wchar_t* printerName, DevOption* devOption) {
    constexpr int kGoOn = 1;
    return Guard(kGoOn, [&] {
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer)) return kGoOn;
        return DocumentEventCheck(printer, printerName, *devOption);
    });
}

// A model that keeps the device's answers in the per-user cache asks the device library first; that path is not
// built, and such a printer's options are taken as current.
int WINAPI Bidi_PrnterEvent_Initialize(HANDLE printer, const wchar_t* printerName, void*, DocDMode*,
                                       DevOption* devOption) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer) || !LoadSibling(Sibling::Device))
            return kCurrent;
        const ModelContext& model = CurrentModel();
        if (IsDeviceInfoCacheMode(*model.pCapabilities, *devOption, *model.pDeviceOptions)) return kCurrent;
        return PrinterEventInitOpenAPI(printer, printerName, *devOption);
    });
}
}
