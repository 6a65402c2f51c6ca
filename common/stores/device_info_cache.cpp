#include "common/stores/device_info_cache.h"

#include <algorithm>
#include <cstring>

#include "common/stores/protected_value.h"

namespace orbelis {
namespace {

constexpr std::size_t kStampAt = 260, kStampSize = 64;
constexpr std::size_t kMaxRenewalSlots = 20;

struct KeyRow {
    int group;
    int itemKey;
};

// The last row of every group names this key: an item of it depends on all the groups, and the first decides whether
// it is asked.
constexpr int kEveryGroupKey = 21;

// For each item key, the groups whose stamps decide whether its value is current; the first row of a key decides
// whether it must be asked at all.
// clang-format off
constexpr KeyRow kKeyRows[] = {
    {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 2}, {0, kEveryGroupKey},
    {1, 3}, {1, 0}, {1, 6}, {1, 7}, {1, 0}, {1, 4}, {1, 0}, {1, 5}, {1, kEveryGroupKey},
    {2, 8}, {2, 9}, {2, kEveryGroupKey},
    {3, 10}, {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, kEveryGroupKey},
    {4, 15}, {4, 16}, {4, 10}, {4, 12}, {4, 10}, {4, 17}, {4, 18}, {4, kEveryGroupKey},
    {5, 19}, {5, 20}, {5, kEveryGroupKey},
};
// clang-format on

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
    return IsRenewalRequired(itemKey,
                             std::span<const DWORD>(reinterpret_cast<const DWORD*>(states->data()), states->size()));
}

bool IsRenewalRequired(int itemKey, std::span<const DWORD> slots) {
    // A key that no row names is asked of the device.
    const auto row = std::ranges::find(kKeyRows, itemKey, &KeyRow::itemKey);
    if (row == std::end(kKeyRows)) return true;
    // A group that the check carries no slot for has told nothing: its items are asked of the device.
    const auto group = static_cast<std::size_t>(row->group);
    return group >= std::min(slots.size(), kMaxRenewalSlots) || slots[group] == kAskDevice;
}

void MarkAllForRenewal(std::span<uint32_t> states) {
    std::ranges::fill(states.first(std::min<std::size_t>(states.size(), kMaxRenewalSlots)), kAskDevice);
}

void MarkAllCurrent(std::span<uint32_t> states) {
    std::ranges::fill(states.first(std::min<std::size_t>(states.size(), kMaxRenewalSlots)), 1u);
}

DeviceInfoCache::DeviceInfoCache(std::wstring_view driverName, std::wstring_view printerName)
    : DeviceInfoCache(driverName, printerName, nullptr) {}

DeviceInfoCache::DeviceInfoCache(std::wstring_view driverName, std::wstring_view printerName, const Account* account) {
    key_ = UserKeyPath(driverName, printerName).OpenAs(account, KeyMode::Create, L"DeviceInfo");
}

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
    return CurrentPayload(key_.Read(name).bytes, layout, itemKey);
}

std::optional<Bytes> DeviceInfoCache::CurrentPayload(ByteView value, CachedLayout layout, int itemKey) const {
    const ByteReader reader(value);
    std::size_t payload = layout.recordSize;
    if (layout.recordSize == 0) {
        const std::optional<uint32_t> count = reader.At<uint32_t>(0);
        // The count is the registry's: it must fit what the value holds before it is multiplied.
        if (!count || layout.entrySize == 0 || *count > (value.size() - 4) / layout.entrySize) return std::nullopt;
        payload = 4 + *count * layout.entrySize;
    }
    // The snapshot is walked only as far as the value goes.
    const std::optional<uint32_t> stamps = reader.At<uint32_t>(payload);
    if (!stamps || *stamps > (value.size() - payload - 4) / kRenewalEntrySize) return std::nullopt;
    const std::optional<Bytes> current = RenewalInfo();
    const ByteView stored = value.subspan(payload + 4, *stamps * kRenewalEntrySize);
    if (!current || !IsCurrent(stored, *current, itemKey)) return std::nullopt;
    return Bytes(value.begin(), value.begin() + payload);
}

std::optional<Bytes> DeviceInfoCache::Stamped(ByteView payload) const {
    const std::optional<Bytes> stamps = RenewalInfo();
    if (!key_ || !stamps) return std::nullopt;
    const uint32_t count = static_cast<uint32_t>(stamps->size() / kRenewalEntrySize);
    Bytes value(payload.begin(), payload.end());
    value.resize(payload.size() + 4);
    std::memcpy(value.data() + payload.size(), &count, 4);
    value.insert(value.end(), stamps->begin(), stamps->end());
    return value;
}

bool DeviceInfoCache::Write(const wchar_t* name, ByteView payload) const {
    const std::optional<Bytes> value = Stamped(payload);
    return value && key_.Write(name, StoredValue::Binary(*value));
}

std::optional<Bytes> DeviceInfoCache::Read(const CachedItem& item, const TextCipher* cipher) const {
    if (!key_) return std::nullopt;
    const CachedLayout layout{item.payloadSize, 0};
    if (!item.sealed) return CurrentPayload(key_.Read(item.name).bytes, layout, item.itemKey);
    if (!cipher) return std::nullopt;
    const bool protect = item.secret && !cipher->HasOwnDataCipher();
    const StoredValue stored =
        protect ? ReadProtectedValue(key_, item.name, Unprotected::Missing) : key_.Read(item.name);
    if (stored.bytes.empty()) return std::nullopt;
    // Binary data: a text decipherer would stop at its first zero byte.
    const PlainBytes plain = cipher->DecryptUIData(stored.bytes);
    if (plain.empty()) return std::nullopt;
    std::optional<Bytes> payload = CurrentPayload(ByteView(plain.data(), plain.size()), layout, item.itemKey);
    return payload;
}

bool DeviceInfoCache::Write(const CachedItem& item, ByteView payload, const TextCipher* cipher) const {
    if (payload.size() != item.payloadSize || payload.empty()) return false;
    if (!item.sealed) return Write(item.name, payload);
    if (!cipher) return false;
    std::optional<Bytes> value = Stamped(payload);
    if (!value) return false;
    const std::optional<Bytes> sealed = cipher->EncryptUIData(*value, value->size() + 32);
    SecureZeroMemory(value->data(), value->size());
    if (!sealed || sealed->empty()) return false;
    if (item.secret && !cipher->HasOwnDataCipher()) return WriteProtectedValue(key_, item.name, *sealed);
    return key_.Write(item.name, StoredValue::Binary(*sealed));
}

bool DeviceInfoCache::IsAuthCapabilityActive(const RenewalStates* states) const {
    if (IsRenewalRequired(kCachedAuthCapability.itemKey, states)) return false;
    const std::optional<Bytes> capability = Read(kCachedAuthCapability);
    if (!capability) return false;
    const ByteReader reader(*capability);
    const uint32_t method = reader.At<uint32_t>(4).value_or(0), track = reader.At<uint32_t>(8).value_or(0);
    const auto any = [](uint32_t bit, std::initializer_list<uint32_t> bits) {
        return std::ranges::find(bits, bit) != bits.end();
    };
    return any(method, {2, 4, 8, 16, 32}) || any(track, {2, 4, 8, 16});
}

}  // namespace orbelis
