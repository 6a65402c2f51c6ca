/*
 * Enciphers and deciphers 8-byte blocks in place. The constructor spreads the key into sixteen
 * 48-bit subkeys, which Run then only reads: a block is permuted, sent through sixteen rounds of
 * Feistel and permuted back. Deciphering is the same path with the subkeys in reverse order. The
 * permutations go through Permute, which needs its input right-aligned and told its width in bits.
 */
#include "common/cipher/des.h"

#include <bit>
#include <utility>

namespace orbelis {
namespace {

// The permutations number bits from 1, the most significant first, as the standard does.
// clang-format off
constexpr std::array<uint8_t, 64> kInitialPermutation = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr uint8_t kKeyChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr uint8_t kKeyChoice2[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kKeyRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// One row of a box a number, one entry a hexadecimal digit.
constexpr uint64_t kBoxes[8][4] = {
    {0xE4D12FB83A6C5907, 0x0F74E2D1A6CB9538, 0x41E8D62BFC973A50, 0xFC8249175B3EA06D},
    {0xF18E6B34972DC05A, 0x3D47F28EC01A69B5, 0x0E7BA4D158C6932F, 0xD8A13F42B67C05E9},
    {0xA09E63F51DC7B428, 0xD709346A285ECBF1, 0xD6498F30B12C5AE7, 0x1AD069874FE3B52C},
    {0x7DE3069A1285BC4F, 0xD8B56F03472C1AE9, 0xA690CB7DF13E5284, 0x3F06A1D8945BC72E},
    {0x2C417AB6853FD0E9, 0xEB2C47D150FA3986, 0x421BAD78F9C5630E, 0xB8C71E2D6F09A453},
    {0xC1AF92680D34E75B, 0xAF427C9561DE0B38, 0x9EF528C3704A1DB6, 0x432C95FABE17608D},
    {0x4B2EF08D3C975A61, 0xD0B7491AE35C2F86, 0x14BDC37EAF680592, 0x6BD814A7950FE23C},
    {0xD2846FB1A93E50C7, 0x1FD8A374C56B0E92, 0x7B419CE206ADF358, 0x21E74A8DFC90356B}};
// clang-format on

constexpr auto kFinalPermutation = [] {
    // The initial permutation moves bit 58 to place 1, so the entry at index 57 becomes 1 and
    // sends it back to place 58.
    std::array<uint8_t, 64> inverse{};
    for (uint8_t i = 0; i < inverse.size(); ++i) inverse[kInitialPermutation[i] - 1] = i + 1;
    return inverse;
}();

// Builds the result from its top bit down; the table's length is the result's width. With width
// 64, position 58 is read by a shift of 6.
uint64_t Permute(uint64_t bits, int width, std::span<const uint8_t> table) {
    uint64_t result = 0;
    for (const uint8_t position : table) result = result << 1 | (bits >> (width - position) & 1);
    return result;
}

uint64_t BigEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

uint32_t Feistel(uint32_t half, uint64_t subkey) {
    uint32_t substituted = 0;
    // Box 0 rotates by 5, which leaves bits 32, 1, 2, 3, 4 and 5 lowest; box 7 rotates by 33,
    // which std::rotl takes as 1.
    for (int box = 0; box < 8; ++box) {
        // The expansion gives each box its own four bits and the neighbour on either side.
        const auto six = static_cast<uint32_t>((std::rotl(half, 4 * box + 5) ^ subkey >> (42 - 6 * box)) & 0x3F);
        // The outer two bits choose the row, the inner four the column: 011011 gives row 1 and
        // column 13, which holds 5 in the first box.
        const uint32_t row = (six >> 4 & 2) | (six & 1);
        const uint32_t column = six >> 1 & 0xF;
        substituted = substituted << 4 | (kBoxes[box][row] >> (60 - 4 * column) & 0xF);
    }
    return static_cast<uint32_t>(Permute(substituted, 32, kRoundPermutation));
}

}  // namespace

Des::Des(const DesKey& key) {
    constexpr uint64_t kHalfMask = 0xFFFFFFF;
    const uint64_t chosen = Permute(BigEndian(key), 64, kKeyChoice1);
    uint64_t halves[] = {chosen >> 28, chosen & kHalfMask};
    for (size_t round = 0; round < subkeys_.size(); ++round) {
        const int by = kKeyRotations[round];
        // The halves are 28 bits wide in 64-bit numbers. Without the mask, bits rotated out of the
        // lower half would run into the upper one when the two are joined.
        for (uint64_t& half : halves) half = (half << by | half >> (28 - by)) & kHalfMask;
        subkeys_[round] = Permute(halves[0] << 28 | halves[1], 56, kKeyChoice2);
    }
}

void Des::Run(std::span<uint8_t> data, bool backwards) const {
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) {
        uint64_t block = Permute(BigEndian(data.first(kBlockSize)), 64, kInitialPermutation);
        auto left = static_cast<uint32_t>(block >> 32);
        auto right = static_cast<uint32_t>(block);
        for (size_t round = 0; round < subkeys_.size(); ++round) {
            // The new right is worked out from the old left and right before anything is stored;
            // std::exchange then hands the old right over to left.
            left = std::exchange(right, left ^ Feistel(right, subkeys_[backwards ? 15 - round : round]));
        }
        // The halves are joined swapped, which is what lets the same loop undo itself when the
        // subkeys run backwards.
        block = Permute(uint64_t{right} << 32 | left, 64, kFinalPermutation);
        for (size_t i = 0; i < kBlockSize; ++i) data[i] = static_cast<uint8_t>(block >> (56 - 8 * i));
    }
}

}  // namespace orbelis
