// The keys and the SNMP community that are compiled in. Their values are build settings: cmake/secrets.cmake.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/cipher/des.h"

namespace orbelis {

/// Key material for AES: the first half gives the key, the second the initialisation vector.
using CipherKeyRecord = std::array<uint8_t, 20>;

/// A row of the key tables: the first with that key id and, unless the model id is 0, that model id.
/// Ids that no row carries silently choose the table's default.
struct KeyIds {
    int32_t keyId = 1;
    int32_t modelId = 0;
};

DesKey DesKeyFor(KeyIds ids);
CipherKeyRecord AesKeyMaterialFor(KeyIds ids);

/// For key id 0 on a printer that has no material of its own.
CipherKeyRecord DefaultKeyMaterial();

std::string_view DefaultSnmpCommunity();

}  // namespace orbelis
