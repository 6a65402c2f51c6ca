// The device checks of the printer event, of the sheets when they open, of the document event that creates a printing
// device context, and the wake-up of a device before it is used. The device library exports a twin of each but the
// document event's.
#include "base/guard.h"
#include "common/device/cache_mode_events.h"
#include "common/device/device_path.h"
#include "common/device/document_event.h"
#include "common/device/sheet_refresh.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/exports/device_link.h"
#include "common/exports/sibling.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/device/device_check_window.h"

using namespace orbelis;

extern "C" {

int WINAPI Bidi_DocumentEvent_CreateDC(HANDLE printer, const wchar_t* printerName, DevOption* devOption) {
    constexpr int kGoOn = 1;
    return Guard(kGoOn, [&] {
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer)) return kGoOn;
        return DocumentEventCheck(printer, printerName, *devOption);
    });
}

int WINAPI Bidi_PrnterEvent_Initialize(HANDLE printer, const wchar_t* printerName, void* oapiCom, DocDMode*,
                                       DevOption* devOption) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer)) return kCurrent;
        switch (ChooseDevicePath(*devOption)) {
            case DevicePath::WebInterface: return PrinterEventInitOpenAPI(printer, printerName, *devOption);
            case DevicePath::Cache:
                return PrinterEventInitCacheMode(printer, printerName, static_cast<OAPICom*>(oapiCom), *devOption);
            case DevicePath::None: break;
        }
        return kCurrent;
    });
}

int WINAPI Bidi_DocumentPropertySheets_Init(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                            DevOption* devOption, SheetState* state, DocDMode* settings) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        AttachModelByPrinterHandle(printer);
        if (!printerName || !devOption || !state || !settings) return kCurrent;
        const DevicePath path = ChooseDevicePath(*devOption);
        if (path == DevicePath::None) return kCurrent;
        ui::DeviceCheckWindow view(printer, nullptr);
        OAPICom* const com = static_cast<OAPICom*>(oapiCom);
        return path == DevicePath::Cache
                   ? DocumentSheetsInitCacheMode(*state, printer, printerName, com, *devOption, *settings, &view)
                   : DocumentSheetsInitOpenAPI(*state, printer, printerName, com, *devOption, *settings, &view);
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
