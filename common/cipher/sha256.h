// SHA-256 as in FIPS 180-4.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orbelis {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::span<const uint8_t> data);

}  // namespace orbelis
