// The per-user cache of what a printer's device last answered through the device-communication library, under
// "...\PRINTER\DeviceInfo" of the printer's user key (common/stores/user_key.h). Both libraries read it; the device
// library writes it.
//
// The device keeps one change stamp for each of six groups of its settings; "RenewalInfo" holds the stamps of the
// last query. Every other value is its payload followed by the stamps under which it was written, and it is current
// only while the stamps of its groups are unchanged. Values are REG_BINARY, integers little-endian. Every failure is
// silent: nothing comes back, or nothing is written, and the caller asks the device instead.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "common/cipher/text_cipher.h"
#include "common/stores/user_key.h"
#include "platform/registry.h"

namespace orbelis {

/// An entry of the stamp list: u32; the group's name, char[256] at 4; its stamp, char[64] at 260.
inline constexpr std::size_t kRenewalEntrySize = 324;
inline constexpr std::size_t kRenewalGroupCount = 6;
/// The groups, in their order.
inline constexpr std::array<std::string_view, kRenewalGroupCount> kRenewalGroups = {
    "Option", "Equipment", "InputTray", "AuthSetting", "Overlay", "Abbreviation"};

/// For each group: 2 when its items must be asked of the device; 0 or 1 when the cache may answer.
using RenewalStates = std::array<uint32_t, kRenewalGroupCount>;
inline constexpr uint32_t kAskDevice = 2;

/// Whether an item must be asked of the device: always without states, and for a key that no group names.
bool IsRenewalRequired(int itemKey, const RenewalStates* states);
/// The same over a check's slots, as many as the device library has groups: a group beyond them is asked.
bool IsRenewalRequired(int itemKey, std::span<const DWORD> slots);

/// Before a check: every group asked of the device, or every group taken as unchanged.
void MarkAllForRenewal(std::span<uint32_t> states);
void MarkAllCurrent(std::span<uint32_t> states);

/// A value that the web interface's answers are cached in: a record of fixed size, under the item key whose groups'
/// stamps decide whether it is current. A sealed one goes through the printer's data cipher as a whole, stamps
/// included; the device library writes the others.
struct CachedItem {
    const wchar_t* name;
    std::size_t payloadSize;
    int itemKey;
    bool sealed = false;
    bool secret = false;  ///< kept under the user's data protection where the data cipher is not the model's own
};

inline constexpr CachedItem kCachedAuthCapability{L"AuthCapability", 744, 10};
inline constexpr CachedItem kCachedOpenApiConf{L"OpenAPIConf", 20, 5};
inline constexpr CachedItem kCachedEncryptionSetting{L"EncryptionSetting", 8, 13};
inline constexpr CachedItem kCachedConfiguration{L"Configuration", 344, 12};
inline constexpr CachedItem kCachedEncryptionInfo{L"EncryptionInfo", 64, 14, true, true};
inline constexpr CachedItem kCachedHeaderFooter{L"HeaderFooter", 20004, 16, true};
inline constexpr CachedItem kCachedOverlay{L"Overlay", 18404, 15, true};
inline constexpr CachedItem kCachedTintBlock{L"TintBlock", 388, 17, true};
inline constexpr CachedItem kCachedIccProfile{L"IccProfile", 5364, 18, true};

/// How a cached value's payload is laid out.
struct CachedLayout {
    std::size_t recordSize;  ///< of a record; 0 for a list
    std::size_t entrySize;   ///< of a list's entries, after its u32 count
};

class DeviceInfoCache {
public:
    DeviceInfoCache(std::wstring_view driverName, std::wstring_view printerName);
    /// In the hive of `account` when it is named with its system (UserKeyPath::OpenAs).
    DeviceInfoCache(std::wstring_view driverName, std::wstring_view printerName, const Account* account);

    /// The stored stamp entries, back to back; nothing when there are none.
    std::optional<Bytes> RenewalInfo() const;
    bool WriteRenewalInfo(ByteView entries) const;

    /// The payload of a value while its groups' stamps are those stored now; a list's is its count and entries.
    std::optional<Bytes> Read(const wchar_t* name, CachedLayout layout, int itemKey) const;
    /// Stores the payload under the current stamps; nothing without stamps.
    bool Write(const wchar_t* name, ByteView payload) const;

    /// The item's payload while it is current. A sealed item needs the printer's cipher.
    std::optional<Bytes> Read(const CachedItem& item, const TextCipher* cipher = nullptr) const;
    /// False, with nothing written, for a payload of another size or without stamps.
    bool Write(const CachedItem& item, ByteView payload, const TextCipher* cipher = nullptr) const;

    /// Whether the cached capability may answer for the device: its groups unchanged, the copy current, and naming
    /// an authentication or an account track.
    bool IsAuthCapabilityActive(const RenewalStates* states) const;

private:
    std::optional<Bytes> CurrentPayload(ByteView value, CachedLayout layout, int itemKey) const;
    std::optional<Bytes> Stamped(ByteView payload) const;

    RegistryKey key_;
};

}  // namespace orbelis
