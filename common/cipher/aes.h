// AES with a 256-bit key as in FIPS 197, in the CBC mode of NIST SP 800-38A.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orbelis {

class Aes256 {
public:
    static constexpr size_t kBlockSize = 16;
    using Key = std::array<uint8_t, 32>;
    using Block = std::array<uint8_t, kBlockSize>;

    explicit Aes256(const Key& key);

    /// In place. A tail shorter than a block stays as it is.
    void EncryptCbc(std::span<uint8_t> data, Block iv) const;
    void DecryptCbc(std::span<uint8_t> data, Block iv) const;

private:
    static constexpr size_t kRounds = 14;

    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;
    std::span<const uint8_t> RoundKey(size_t round) const;

    std::array<uint8_t, (kRounds + 1) * kBlockSize> schedule_;
};

}  // namespace orbelis
