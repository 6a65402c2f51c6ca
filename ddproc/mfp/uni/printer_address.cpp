#include <cstring>

#include "base/encoding.h"
#include "base/guard.h"
#include "common/exports/device_exports.h"
#include "common/model/model_registry.h"
#include "common/stores/device_address.h"
#include "platform/spooler.h"

using namespace orbelis;

BOOL WINAPI DDProc_GetPrinterIPAddress(const wchar_t* printerName, const DevOption* devOption, char* address,
                                       DWORD size, DWORD* needed) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        if (!devOption) return FALSE;
        const std::string text = devOption->CustomAcquisition == kAddressFromPort
                                     ? GetPrinterDeviceAddress(OpenPrinterByName(printerName ? printerName : L"").Get())
                                     : ToAnsi(TextOf(devOption->IPAddress));
        if (text.empty()) return FALSE;
        if (!address || text.size() >= size) {
            if (needed) *needed = text.size() + 1;
            return FALSE;
        }
        std::memcpy(address, text.c_str(), text.size() + 1);
        return TRUE;
    });
}
