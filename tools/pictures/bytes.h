// The little-endian files that the resource compiler and the platform read, built up in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbelis::pictures {

class Bytes {
public:
    void Word(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(word >> shift);
    }
    void Half(uint16_t half) {
        bytes_ += static_cast<char>(half);
        bytes_ += static_cast<char>(half >> 8);
    }
    void Byte(uint8_t byte) { bytes_ += static_cast<char>(byte); }
    /// The four letters that name a chunk of a RIFF file.
    void Code(const char (&code)[5]) { bytes_.append(code, 4); }
    void Pad(size_t to) { bytes_.resize((bytes_.size() + to - 1) / to * to, '\0'); }
    size_t Size() const { return bytes_.size(); }
    std::string Take() { return std::move(bytes_); }
    void Append(std::string_view more) { bytes_ += more; }

private:
    std::string bytes_;
};

}  // namespace orbelis::pictures
