#include <cstring>

#include "base/encoding.h"
#include "base/guard.h"
#include "common/exports/device_exports.h"
#include "common/model/model_registry.h"
#include "common/stores/device_address.h"
#include "platform/spooler.h"

using namespace orbelis;

// Whichever way the address comes, its size with the terminator is told: a caller with too small a buffer learns
// what it needs, and gets no address, so that no answer of 1 leaves the buffer empty.
BOOL WINAPI DDProc_GetPrinterIPAddress(const wchar_t* printerName, const DevOption* devOption, char* address,
                                       DWORD size, DWORD* needed) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        if (!devOption) return FALSE;
        const std::string text = devOption->CustomAcquisition == kAddressFromPort
                                     ? GetPrinterDeviceAddress(OpenPrinterByName(printerName ? printerName : L"").Get())
                                     : ToAnsi(TextOf(devOption->IPAddress));
        if (text.empty()) return FALSE;
        if (needed) *needed = static_cast<DWORD>(text.size() + 1);
        if (!address || text.size() >= size) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        std::memcpy(address, text.c_str(), text.size() + 1);
        return TRUE;
    });
}
