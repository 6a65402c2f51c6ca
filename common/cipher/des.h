// The DES block cipher as in FIPS 46-3.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orbelis {

using DesKey = std::array<uint8_t, 8>;

class Des {
public:
    static constexpr size_t kBlockSize = 8;

    explicit Des(const DesKey& key);

    /// In place and in ECB mode. A tail shorter than a block stays as it is.
    void Encrypt(std::span<uint8_t> data) const { Run(data, false); }
    void Decrypt(std::span<uint8_t> data) const { Run(data, true); }

private:
    void Run(std::span<uint8_t> data, bool backwards) const;

    std::array<uint64_t, 16> subkeys_;
};

}  // namespace orbelis
