// A record of the device that a cache-mode check needs: the user's cached copy while the device library reports its
// groups unchanged, else the device's answer, which is then cached under the current stamps. A cache that cannot be
// read or written is passed over in silence.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

#include "common/device/cache_mode_session.h"
#include "common/stores/device_info_cache.h"

namespace orbelis {

/// Where the check's cache lies, and what the device library said of its groups.
struct CachedRecordSource {
    const DeviceInfoKeyNames& names;
    std::span<const DWORD> slots;
    HANDLE printer = nullptr;  ///< whose cipher seals the record
};

/// Fills `record` (the item's payload size) from the cache or through `fetch`; false when neither gave it, with the
/// record zeroed.
bool ReadCachedOrFetch(const CachedRecordSource& source, const CachedItem& item, std::span<uint8_t> record,
                       const std::function<bool(void*)>& fetch);

}  // namespace orbelis
