// The pages' fetches of what the device keeps for them, over its web interface: its header and footer settings and
// its overlay list, into the sheet's records, and its tint blocks and colour profiles, into the caller's. Each fetch
// finds the address, opens one session, reads as the driver's own user or after a login of the sheet's user, keeps the
// sheet's middle-server state current and closes the session. A quiet fetch tells the user only that the device refused
// the driver user or the login; a reporting one also that the device could not be asked. The printer's model must be
// bound to the calling thread.
#pragma once

#include <windows.h>

#include "common/device/device_check_view.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis {

struct DeviceFetch {
    OAPICom* com = nullptr;       ///< may be null
    SheetState* sheet = nullptr;  ///< needed for the sheet's records
    HANDLE printer = nullptr;
    DevOption* devOption = nullptr;
    DocDMode* settings = nullptr;
    DeviceCheckView* view = nullptr;  ///< may be null: nothing is shown
};

// 1 when the record has been fetched into the sheet, and its flag set; else 0.
int FetchHeaderFooterOpenAPI(const DeviceFetch& fetch);
int FetchHeaderFooterOpenAPIReporting(const DeviceFetch& fetch);
int FetchOverlayListOpenAPI(const DeviceFetch& fetch);
int FetchOverlayListOpenAPIReporting(const DeviceFetch& fetch);

/// The device's tint blocks into the caller's 388 bytes: the reporting fetch clears them first, and also tells the
/// user that the device could not be asked.
int FetchTintBlockListOpenAPI(const DeviceFetch& fetch, void* out);
int FetchTintBlockListOpenAPIReporting(const DeviceFetch& fetch, void* out);

/// The device's colour profiles into the caller's 5,364 bytes, which are cleared first.
int FetchIccProfileListOpenAPI(const DeviceFetch& fetch, void* out);

/// Both records, as far as the settings ask for them, silently: the header and footer settings when they are to be
/// printed, the overlay list when the device's overlays are. 1 also when nothing was asked for or the login failed;
/// 0 when the device could not be asked or a data call failed.
int FetchHeaderFooterAndOverlayOpenAPI(const DeviceFetch& fetch, const wchar_t* printerName);

/// Whether the settings ask for the device's header and footer settings, and for its overlay list.
bool WantsDeviceHeaderFooter(const DocDMode& settings);
bool WantsDeviceOverlayList(const DocDMode& settings);

}  // namespace orbelis
