/*
 * Wraps the two block ciphers with key lookup and padding. Encryption copies the plain text into a
 * buffer of the final size and enciphers it there; decryption works on a copy in wiping memory and
 * cuts the padding off by its last byte. No initialisation vector is stored beside an AES cipher,
 * so both directions must derive it from the same ids and record.
 */
#include "common/cipher/padded_ciphers.h"

#include <algorithm>

#include "common/cipher/aes.h"
#include "common/cipher/sha256.h"

namespace orbelis {
namespace {

// Allocated once, so that no copy of the plain text is left behind.
std::vector<uint8_t> Padded(std::span<const uint8_t> plain, size_t count, size_t value) {
    std::vector<uint8_t> data(plain.size() + count, static_cast<uint8_t>(value));
    std::ranges::copy(plain, data.begin());
    return data;
}

size_t PadCount(size_t length, size_t blockSize, Padding padding) {
    // A length that is already a multiple gets a whole block more, so that the last byte is always
    // a pad byte: for blocks of 8, 13 gives 3 and 16 gives 8.
    return padding == Padding::Add ? blockSize - length % blockSize : 0;
}

struct KeyedAes {
    Aes256 cipher;
    Aes256::Block iv;
};

KeyedAes DeriveAes(const CipherKeyRecord& record, KeyIds ids) {
    const CipherKeyRecord material = ids.keyId != 0 ? AesKeyMaterialFor(ids) : record;
    const size_t half = material.size() / 2;
    KeyedAes aes{Aes256(Sha256(std::span(material).first(half))), {}};
    std::copy_n(Sha256(std::span(material).last(half)).begin(), aes.iv.size(), aes.iv.begin());
    return aes;
}

}  // namespace

std::vector<uint8_t> DesEncrypt(std::span<const uint8_t> plain, Padding padding, KeyIds ids) {
    const size_t count = PadCount(plain.size(), Des::kBlockSize, padding);
    std::vector<uint8_t> data = Padded(plain, count, count);
    Des(DesKeyFor(ids)).Encrypt(data);
    return data;
}

PlainBytes DesDecrypt(std::span<const uint8_t> cipher, Padding padding, KeyIds ids) {
    PlainBytes data(cipher.begin(), cipher.end());
    Des(DesKeyFor(ids)).Decrypt(data);
    const size_t end = data.size() - data.size() % Des::kBlockSize;
    if (padding == Padding::Add && end != 0) {
        const size_t count = data[end - 1];
        // A count outside 1 to 8 leaves the data whole. Otherwise a tail behind the last full
        // block goes too, as the new size is measured from `end`.
        if (count >= 1 && count <= Des::kBlockSize) data.resize(end - count);
    }
    return data;
}

std::vector<uint8_t> AesCbcEncrypt(std::span<const uint8_t> plain, Padding padding, const CipherKeyRecord& record,
                                   KeyIds ids) {
    const size_t count = PadCount(plain.size(), Aes256::kBlockSize, padding);
    // Without padding the value wraps round, but there is no pad byte to take it.
    std::vector<uint8_t> data = Padded(plain, count, count - 1);
    const KeyedAes aes = DeriveAes(record, ids);
    aes.cipher.EncryptCbc(data, aes.iv);
    return data;
}

PlainBytes AesCbcDecrypt(std::span<const uint8_t> cipher, const CipherKeyRecord& record, KeyIds ids) {
    if (cipher.empty()) return {};
    PlainBytes data(cipher.begin(), cipher.end());
    const KeyedAes aes = DeriveAes(record, ids);
    aes.cipher.DecryptCbc(data, aes.iv);
    // The sum is an int, so 255 counts as 256 and does not wrap to 0. Eleven bytes are padded with
    // five of value 4, and a last byte of 4 takes those five off again.
    data.resize(data.size() - std::min<size_t>(data.size(), data.back() + 1));
    return data;
}

}  // namespace orbelis
