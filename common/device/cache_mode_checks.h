// The cache road's reading of the user's cache: a record of a check comes from the cache while the device library
// says that its groups stand, else from the device, and is then cached. The printer's model must be bound to the
// calling thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

#include "common/device/cache_mode_session.h"
#include "common/stores/device_info_cache.h"

namespace orbelis {

/// One record of a cache-mode check, into `data` (the item's size): from the user's cache while the names allow it and
/// the record's groups are unchanged by `slots`, else by `fetch`, whose answer is then cached. False when neither gave
/// it.
bool ReadThroughDeviceInfoCache(HANDLE printer, const DeviceInfoKeyNames& names, std::span<const DWORD> slots,
                                const CachedItem& item, uint8_t* data, const std::function<bool()>& fetch);

}  // namespace orbelis
