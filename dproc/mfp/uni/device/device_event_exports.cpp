// The device checks of the printer event, of the sheets when they open, of the document event that creates a printing
// device context, and the wake-up of a device before it is used. The device library exports a twin of each but the
// document event's.
#include "base/guard.h"
#include "common/device/document_event.h"
#include "common/device/sheet_refresh.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/exports/device_link.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/device/device_check_window.h"
#include "dproc/mfp/uni/device/device_dispatchers.h"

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

// As for the printer event, a model in cache mode is taken as current.
int WINAPI Bidi_DocumentPropertySheets_Init(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                            DevOption* devOption, SheetState* state, DocDMode* settings) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        AttachModelByPrinterHandle(printer);
        if (!printerName || !devOption || !state || !settings || !ui::ChecksDeviceOverWebInterface(*devOption))
            return kCurrent;
        ui::DeviceCheckWindow view(printer, nullptr);
        return DocumentSheetsInitOpenAPI(*state, printer, printerName, static_cast<OAPICom*>(oapiCom), *devOption,
                                         *settings, &view);
    });
}

// The printer sheet asks the device from its own pages.
int WINAPI Bidi_DevicePropertySheets_Init(HANDLE printer, const wchar_t*, void*, DevOption*, SheetState*, DocDMode*,
                                          BOOL*, BOOL*, BOOL*) {
    Guard([&] { AttachModelByPrinterHandle(printer); });
    return 0;
}

// Every call moves the printer's time, so a device is woken only by a call 3,000 ms after the one before it.
int WINAPI Bidi_WakeOnCall(HANDLE printer, const wchar_t* printerName, DevOption* devOption) {
    return Guard(0, [&] {
        const bool due = TakeWakeOnCallTurn(printerName);
        AttachModelByPrinterHandle(printer);
        return due && LoadSibling(Sibling::Device) ? WakeDeviceForCall(printer, devOption) : 0;
    });
}
}
