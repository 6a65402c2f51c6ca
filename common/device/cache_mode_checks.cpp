#include "common/device/cache_mode_checks.h"

#include <cstring>
#include <optional>

#include "common/cipher/text_cipher.h"

namespace orbelis {

bool ReadThroughDeviceInfoCache(HANDLE printer, const DeviceInfoKeyNames& names, std::span<const DWORD> slots,
                                const CachedItem& item, uint8_t* data, const std::function<bool()>& fetch) {
    std::optional<DeviceInfoCache> cache;
    std::optional<TextCipher> cipher;
    if (names.cacheMode && !IsRenewalRequired(item.itemKey, slots)) {
        cache.emplace(names.driverName, names.printerName);
        if (item.sealed) cipher.emplace(printer);
        if (const std::optional<Bytes> cached = cache->Read(item, cipher ? &*cipher : nullptr)) {
            std::memcpy(data, cached->data(), item.payloadSize);
            return true;
        }
    }
    if (!fetch()) return false;
    // A failed write leaves the item to be asked again next time.
    if (cache) cache->Write(item, ByteView(data, item.payloadSize), cipher ? &*cipher : nullptr);
    return true;
}

}  // namespace orbelis
