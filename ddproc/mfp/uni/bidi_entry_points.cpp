// The bidirectional entry points of the device library alone; those that the UI library shares are in
// common/exports/print_start/.
#include "base/guard.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/exports/device_link.h"
#include "common/model/model_registry.h"

using namespace orbelis;

extern "C" {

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
        return due && GetOwnModuleHandle() ? WakeDeviceForCall(printer, devOption) : 0;
    });
}
}
