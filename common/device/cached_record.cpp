#include "common/device/cached_record.h"

#include <algorithm>
#include <optional>

#include "common/cipher/text_cipher.h"

namespace orbelis {

bool ReadCachedOrFetch(const CachedRecordSource& source, const CachedItem& item, std::span<uint8_t> record,
                       const std::function<bool(void*)>& fetch) {
    std::ranges::fill(record, uint8_t{0});
    if (record.size() < item.payloadSize) return false;
    std::optional<DeviceInfoCache> cache;
    std::optional<TextCipher> cipher;
    if (source.names.cacheMode && !IsRenewalRequired(item.itemKey, source.slots)) {
        cache.emplace(source.names.driverName, source.names.printerName);
        cipher.emplace(source.printer);
        if (const std::optional<Bytes> cached = cache->Read(item, &*cipher)) {
            std::copy_n(cached->begin(), std::min(cached->size(), item.payloadSize), record.begin());
            return true;
        }
    }
    if (!fetch(record.data())) {
        std::ranges::fill(record, uint8_t{0});
        return false;
    }
    if (cache) cache->Write(item, ByteView(record.data(), item.payloadSize), &*cipher);
    return true;
}

}  // namespace orbelis
