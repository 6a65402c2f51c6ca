// The pages' device checks for a model in cache mode: the twins of the web interface's fetches (device_fetches.h) and
// of the Basic tab's authentication refresh (sheet_refresh.h). Each asks the device library first, which tells for
// each group of the device's settings whether the user's cache of it is current, then opens the web interface's
// session from the library's records and reads each record from the cache while it is current, else from the device as
// the driver's own user, keeping the fresh answer. The dispatchers run them only where the device library counts its
// groups. The printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

#include "common/device/cache_mode_session.h"
#include "common/device/device_fetches.h"
#include "common/stores/device_info_cache.h"

namespace orbelis {

// 1 when the sheet's record has been fetched, and its flag set; else 0. A quiet fetch tells the user only that the
// device refused the driver's access text; a reporting one also that the device could not be asked.
int FetchHeaderFooterCacheMode(const DeviceFetch& fetch);
int FetchHeaderFooterCacheModeReporting(const DeviceFetch& fetch);
int FetchOverlayListCacheMode(const DeviceFetch& fetch);
int FetchOverlayListCacheModeReporting(const DeviceFetch& fetch);

/// The device's tint blocks into the caller's 388 bytes; the reporting fetch clears them first.
int FetchTintBlockListCacheMode(const DeviceFetch& fetch, void* out);
int FetchTintBlockListCacheModeReporting(const DeviceFetch& fetch, void* out);

/// The device's colour profiles into the caller's 5,364 bytes, which are cleared first.
int FetchIccProfileListCacheMode(const DeviceFetch& fetch, void* out);

/// Both records as far as the settings ask for them, silently: 1 also when nothing was asked for, and once the
/// session opened; 0 when the device could not be asked.
int FetchHeaderFooterAndOverlayCacheMode(const DeviceFetch& fetch, const wchar_t* printerName);

/// Asks the device library afresh how the device authenticates, and brings the user's stored authentication values
/// in line with it. `sheet` may be null.
void RefreshAuthSettingsCacheMode(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                  DocDMode& settings, DeviceCheckView* view);

/// One record of a cache-mode check, into `data` (the item's size): from the user's cache while the names allow it and
/// the record's groups are unchanged by `slots`, else by `fetch`, whose answer is then cached. False when neither gave
/// it.
bool ReadThroughDeviceInfoCache(HANDLE printer, const DeviceInfoKeyNames& names, std::span<const DWORD> slots,
                                const CachedItem& item, uint8_t* data, const std::function<bool()>& fetch);

}  // namespace orbelis
