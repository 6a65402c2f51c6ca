// The bidirectional entry points of the device library; the print-start ones, which the UI library shares, are in
// common/exports/print_start/.
#include "base/guard.h"
#include "common/device/document_event.h"
#include "common/device/sheet_refresh.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/exports/device_link.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"

using namespace orbelis;

namespace {

// The checks of a model in cache mode ask the per-user cache first; that path is not built, and such a printer's
// options are taken as current.
bool ChecksOverWebInterface(const DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    return GetOwnModuleHandle() && !IsDeviceInfoCacheMode(*model.pCapabilities, devOption, *model.pDeviceOptions);
}

}  // namespace

extern "C" {

int WINAPI Bidi_PrnterEvent_Initialize(HANDLE printer, const wchar_t* printerName, void*, DocDMode*,
                                       DevOption* devOption) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        AttachModelByPrinterHandle(printer);
        if (!devOption || !printerName || !ChecksOverWebInterface(*devOption)) return kCurrent;
        return PrinterEventInitOpenAPI(printer, printerName, *devOption);
    });
}

// Shows nothing: this library has no windows of its own.
int WINAPI Bidi_DocumentPropertySheets_Init(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                            DevOption* devOption, SheetState* state, DocDMode* settings) {
    constexpr int kCurrent = 0;
    return Guard(kCurrent, [&] {
        AttachModelByPrinterHandle(printer);
        if (!printerName || !devOption || !state || !settings || !ChecksOverWebInterface(*devOption)) return kCurrent;
        return DocumentSheetsInitOpenAPI(*state, printer, printerName, static_cast<OAPICom*>(oapiCom), *devOption,
                                         *settings, nullptr);
    });
}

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
