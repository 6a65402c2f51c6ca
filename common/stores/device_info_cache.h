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
#include <string_view>

#include "base/bytes.h"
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

/// How a cached value's payload is laid out.
struct CachedLayout {
    std::size_t recordSize;  ///< of a record; 0 for a list
    std::size_t entrySize;   ///< of a list's entries, after its u32 count
};

class DeviceInfoCache {
public:
    DeviceInfoCache(std::wstring_view driverName, std::wstring_view printerName);

    /// The stored stamp entries, back to back; nothing when there are none.
    std::optional<Bytes> RenewalInfo() const;
    bool WriteRenewalInfo(ByteView entries) const;

    /// The payload of a value while its groups' stamps are those stored now; a list's is its count and entries.
    std::optional<Bytes> Read(const wchar_t* name, CachedLayout layout, int itemKey) const;
    /// Stores the payload under the current stamps; nothing without stamps.
    bool Write(const wchar_t* name, ByteView payload) const;

private:
    RegistryKey key_;
};

}  // namespace orbelis
