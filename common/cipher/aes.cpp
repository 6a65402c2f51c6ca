#include "common/cipher/aes.h"

#include <algorithm>
#include <bit>

namespace orbelis {
namespace {

using Block = Aes256::Block;
using Box = std::array<uint8_t, 256>;
using Column = std::array<uint8_t, 4>;

// In GF(2^8).
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

// 3 generates the field and 0xF6 is its inverse, so their powers visit every element together with its inverse.
constexpr Box kBox = [] {
    Box box{0x63};
    uint8_t element = 1, inverse = 1;
    do {
        box[element] = 0x63;
        for (int by = 0; by <= 4; ++by) box[element] ^= std::rotl(inverse, by);
        element = Multiply(element, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (element != 1);
    return box;
}();

constexpr Box kInverseBox = [] {
    Box inverse{};
    for (size_t i = 0; i < inverse.size(); ++i) inverse[kBox[i]] = static_cast<uint8_t>(i);
    return inverse;
}();

constexpr Column kMix = {2, 3, 1, 1};
constexpr Column kInverseMix = {14, 11, 13, 9};

Block Xor(Block state, std::span<const uint8_t> other) {
    for (size_t i = 0; i < state.size(); ++i) state[i] ^= other[i];
    return state;
}

// SubBytes and ShiftRows at once: row r moves r * step columns to the left.
Block SubstituteAndShift(const Block& state, const Box& box, size_t step) {
    Block result;
    for (size_t i = 0; i < state.size(); ++i) result[i] = box[state[(i + 4 * step * (i % 4)) % state.size()]];
    return result;
}

Block MixColumns(const Block& state, const Column& factors) {
    Block result{};
    for (size_t i = 0; i < state.size(); ++i) {
        for (size_t k = 0; k < factors.size(); ++k) result[i] ^= Multiply(state[i / 4 * 4 + (i + k) % 4], factors[k]);
    }
    return result;
}

}  // namespace

Aes256::Aes256(const Key& key) {
    std::ranges::copy(key, schedule_.begin());
    uint8_t roundConstant = 1;
    for (size_t at = key.size(); at < schedule_.size(); at += 4) {
        Column word = {schedule_[at - 4], schedule_[at - 3], schedule_[at - 2], schedule_[at - 1]};
        if (at % kBlockSize == 0) {
            for (uint8_t& byte : word) byte = kBox[byte];
        }
        if (at % key.size() == 0) {
            word = {static_cast<uint8_t>(word[1] ^ roundConstant), word[2], word[3], word[0]};
            roundConstant = Multiply(roundConstant, 2);
        }
        for (size_t i = 0; i < word.size(); ++i) schedule_[at + i] = schedule_[at + i - key.size()] ^ word[i];
    }
}

void Aes256::EncryptCbc(std::span<uint8_t> data, Block iv) const {
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) {
        iv = Encrypt(Xor(iv, data));
        std::ranges::copy(iv, data.begin());
    }
}

void Aes256::DecryptCbc(std::span<uint8_t> data, Block iv) const {
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) {
        Block cipher;
        std::ranges::copy(data.first(kBlockSize), cipher.begin());
        std::ranges::copy(Xor(Decrypt(cipher), iv), data.begin());
        iv = cipher;
    }
}

Block Aes256::Encrypt(Block state) const {
    state = Xor(state, RoundKey(0));
    for (size_t round = 1; round <= kRounds; ++round) {
        state = SubstituteAndShift(state, kBox, 1);
        if (round < kRounds) state = MixColumns(state, kMix);
        state = Xor(state, RoundKey(round));
    }
    return state;
}

Block Aes256::Decrypt(Block state) const {
    for (size_t round = kRounds; round >= 1; --round) {
        state = Xor(state, RoundKey(round));
        if (round < kRounds) state = MixColumns(state, kInverseMix);
        state = SubstituteAndShift(state, kInverseBox, 3);
    }
    return Xor(state, RoundKey(0));
}

std::span<const uint8_t> Aes256::RoundKey(size_t round) const {
    return std::span(schedule_).subspan(round * kBlockSize, kBlockSize);
}

}  // namespace orbelis
