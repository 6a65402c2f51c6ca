/*
 * Hashes a byte sequence held in memory in one call. Sha256 feeds the whole 64-byte blocks to
 * Compress, then builds the padded end in a buffer of its own and feeds that. Compress expands a
 * block into 64 words and mixes them into the eight-word state, which carries the result from
 * block to block. The sums wrap at 32 bits, as the algorithm demands.
 */
#include "common/cipher/sha256.h"

#include <algorithm>
#include <bit>

namespace orbelis {
namespace {

constexpr size_t kBlockSize = 64;
using State = std::array<uint32_t, 8>;

constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::array<uint32_t, 64> MessageSchedule(std::span<const uint8_t> block) {
    using std::rotr;
    std::array<uint32_t, 64> w{};
    // Makes sixteen big-endian words, each byte pushing the earlier ones up by 8 bits. Only the
    // first 64 bytes are read, so callers may pass a longer span but not a shorter one.
    for (size_t i = 0; i < kBlockSize; ++i) w[i / 4] = w[i / 4] << 8 | block[i];
    for (size_t i = 16; i < w.size(); ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ w[i - 15] >> 3;
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ w[i - 2] >> 10;
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    return w;
}

void Compress(State& state, std::span<const uint8_t> block) {
    using std::rotr;
    const auto w = MessageSchedule(block);
    State work = state;
    for (size_t i = 0; i < w.size(); ++i) {
        // These are copies, not references into `work`, so the assignment at the end of the round
        // still sees the old values.
        const auto [a, b, c, d, e, f, g, h] = work;
        const uint32_t t1 =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        work = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    for (size_t i = 0; i < state.size(); ++i) state[i] += work[i];
}

}  // namespace

Sha256Digest Sha256(std::span<const uint8_t> data) {
    // Taken before the loop, which shrinks `data` to the rest.
    const uint64_t bitCount = uint64_t{data.size()} * 8;
    State state = kInitialState;
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) Compress(state, data);

    // The rest, a one bit and the length take one block or two.
    std::array<uint8_t, 2 * kBlockSize> tail{};
    std::ranges::copy(data, tail.begin());
    tail[data.size()] = 0x80;
    // The byte 0x80 and the eight bytes of length need room: a rest of 55 bytes makes exactly 64,
    // while one of 56 makes 65 and so takes two blocks.
    const size_t tailSize = data.size() + 1 + sizeof bitCount <= kBlockSize ? kBlockSize : 2 * kBlockSize;
    for (size_t i = 0; i < sizeof bitCount; ++i) tail[tailSize - 1 - i] = static_cast<uint8_t>(bitCount >> 8 * i);
    for (size_t at = 0; at < tailSize; at += kBlockSize) Compress(state, std::span(tail).subspan(at));

    Sha256Digest digest;
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

}  // namespace orbelis
