// DES and AES as the driver and the device use them: with the built-in keys and our padding. Stored texts and the
// device rely on these formats (ECB, an initialisation vector that follows from the key, the unusual AES padding).
// Nothing here fails: the wrong key gives other bytes. Safe on any thread.
#pragma once

#include <span>
#include <vector>

#include "common/cipher/built_in_secrets.h"
#include "common/cipher/plain_text.h"

namespace orbelis {

/// Without padding, a tail shorter than a block is left in the clear.
enum class Padding { None, Add };

/// Pads with n bytes of value n, for n from 1 to 8.
std::vector<uint8_t> DesEncrypt(std::span<const uint8_t> plain, Padding padding, KeyIds ids);
PlainBytes DesDecrypt(std::span<const uint8_t> cipher, Padding padding, KeyIds ids);

/// Pads with n bytes of value n - 1, for n from 1 to 16. `record` counts only with key id 0.
std::vector<uint8_t> AesCbcEncrypt(std::span<const uint8_t> plain, Padding padding, const CipherKeyRecord& record,
                                   KeyIds ids);
/// Believes the last byte about the padding; empty when that claims more than there is.
PlainBytes AesCbcDecrypt(std::span<const uint8_t> cipher, const CipherKeyRecord& record, KeyIds ids);

}  // namespace orbelis
