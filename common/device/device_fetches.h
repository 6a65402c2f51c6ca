// The pages' fetches of what the device keeps for them: its header and footer settings and its overlay list, into the
// sheet's records, and its tint blocks and colour profiles, into the caller's. Each fetch is written once over the
// road of road.h: it finds the address, opens one session, reads as the driver's own user or after a login of the
// sheet's user, keeps the sheet's middle-server state current and closes the session. On the cache road the device
// library asks the printer first and each record comes from the user's cache while its groups stand. A quiet fetch
// tells the user only that the device refused the driver user or the login; a reporting one also that the device
// could not be asked. The printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include "common/device/device_check_view.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis {

class DeviceRoad;

struct DeviceFetch {
    OAPICom* com = nullptr;       ///< may be null
    SheetState* sheet = nullptr;  ///< needed for the sheet's records
    HANDLE printer = nullptr;
    DevOption* devOption = nullptr;
    DocDMode* settings = nullptr;
    DeviceCheckView* view = nullptr;  ///< may be null: nothing is shown
};

/// What a page fetches: into the sheet's record (and its flag), or into the caller's `out` (388 bytes of tint
/// blocks, 5,364 of colour profiles).
enum class DeviceRecord { HeaderFooter, OverlayList, TintBlocks, IccProfiles };

/// 1 when the record has been fetched; a reporting fetch also tells the user that the device could not be asked.
int FetchDeviceRecord(DeviceRoad& road, const DeviceFetch& fetch, DeviceRecord record, bool reporting,
                      void* out = nullptr);

/// Both sheet records, as far as the settings ask for them, silently: the header and footer settings when they are to
/// be printed, the overlay list when the device's overlays are. 1 also when nothing was asked for or the login was
/// refused; 0 when the device could not be asked, and on the web road when a data call failed.
int FetchHeaderFooterAndOverlay(DeviceRoad& road, const DeviceFetch& fetch, const wchar_t* printerName);

// The entry points of each road.
int FetchHeaderFooterOpenAPI(const DeviceFetch& fetch);
int FetchHeaderFooterOpenAPIReporting(const DeviceFetch& fetch);
int FetchOverlayListOpenAPI(const DeviceFetch& fetch);
int FetchOverlayListOpenAPIReporting(const DeviceFetch& fetch);
int FetchTintBlockListOpenAPI(const DeviceFetch& fetch, void* out);  ///< the quiet one leaves `out` as it is first
int FetchTintBlockListOpenAPIReporting(const DeviceFetch& fetch, void* out);
int FetchIccProfileListOpenAPI(const DeviceFetch& fetch, void* out);
int FetchHeaderFooterAndOverlayOpenAPI(const DeviceFetch& fetch, const wchar_t* printerName);

int FetchHeaderFooterCacheMode(const DeviceFetch& fetch);
int FetchHeaderFooterCacheModeReporting(const DeviceFetch& fetch);
int FetchOverlayListCacheMode(const DeviceFetch& fetch);
int FetchOverlayListCacheModeReporting(const DeviceFetch& fetch);
int FetchTintBlockListCacheMode(const DeviceFetch& fetch, void* out);
int FetchTintBlockListCacheModeReporting(const DeviceFetch& fetch, void* out);
int FetchIccProfileListCacheMode(const DeviceFetch& fetch, void* out);
int FetchHeaderFooterAndOverlayCacheMode(const DeviceFetch& fetch, const wchar_t* printerName);

/// Whether the settings ask for the device's header and footer settings, and for its overlay list.
bool WantsDeviceHeaderFooter(const DocDMode& settings);
bool WantsDeviceOverlayList(const DocDMode& settings);

}  // namespace orbelis
