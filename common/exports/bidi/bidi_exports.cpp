// The device checks of the printer event, of the document sheets when they open and of the wake-up of a device before
// it is used, as both the UI library and the device library export them. The road is chosen once, in
// ChooseDevicePath, and each check is written once over it; what differs between the two libraries is given by
// bidi_host.h.
#include "base/guard.h"
#include "common/device/device_path.h"
#include "common/device/document_event.h"
#include "common/device/road.h"
#include "common/device/sheet_refresh.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/exports/bidi_host.h"
#include "common/exports/device_link.h"
#include "common/model/model_registry.h"

using namespace orbelis;

extern "C" {

int WINAPI Bidi_PrnterEvent_Initialize(HANDLE printer, const wchar_t* printerName, void* oapiCom, DocDMode* settings,
                                       DevOption* devOption) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        // Without the printer's own model the device's answers would be read into its record by another model's
        // tables, and the plug-in stores the record that it gets back: it gets it back unchanged.
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer) || !BidiDeviceLibraryPresent())
            return kCurrent;
        const std::unique_ptr<DeviceRoad> road =
            MakeRoad(ChooseDevicePath(*devOption), printer, static_cast<OAPICom*>(oapiCom), *devOption);
        return road ? PrinterEventInit(*road, printer, printerName, *devOption, settings) : kCurrent;
    });
}

int WINAPI Bidi_DocumentPropertySheets_Init(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                            DevOption* devOption, SheetState* state, DocDMode* settings) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        AttachModelByPrinterHandle(printer);
        if (!printerName || !devOption || !state || !settings || !BidiDeviceLibraryPresent()) return kCurrent;
        const std::unique_ptr<DeviceRoad> road =
            MakeRoad(ChooseDevicePath(*devOption), printer, static_cast<OAPICom*>(oapiCom), *devOption);
        if (!road) return kCurrent;
        const std::unique_ptr<DeviceCheckView> view = BidiSheetView(printer);
        return DocumentSheetsInit(*road, *state, printer, printerName, *devOption, *settings, view.get());
    });
}

// The printer sheet asks the device from its own pages.
int WINAPI Bidi_DevicePropertySheets_Init(HANDLE printer, const wchar_t*, void*, DevOption*, SheetState*, DocDMode*,
                                          BOOL*, BOOL*, BOOL*) {
    // The device sheets ask nothing of the device at their start; the answer is 0 with or without the model.
    Guard([&] { AttachModelByPrinterHandle(printer); });
    return 0;
}

// Every call moves the printer's time, so a device is woken only by a call 3,000 ms after the one before it.
int WINAPI Bidi_WakeOnCall(HANDLE printer, const wchar_t* printerName, DevOption* devOption) {
    return Guard(0, [&] {
        const bool due = TakeWakeOnCallTurn(printerName);
        AttachModelByPrinterHandle(printer);
        return due && BidiDeviceLibraryPresent() ? WakeDeviceForCall(printer, devOption) : 0;
    });
}
}
