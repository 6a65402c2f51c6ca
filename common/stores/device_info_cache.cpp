#include "common/stores/device_info_cache.h"

#include <algorithm>
#include <cstring>

#include "common/stores/user_key.h"

namespace orbelis {
namespace {

constexpr std::size_t kStampAt = 260, kStampSize = 64;

struct KeyRow {
    int group;
    int itemKey;
};

// For each item key, the groups whose stamps decide whether its value is current; the first row of a key decides
// whether it must be asked at all.
constexpr KeyRow kKeyRows[] = {
    {0, 0},  {0, 0},  {0, 1},  {0, 0},  {0, 0},  {0, 2},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 2},  {1, 3},
    {1, 0},  {1, 6},  {1, 7},  {1, 0},  {1, 4},  {1, 0},  {1, 5},  {2, 8},  {2, 9},  {3, 10}, {3, 10}, {3, 11},
    {3, 12}, {3, 13}, {3, 14}, {4, 15}, {4, 16}, {4, 10}, {4, 12}, {4, 10}, {4, 17}, {4, 18}, {5, 19}, {5, 20},
};

std::optional<ByteView> StampOf(ByteView entries, int group) {
    return ByteReader(entries).BytesAt(static_cast<uint64_t>(group) * kRenewalEntrySize + kStampAt, kStampSize);
}

/// Whether the stamps behind the payload are those of now, for every group of the item.
bool IsCurrent(ByteView stored, ByteView current, int itemKey) {
    bool any = false;
    for (const KeyRow& row : kKeyRows) {
        if (row.itemKey != itemKey) continue;
        any = true;
        const std::optional<ByteView> then = StampOf(stored, row.group), now = StampOf(current, row.group);
        if (!then || !now || !std::ranges::equal(*then, *now)) return false;
    }
    return any;
}

}  // namespace

bool IsRenewalRequired(int itemKey, const RenewalStates* states) {
    if (!states) return true;
    // A key that no row names is asked of the device.
    const auto row = std::ranges::find(kKeyRows, itemKey, &KeyRow::itemKey);
    return row == std::end(kKeyRows) || (*states)[row->group] == kAskDevice;
}

DeviceInfoCache::DeviceInfoCache(std::wstring_view driverName, std::wstring_view printerName)
    : key_(UserKeyPath(driverName, printerName).Open(KeyMode::Create, L"DeviceInfo")) {}

std::optional<Bytes> DeviceInfoCache::RenewalInfo() const {
    if (!key_) return std::nullopt;
    const StoredValue value = key_.Read(L"RenewalInfo");
    if (value.bytes.size() < 4 + kRenewalEntrySize) return std::nullopt;
    const std::size_t count = (value.bytes.size() - 4) / kRenewalEntrySize;
    return Bytes(value.bytes.begin() + 4, value.bytes.begin() + 4 + count * kRenewalEntrySize);
}

bool DeviceInfoCache::WriteRenewalInfo(ByteView entries) const {
    const uint32_t count = static_cast<uint32_t>(entries.size() / kRenewalEntrySize);
    if (!key_ || count == 0) return false;
    Bytes value(4 + count * kRenewalEntrySize);
    std::memcpy(value.data(), &count, 4);
    std::copy_n(entries.begin(), count * kRenewalEntrySize, value.begin() + 4);
    return key_.Write(L"RenewalInfo", StoredValue::Binary(value));
}

std::optional<Bytes> DeviceInfoCache::Read(const wchar_t* name, CachedLayout layout, int itemKey) const {
    if (!key_) return std::nullopt;
    const StoredValue value = key_.Read(name);
    const ByteReader reader(value.bytes);
    std::size_t payload = layout.recordSize;
    if (layout.recordSize == 0) {
        const std::optional<uint32_t> count = reader.At<uint32_t>(0);
        // The count is the registry's: it must fit what the value holds before it is multiplied.
        if (!count || layout.entrySize == 0 || *count > (value.bytes.size() - 4) / layout.entrySize)
            return std::nullopt;
        payload = 4 + *count * layout.entrySize;
    }
    const std::optional<uint32_t> stamps = reader.At<uint32_t>(payload);
    if (!stamps || *stamps > (value.bytes.size() - payload - 4) / kRenewalEntrySize) return std::nullopt;
    const std::optional<Bytes> current = RenewalInfo();
    const ByteView stored = ByteView(value.bytes).subspan(payload + 4, *stamps * kRenewalEntrySize);
    if (!current || !IsCurrent(stored, *current, itemKey)) return std::nullopt;
    return Bytes(value.bytes.begin(), value.bytes.begin() + payload);
}

bool DeviceInfoCache::Write(const wchar_t* name, ByteView payload) const {
    const std::optional<Bytes> stamps = RenewalInfo();
    if (!key_ || !stamps) return false;
    const uint32_t count = static_cast<uint32_t>(stamps->size() / kRenewalEntrySize);
    Bytes value(payload.begin(), payload.end());
    value.resize(payload.size() + 4);
    std::memcpy(value.data() + payload.size(), &count, 4);
    value.insert(value.end(), stamps->begin(), stamps->end());
    return key_.Write(name, StoredValue::Binary(value));
}

}  // namespace orbelis
