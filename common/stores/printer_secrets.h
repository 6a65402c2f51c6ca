// The printer data with which the driver reaches the device. It is stored as the model's text cipher leaves it, since
// every user of the printer and other machines must be able to read it.
#pragma once

#include <windows.h>

#include <optional>

#include "base/bytes.h"
#include "common/cipher/plain_text.h"

namespace orbelis {

/// Printer data "OpenAPIDrvUserPass": the password of the driver's own account on the device.
struct DrvUserPassRecord {
    static constexpr size_t kCapacity = 73;

    uint8_t text[kCapacity + 1];
    uint16_t length;

    /// Nothing when the length is beyond the field.
    std::optional<ByteView> Stored() const {
        return length <= kCapacity ? std::optional(ByteView(text, length)) : std::nullopt;
    }
};
static_assert(sizeof(DrvUserPassRecord) == 76);

inline constexpr size_t kCommunityCapacity = 81;
inline constexpr size_t kMacAddressCapacity = 73;

std::optional<DrvUserPassRecord> GetOpenAPIDrvUserPass(HANDLE printer);
bool SetOpenAPIDrvUserPass(HANDLE printer, ByteView cipher);

/// The stored bytes; none when they are missing or beyond the capacity.
Bytes GetSNMPReadCommunityName(HANDLE printer);
Bytes GetPrinterMacAddress(HANDLE printer);
bool SetSNMPReadCommunityName(HANDLE printer, ByteView cipher);
bool SetPrinterMacAddress(HANDLE printer, ByteView cipher);

/// Deciphered; the built-in default when none is stored.
PlainText<char> GetSnmpReadCommunity(HANDLE printer);

}  // namespace orbelis
