// The cache road's reading of the user's cache, and the Basic tab's authentication refresh for a model in cache mode
// (the twin of sheet_refresh.h): it asks the device library first, which tells for each group of the device's settings
// whether the user's cache of it is current, then opens the web interface's session from the library's records. The
// printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

#include "common/device/cache_mode_session.h"
#include "common/device/device_fetches.h"
#include "common/stores/device_info_cache.h"

namespace orbelis {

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
