// Where the device's key for encrypted jobs comes from, as the device names it in its encryption setting.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "common/records/dev_option.h"

namespace orbelis {

enum class KeySourceType { Unknown, FactoryDefault, UserDefined, Unidentified };

/// Compared without regard to case; Unknown for null or any other name.
KeySourceType ParseSourceTypeName(const char* name);
KeySourceType ParseSourceTypeName(std::string_view name);

/// Keeps the key of the device's encryption setting (the source's name in its first 32 bytes, the key in the 20
/// after them) as the printer's passphrase, marked as the user's own where the device says it is.
void StoreDeviceEncryptionKey(HANDLE printer, const uint8_t* setting, DevOption& options);

}  // namespace orbelis
