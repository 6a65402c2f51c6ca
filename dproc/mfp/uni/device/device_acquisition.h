// Asking the device behind a printer sheet for its installed options and tray media, for the Device Options tab.
//
// The answers land in a DeviceAcquisitionRecord, which the caller applies; what the web interface says of the user's
// authentication is mirrored into the device options at once. A dispatcher takes the web interface's path, or the
// device library's cached one when the model keeps the device's answers per user; without the device library it
// answers 0 and does nothing. The workers show the wait window while the device is asked, and the interactive ones
// say why an acquisition failed. UI thread, with the printer's model bound.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "common/device/device_acquisition.h"
#include "common/device/oapi_com.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

/// What the sheet keeps of its acquisitions, beside its state: SheetLocal<AcquisitionSheet>(context).
struct AcquisitionSheet {
    bool started = false;  ///< the device was asked
    bool done = false;     ///< and answered
    bool usb = false;      ///< the printer is on a USB port
    bool interimCopied = false;
    UsbStatusList* usbStatus = nullptr;  ///< the last status of a USB printer; ReleaseUsbStatus lets it go

    // Of the Device Options tab
    bool applied = false;       ///< the sheet was applied while the tab was not in front: it need not ask again
    bool addressFound = false;  ///< a device may be asked at the sheet's address
    bool encryptionAcquired = false;
    int acquiredKeyKind = 0;  ///< of ParseSourceTypeName
    wchar_t acquiredPassphrase[21] = {};
};

void ReleaseUsbStatus(const PageContext* context);

struct AcquisitionCall {
    HWND window = nullptr;  ///< owns the wait window and the messages
    const PageContext* context = nullptr;
    OAPICom* com = nullptr;
    DeviceAcquisitionRecord* record = nullptr;
    // On the device library's cached path only: the renewal states to start from, and where the papers registered
    // on the device go (at most kMaxEntryPapers).
    std::span<uint32_t> renewalStates = {};
    std::span<DeviceEntryPaper> entryPapers = {};
    DWORD* entryPaperCount = nullptr;
};

struct AcquisitionFlags {
    bool cancelled = false;     ///< the user kept the options that the device's machine contradicts
    bool optionsReset = false;  ///< to the model's defaults, for another machine
    bool changed = false;       ///< the authentication capability changed the device options
};

/// 1 acquired (or, interactively, cancelled), 0 not.
int DispatchDeviceOptionAcquisition(const AcquisitionCall& call, AcquisitionFlags& flags);
int DispatchDeviceOptionAcquisitionInteractive(const AcquisitionCall& call, AcquisitionFlags& flags);
int DispatchDeviceOptionAcquisitionQuiet(const AcquisitionCall& call);

// The workers of the two paths.
int AcquireDeviceInfoOpenAPI(const AcquisitionCall& call, AcquisitionFlags& flags);
int AcquireDeviceInfoOpenAPIInteractive(const AcquisitionCall& call, AcquisitionFlags& flags);
int AcquireDeviceInfoCacheMode(const AcquisitionCall& call, AcquisitionFlags& flags);
int AcquireDeviceInfoCacheModeInteractive(const AcquisitionCall& call, AcquisitionFlags& flags);
/// The options and trays alone, through the device library's cache; nothing of the web interface.
int AcquireDeviceOptionsByDeviceLibrary(const AcquisitionCall& call);

/// What the Settings tab asks as it comes to the front, which the device library keeps (such as the device's MAC
/// address): without the device library 0; in cache mode through its cache, else directly. 1 when the device
/// answered; nothing is shown either way.
int RefreshSettingsTabDevice(const AcquisitionCall& call);
/// Its path outside cache mode.
int AcquireDeviceOptionsForSettings(const AcquisitionCall& call);

}  // namespace orbelis::ui
