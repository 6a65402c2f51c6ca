// The device check of the document event that creates a printing device context, which only this library exports,
// and what this library gives the device-check entry points that it shares with the device library
// (common/exports/bidi/).
#include "base/guard.h"
#include "common/device/document_event.h"
#include "common/exports/bidi_host.h"
#include "common/exports/device_link.h"
#include "common/exports/sibling.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/device/device_check_window.h"

using namespace orbelis;

namespace orbelis {

bool BidiDeviceLibraryPresent() {
    return LoadSibling(Sibling::Device) != nullptr;
}

std::unique_ptr<DeviceCheckView> BidiSheetView(HANDLE printer) {
    return std::make_unique<ui::DeviceCheckWindow>(printer, nullptr);
}

}  // namespace orbelis

extern "C" {

int WINAPI Bidi_DocumentEvent_CreateDC(HANDLE printer, const wchar_t* printerName, DevOption* devOption) {
    constexpr int kGoOn = 1;
    return Guard(kGoOn, [&] {
        if (!devOption || !printerName || !AttachModelByPrinterHandle(printer)) return kGoOn;
        return DocumentEventCheck(printer, printerName, *devOption);
    });
}
}
